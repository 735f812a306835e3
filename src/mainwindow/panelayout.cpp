// How the panes of the page that shows share the window's width, the second
// passage selector above the right comparison pane, and the apparatus headings
// that follow their panes.

#include "mainwin.h"

#include "controls/iconbuttons.h"
#include "controls/speechcanvas.h"
#include "mainwindow/geometry/panegeometry.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designpage.h"
#include "pagekit/eventhook.h"
#include "pagekit/listbox.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

using PaneGeometry::Pass;
using PaneGeometry::Span;

namespace {

// Where a control of a page stands now, in window coordinates.
Span spanOf(const DesignPage &page, const QWidget *control)
{
    const AnchorLayout &anchors = page.anchors();
    const AnchorLayout::Entry *entry = anchors.entry(control);
    Q_ASSERT(entry);
    const QRect rect = anchors.windowRect(*entry, page.size());
    return {rect.x(), rect.width()};
}

int leftOf(const DesignPage &page, const QWidget *control)
{
    return spanOf(page, control).left;
}

// Places a control as code in the design would: the anchoring keeps the new
// place and goes on moving it with the window's edges from there.
void place(DesignPage &page, QWidget *control, Span span)
{
    const Span now = spanOf(page, control);
    if (now != span)
        page.anchors().adjust(control, span.left - now.left, 0, span.width - now.width, 0);
}

void placeLeft(DesignPage &page, QWidget *control, int left)
{
    place(page, control, {left, spanOf(page, control).width});
}

// The controls of the reading page or the word page in the roles both share.
struct TwinControls
{
    QTextEdit *bible;
    QTextEdit *apparatus;
    QLabel *heading;
    QWidget *apparatusSpeech;
    QWidget *apparatusZoom;
    QWidget *help;
    QWidget *bibleSpeech;
    QWidget *bibleZoom;
};

void layOutTwin(DesignPage &page, const TwinControls &c, int windowWidth, int unitBibleLeft, Pass pass)
{
    PaneGeometry::TwinPanes g;
    g.windowWidth = windowWidth;
    g.unitBibleLeft = unitBibleLeft;
    g.apparatusShown = !c.apparatus->isHidden();
    g.bible = spanOf(page, c.bible);
    g.apparatus = spanOf(page, c.apparatus);
    g.headingLeft = leftOf(page, c.heading);
    g.apparatusSpeechLeft = leftOf(page, c.apparatusSpeech);
    g.apparatusZoomLeft = leftOf(page, c.apparatusZoom);
    g.helpLeft = leftOf(page, c.help);
    g.bibleSpeechLeft = leftOf(page, c.bibleSpeech);
    g.bibleZoomLeft = leftOf(page, c.bibleZoom);
    PaneGeometry::layOut(g, pass);
    place(page, c.bible, g.bible);
    place(page, c.apparatus, g.apparatus);
    placeLeft(page, c.heading, g.headingLeft);
    placeLeft(page, c.apparatusZoom, g.apparatusZoomLeft);
    placeLeft(page, c.help, g.helpLeft);
    placeLeft(page, c.bibleSpeech, g.bibleSpeechLeft);
    placeLeft(page, c.bibleZoom, g.bibleZoomLeft);
}

} // namespace

void mainWin::DoResizing(bool thenResized)
{
    layOutPage(PagePanel1->currentIndex(), true);
    if (thenResized)
        DoResized();
}

void mainWin::DoResized()
{
    layOutPage(PagePanel1->currentIndex(), false);
}

void mainWin::layOutPage(int index, bool proportional)
{
    const Pass pass = proportional ? Pass::Proportional : Pass::Final;
    const int w = contentArea->width();
    // The word page takes its unit from the reading page's Bible pane.
    const int unitLeft = leftOf(reading(), reading().bibleFld);
    switch (index) {
    case 0: {
        ReadingPage &p = reading();
        layOutTwin(p, {p.bibleFld, p.NotesFld, p.Label22, p.Canvas21, p.canvas25, p.helpTika, p.Canvas22, p.Canvas24},
                   w, unitLeft, pass);
        break;
    }
    case 1: {
        WordPage &p = word();
        layOutTwin(p, {p.bibleOtherFld, p.notesOtherFld, p.Label24, p.speechCanvas1, p.canvas27, p.helpTikaWord,
                       p.Canvas23, p.canvas26},
                   w, unitLeft, pass);
        break;
    }
    case 2: {
        TopicsPage &p = topics();
        PaneGeometry::TopicsButtons g{leftOf(p, p.Canvas3), leftOf(p, p.canvas28)};
        PaneGeometry::layOut(g, pass);
        placeLeft(p, p.canvas28, g.zoomLeft);
        break;
    }
    case 3: {
        ComparePage &p = compare();
        PaneGeometry::ComparePanes g{w, spanOf(p, p.parallelFld[0]), spanOf(p, p.parallelFld[1]),
                                     leftOf(p, p.Canvas4), leftOf(p, p.canvas29), leftOf(p, p.speechCanvas01),
                                     leftOf(p, p.canvas30)};
        PaneGeometry::layOut(g, pass);
        place(p, p.parallelFld[0], g.left);
        place(p, p.parallelFld[1], g.right);
        if (proportional)
            setOtherLeft(g.right.left);
        placeLeft(p, p.canvas30, g.rightZoomLeft);
        placeLeft(p, p.Canvas4, g.leftSpeechLeft);
        placeLeft(p, p.canvas29, g.leftZoomLeft);
        break;
    }
    case 4:
        // The synopsis page knows which columns its section shows; it places
        // them itself, by the same rule, on every pass.
        synopsis().placeSynopsisColumns();
        break;
    case 5: {
        ConcordancePage &p = concordance();
        PaneGeometry::ConcordancePanes g{w, spanOf(p, p.bibleConcFld), spanOf(p, p.concConcFld), leftOf(p, p.Label31),
                                         leftOf(p, p.Canvas5), leftOf(p, p.canvas35)};
        PaneGeometry::layOut(g, pass);
        place(p, p.bibleConcFld, g.bible);
        place(p, p.concConcFld, g.concordance);
        placeLeft(p, p.Label31, g.headingLeft);
        placeLeft(p, p.Canvas5, g.bibleSpeechLeft);
        placeLeft(p, p.canvas35, g.bibleZoomLeft);
        break;
    }
    default:
        // The introductions page follows the window by its anchoring alone.
        break;
    }
}

