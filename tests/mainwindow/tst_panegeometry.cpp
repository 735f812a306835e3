/*
 * Checks the arithmetic that places panes and their buttons across a page, on plain structs of
 * integers and without any widget. A test fills a struct with the places the anchoring would
 * leave, runs layOut() on it and compares the fields changed in place. The Proportional pass, used
 * during a live resize, shares the width by fixed proportions; the Final pass, run after it on the
 * same struct, fits the right-hand pane to the window's edge. The button places are checked
 * against the pane or window edge they belong to.
 */
#include "mainwindow/geometry/panegeometry.h"

#include <QTest>

using namespace PaneGeometry;

namespace {

// The reading page at window width w as the anchoring leaves it before a
// pass: the panes and buttons at their design places, moved or stretched
// with the right edge.
TwinPanes readingPage(int w, bool apparatusShown)
{
    // 850 is the design width, so at 1000 the value is 150: the Bible pane starts 554 wide and the
    // apparatus starts at 723.
    const int grow = w - 850;
    TwinPanes page;
    page.windowWidth = w;
    // Kept apart from bible.left, because the unit is reckoned from this value even when the pane
    // itself stands elsewhere; see wordPageTakesTheReadingUnit().
    page.unitBibleLeft = 163;
    page.apparatusShown = apparatusShown;
    page.bible = {163, 404 + grow};
    page.apparatus = {573 + grow, 278};
    page.headingLeft = 573 + grow;
    page.apparatusSpeechLeft = 827 + grow;
    page.apparatusZoomLeft = 804 + grow;
    page.helpLeft = 781 + grow;
    page.bibleSpeechLeft = 545 + grow;
    page.bibleZoomLeft = 523 + grow;
    return page;
}

} // namespace

class tst_PaneGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its table by name, so a test and its _data slot must be renamed
    // together.
    void twinPanesShown_data();
    void twinPanesShown();
    void twinPanesHidden_data();
    void twinPanesHidden();
    void apparatusComesBack();
    void wordPageTakesTheReadingUnit();
    void compare_data();
    void compare();
    void concordance_data();
    void concordance();
    void topicsMovesOnlyTheZoomButton();
    void otherSelector();
};

// At 850 the unit 173 gives the Bible pane 397 (397.9 cut off), the apparatus starts at 163 + 397
// + 6 = 566 and the speech button stands at 163 + 397 - 21 = 539. The final width is what remains,
// 850 - 566 = 284.
void tst_PaneGeometry::twinPanesShown_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("bibleWidth");
    QTest::addColumn<int>("apparatusLeft");
    QTest::addColumn<int>("proportionalWidth");
    QTest::addColumn<int>("finalWidth");
    QTest::addColumn<int>("bibleSpeech");
    // The unit is 173, 173, 210 and 440; 210 x 2.3 and 440 x 2.3 lie a hair
    // under 483 and 1012 in double precision.
    QTest::newRow("850") << 850 << 397 << 566 << 294 << 284 << 539;
    // The unit is the same as at 850, so the extra pixel shows up in the final width alone.
    QTest::newRow("851") << 851 << 397 << 566 << 294 << 285 << 539;
    QTest::newRow("1000") << 1000 << 482 << 651 << 357 << 349 << 624;
    QTest::newRow("1920") << 1920 << 1011 << 1180 << 748 << 740 << 1153;
}

void tst_PaneGeometry::twinPanesShown()
{
    QFETCH(int, w);
    QFETCH(int, bibleWidth);
    QFETCH(int, apparatusLeft);
    QFETCH(int, proportionalWidth);
    QFETCH(int, finalWidth);
    QFETCH(int, bibleSpeech);

    TwinPanes page = readingPage(w, true);
    layOut(page, Pass::Proportional);
    QCOMPARE(page.bible, (Span{163, bibleWidth}));
    QCOMPARE(page.apparatus, (Span{apparatusLeft, proportionalWidth}));
    QCOMPARE(page.headingLeft, apparatusLeft);
    // During a live resize the apparatus runs past the right edge.
    QVERIFY(page.apparatus.right() > w);
    QCOMPARE(page.bibleSpeechLeft, bibleSpeech);
    QCOMPARE(page.bibleZoomLeft, bibleSpeech - 22);
    // The speech button is already at 827 + grow, which is w - 23. The zoom and help buttons
    // follow at steps of 22, correcting the starting places 804 and 781 to 805 and 783 at width
    // 850.
    QCOMPARE(page.apparatusSpeechLeft, w - 23);
    QCOMPARE(page.apparatusZoomLeft, w - 45);
    QCOMPARE(page.helpLeft, w - 67);

    // Runs on the result of the first pass, and must change nothing but the width of the
    // apparatus.
    layOut(page, Pass::Final);
    QCOMPARE(page.apparatus, (Span{apparatusLeft, finalWidth}));
    // right() is left plus width, one past the last pixel: 566 + 284 = 850.
    QCOMPARE(page.apparatus.right(), w);
    QCOMPARE(page.bible, (Span{163, bibleWidth}));
    QCOMPARE(page.headingLeft, apparatusLeft);
    QCOMPARE(page.bibleSpeechLeft, bibleSpeech);
    QCOMPARE(page.bibleZoomLeft, bibleSpeech - 22);
    QCOMPARE(page.helpLeft, w - 67);
}

