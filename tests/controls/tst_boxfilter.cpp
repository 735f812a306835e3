// Every box of an application is titled and fitted to its screen though the
// application calls nothing of the boxes' own code: the program's application
// object sees to it (built as tst_boxfilterapp), and so does the fixture the
// window tests are run by (tst_boxfilter).

#include "localization/language.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#ifdef BOXFILTER_APP
#include "shell/app.h"

#include "offscreenscreen.h"

#include <QTemporaryDir>
#else
#include "mainwindowfixture.h"
#endif

namespace {

// A term's name at the line field's limit.
QString longName()
{
    QString name;
    while (name.size() < 32767)
        name += (name.size() % 8 == 7) ? QLatin1Char(' ') : QLatin1Char('a' + name.size() % 26);
    return QStringLiteral("The entry “%1” could not be saved.").arg(name);
}

struct Seen
{
    QString title;
    qsizetype length = 0;
    bool onScreen = false;
};

Seen look(const QMessageBox &box)
{
    return {box.windowTitle(), box.text().size(), box.screen()->availableGeometry().contains(box.frameGeometry())};
}

} // namespace

class TestBoxFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyBoxIsFitted_data()
    {
        QTest::addColumn<bool>("ofQt");
        QTest::newRow("a box of the program's making") << false;
        QTest::newRow("a box of Qt's static functions") << true;
    }

    // The title the box was given gives way to the program's name, and the
    // long line is shortened, the box within its screen.
    void everyBoxIsFitted()
    {
        QFETCH(bool, ofQt);
        const QString text = longName();
        Seen seen;
        if (ofQt) {
            // Looked at as it shows, then answered with the key a user presses.
            bool answered = false;
            QTimer watch;
            connect(&watch, &QTimer::timeout, this, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (answered || !box || !box->isVisible())
                    return;
                answered = true;
                seen = look(*box);
                QTest::keyClick(box, Qt::Key_Return);
            });
            watch.start(20);
            QCOMPARE(QMessageBox::warning(nullptr, QStringLiteral("Bible Versions"), text), QMessageBox::Ok);
            QVERIFY(answered);
        } else {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Bible Versions"), text, QMessageBox::Ok);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QTRY_VERIFY(look(box).onScreen);
            seen = look(box);
        }
        QCOMPARE(seen.title, Titbits::returnWinSheetTitle());
        QVERIFY2(seen.length < 1000, qPrintable(QString::number(seen.length)));
        QVERIFY(seen.onScreen);
    }
};

int main(int argc, char *argv[])
{
#ifdef BOXFILTER_APP
    const QTemporaryDir folder;
    if (!useOffscreenScreen(folder, 1280, 800))
        return 1;
    App app(argc, argv);
    TestBoxFilter test;
    return QTest::qExec(&test, argc, argv);
#else
    return MainWindowFixture::exec<TestBoxFilter>(argc, argv, QSize(1280, 800));
#endif
}

#include "tst_boxfilter.moc"
