#include "refwindows/refswindows.h"
#include "shell/windowhelpers.h"
#include "windowkit/inserterhosts.h"
#include "windowkit/sharedwindow.h"
#include "windowkit/windoworder.h"
#include "windowkit/windowroles.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
class Probe : public QWidget, public SharedWindow<Probe>
{
    friend SharedWindow<Probe>;

public:
    static inline int made = 0;
    static inline bool refuseClose = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (refuseClose)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }

private:
    // Private, so that a Probe comes only from the befriended template and the count equals the
    // windows it made.
    Probe() { ++made; }
};

class Inserter : public QWidget, public WordInserterWindow
{
};

class Editor : public QWidget, public EntryEditorWindow
{
};

// A host of the Bangla inserter that records what it was given.
class Host : public QWidget, public BanglaInserterHost
{
public:
    // In the initializer the outer name is the member and the inner one the parameter. The field
    // is a child of the host, which deletes it.
    explicit Host(bool single) : single(single) { field = new QLineEdit(this); }
    QLineEdit *inserterField() const override { return field; }
    // Answers from a flag the case sets, not from the widget's visibility, so a host can take
    // words without being on screen.
    bool takesInserterWords() const override { return shown; }
    bool singleWordHost() const override { return single; }
    void insertWord(const QString &word, bool) override { words << word; }
    void clearInsertedWords() override { words.clear(); }
    bool searchInsertedWords() override { return true; }

    bool single;
    bool shown = false;
    QLineEdit *field;
    QStringList words;
};

void runDeferredDeletes()
{
    // Without this the QPointers would still hold their closed windows when the cases check them
    // for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestWindowKit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        Probe::refuseClose = false;
        QVERIFY(Probe::closeIfOpen());
        runDeferredDeletes();
        Probe::made = 0;
    }

    void madeOnFirstUseDeletedOnCloseMadeAgain()
    {
        QVERIFY(!Probe::exists());
        QVERIFY(!Probe::existing());
        QPointer<Probe> first = &Probe::instance();
        QCOMPARE(&Probe::instance(), first.data());
        QCOMPARE(Probe::made, 1);

        first->show();
        QVERIFY(first->close());
        // Gone for every user at once, though Qt deletes it a moment later.
        QVERIFY(!Probe::exists());
        // The closed window is still alive here, so two Probes exist for a moment: made is 2,
        // while instance() already gives the second.
        QVERIFY(first);
        QPointer<Probe> second = &Probe::instance();
        QVERIFY(second != first);
        QCOMPARE(Probe::made, 2);

        runDeferredDeletes();
        QVERIFY(!first);
        QVERIFY(second);
        QCOMPARE(Probe::existing(), second.data());
    }

    void neverShownWindowIsDeletedToo()
    {
        QPointer<Probe> window = &Probe::instance();
        QVERIFY(Probe::closeIfOpen());
        runDeferredDeletes();
        QVERIFY(!window);
        QVERIFY(!Probe::exists());
    }

    void closingWithoutWindowMakesNone()
    {
        QVERIFY(Probe::closeIfOpen());
        QCOMPARE(Probe::made, 0);
        QVERIFY(!Probe::exists());
    }

    void refusedCloseKeepsTheWindow()
    {
        Probe::refuseClose = true;
        QPointer<Probe> window = &Probe::instance();
        window->show();
        QVERIFY(!Probe::closeIfOpen());
        runDeferredDeletes();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(&Probe::instance(), window.data());
        QCOMPARE(Probe::made, 1);
    }

    void newestVisibleWindowOfARole()
    {
        QVERIFY(!WordInserterWindow::lastOpen());
        Inserter older;
        Inserter newer;
        Editor editor;
        older.show();
        editor.show();
        // The editor was shown later, yet the inserter is still found: each role is looked up on
        // its own.
        QCOMPARE(WordInserterWindow::lastOpen(), &older);
        QCOMPARE(EntryEditorWindow::lastOpen(), &editor);
        newer.show();
        QCOMPARE(WordInserterWindow::lastOpen(), &newer);
        {
            // Destroyed at the end of the inner scope without a close. The lookup must drop it
            // then and fall back to newer, or it would return a dangling pointer.
            Inserter gone;
            gone.show();
            QCOMPARE(WordInserterWindow::lastOpen(), &gone);
        }
        QCOMPARE(WordInserterWindow::lastOpen(), &newer);
    }

    // An opened document closes the reference pop-up and the newest word
    // inserter, and nothing else.
    void documentsCloseThePassingWindows()
    {
        // Two stages are checked after the call: exists() is false at once, while the QPointer
        // turns null only when the deferred deletion has run. The inserters are locals, so for
        // them visibility is checked instead.
        QPointer<refsWin> popup = &refsWin::instance();
        popup->show();
        Inserter older;
        Inserter newer;
        QWidget other;
        older.show();
        newer.show();
        other.show();
        Titbits::CloseTheWindows();
        QVERIFY(!refsWin::exists());
        runDeferredDeletes();
        QVERIFY(!popup);
        QVERIFY(!newer.isVisible());
        QVERIFY(older.isVisible());
        QVERIFY(other.isVisible());
    }

    // The windows in the order they were last activated; hidden ones are left out.
    void activationOrder()
    {
        // Following starts before the activations below, which are the ones the order is read
        // from.
        WindowOrder::follow();
        QWidget first;
        QWidget second;
        first.show();
        second.show();
        first.activateWindow();
        // Activation is granted by the window system and may come later; going on without waiting
        // would leave the order open.
        QVERIFY(QTest::qWaitForWindowActive(&first));
        second.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        // Only the two newest entries are compared, so further windows in the list do no harm.
        // First and then second were activated, which gives second, first.
        QCOMPARE(WindowOrder::recent().mid(0, 2), (QList<QWidget *>{&second, &first}));
        QCOMPARE(WindowOrder::lastActiveBesides(&second), &first);
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        // The order has turned to first, second, so leaving out first yields second.
        QCOMPARE(WindowOrder::lastActiveBesides(&first), &second);
        second.hide();
        QVERIFY(!WindowOrder::recent().contains(&second));
    }

    // An open single-word host takes the words whatever page is shown; else
    // the host whose page is shown; the windows served are the hosts'.
    void inserterHosts()
    {
        Host list(false);
        Host single(true);
        QWidget stranger;
        // Both hosts exist already, but list takes no words yet and single is not visible, so
        // there is no current host.
        QVERIFY(!BanglaInserterHost::current());
        list.shown = true;
        QCOMPARE(BanglaInserterHost::current(), &list);
        single.show();
        QVERIFY(BanglaInserterHost::singleWordHostOpen());
        // The single-word host wins by being visible: its own flag is still false, and list still
        // takes words.
        QCOMPARE(BanglaInserterHost::current(), &single);
        single.hide();
        QCOMPARE(BanglaInserterHost::current(), &list);
        // Serving does not depend on visibility: neither host is on screen here, and both are
        // still recognised.
        QVERIFY(BanglaInserterHost::serves(&list));
        QVERIFY(BanglaInserterHost::serves(&single));
        QVERIFY(!BanglaInserterHost::serves(&stranger));
        QVERIFY(!BanglaInserterHost::serves(nullptr));
    }
};

QTEST_MAIN(TestWindowKit)
#include "tst_windowkit.moc"