// The pass is stored as an int, which needs no meta-type declaration, and is cast back in the
// test. Both passes must give the same places, as no second pane is left to fit.
void tst_PaneGeometry::twinPanesHidden_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("pass");
    for (int w : {850, 851, 1000, 1920}) {
        QTest::addRow("%d proportional", w) << w << int(Pass::Proportional);
        QTest::addRow("%d final", w) << w << int(Pass::Final);
    }
}

void tst_PaneGeometry::twinPanesHidden()
{
    QFETCH(int, w);
    QFETCH(int, pass);

    TwinPanes page = readingPage(w, false);
    layOut(page, Pass(pass));
    // The Bible pane takes all the width from its left edge on, 850 - 163 = 687.
    QCOMPARE(page.bible, (Span{163, w - 163}));
    // One pixel further left than the rule for two panes would give: 828 at width 850, where the
    // pane's right edge less 21 is 829.
    QCOMPARE(page.bibleSpeechLeft, w - 22);
    QCOMPARE(page.bibleZoomLeft, w - 44);
    QCOMPARE(page.apparatus.left, outOfView);
    QCOMPARE(page.apparatus.width, 278); // hidden panes keep their width
    QCOMPARE(page.headingLeft, outOfView);
    QCOMPARE(page.apparatusZoomLeft, outOfView);
    QCOMPARE(page.helpLeft, outOfView);
    // Unlike its neighbours, this button is not moved out of view, so its left edge remains usable
    // for placing the others later.
    QCOMPARE(page.apparatusSpeechLeft, w - 23);
}

// Hiding overwrites several lefts with outOfView, so showing the pane again must work them out
// afresh. The results equal the 850 row of twinPanesShown(), with no trace of the hidden state.
void tst_PaneGeometry::apparatusComesBack()
{
    TwinPanes page = readingPage(850, false);
    layOut(page, Pass::Proportional);
    layOut(page, Pass::Final);
    page.apparatusShown = true;
    layOut(page, Pass::Proportional);
    layOut(page, Pass::Final);
    QCOMPARE(page.bible, (Span{163, 397}));
    QCOMPARE(page.apparatus, (Span{566, 284}));
    QCOMPARE(page.headingLeft, 566);
    QCOMPARE(page.bibleSpeechLeft, 539);
    QCOMPARE(page.bibleZoomLeft, 517);
    QCOMPARE(page.apparatusZoomLeft, 805);
    QCOMPARE(page.helpLeft, 783);
}

void tst_PaneGeometry::wordPageTakesTheReadingUnit()
{
    // Were the word page's own pane somewhere else, the unit would still come
    // from the reading page's Bible pane.
    TwinPanes page = readingPage(850, true);
    page.bible.left = 200;
    layOut(page, Pass::Proportional);
    QCOMPARE(page.bible.width, 397);
    QCOMPARE(page.apparatus.left, 200 + 397 + 6);
}

// The two panes share what the gap of 6 leaves: (850 - 6) / 2 = 422. At 851 the half pixel is
// dropped, and the final pass gives the odd pixel to the right pane, 423.
void tst_PaneGeometry::compare_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("paneWidth");
    QTest::addColumn<int>("finalRightWidth");
    QTest::newRow("850") << 850 << 422 << 422;
    QTest::newRow("851") << 851 << 422 << 423;
    QTest::newRow("1000") << 1000 << 497 << 497;
    QTest::newRow("1920") << 1920 << 957 << 957;
}

