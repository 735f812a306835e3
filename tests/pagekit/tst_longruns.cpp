#include "pagekit/longruns.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

class TestLongRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A run too long to wrap at word ends makes the text wrap anywhere,
    // wherever its line stands; short lines, however many, do not.
    void wrapMode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("anywhere");
        const QString line = QStringLiteral("In the beginning God created the heaven and the earth.\n");
        const QString word(LongRuns::maxRun + 1, QLatin1Char('r'));
        QTest::newRow("short lines") << line.repeated(200) << false;
        QTest::newRow("a long word in a middle line") << line.repeated(3) + word + QLatin1Char('\n') + line << true;
        QTest::newRow("a long word ending the text") << line.repeated(3) + word << true;
        QTest::newRow("a word as long as allowed") << line + word.chopped(1) + QLatin1Char('\n') << false;
        QTest::newRow("long words split by line ends") << word.chopped(1) + QLatin1Char('\n') + word.chopped(1) << false;
    }
    void wrapMode()
    {
        QFETCH(QString, text);
        QFETCH(bool, anywhere);
        QCOMPARE(LongRuns::wrapModeFor(text),
                 anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    // A text taller than the area has its scroll bar before it is laid out,
    // is shown exactly, and the area's own policy comes back: the bar then
    // comes and goes with the text as before, and an area that never shows
    // its bar keeps it hidden.
    void tallTextBringsItsBar_data()
    {
        QTest::addColumn<QString>("text");
        const QString sentence = QStringLiteral("In the beginning God created the heaven and the earth. ");
        QTest::newRow("one paragraph") << sentence.repeated(1000);
        QTest::newRow("one long word") << QString(60000, QLatin1Char('r'));
    }
    void tallTextBringsItsBar()
    {
        QFETCH(QString, text);
        QPlainTextEdit area;
        area.resize(300, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        LongRuns::showPlainText(&area, QStringLiteral("short"));
        QVERIFY(!area.verticalScrollBar()->isVisible());
        LongRuns::showPlainText(&area, text);
        QCOMPARE(area.toPlainText(), text);
        QCOMPARE(area.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QTRY_VERIFY(area.verticalScrollBar()->isVisible());
        LongRuns::showPlainText(&area, QStringLiteral("short again"));
        QTRY_VERIFY(!area.verticalScrollBar()->isVisible());
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        LongRuns::showPlainText(&area, text);
        QCOMPARE(area.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!area.verticalScrollBar()->isVisible());
    }

    // A plain area shows the text exactly, from its start, in the plain
    // format whatever the text before wore, with nothing to undo.
    void plainAreaShowsTheText_data()
    {
        QTest::addColumn<QString>("text");
        const QString sentence = QStringLiteral("In the beginning God created the heaven and the earth. ");
        QTest::newRow("empty") << QString();
        QTest::newRow("one line end") << QStringLiteral("\n");
        QTest::newRow("lines ending with a line end") << (sentence + QLatin1Char('\n')).repeated(50);
        QTest::newRow("one long paragraph") << sentence.repeated(1000);
        QTest::newRow("a long paragraph, then lines") << sentence.repeated(1000) + QStringLiteral("\nend\n\n");
    }
    void plainAreaShowsTheText()
    {
        QFETCH(QString, text);
        QPlainTextEdit area;
        area.resize(300, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.setPlainText(QStringLiteral("red before"));
        QTextCharFormat red;
        red.setForeground(QColor(Qt::red));
        QTextCursor all(area.document());
        all.select(QTextCursor::Document);
        all.mergeCharFormat(red);
        area.moveCursor(QTextCursor::End);
        QTest::keyClicks(&area, QStringLiteral(" typed"));
        QVERIFY(area.document()->isUndoAvailable());

        LongRuns::showPlainText(&area, text);
        QCOMPARE(area.toPlainText(), text);
        QCOMPARE(area.textCursor().position(), 0);
        QVERIFY(!area.document()->isUndoAvailable());
        QVERIFY(!area.document()->isModified());
        for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
            for (const QTextLayout::FormatRange &range : block.textFormats())
                QVERIFY(range.format.foreground().color() != QColor(Qt::red));
        }
        // Typing goes on from there and can be undone.
        QTest::keyClicks(&area, QStringLiteral("x"));
        QCOMPARE(area.toPlainText(), QStringLiteral("x") + text);
        area.undo();
        QCOMPARE(area.toPlainText(), text);
    }
};

QTEST_MAIN(TestLongRuns)
#include "tst_longruns.moc"
