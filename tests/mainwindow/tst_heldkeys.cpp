// The keys typed while the interface language switches are held and act once
// the window is back: before any key typed after the switch, and only in the
// active window, where a held Ctrl+Y still switches. What comes after the
// switch is made to come in the same turn of the event loop as the window's
// activation, so that the order is tested without a timing.

#include "mainwindowfixture.h"

#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "pagekit/listbox.h"
#include "settings/settings.h"
#include "shell/app.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTest>

#include <functional>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

// Runs its step at the first activation of the window once a switch has
// ended, ahead of the window's own handling of that activation: installed
// after the switch began, it sees the events before the switch's own filter.
class AtReturn : public QObject
{
public:
    explicit AtReturn(std::function<void()> step)
        : m_step(std::move(step))
    {
        qApp->installEventFilter(this);
    }

    bool done = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!done && watched == &window() && event->type() == QEvent::WindowActivate && !window().switchingLanguage) {
            done = true;
            m_step();
        }
        return false;
    }

private:
    std::function<void()> m_step;
};

void postKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers)
{
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

enum Return { LaterShortcut, NoWindowActive, OtherWindowActive };

} // namespace

class TestHeldKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        const MainWindowFixture::Options options{.windowSize = QSize(1000, 700), .page = 0, .startUpSteps = true};
        QVERIFY2(MainWindowFixture::inInterface(options, false, &error) == MainWindowFixture::Made::Ready,
                 qPrintable(error));
    }

    void heldCtrlY_data()
    {
        QTest::addColumn<int>("comeback");
        QTest::newRow("a shortcut typed as the window comes back") << int(LaterShortcut);
        QTest::newRow("the keyboard goes elsewhere, then nowhere") << int(NoWindowActive);
        QTest::newRow("the keyboard goes elsewhere, then comes back") << int(OtherWindowActive);
    }

    // Ctrl+Y typed again during its own switch switches back once the window
    // is back, whatever comes first then: a later shortcut acts after it, and
    // a window left without the keyboard gets it before the key acts.
    void heldCtrlY()
    {
        QFETCH(int, comeback);
        mainWin &win = window();
        QVERIFY(MainWindowFixture::settled());
        const bool bangla = Titbits::banglaInterface;
        win.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        QWidget *focus = win.reading().BooksBox;
        focus->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(focus->hasFocus());

        int switches = 0;
        const QMetaObject::Connection counting = connect(&Settings::instance(), &Settings::changed, this,
                                                         [&switches](PrefsField field) {
                                                             if (field == PrefsField::banglaInterface)
                                                                 ++switches;
                                                         });
        QAction later;
        later.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11));
        win.addAction(&later);
        int switchesWhenLaterActed = -1;
        connect(&later, &QAction::triggered, this, [&] { switchesWhenLaterActed = switches; });
        QWidget other;
        const auto restore = qScopeGuard([&] {
            disconnect(counting);
            win.removeAction(&later);
        });

        QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(win.switchingLanguage);
        QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(switches, 1);

        AtReturn atReturn([&] {
            if (comeback == LaterShortcut) {
                postKey(&win, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
                return;
            }
            other.show();
            QMetaObject::invokeMethod(qApp, [&other] { QApplication::setActiveWindow(&other); }, Qt::QueuedConnection);
        });
        QTRY_VERIFY_WITH_TIMEOUT(atReturn.done, 30000);
        if (comeback != LaterShortcut) {
            QTRY_COMPARE(QApplication::activeWindow(), &other);
            // Nothing acts while the keyboard is elsewhere.
            QCOMPARE(switches, 1);
            // The keyboard goes to none of the program's windows, and the
            // window asks for it after a while; or the user comes back.
            if (comeback == NoWindowActive)
                other.close();
            else
                win.activateWindow();
        }
        QTRY_COMPARE_WITH_TIMEOUT(switches, 2, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindowFixture::settled() && win.isActiveWindow(), 30000);
        QCOMPARE(Titbits::banglaInterface, bangla);
        if (comeback == LaterShortcut) {
            QTRY_COMPARE(switchesWhenLaterActed, 2);
        }
        QCOMPARE(switches, 2);
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestHeldKeys, App>(argc, argv);
}
#include "tst_heldkeys.moc"
