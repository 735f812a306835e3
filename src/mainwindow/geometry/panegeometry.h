#pragma once

#include <array>

// How the panes of the main window's pages share the window's width. The
// anchoring keeps heights and the distances to the right edge; what it cannot
// do (panes sharing the width in a ratio, buttons following the right end of
// their pane, the parts of a hidden pane moved away) is computed here.
//
// Every page has two passes. The proportional pass runs at each step of a live
// resize: it computes every width from the window width and leaves the slack
// of its truncations. The final pass, when the resize ends or right after the
// proportional pass, gives the page's last pane exactly the rest of the width.
// Each pass takes the current places of the page's controls, as the window
// shows them, and changes only the Lefts and Widths it is meant to change.
namespace PaneGeometry {

enum class Pass { Proportional, Final };

// Room between neighbouring panes and columns.
constexpr int gap = 6;
// Where the parts of a hidden pane wait until a pass places them again.
constexpr int outOfView = -20000;
// Left edge of the concordance page's Bible pane.
constexpr int concordanceBibleLeft = 163;

struct Span
{
    int left = 0;
    int width = 0;
    int right() const { return left + width; }
    bool operator==(const Span &) const = default;
};

// The width unit of the pages where the Bible pane takes 2.3 units and its
// neighbour 1.7: a quarter of the room right of the Bible pane's left edge,
// counted with one gap more.
int unit(int windowWidth, int bibleLeft);

// The reading page and the word page: a Bible pane and an apparatus pane that
// the option boxes show or hide.
struct TwinPanes
{
    int windowWidth = 0;
    // Left edge of the reading page's Bible pane, which the unit is taken from
    // on both pages.
    int unitBibleLeft = 0;
    bool apparatusShown = true;
    Span bible;
    Span apparatus;
    int headingLeft = 0;
    int apparatusSpeechLeft = 0; // placed by the anchoring only
    int apparatusZoomLeft = 0;
    int helpLeft = 0;
    int bibleSpeechLeft = 0;
    int bibleZoomLeft = 0;
};
void layOut(TwinPanes &page, Pass pass);

// The topics page: only the zoom button follows the speech button.
struct TopicsButtons
{
    int speechLeft = 0; // placed by the anchoring only
    int zoomLeft = 0;
};
void layOut(TopicsButtons &page, Pass pass);

// The comparison page: two equal panes. The proportional pass also places the
// second passage selector above the right pane (otherSelectorLeft).
struct ComparePanes
{
    int windowWidth = 0;
    Span left;
    Span right;
    int leftSpeechLeft = 0;
    int leftZoomLeft = 0;
    int rightSpeechLeft = 0; // placed by the anchoring only
    int rightZoomLeft = 0;
};
void layOut(ComparePanes &page, Pass pass);

// The synopsis page places its own columns (Synopsis::placeColumns): it knows
// which columns its section shows.

// The concordance page: the Bible pane at its fixed left edge and the
// concordance pane beside it.
struct ConcordancePanes
{
    int windowWidth = 0;
    Span bible;
    Span concordance;
    int headingLeft = 0;
    int bibleSpeechLeft = 0;
    int bibleZoomLeft = 0;
};
void layOut(ConcordancePanes &page, Pass pass);

// The second passage selector of the comparison page, placed above the right
// pane whose left edge is x. Lefts of its controls, in the order they are set.
struct OtherSelector
{
    int booksBox = 0;       // the book list
    int bookHeading = 0;
    int chapterHeading = 0;
    int verseHeading = 0;
    int secondRowLabel = 0; // in front of the row where the passage ends
    int firstRowLabel = 0;
    int secondRowColon = 0; // between chapter and verse
    int firstRowColon = 0;
    int fromLabel = 0;
    int toLabel = 0;
    int firstChapter = 0;
    int secondChapter = 0;
    int firstVerse = 0;
    int secondVerse = 0;
    int partSearchButton = 0;
};
OtherSelector otherSelectorLefts(int x);

} // namespace PaneGeometry
