#include "panegeometry.h"

namespace PaneGeometry {

namespace {

// Shares are computed in double precision and cut to whole pixels toward
// zero: 210 x 2.3 lies a hair under 483 and gives 482.
int share(double value)
{
    return int(value);
}

// The button places both passes of the reading and word pages give; the
// apparatus speech button stays where the anchoring has put it.
void placeTwinButtons(TwinPanes &page)
{
    if (page.apparatusShown) {
        page.apparatusZoomLeft = page.apparatusSpeechLeft - 22;
        page.bibleSpeechLeft = page.bible.right() - 21;
        page.helpLeft = page.apparatusZoomLeft - 22;
    }
}

// With the apparatus hidden the Bible pane reaches the right edge and what
// belongs to the apparatus waits out of view.
void hideApparatus(TwinPanes &page)
{
    page.bible.width = page.windowWidth - page.bible.left;
    page.apparatus.left = outOfView;
    page.headingLeft = outOfView;
    page.apparatusZoomLeft = outOfView;
    page.helpLeft = outOfView;
    // One pixel further left than beside a shown apparatus, off the window's edge.
    page.bibleSpeechLeft = page.bible.right() - 22;
}

void placeCompareButtons(ComparePanes &page)
{
    page.rightZoomLeft = page.rightSpeechLeft - 22;
    page.leftSpeechLeft = page.left.right() - 21;
    page.leftZoomLeft = page.leftSpeechLeft - 22;
}

void placeConcordanceButtons(ConcordancePanes &page)
{
    page.bibleSpeechLeft = page.bible.right() - 21;
    page.bibleZoomLeft = page.bibleSpeechLeft - 22;
}

} // namespace

int unit(int windowWidth, int bibleLeft)
{
    return share((windowWidth - bibleLeft + gap) / 4.0);
}

void layOut(TwinPanes &page, Pass pass)
{
    if (!page.apparatusShown) {
        hideApparatus(page);
    } else if (pass == Pass::Proportional) {
        const int u = unit(page.windowWidth, page.unitBibleLeft);
        page.bible.width = share(u * 2.3);
        page.apparatus.width = share(u * 1.7);
        page.apparatus.left = page.bible.right() + gap;
        page.headingLeft = page.apparatus.left;
        placeTwinButtons(page);
    } else {
        // The heading stays where the proportional pass put it.
        page.apparatus.width = page.windowWidth - (page.bible.right() + gap);
        placeTwinButtons(page);
    }
    page.bibleZoomLeft = page.bibleSpeechLeft - 22;
}

void layOut(TopicsButtons &page, Pass)
{
    page.zoomLeft = page.speechLeft - 22;
}

void layOut(ComparePanes &page, Pass pass)
{
    if (pass == Pass::Proportional) {
        const int w = share((page.windowWidth - gap) / 2.0);
        page.left.width = w;
        page.right.width = w;
        page.right.left = page.left.left + w + gap;
    } else {
        page.right.width = page.windowWidth - page.right.left;
    }
    placeCompareButtons(page);
}

void layOut(ConcordancePanes &page, Pass pass)
{
    if (pass == Pass::Proportional) {
        const int u = unit(page.windowWidth, concordanceBibleLeft);
        page.bible.width = share(u * 2.3);
        page.concordance.width = share(u * 1.7);
        page.concordance.left = page.bible.width + concordanceBibleLeft + gap;
        page.headingLeft = page.concordance.left;
    } else {
        page.concordance.width = page.windowWidth - (page.bible.right() + gap);
    }
    placeConcordanceButtons(page);
}

OtherSelector otherSelectorLefts(int x)
{
    OtherSelector s;
    s.booksBox = x + 28;
    s.bookHeading = x + 22;
    s.chapterHeading = s.bookHeading + 169;
    s.verseHeading = s.chapterHeading + 79;
    s.secondRowLabel = x + 160;
    s.firstRowLabel = x + 160;
    s.secondRowColon = s.firstRowLabel + 107;
    s.firstRowColon = s.secondRowColon;
    s.fromLabel = s.secondRowColon + 96;
    s.toLabel = s.fromLabel;
    s.firstChapter = s.firstRowLabel + 43;
    s.secondChapter = s.firstChapter;
    s.firstVerse = s.firstRowColon + 15;
    s.secondVerse = s.firstVerse;
    s.partSearchButton = s.firstChapter + 16;
    return s;
}

} // namespace PaneGeometry
