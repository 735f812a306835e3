// A text area's menu by real keys on a desktop, where the display's own
// handling of the Menu key comes into play: each key opens the program's menu
// once.

#include "mainwindowfixture.h"
#include "appwindows.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "pagekit/eventhook.h"
#include "shell/app.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

// Sends keys to the display as a keyboard does.
bool pressOnDisplay(const QString &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

} // namespace

class TestDesktopMenuKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        registerWindows();
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1000, 700), .page = 0}, &error), qPrintable(error));
        QVERIFY(QTest::qWaitFor([] { return window().frameGeometry() != window().geometry(); }, 10000));
    }

    void menuOnceByKey_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Menu key") << QStringLiteral("Menu");
        QTest::newRow("Shift+F10") << QStringLiteral("shift+F10");
    }

    // The key opens the passage pane's own menu, and only once: the menu is
    // left with Escape, and by the time a later key arrives no other menu
    // has come.
    void menuOnceByKey()
    {
        QFETCH(QString, keys);
        QTextEdit *pane = window().reading().bibleFld;
        pane->setPlainText(QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।"));
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        pane->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(pane->hasFocus());

        int menus = 0;
        QStringList items;
        QTimer watch;
        QMenu *last = nullptr;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || menu == last)
                return;
            last = menu;
            ++menus;
            items.clear();
            for (QAction *item : menu->actions())
                items << item->text();
            menu->close();
        });
        watch.start(10);
        bool markerSeen = false;
        EventHook::on(pane, QEvent::KeyPress, [&markerSeen](QEvent *event) {
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12)
                markerSeen = true;
            return false;
        });
        QVERIFY(pressOnDisplay(keys));
        QTRY_COMPARE_WITH_TIMEOUT(menus, 1, 10000);
        QVERIFY2(items.contains(txt::Titbits::kZoomTxt(Titbits::interfaceLanguage())), qPrintable(items.join(QLatin1String(" | "))));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_VERIFY(pane->hasFocus());
        QVERIFY(pressOnDisplay(QStringLiteral("F12")));
        QTRY_VERIFY_WITH_TIMEOUT(markerSeen, 10000);
        QCOMPARE(menus, 1);
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestDesktopMenuKeys, App>(argc, argv);
}
#include "tst_desktopmenukeys.moc"
