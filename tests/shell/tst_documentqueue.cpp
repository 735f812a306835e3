/*
 * Checks the way of a document from the command line to its opening: the name gives an extension,
 * the extension a kind, the arguments a path, and the path waits in a queue until a timer hands it
 * out through itemDue. The first three steps are tested row by row, each _data() method filling
 * the columns that the method of the same name fetches. The queue is tested alone first, then
 * behind the timer, where delivery needs a running event loop and a ready check that answers true.
 */
#include "shell/documentqueue.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

class TestDocumentQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "mine.notelb" << "notelb";
        QTest::newRow("last of several") << "my.terms.theolb" << "theolb";
        QTest::newRow("case kept") << "mine.NoteLB" << "NoteLB";
        // Without a dot there is no extension, even if the whole name spells a known one.
        QTest::newRow("no dot") << "notelb" << "";
        QTest::newRow("only a dot and the extension") << ".notelb" << "";
        // The last dot decides, and it must not be the first character: here it stands at index 5,
        // in ".notelb" at index 0.
        QTest::newRow("hidden file with extension") << ".mine.notelb" << "notelb";
        QTest::newRow("blank in the last field") << "mine.note lb" << "";
        QTest::newRow("blank before the last dot") << "my notes.notelb" << "notelb";
        QTest::newRow("trailing dot") << "mine." << "";
    }

    void extension()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QCOMPARE(Shell::nameExtension(name), extension);
    }

    void kindByExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<ExchangeKind>("kind");
        QTest::newRow("introductions") << "/d/mine.introlb" << ExchangeKind::Intros;
        QTest::newRow("notes") << "/d/mine.notelb" << ExchangeKind::Notes;
        QTest::newRow("terms") << "/d/mine.theolb" << ExchangeKind::Theo;
        // nameExtension() keeps the case it finds, so the kind has to be matched without regard to
        // case.
        QTest::newRow("capitals") << "/d/MINE.NOTELB" << ExchangeKind::Notes;
        QTest::newRow("mixed case") << "/d/mine.IntroLb" << ExchangeKind::Intros;
        QTest::newRow("several dots") << "/d/my.terms.v2.theolb" << ExchangeKind::Theo;
        // In the whole path the dot is at index 3, not 0. The folder must be cut off before the
        // rule about a leading dot can apply, or this would count as notes.
        QTest::newRow("only a dot and the extension") << "/d/.notelb" << ExchangeKind::None;
        QTest::newRow("no extension") << "/d/notelb" << ExchangeKind::None;
        QTest::newRow("extension further in") << "/d/mine.notelb.txt" << ExchangeKind::None;
        QTest::newRow("longer extension") << "/d/mine.notelbx" << ExchangeKind::None;
        QTest::newRow("dot only in the folder") << "/d/a.notelb/mine" << ExchangeKind::None;
        QTest::newRow("trailing dot") << "/d/mine.notelb." << ExchangeKind::None;
        QTest::newRow("nothing") << "" << ExchangeKind::None;
    }

    void kindByExtension()
    {
        QFETCH(QString, path);
        QFETCH(ExchangeKind, kind);
        QCOMPARE(Shell::exchangeKind(path), kind);
    }

    void documentFromArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("document");
        const QString program = QStringLiteral("/usr/bin/versilo");
        QTest::newRow("no document") << QStringList{program} << "";
        // The list may lack even the program name, so skipping the first entry must not assume
        // there is one.
        QTest::newRow("no arguments at all") << QStringList{} << "";
        QTest::newRow("plain path") << QStringList{program, "/d/x.notelb"} << "/d/x.notelb";
        QTest::newRow("quoted path") << QStringList{program, "\"/d/a b.notelb\""} << "/d/a b.notelb";
        // The pieces after the program name are joined with one blank, which restores an unquoted
        // path that was split at its blank.
        QTest::newRow("path in pieces") << QStringList{program, "/d/a", "b.notelb"} << "/d/a b.notelb";
        QTest::newRow("blanks around") << QStringList{program, "  /d/x.notelb  "} << "/d/x.notelb";
        QTest::newRow("only blanks") << QStringList{program, "   "} << "";
        QTest::newRow("only quotes") << QStringList{program, "\"\""} << "";
        // Two documents make one path that names no file.
        QTest::newRow("two documents") << QStringList{program, "\"/d/x.notelb\"", "\"/d/y.notelb\""}
                                       << "/d/x.notelb\" \"/d/y.notelb";
        // Qt would open these as the program's own resources.
        QTest::newRow("colon slash") << QStringList{program, ":/i18n/versilo_it.qm"}
                                     << QDir::currentPath() + "/:/i18n/versilo_it.qm";
        // The expected path is put together by hand, as QDir takes a name starting with a colon
        // for absolute and would return it unchanged.
        QTest::newRow("colon") << QStringList{program, ":x.notelb"} << QDir::currentPath() + "/:x.notelb";
        // The quotes have to go before the colon is looked for, since the argument itself starts
        // with a quote.
        QTest::newRow("quoted colon") << QStringList{program, "\":x.notelb\""}
                                      << QDir::currentPath() + "/:x.notelb";
        QTest::newRow("relative path") << QStringList{program, "sub/../x.notelb"}
                                       << QDir::current().absoluteFilePath("x.notelb");
    }

    void documentFromArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, document);
        QCOMPARE(Shell::documentPathFromArguments(arguments), document);
    }

    void queueKeepsEveryDocumentInOrder()
    {
        DocumentQueue queue;
        QVERIFY(queue.push("/d/a.notelb"));
        // An empty path is refused and leaves no entry, while a repeated one is kept: four pushes
        // give a size of 3.
        QVERIFY(!queue.push(QString()));
        QVERIFY(queue.push("/d/b.theolb"));
        QVERIFY(queue.push("/d/a.notelb"));
        QCOMPARE(queue.size(), 3);
        QCOMPARE(queue.pop(), "/d/a.notelb");
        QCOMPARE(queue.pop(), "/d/b.theolb");
        QCOMPARE(queue.pop(), "/d/a.notelb");
        QVERIFY(queue.isEmpty());
        // An empty result can only mean an empty queue, because push() takes no empty path.
        QCOMPARE(queue.pop(), QString());
    }

    // Documents that arrive during start-up wait for it, then open one per tick
    // in the order they came; the timer goes off with the last.
    void timerWaitsForReadyThenOpensInOrder()
    {
        // Captured by reference, so the change further down reaches the check; declared before the
        // timer, so it outlives it.
        bool ready = false;
        initTimer timer;
        timer.setReadyCheck([&ready] { return ready; });
        QSignalSpy due(&timer, &initTimer::itemDue);
        QVERIFY(!timer.isActive());

        timer.queue("/d/first.introlb");
        timer.queue("/d/second.notelb");
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), 50);
        // qWait() runs the event loop, so the timer really ticks here and the ready check alone
        // holds the documents back.
        QTest::qWait(4 * initTimer::kPeriodMs);
        QCOMPARE(due.count(), 0);
        QVERIFY(timer.isActive());

        ready = true;
        QTRY_COMPARE(due.count(), 2);
        QCOMPARE(due.at(0).at(0).toString(), "/d/first.introlb");
        QCOMPARE(due.at(1).at(0).toString(), "/d/second.notelb");
        QVERIFY(!timer.isActive());
        QVERIFY(timer.items().isEmpty());
    }

    void documentAfterStartUpOpensOnNextTick()
    {
        initTimer timer;
        timer.setReadyCheck([] { return true; });
        QSignalSpy due(&timer, &initTimer::itemDue);
        timer.queue(QString());
        QVERIFY(!timer.isActive());

        timer.queue("/d/late.theolb");
        QCOMPARE(due.count(), 0); // never inside the event that delivered it
        // The spy counts from its creation, but wait() needs a new signal: had queue() emitted at
        // once, this would time out.
        QVERIFY(due.wait(1000));
        QCOMPARE(due.at(0).at(0).toString(), "/d/late.theolb");
        QVERIFY(!timer.isActive());
    }
};

// A QCoreApplication is enough: it supplies the event loop for the timers and needs no display.
QTEST_GUILESS_MAIN(TestDocumentQueue)
#include "tst_documentqueue.moc"
