#include "refwindows/refswindows.h"
#include "shell/windowhelpers.h"
#include "windowkit/sharedwindow.h"
#include "windowkit/windowroles.h"

#include <QApplication>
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
    Probe() { ++made; }
};

class Inserter : public QWidget, public WordInserterWindow
{
};

class Editor : public QWidget, public EntryEditorWindow
{
};

void runDeferredDeletes()
{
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
        QCOMPARE(WordInserterWindow::lastOpen(), &older);
        QCOMPARE(EntryEditorWindow::lastOpen(), &editor);
        newer.show();
        QCOMPARE(WordInserterWindow::lastOpen(), &newer);
        {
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
};

QTEST_MAIN(TestWindowKit)
#include "tst_windowkit.moc"