void tst_PaneGeometry::compare()
{
    QFETCH(int, w);
    QFETCH(int, paneWidth);
    QFETCH(int, finalRightWidth);

    const int grow = w - 850;
    // The braces fill the fields in the order they are declared, so reordering ComparePanes would
    // silently change what these numbers mean.
    ComparePanes page{w, {0, 394}, {402, 394}, 401, 379, 827 + grow, 810 + grow};
    layOut(page, Pass::Proportional);
    QCOMPARE(page.left, (Span{0, paneWidth}));
    QCOMPARE(page.right, (Span{paneWidth + 6, paneWidth}));
    // Unlike the apparatus, the right pane never runs past the edge here: at 851 it ends at 428 +
    // 422 = 850, one pixel short until the final pass.
    QVERIFY(page.right.right() <= w);
    QCOMPARE(page.leftSpeechLeft, paneWidth - 21);
    QCOMPARE(page.leftZoomLeft, paneWidth - 43);
    QCOMPARE(page.rightZoomLeft, w - 45);

    layOut(page, Pass::Final);
    QCOMPARE(page.right, (Span{paneWidth + 6, finalRightWidth}));
    QCOMPARE(page.right.right(), w);
    QCOMPARE(page.left.width, paneWidth);
}

// The widths and lefts are those of twinPanesShown_data(), so a change to the shared proportions
// must be made in both tables.
void tst_PaneGeometry::concordance_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("bibleWidth");
    QTest::addColumn<int>("concLeft");
    QTest::addColumn<int>("proportionalWidth");
    QTest::addColumn<int>("finalWidth");
    QTest::newRow("850") << 850 << 397 << 566 << 294 << 284;
    QTest::newRow("851") << 851 << 397 << 566 << 294 << 285;
    QTest::newRow("1000") << 1000 << 482 << 651 << 357 << 349;
    QTest::newRow("1920") << 1920 << 1011 << 1180 << 748 << 740;
}

void tst_PaneGeometry::concordance()
{
    QFETCH(int, w);
    QFETCH(int, bibleWidth);
    QFETCH(int, concLeft);
    QFETCH(int, proportionalWidth);
    QFETCH(int, finalWidth);

    const int grow = w - 850;
    ConcordancePanes page{w, {163, 404 + grow}, {573 + grow, 278}, 573 + grow, 547 + grow, 525 + grow};
    layOut(page, Pass::Proportional);
    QCOMPARE(page.bible, (Span{163, bibleWidth}));
    QCOMPARE(page.concordance, (Span{concLeft, proportionalWidth}));
    QCOMPARE(page.headingLeft, concLeft);
    // The button follows the pane's new right edge, not its anchored place: at 850 it goes from
    // 547 to 163 + 397 - 21 = 539.
    QCOMPARE(page.bibleSpeechLeft, 163 + bibleWidth - 21);
    QCOMPARE(page.bibleZoomLeft, 163 + bibleWidth - 43);

    layOut(page, Pass::Final);
    QCOMPARE(page.concordance, (Span{concLeft, finalWidth}));
    QCOMPARE(page.concordance.right(), w);
    QCOMPARE(page.bibleSpeechLeft, 163 + bibleWidth - 21);
}

void tst_PaneGeometry::topicsMovesOnlyTheZoomButton()
{
    // The speech button comes first. The zoom button's starting place 810 does not matter, as it
    // is set to 1077 - 22 = 1055.
    TopicsButtons page{1077, 810};
    layOut(page, Pass::Proportional);
    QCOMPARE(page.zoomLeft, 1055);
    QCOMPARE(page.speechLeft, 1077);
}

// 402 is the right pane's left edge in the design and 963 its edge at window width 1920, 957 + 6.
void tst_PaneGeometry::otherSelector()
{
    const OtherSelector at402 = otherSelectorLefts(402);
    // The list must keep the order of the expected values below, where 402 gives 402 + 28 = 430
    // for the books box and 402 + 219 = 621 for the search button.
    const QList<int> lefts{at402.booksBox, at402.bookHeading, at402.chapterHeading, at402.verseHeading,
                           at402.secondRowLabel, at402.firstRowLabel, at402.secondRowColon, at402.firstRowColon,
                           at402.fromLabel, at402.toLabel, at402.firstChapter, at402.secondChapter,
                           at402.firstVerse, at402.secondVerse, at402.partSearchButton};
    QCOMPARE(lefts, (QList<int>{430, 424, 593, 672, 562, 562, 669, 669, 765, 765, 605, 605, 684, 684, 621}));

    // The whole selector moves by exactly as much as the pane does.
    const OtherSelector at963 = otherSelectorLefts(963);
    QCOMPARE(at963.booksBox - at402.booksBox, 561);
    QCOMPARE(at963.partSearchButton - at402.partSearchButton, 561);
    QCOMPARE(at963.toLabel - at402.toLabel, 561);
}

// No application object is created, so code under test here must not come to depend on one.
QTEST_APPLESS_MAIN(tst_PaneGeometry)

#include "tst_panegeometry.moc"
