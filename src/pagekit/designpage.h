#pragma once

#include "pagekit/designrows.h"
#include "pagekit/screenreadernames.h"

#include <QWidget>

#include <functional>

class AnchorLayout;
class QImage;
class QKeyEvent;
class QLabel;
class mainWin;

// What the seven pages of the main window share: their anchor layout, the way
// a handler is tied to an event Qt has no signal for, and the bodies of the
// open handlers that several pages bind.
class DesignPage : public QWidget
{
    Q_OBJECT

public:
    // The page's place in the window's page panel.
    int pageIndex() const { return m_pageIndex; }
    AnchorLayout &anchors() const { return *m_anchors; }
    mainWin &mainWindow() const { return m_win; }

    // The captions and help tags that the page's design takes from localized
    // constants, again in the interface language.
    void applyDesignCaptions() const;
    // The names a screen reader gives the page's controls, again in the
    // interface language; called once the page's texts are all in place.
    void applyScreenReaderNames();

protected:
    DesignPage(mainWin &win, int pageIndex, QWidget *parent);

    // Creates the page's controls from its design table.
    void build(const std::vector<DesignRow> &rows);

    // A press in a text area or list reaches its viewport; x and y are in the
    // control's own coordinates. True keeps the press from the control.
    static void onMouseDown(QWidget *control, std::function<bool(int x, int y)> handler);
    static void onKeyDown(QWidget *control, std::function<bool(QKeyEvent *key)> handler);
    static void onMouseEnter(QWidget *control, std::function<void()> handler);
    static void onMouseExit(QWidget *control, std::function<void()> handler);

    // A control without a caption of its own (a list, a text area, a field,
    // a pop-up) is named for screen readers after the labels the user sees
    // beside or above it, or after a caption constant where it has none.
    void nameAfter(QWidget *control, std::initializer_list<const QLabel *> captions)
    {
        m_names.add(control, captions);
    }
    void nameAfter(QWidget *control, const LocalizedConstant &caption) { m_names.add(control, caption); }

    // The keyboard order of the page's tab stops, first to last.
    static void setTabChain(std::initializer_list<QWidget *> chain);

    // Open handler bodies shared across pages.
    void moveControl(QWidget *control, int dx, int dy, int dw = 0, int dh = 0);
    // A control's rectangle in window coordinates at the design size, with
    // the moves made so far; and the control put at a left and top there.
    // Placing from other controls' rectangles, never from the control's own,
    // gives the same place however often a language is applied.
    QRect designRect(const QWidget *control) const;
    void placeControl(QWidget *control, int left, int top);
    // The right-click hint beside an apparatus heading: after the heading's
    // caption, which is short in English and Italian and long in bold Bangla.
    void placeHint(QWidget *hint, const QLabel *heading);
    // The group box of every page moves up 7 pixels when it opens.
    void openGroupBox(QWidget *box) { moveControl(box, 0, -7); }
    // A map thumbnail, whole, in a well 16 pixels wider than it; the width
    // goes through the anchors so that later passes keep it.
    void showThumbnail(QLabel *well, const QImage &thumbnail);
    // The control takes the Bangla family as it is installed now, size kept.
    static void takeBanglaFamily(QWidget *control);
    // As takeBanglaFamily, with the bold setting of the text panes.
    static void takeBanglaFamilyAndBold(QWidget *control);

private:
    mainWin &m_win;
    int m_pageIndex;
    std::vector<LocalizedCaption> m_captions;
    ScreenReaderNames m_names;
    AnchorLayout *m_anchors;
};
