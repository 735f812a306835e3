// The keyboard given back under an application object made after an earlier
// one had followed its windows and gone, as a test run or an embedding host
// does: the returner went with the first object and the second gets its own.

#include "windowkit/keyboardreturn.h"

#include <QApplication>
#include <QTest>

class TestKeyboardReturnAgain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A window opened from the main window closes: the main window is
    // active again.
    void closingGivesBackUnderTheNewApplication()
    {
        QWidget main;
        main.setWindowTitle(QStringLiteral("main"));
        KeyboardReturn::follow(&main);
        main.show();
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        QWidget opened;
        opened.setWindowTitle(QStringLiteral("opened"));
        opened.show();
        QTRY_COMPARE(QApplication::activeWindow(), &opened);

        opened.close();
        QTRY_COMPARE(QApplication::activeWindow(), &main);
    }
};

int main(int argc, char *argv[])
{
    {
        QApplication first(argc, argv);
        QWidget window;
        KeyboardReturn::follow(&window);
    }
    QApplication app(argc, argv);
    TestKeyboardReturnAgain test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyboardreturnagain.moc"
