/*
 * Exercises the life of a window class that has one shared instance: made by instance(), looked up
 * by exists() and existing(), ended by close() or closeIfOpen(). Probe counts its constructions in
 * a static, which tells a reused window from a new one, and can be told to refuse closing. The
 * deletion that follows a close is deferred, so the cases deliver it by hand before they look at
 * their QPointers.
 */
#include "windowkit/sharedwindow.h"

#include <QApplication>
#include <QTest>

namespace {
class Probe : public QWidget, public SharedWindow<Probe>
{
    // The constructor is private, so the template needs friendship to make the window.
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

void runDeferredDeletes()
{
    // A null receiver takes in every object with a deletion pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestSharedWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Cleared before the close: a window left by refusedCloseKeepsTheWindow() would otherwise
        // refuse again. The counter is zeroed last, once nothing is left over.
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
};

QTEST_MAIN(TestSharedWindow)
#include "tst_sharedwindow.moc"
