#include "mainwindowfixture.h"
#include "zoomwindow.h"
#include "controls/iconbuttons.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "pagekit/listbox.h"
#include "pagekit/textmarks.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "scripture/store/digits.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The synopsis page's place in the window's page panel, and the sections of
// the table that the tests choose.
constexpr int synopsisPageIndex = 4;
constexpr int samuelKings = 0;
constexpr int kingsChroniclesIsaiah = 1;
constexpr int quotations = 4;
constexpr int mainFacts = 6;

mainWin &window()
{
    return mainWin::instance();
}

SynopsisPage &page()
{
    return window().synopsis();
}

using MainWindowFixture::setContentSize;

// The verse text of a Bangla verse key, read from the store itself.
QString verseText(const QString &key)
{
    for (const Pair &verse : ScriptureStore::instance().arrayPair) {
        if (verse.Left == key)
            return verse.Right;
    }
    return QStringLiteral("<no verse %1>").arg(key);
}

// One passage as a column should show it in the English interface: a line
// "[[Mt 4:12]] text" per verse, from the store.
struct Passage
{
    int book; // index into the evangelists, or -1 with bookTag and shownTag set
    int chapter;
    int first;
    int last;
    QString bookTag = {};
    QString shownTag = {};
    QString gap = QStringLiteral(" ");
};

QStringList expectedLines(const QList<Passage> &passages)
{
    const QStringList bangla = txt::Titbits::kEvangelists(QStringLiteral("bn")).split(QLatin1Char('*'));
    const QStringList shown = txt::Titbits::kEvangelists().split(QLatin1Char('*'));
    QStringList lines;
    for (const Passage &p : passages) {
        const QString tag = p.book >= 0 ? bangla.at(p.book) : p.bookTag;
        const QString name = p.book >= 0 ? shown.at(p.book) : p.shownTag;
        for (int v = p.first; v <= p.last; ++v) {
            const QString key = tag + QLatin1Char(',') + Titbits::ReturnIndicForce(QString::number(p.chapter))
                + QLatin1Char(',') + Titbits::ReturnIndicForce(QString::number(v));
            lines << QStringLiteral("[[%1 %2:%3]]").arg(name).arg(p.chapter).arg(v) + p.gap + verseText(key);
        }
    }
    return lines;
}

QStringList columnLines(int column)
{
    const QString text = page().synopsisFld[column]->toPlainText();
    return text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
}

void chooseSection(int index)
{
    page().synMenu->setCurrentIndex(index);
    QCoreApplication::processEvents();
}

// Clicks the row with this title, as the user would, and waits for the timer
// that fills the columns.
bool chooseRow(const QString &title)
{
    ListBox *list = page().synopsisLBox;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (list->topLevelItem(row)->text(0) == title) {
            list->setCurrentItem(list->topLevelItem(row));
            return QTest::qWaitFor([] { return !window().TimerSyn.isActive(); });
        }
    }
    return false;
}

// Where a control of the page stands in the window's content area.
QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(window().contentArea, QPoint(0, 0)), widget->size());
}

int visibleColumns()
{
    int shown = 0;
    for (QTextEdit *column : page().synopsisFld)
        shown += column->isVisible() && column->width() > 0 ? 1 : 0;
    return shown;
}

QString screenshotPath(const QString &name)
{
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    return QStringLiteral(SCREENSHOT_DIR "/") + name;
}

} // namespace

class tst_SynopsisPage : public QObject
{
    Q_OBJECT

