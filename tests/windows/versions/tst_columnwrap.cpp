// The versions window's text areas made narrow, in each script the program
// shows: a line breaks between words, and inside a word only when that word
// alone is wider than the area; a word that wide breaks rather than running
// past the area's edge, where no scroll bar would reach it.

#include "mainwindowfixture.h"

#include "controls/toolbars.h"
#include "pagekit/listbox.h"
#include "windows/versions/versionswin.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolBar>

namespace {

// What is wrong with the lines of the area's first paragraph; empty when
// nothing is. Counts in *insideWords the lines that end inside a word.
QString wrapFault(const QTextDocument *document, const QFont &font, int *insideWords)
{
    const QTextBlock block = document->firstBlock();
    const QTextLayout *layout = block.layout();
    const QString text = block.text();
    const QFontMetricsF metrics(font);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    *insideWords = 0;
    if (layout->lineCount() < 2)
        return QStringLiteral("one line: the area is not narrow");
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const QString shown = text.mid(line.textStart(), line.textLength());
        // Half a pixel for the rounding of glyph advances.
        if (line.naturalTextWidth() > line.width() + 0.5)
            return QStringLiteral("\"%1\" runs past the area: %2 of %3 px")
                .arg(shown).arg(line.naturalTextWidth()).arg(line.width());
        const int end = line.textStart() + line.textLength();
        if (i + 1 == layout->lineCount())
            continue;
        breaks.setPosition(end);
        if (breaks.isAtBoundary())
            continue;
        ++*insideWords;
        const int from = int(breaks.toPreviousBoundary());
        breaks.setPosition(end);
        const int to = int(breaks.toNextBoundary());
        const QString word = text.mid(from, to - from).trimmed();
        const qreal width = metrics.horizontalAdvance(word);
        if (width < line.width() - 1)
            return QStringLiteral("\"%1\" is broken after \"%2\", though at %3 px it fits the %4 px of a line")
                .arg(word, shown).arg(width).arg(line.width());
    }
    return {};
}

void clickItem(QToolBar *bar, QAction *action)
{
    QWidget *button = bar->widgetForAction(action);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestColumnWrap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({.privateFonts = true}, &error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        if (versionsWin *win = versionsWin::existing())
            win->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void wordsStayWhole_data()
    {
        QTest::addColumn<bool>("results"); // the Search page's results, else a column of the Texts page
        QTest::addColumn<QString>("family"); // empty: the area's own
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("wide"); // a word wider than the area, once written three times over
        const QString hebrew = QStringLiteral("Noto Sans Hebrew");
        const struct
        {
            const char *script;
            QString family;
            const char *words;
            const char *wide;
        } scripts[] = {
            {"Hebrew", hebrew, "בְּרֵאשִׁית בָּרָא אֱלֹהִים אֵת הַשָּׁמַיִם וְאֵת הָאָרֶץ׃", "הַשָּׁמַיִם"},
            {"Greek", {}, "Ἐν ἀρχῇ ἐποίησεν ὁ θεὸς τὸν οὐρανὸν καὶ τὴν γῆν.", "οὐρανὸν"},
            {"Latin", {}, "In principio creavit Deus cælum et terram.", "principio"},
            {"Syriac", QStringLiteral("Noto Sans Syriac"), "ܒܪܫܝܬ ܐܝܬܘܗܝ ܗܘܐ ܡܠܬܐ ܘܗܘ ܡܠܬܐ ܐܝܬܘܗܝ ܗܘܐ ܠܘܬ ܐܠܗܐ",
             "ܐܝܬܘܗܝ"},
            {"Bangla", QStringLiteral("Noto Sans Bengali"), "আদিতে ঈশ্বর আকাশ ও পৃথিবী সৃষ্টি করলেন। পৃথিবী ঘোর ও শূন্য ছিল",
             "পৃথিবী"},
            {"Aramaic targum", hebrew, "בקדמין ברא יי ית שמיא וית ארעא וארעא הות צדיא וריקניא", "בקדמין"},
        };
        for (const auto &row : scripts) {
            for (const bool results : {false, true})
                QTest::addRow("%s, %s", row.script, results ? "results" : "column")
                    << results << row.family << QString::fromUtf8(row.words) << QString::fromUtf8(row.wide);
        }
    }

    void wordsStayWhole()
    {
        QFETCH(bool, results);
        QFETCH(QString, family);
        QFETCH(QString, words);
        QFETCH(QString, wide);
        versionsWin::open();
        versionsWin &win = versionsWin::instance();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        QAbstractScrollArea *area = nullptr;
        if (results) {
            clickItem(win.Toolbar31, win.Toolbar31->ToolItem2);
            QTRY_COMPARE(win.PagePanel2->currentWidget(), win.searchPage);
            area = win.TextArea1;
        } else {
            clickItem(win.Toolbar31, win.Toolbar31->ToolItem1);
            QTRY_COMPARE(win.PagePanel2->currentWidget(), win.textsPage);
            // A book chosen in the list, as a reader does, shows the columns.
            const QList<QTreeWidgetItem *> genesis = win.Listbox1->findItems(QStringLiteral("Genesis"), Qt::MatchExactly);
            QVERIFY(!genesis.isEmpty());
            const QRect row = win.Listbox1->visualItemRect(genesis.first());
            QTest::mouseClick(win.Listbox1->viewport(), Qt::LeftButton, {}, row.center());
            area = win.thoraArea[1];
        }
        QTRY_VERIFY(area->isVisible());

        // As the window opened it: the columns' size, bold; the script's
        // family, one of the program's own, or the interface's.
        QFont font = area->font();
        QVERIFY(font.bold());
        font.setFamily(family.isEmpty() ? QApplication::font().family() : family);
        if (!family.isEmpty())
            QCOMPARE(QFontInfo(font).family(), family);
        area->setFont(font);
        area->setFixedWidth(200);
        const QString text = words + QLatin1Char(' ') + wide.repeated(3) + QLatin1Char(' ') + words;
        auto *plain = qobject_cast<QPlainTextEdit *>(area);
        auto *rich = qobject_cast<QTextEdit *>(area);
        QVERIFY(plain || rich);
        if (plain)
            plain->setPlainText(text);
        else
            rich->setPlainText(text);
        QTextDocument *document = plain ? plain->document() : rich->document();
        QTRY_VERIFY(document->firstBlock().layout()->lineCount() > 1);

        int insideWords = 0;
        const QString fault = wrapFault(document, font, &insideWords);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The wide word was broken, and only where it had to be.
        QVERIFY2(insideWords >= 1, qPrintable(QString::number(insideWords)));
    }
};

MAINWINDOW_TEST_MAIN(TestColumnWrap)
#include "tst_columnwrap.moc"
