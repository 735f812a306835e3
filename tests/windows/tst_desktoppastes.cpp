// Pastes into the word page's field on a desktop by the roads a window
// system brings (the middle button's paste of the mouse's selection, and the
// Edit menu's Paste by its letter), in the Bangla interface: what the field
// keeps of the text takes its place, and a text of which it keeps no letter
// changes nothing and is answered as a refused key is.

#include "mainwindowfixture.h"
#include "ondesktop.h"
#include "typing.h"

#include "appwindows.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "shell/app.h"
#include "shell/menubar.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

using OnDesktop::xdo;

} // namespace

class TestDesktopPastes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        registerWindows();
        MenuBar1::instance().setApplicationTarget(App::instance());
    }

    void cleanup()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    void pastes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        const QString untouched = QStringLiteral("কথা বল");
        // The middle button's press puts the cursor where it points: past the
        // end of the text, and the selection let go.
        QTest::newRow("middle button, refused") << "middle" << "hello world" << untouched << "";
        QTest::newRow("middle button, in part") << "middle" << QStringLiteral("বx") << QStringLiteral("কথা বলব") << "";
        QTest::newRow("Edit menu, refused") << "menu" << "hello world" << untouched << QStringLiteral("বল");
        QTest::newRow("Edit menu, in part") << "menu" << QStringLiteral("xল") << QStringLiteral("কথা ল") << "";
    }
    void pastes()
    {
        QFETCH(QString, how);
        QFETCH(QString, incoming);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        MainWindowFixture::Options options{.windowSize = QSize(1000, 700), .page = 1, .startUpSteps = true};
        MAINWINDOW_IN_INTERFACE(options, true);
        window().SetToolBar(1);
        QVERIFY(OnDesktop::inFront(&window()));
        QLineEdit *field = window().word().VerseFld;
        field->clear();
        field->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(field->hasFocus());
        typeText(field, QStringLiteral("কথা বল"), true);
        QTest::keySequence(field, QKeySequence(QStringLiteral("End, Shift+Left, Shift+Left")));
        QCOMPARE(field->selectedText(), QStringLiteral("বল"));
        const QString hint = field->placeholderText();
        const bool refused = text == QStringLiteral("কথা বল");

        QClipboard *clipboard = QGuiApplication::clipboard();
        if (how == QLatin1String("middle")) {
            QVERIFY(clipboard->supportsSelection());
            clipboard->setText(incoming, QClipboard::Selection);
            QTRY_COMPARE(clipboard->text(QClipboard::Selection), incoming);
            const QString fault = OnDesktop::clickOn(field, QPoint(field->width() - 4, field->height() / 2), 2);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        } else {
            clipboard->setText(incoming);
            MenuBar1 &bar = MenuBar1::instance();
            QMenu *edit = bar.item(MenuItem::EditMenu)->menu();
            QVERIFY(xdo({QStringLiteral("key"), QStringLiteral("alt+") + mnemonicKey(bar.item(MenuItem::EditMenu)->text())}));
            QTRY_VERIFY_WITH_TIMEOUT(edit->isVisible(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(bar.item(MenuItem::EditPaste)->isEnabled(), 10000);
            QVERIFY(xdo({QStringLiteral("key"), mnemonicKey(bar.item(MenuItem::EditPaste)->text())}));
            QTRY_VERIFY_WITH_TIMEOUT(!edit->isVisible(), 10000);
        }
        if (refused)
            QTRY_COMPARE_WITH_TIMEOUT(field->placeholderText(), txt::mainWin::kLatinForbidden(QStringLiteral("bn")), 10000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(field->text(), text, 10000);
        QCOMPARE(field->text(), text);
        QCOMPARE(field->selectedText(), selected);
        QCOMPARE(field->placeholderText(), refused ? txt::mainWin::kLatinForbidden(QStringLiteral("bn")) : hint);
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestDesktopPastes, App>(argc, argv);
}
#include "tst_desktoppastes.moc"