void mainWin::setOtherLeft(int x)
{
    ComparePage &p = compare();
    const PaneGeometry::OtherSelector s = PaneGeometry::otherSelectorLefts(x);
    placeLeft(p, p.BooksBoxMultiBis, s.booksBox);
    placeLeft(p, p.Label58, s.bookHeading);
    placeLeft(p, p.Label38, s.chapterHeading);
    placeLeft(p, p.Label55, s.verseHeading);
    placeLeft(p, p.Label41, s.secondRowLabel);
    placeLeft(p, p.Label42, s.firstRowLabel);
    placeLeft(p, p.Label46, s.secondRowColon);
    placeLeft(p, p.Label47, s.firstRowColon);
    placeLeft(p, p.Label66, s.fromLabel);
    placeLeft(p, p.Label67, s.toLabel);
    placeLeft(p, p.ChapterMultiBis[0], s.firstChapter);
    placeLeft(p, p.ChapterMultiBis[1], s.secondChapter);
    placeLeft(p, p.VerseMultiBis[0], s.firstVerse);
    placeLeft(p, p.VerseMultiBis[1], s.secondVerse);
    placeLeft(p, p.paralBtn[1], s.partSearchButton);
}

void mainWin::SetLabels()
{
    ReadingPage &r = reading();
    WordPage &wp = word();
    const bool notesShown = !r.NotesFld->isHidden();
    const bool otherNotesShown = !wp.notesOtherFld->isHidden();
    r.Label22->setVisible(notesShown);
    wp.Label24->setVisible(otherNotesShown);
    // The hint on the right-click options is for notes, terms and references;
    // the ancient-language box brings none.
    r.Label73->setVisible(r.extraNotes->isChecked() || r.extraTheo->isChecked() || r.extraRefs->isChecked());
    wp.Label74->setVisible(wp.extraNotesWord->isChecked() || wp.extraTheoWord->isChecked()
                           || wp.extraRefsWords->isChecked());
    r.Canvas21->setVisible(notesShown);
    wp.speechCanvas1->setVisible(otherNotesShown);
    DoResizing(true);
}

void mainWin::installLayoutHooks()
{
    bindFontMenu();
    followAppearance();
    resizeEnded.setSingleShot(true);
    resizeEnded.setInterval(150);
    connect(&resizeEnded, &QTimer::timeout, this, [this] {
        DoResized();
        update();
    });
    // The passes follow the resize of the page shown, not of the window: a
    // window sized before it shows, or framed by the window manager, hears of
    // its new size while its pages still have the old one, and a pass then
    // would share the old width while the anchoring stretched the Bible pane
    // over the new one, leaving the apparatus a sliver.
    for (int i = 0; i < PagePanel1->count(); ++i) {
        QWidget *page = PagePanel1->widget(i);
        EventHook::on(page, QEvent::Resize, [this, page](QEvent *) {
            if (page == PagePanel1->currentWidget()) {
                DoResizing(false);
                resizeEnded.start();
            }
            return false;
        });
    }
    // The pages behind the one shown take the panel's size and share it out
    // among their panes as well, as they would once shown: what a hidden page
    // lays out meanwhile (the passage shown again after a language switch)
    // is laid out at the width it will be seen at, not again when the page
    // comes back.
    EventHook::on(PagePanel1, QEvent::Resize, [this](QEvent *) {
        for (int n = 0; n < PagePanel1->count(); ++n) {
            QWidget *page = PagePanel1->widget(n);
            if (page == PagePanel1->currentWidget())
                continue;
            page->setGeometry(PagePanel1->contentsRect());
            layOutPage(n, true);
            layOutPage(n, false);
        }
        return false;
    });
    // Both passes after every change of page, on the page now shown, whose
    // texts then take the text size and bold of the Font menu.
    connect(PagePanel1, &QStackedWidget::currentChanged, this, [this] {
        DoResizing(true);
        setFontsizeLB();
        setFontsBold();
    });
    // Whoever shows or hides an apparatus pane, its heading, speech button
    // and neighbours follow.
    for (QWidget *pane : {static_cast<QWidget *>(reading().NotesFld), static_cast<QWidget *>(word().notesOtherFld)}) {
        for (QEvent::Type type : {QEvent::ShowToParent, QEvent::HideToParent}) {
            EventHook::on(pane, type, [this](QEvent *) {
                SetLabels();
                return false;
            });
        }
    }
}