    // The zoom buttons show the page's own state while a zoom window serves them.
    ZoomWindowServed zoomWindow;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        QVERIFY2(MainWindowFixture::show({.contentSize = QSize(850, 460)}, &error), qPrintable(error));
        mainWin &win = window();
        win.PagePanel1->setCurrentIndex(synopsisPageIndex);
        QCoreApplication::processEvents();
    }

    void menuListsTheSections()
    {
        QComboBox *menu = page().synMenu;
        QCOMPARE(menu->count(), 12);
        QCOMPARE(menu->itemText(0), QStringLiteral("OT: Samuel-Kings-Chron."));
        QCOMPARE(menu->itemText(mainFacts), QStringLiteral("Gospels: Main facts"));
        QCOMPARE(menu->itemText(11), QStringLiteral("Acts of the Apostles"));
        // Choosing a separator lists the first section instead.
        chooseSection(5);
        QCOMPARE(menu->currentIndex(), 0);
        QCOMPARE(page().synopsisLBox->topLevelItemCount(), 16);
        // The section's map, 63 high, whole in its well.
        QCOMPARE(page().ImageWell2->mName, QStringLiteral("Israel_OT"));
        QCOMPARE(page().ImageWell2->pixmap().height(), 63);
        QCOMPARE(page().ImageWell2->width(), page().ImageWell2->pixmap().width() + 16);
        chooseSection(11);
        QCOMPARE(page().ImageWell2->mName, QStringLiteral("New_Testament_World"));
    }

    // "Similar passages" keeps the gospel rows with at least two gospels.
    void radioButtonsFilterTheGospelRows()
    {
        chooseSection(mainFacts);
        QVERIFY(page().synopsBtn[0]->isEnabled());
        page().synopsBtn[0]->click();
        const int similar = page().synopsisLBox->topLevelItemCount();
        for (int row = 0; row < similar; ++row) {
            const QTreeWidgetItem *item = page().synopsisLBox->topLevelItem(row);
            int filled = 0;
            for (int c = 1; c <= 4; ++c)
                filled += item->text(c).isEmpty() ? 0 : 1;
            QVERIFY2(filled >= 2, qPrintable(item->text(0)));
        }
        page().synopsBtn[1]->click();
        QCOMPARE(page().synopsisLBox->topLevelItemCount(), 46);
        QVERIFY(similar < 46);
        QCOMPARE(int(mainWinState().synValue), 1);
    }

    void gospelRowFillsFourColumns()
    {
        chooseSection(mainFacts);
        page().synopsBtn[1]->click();
        QVERIFY(chooseRow(QStringLiteral("Beginning of preaching in Galilee")));
        QVERIFY(!page().loadingTxt);
        QCOMPARE(visibleColumns(), 4);
        QCOMPARE(columnLines(0), expectedLines({{0, 4, 12, 17}}));
        QCOMPARE(columnLines(1), expectedLines({{1, 1, 14, 15}}));
        QCOMPARE(columnLines(2), expectedLines({{2, 4, 14, 15}}));
        // Two verse groups of one chapter: 4:1-3, 43-45.
        QCOMPARE(columnLines(3), expectedLines({{3, 4, 1, 3}, {3, 4, 43, 45}}));
        QVERIFY(page().canvas34->isEnabled());
        QVERIFY(page().speechSyn3->isEnabled());
        // Four columns of (850 - 18) / 4 across the page.
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(inWindow(page().synopsisFld[k]).x(), 214 * k);
            QCOMPARE(page().synopsisFld[k]->width(), 208);
        }
        page().grab().save(screenshotPath(QStringLiteral("synopsis-4-columns.png")));
    }

    // A gospel row without John leaves the fourth column and its buttons off;
    // the Last Supper reads 1 Corinthians in the fourth.
    void gospelRowsWithOtherFourthColumns()
    {
        chooseSection(mainFacts);
        page().synopsBtn[1]->click();
        QVERIFY(chooseRow(QStringLiteral("Temptation of Jesus")));
        QCOMPARE(columnLines(0), expectedLines({{0, 4, 1, 11}}));
        QVERIFY(columnLines(3).isEmpty());
        QVERIFY(!page().canvas34->isEnabled());
        QVERIFY(!page().speechSyn3->isEnabled());
        QVERIFY(page().canvas33->isEnabled());

        QVERIFY(chooseRow(QStringLiteral("The Last supper")));
        QCOMPARE(columnLines(3), expectedLines({{-1, 11, 23, 26, QStringLiteral("১ করি"), QStringLiteral("1 Co")}}));
    }

    void twoAndThreeColumns()
    {
        chooseSection(samuelKings);
        QCOMPARE(page().synopsisLBox->columnWidths(), QStringLiteral("40%,20%,*,0,0"));
        QVERIFY(!page().synopsBtn[0]->isEnabled());
        QVERIFY(chooseRow(QStringLiteral("Battle at mount Gilboa and death of Saul")));
        QCOMPARE(visibleColumns(), 2);
        QCOMPARE(inWindow(page().synopsisFld[1]).x(), 428);
        QCOMPARE(inWindow(page().speechSyn1).x(), 826);
        QCOMPARE(inWindow(page().canvas32).x(), 804);
        QCOMPARE(page().synopsisFld[1]->width(), 422);
        QVERIFY(page().speechSyn2->x() < -10000);
        // The Old Testament parallels write no blank after the heading.
        const QString noGap;
        QCOMPARE(columnLines(0),
                 expectedLines({{-1, 31, 1, 13, QStringLiteral("১ শামু"), QStringLiteral("1 S"), noGap}}));
        QCOMPARE(columnLines(1),
                 expectedLines({{-1, 10, 1, 14, QStringLiteral("১ বংশ"), QStringLiteral("1 Ch"), noGap}}));
        page().grab().save(screenshotPath(QStringLiteral("synopsis-2-columns.png")));

        chooseSection(kingsChroniclesIsaiah);
        QCOMPARE(page().synopsisLBox->columnWidths(), QStringLiteral("40%,20%,20%,*,0"));
        QVERIFY(chooseRow(QStringLiteral("Intervention of Isaiah")));
        QCOMPARE(visibleColumns(), 3);
        QCOMPARE(inWindow(page().synopsisFld[2]).x(), 570);
        QCOMPARE(inWindow(page().speechSyn).x(), 258);
        QCOMPARE(page().synopsisFld[2]->width(), 280);
        // The empty middle cell leaves its column and buttons off.
        QVERIFY(columnLines(1).isEmpty());
        QVERIFY(!page().canvas32->isEnabled());
        QVERIFY(!page().speechSyn1->isEnabled());
        QCOMPARE(columnLines(2),
                 expectedLines({{-1, 37, 21, 35, QStringLiteral("ইশা"), QStringLiteral("Is"), noGap}}));
        page().grab().save(screenshotPath(QStringLiteral("synopsis-3-columns.png")));
    }

    // The quotation stands beside its source, one verse per reference.
    void quotationBesideItsSource()
    {
        chooseSection(quotations);
        QVERIFY(chooseRow(QStringLiteral("God created them male and female")));
        QCOMPARE(visibleColumns(), 2);
        QCOMPARE(columnLines(0), expectedLines({{-1, 1, 27, 27, QStringLiteral("আদি"), QStringLiteral("Gn")},
                                                {-1, 5, 2, 2, QStringLiteral("আদি"), QStringLiteral("Gn")}}));
        QCOMPARE(columnLines(1), expectedLines({{0, 19, 4, 4}, {1, 10, 6, 6}}));
    }

    // In the Bangla interface the menu, the cells and the headings are Bangla,
    // and the same row finds the same verses.
    void banglaInterfaceHeadings()
    {
        chooseSection(mainFacts);
        page().synopsBtn[1]->click();
        int row = -1;
        for (int r = 0; r < page().synopsisLBox->topLevelItemCount(); ++r) {
            if (page().synopsisLBox->topLevelItem(r)->text(0) == QStringLiteral("Beginning of preaching in Galilee"))
                row = r;
        }
        QVERIFY(row >= 0);
        const QString english = expectedLines({{0, 4, 12, 17}}).join(QLatin1Char('\n'));
        Titbits::banglaInterface = true;
        page().initSynMenu();
        chooseSection(mainFacts);
        const QString matthew = txt::Titbits::kEvangelists(QStringLiteral("bn")).section(QLatin1Char('*'), 0, 0);
        QTreeWidgetItem *item = page().synopsisLBox->topLevelItem(row);
        QCOMPARE(item->text(1), matthew + QStringLiteral(" ৪:১২-১৭"));
        page().synopsisLBox->setCurrentItem(item);
        QVERIFY(QTest::qWaitFor([] { return !window().TimerSyn.isActive(); }));
        const QStringList lines = columnLines(0);
        Titbits::banglaInterface = false;
        page().initSynMenu();
        QCOMPARE(lines.size(), 6);
        QVERIFY2(lines.constFirst().startsWith(QStringLiteral("[[") + matthew + QStringLiteral(" ৪:১২]] ")),
                 qPrintable(lines.constFirst()));
        // The texts are those of the English interface, line for line.
        QStringList texts;
        for (const QString &line : lines)
            texts << line.section(QStringLiteral("]] "), 1);
        QStringList englishTexts;
        for (const QString &line : english.split(QLatin1Char('\n')))
            englishTexts << line.section(QStringLiteral("]] "), 1);
        QCOMPARE(texts, englishTexts);
    }

    // A row that goes away while the timer waits must not leave the page
    // loading, nor its columns hidden.
    void loadingGuardClearedWithoutRow()
    {
        chooseSection(mainFacts);
        ListBox *list = page().synopsisLBox;
        list->setCurrentItem(list->topLevelItem(0));
        QVERIFY(page().loadingTxt);
        QVERIFY(page().synopsisFld[0]->isHidden());
        {
            const QSignalBlocker quiet(list);
            list->clearSelection();
        }
        QVERIFY(QTest::qWaitFor([] { return !window().TimerSyn.isActive(); }));
        QVERIFY(!page().loadingTxt);
        QCOMPARE(visibleColumns(), 4);
    }

    // With the original text on, each verse gets its source-language line
    // before its Bangla text; unticking gives the plain lines back.
    void originalTextOption()
    {
        chooseSection(mainFacts);
        QVERIFY(chooseRow(QStringLiteral("Baptism of Jesus")));
        const QStringList plain = columnLines(0);
        page().extraLangSyn->click();
        QVERIFY(QTest::qWaitFor([] { return !window().TimerSyn.isActive(); }));
        QVERIFY(page().synOriginalLangs);
        QVERIFY(page().extraLangSynAltern->isEnabled());
        const QString original = page().synopsisFld[0]->toPlainText();
        QVERIFY2(original.contains(QRegularExpression(QStringLiteral("\\p{Greek}"))), qPrintable(original.left(200)));
        QVERIFY(original.contains(QStringLiteral("[[Mt 3:13]]")));
        const QString banglaText = expectedLines({{0, 3, 13, 13}}).constFirst().section(QStringLiteral("]] "), 1);
        QVERIFY(original.contains(banglaText));
        // The source-language line is marked as an ancient version's text, the
        // Bangla text is not.
        QTextDocument *column = page().synopsisFld[0]->document();
        QTextCursor at(column);
        at.setPosition(int(original.indexOf(QStringLiteral("[[Mt 3:13]]"))) + 3);
        QVERIFY(TextMarks::isAncientVersion(at.charFormat()));
        at.setPosition(int(original.indexOf(banglaText)) + 2);
        QVERIFY(!TextMarks::isAncientVersion(at.charFormat()));
        page().extraLangSyn->click();
        QVERIFY(QTest::qWaitFor([] { return !window().TimerSyn.isActive(); }));
        QCOMPARE(columnLines(0), plain);
        QVERIFY(!page().extraLangSynAltern->isEnabled());
    }
};

MAINWINDOW_TEST_MAIN(tst_SynopsisPage)
#include "tst_synopsispage.moc"
