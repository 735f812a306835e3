/*
 * Exercises the registry through which one part of the program asks for a window and another
 * serves the request with a handler. The cases cover passing arguments, refusing a second handler,
 * withdrawing, the change signal, and controls gated by a request's availability. The registry is
 * shared by the whole process, so handlers stay in it from one case to the next unless cleanup()
 * withdraws them.
 */
#include "windowkit/windowrequests.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

class TestWindowRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // Many handlers capture locals of their case by reference, so none may outlast it. A
        // handler left behind would also make the next serve() of the same request fail. Requests
        // that nobody serves are withdrawn too, which does nothing.
        for (int r = 0; r < WindowRequests::count; ++r)
            WindowRequests::withdraw(WindowRequest(r));
    }

    // Nothing serves a request until a window offers itself; asking then
    // reaches no one and says so.
    void unservedRequestIsRefused()
    {
        for (int r = 0; r < WindowRequests::count; ++r)
            QVERIFY(!WindowRequests::available(WindowRequest(r)));
        QTextEdit area;
        // The request is a template argument, which fixes the arguments that ask() takes: a text
        // area for Zoom, none for About.
        QVERIFY(!WindowRequests::ask<WindowRequest::Zoom>(&area));
        QVERIFY(!WindowRequests::ask<WindowRequest::About>());
    }

    // Each request's arguments reach its own handler, and no other handler.
    void argumentsReachTheHandler()
    {
        QTextEdit area;
        QLineEdit field;
        QList<QTextEdit *> zoomed;
        QList<QLineEdit *> inserted;
        QList<std::pair<EntryKind, QString>> edited;
        QList<int> panes;
        QStringList maps;
        QList<ExchangeRows> offered;
        int about = 0;
        // Every handler writes to a container or counter of its own, so an argument that went
        // astray would show up in the comparisons below.
        QVERIFY(WindowRequests::serve<WindowRequest::Zoom>([&](QTextEdit *a) { zoomed << a; }));
        QVERIFY(WindowRequests::serve<WindowRequest::Inserter>([&](QLineEdit *f) { inserted << f; }));
        QVERIFY(WindowRequests::serve<WindowRequest::Editor>(
            [&](EntryKind kind, const QString &key) { edited.append({kind, key}); }));
        QVERIFY(WindowRequests::serve<WindowRequest::Preferences>([&](int pane) { panes << pane; }));
        QVERIFY(WindowRequests::serve<WindowRequest::Maps>([&](const QString &map) { maps << map; }));
        QVERIFY(WindowRequests::serve<WindowRequest::ExportImport>([&](const ExchangeRows &rows) { offered << rows; }));
        QVERIFY(WindowRequests::serve<WindowRequest::About>([&] { ++about; }));

        QVERIFY(WindowRequests::ask<WindowRequest::Zoom>(&area));
        QVERIFY(WindowRequests::ask<WindowRequest::Inserter>(&field));
        QVERIFY(WindowRequests::ask<WindowRequest::Editor>(EntryKind::Notes, QStringLiteral("আদি,১,১")));
        QVERIFY(WindowRequests::ask<WindowRequest::Preferences>(1));
        QVERIFY(WindowRequests::ask<WindowRequest::Maps>(QStringLiteral("Israel_NT")));
        ListedEntry entry;
        entry.key = QStringLiteral("7");
        QVERIFY(WindowRequests::ask<WindowRequest::ExportImport>(ExchangeRows{EntryKind::Theo, false, {entry}}));
        QVERIFY(WindowRequests::ask<WindowRequest::About>());
        // Seven other requests are served at this point, yet Months still finds no one.
        QVERIFY(!WindowRequests::ask<WindowRequest::Months>());

        // The results are read straight after the asking, with no event loop between: handlers run
        // before ask() returns. Comparing whole lists also catches a handler called twice.
        QCOMPARE(zoomed, QList<QTextEdit *>{&area});
        QCOMPARE(inserted, QList<QLineEdit *>{&field});
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.first().first, EntryKind::Notes);
        QCOMPARE(edited.first().second, QStringLiteral("আদি,১,১"));
        QCOMPARE(panes, QList<int>{1});
        QCOMPARE(maps, QStringList{QStringLiteral("Israel_NT")});
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered.first().kind, EntryKind::Theo);
        QVERIFY(!offered.first().isExport);
        QCOMPARE(offered.first().rows.first().key, QStringLiteral("7"));
        QCOMPARE(about, 1);
    }

    // A second window for the same request is a fault of the set-up: it is
    // refused loudly and the first keeps serving.
    void servingTwiceIsRefused()
    {
        QStringList served;
        QVERIFY(WindowRequests::serve<WindowRequest::Months>([&] { served << QStringLiteral("first"); }));
        // Must be set before the call that logs. It also makes the message compulsory, as the test
        // fails if no critical message matching the pattern arrives.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("served already")));
        QVERIFY(!WindowRequests::serve<WindowRequest::Months>([&] { served << QStringLiteral("second"); }));
        // The refused handler has left no trace: the list ends up holding "first" alone.
        QVERIFY(WindowRequests::ask<WindowRequest::Months>());
        QCOMPARE(served, QStringList{QStringLiteral("first")});
    }

    // Withdrawn, a request is unavailable again and may be served anew; an
    // empty handler serves nothing. Every change is announced once.
    void withdrawAndServeAgain()
    {
        // The spy is attached before the first serve(), so the count further down covers every
        // step of the case.
        QSignalSpy changes(&WindowRequests::instance(), &WindowRequests::availabilityChanged);
        QVERIFY(!WindowRequests::serve<WindowRequest::Books>({}));
        QVERIFY(!WindowRequests::available(WindowRequest::Books));
        QVERIFY(WindowRequests::serve<WindowRequest::Books>([] {}));
        WindowRequests::withdraw(WindowRequest::Books);
        // The second withdrawal finds nothing to remove and must not be announced.
        WindowRequests::withdraw(WindowRequest::Books);
        QVERIFY(!WindowRequests::available(WindowRequest::Books));
        QVERIFY(!WindowRequests::ask<WindowRequest::Books>());
        int second = 0;
        QVERIFY(WindowRequests::serve<WindowRequest::Books>([&] { ++second; }));
        QVERIFY(WindowRequests::ask<WindowRequest::Books>());
        QCOMPARE(second, 1);
        // The three are the first real serve, the first withdrawal and the second serve. The empty
        // handler and the repeated withdrawal add none.
        QCOMPARE(changes.size(), 3);
        for (const QList<QVariant> &change : changes)
            QCOMPARE(change.first().value<WindowRequest>(), WindowRequest::Books);
    }

    // A window may withdraw from inside its own handler.
    void handlerMayWithdraw()
    {
        int calls = 0;
        // The counter is raised after the withdrawal, so the handler and its captures must stay
        // alive until it returns, although the registry has already let go of it.
        WindowRequests::serve<WindowRequest::Statistics>([&] {
            WindowRequests::withdraw(WindowRequest::Statistics);
            ++calls;
        });
        // True because a handler was reached, even though the request is no longer served when
        // ask() returns.
        QVERIFY(WindowRequests::ask<WindowRequest::Statistics>());
        QVERIFY(!WindowRequests::ask<WindowRequest::Statistics>());
        QCOMPARE(calls, 1);
    }

    // A gated control is enabled only while the page wants it and a window
    // serves its request, in whichever order the two change.
    void gatedControl_data()
    {
        QTest::addColumn<bool>("pageEnablesFirst");
        QTest::addColumn<bool>("pageLaterDisables");
        QTest::addColumn<bool>("enabledWhenServed");
        QTest::newRow("page enables, then a window serves") << true << false << true;
        // The later choice has to replace the remembered one: enabled and then disabled while
        // unserved must come out disabled once a window serves.
        QTest::newRow("page enables and disables while unserved") << true << true << false;
        QTest::newRow("page never enables") << false << false << false;
    }
    void gatedControl()
    {
        QFETCH(bool, pageEnablesFirst);
        QFETCH(bool, pageLaterDisables);
        QWidget page;
        auto *button = new QPushButton(&page);
        button->setEnabled(false);
        // The gate is set while the button is disabled by the page, so the page's wish starts as
        // "disabled".
        WindowRequests::gate(button, WindowRequest::Zoom);
        button->setEnabled(pageEnablesFirst);
        // Holds for every row: with no window serving, even setEnabled(true) leaves the button
        // disabled, and the wish is only kept for later.
        QVERIFY(!button->isEnabled());
        if (pageLaterDisables)
            button->setEnabled(false);
        // Serving alone brings the page's last wish into force; the button is not touched in
        // between.
        WindowRequests::serve<WindowRequest::Zoom>([](QTextEdit *) {});
        QTEST(button->isEnabled(), "enabledWhenServed");
        // Served, the page's own choice rules.
        button->setEnabled(true);
        QVERIFY(button->isEnabled());
        button->setEnabled(false);
        QVERIFY(!button->isEnabled());
        button->setEnabled(true);
        // Withdrawn, the control is held disabled again, also when its parent
        // is disabled and enabled meanwhile.
        WindowRequests::withdraw(WindowRequest::Zoom);
        QVERIFY(!button->isEnabled());
        // Enabling a parent makes Qt enable the children that were not disabled on their own
        // account, which could slip past the gate.
        page.setEnabled(false);
        page.setEnabled(true);
        QVERIFY(!button->isEnabled());
        // The page's wish, last set to enabled before the withdrawal, has outlived both the
        // withdrawal and the parent's round trip.
        WindowRequests::serve<WindowRequest::Zoom>([](QTextEdit *) {});
        QVERIFY(button->isEnabled());
        // A disabled parent disables it whatever the request.
        page.setEnabled(false);
        QVERIFY(!button->isEnabled());
        page.setEnabled(true);
        QVERIFY(button->isEnabled());
    }

    // A click on a control held disabled reaches nothing.
    void gatedControlTakesNoClick()
    {
        QPushButton button;
        // The page never disabled this button, so the missing handler is the only thing that holds
        // it back.
        WindowRequests::gate(&button, WindowRequest::Maps);
        QSignalSpy clicks(&button, &QPushButton::clicked);
        button.show();
        // The clicks need a window that is really on screen; otherwise a count of 0 could have
        // another cause than the gate.
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks.size(), 0);
        WindowRequests::serve<WindowRequest::Maps>([](const QString &) {});
        // The same click now counts, without any setEnabled() call, which shows that the gate
        // alone stopped the first one.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
    }
};

QTEST_MAIN(TestWindowRequests)
#include "tst_windowrequests.moc"
