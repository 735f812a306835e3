/*
 * Builds a page from its design table and gives the pages shared ways to hook events, move
 * controls and renew texts. build comes first, as it registers the controls with the anchor layout
 * and keeps the list of localized captions that applyDesignCaptions works from. Later moves go
 * through the anchors as changes relative to the present design rectangle, so that a new layout
 * pass does not undo them.
 */
#include "designpage.h"

#include "pagekit/anchorlayout.h"
#include "pagekit/eventhook.h"
#include "localization/language.h"
#include "settings/settings.h"
#include "typefaces/families.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

namespace {

// The window's content area is 850 x 460 at its design size; the page panel
// lies 1 pixel beyond its sides and 7 pixels above it.
constexpr QPoint pageOrigin(-1, -7);
// One pixel on each side makes 850 + 2 = 852, and seven above make 460 + 7 = 467.
constexpr QSize pageDesignSize(852, 467);

// A scroll area receives its mouse events on the viewport, so a filter on the area itself would
// miss them.
QWidget *eventTarget(QWidget *control)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        return area->viewport();
    return control;
}

} // namespace

DesignPage::DesignPage(mainWin &win, int pageIndex, QWidget *parent)
    : QWidget(parent)
    , m_win(win)
    , m_pageIndex(pageIndex)
    , m_anchors(new AnchorLayout(this, pageOrigin, pageDesignSize))
{
    resize(pageDesignSize);
}

void DesignPage::build(const std::vector<DesignRow> &rows)
{
    m_captions = applyDesignRows(rows, this, *m_anchors);
}

void DesignPage::applyDesignCaptions() const
{
    applyCaptions(m_captions, Titbits::interfaceLanguage());
}

void DesignPage::applyScreenReaderNames()
{
    m_names.apply(this, Titbits::interfaceLanguage());
}

void DesignPage::onMouseDown(QWidget *control, std::function<bool(int, int)> handler)
{
    EventHook::on(eventTarget(control), QEvent::MouseButtonPress, [handler](QEvent *event) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        return handler(at.x(), at.y());
    });
}

void DesignPage::onKeyDown(QWidget *control, std::function<bool(QKeyEvent *)> handler)
{
    // Unlike mouse presses, keys go to the widget that has the focus, which is the control and not
    // its viewport.
    EventHook::on(control, QEvent::KeyPress, [handler](QEvent *event) {
        return handler(static_cast<QKeyEvent *>(event));
    });
}

void DesignPage::onMouseEnter(QWidget *control, std::function<void()> handler)
{
    EventHook::on(control, QEvent::Enter, [handler](QEvent *) {
        handler();
        // False lets the event go on, so the control's own hover handling still runs.
        return false;
    });
}

void DesignPage::onMouseExit(QWidget *control, std::function<void()> handler)
{
    EventHook::on(control, QEvent::Leave, [handler](QEvent *) {
        handler();
        return false;
    });
}

// Links neighbours in pairs: a chain of A, B, C sets A before B, then B before C.
void DesignPage::setTabChain(std::initializer_list<QWidget *> chain)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : chain) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void DesignPage::moveControl(QWidget *control, int dx, int dy, int dw, int dh)
{
    m_anchors->adjust(control, dx, dy, dw, dh);
}

QRect DesignPage::designRect(const QWidget *control) const
{
    // A control unknown to the anchors gives an invalid rectangle, which placeControl and
    // placeHint take as a sign to leave it alone.
    const AnchorLayout::Entry *entry = m_anchors->entry(control);
    return entry ? m_anchors->openedRect(*entry) : QRect();
}

void DesignPage::placeControl(QWidget *control, int left, int top)
{
    const QRect now = designRect(control);
    if (now.isValid() && (now.x() != left || now.y() != top))
        m_anchors->adjust(control, left - now.x(), top - now.y());
}

// Measures the heading's present text in its present font, so both must be set before this is
// called. In Bangla a caption 150 pixels wide puts the hint 158 pixels after the heading's left;
// one 15 wide would give 23, and the minimum of 30 applies.
void DesignPage::placeHint(QWidget *hint, const QLabel *heading)
{
    const QRect at = designRect(heading);
    const bool bangla = Titbits::banglaInUse();
    // The English design leaves the hint 115 pixels after the heading; a bold
    // Bangla caption can be longer than that, and the hint must not cover it.
    const int captionEnd = heading->fontMetrics().horizontalAdvance(heading->text()) + 8;
    const int left = at.x() + (bangla ? std::max(30, captionEnd) : 115);
    const int top = at.y() + (bangla ? 0 : 1);
    // The hint keeps its right end: placed nearer a short heading, it takes
    // the room the heading leaves, which the long Bangla hint needs.
    const QRect now = designRect(hint);
    if (now.isValid() && (now.x() != left || now.y() != top))
        m_anchors->adjust(hint, left - now.x(), top - now.y(), now.x() - left, 0);
}

void DesignPage::takeBanglaFamily(QWidget *control)
{
    QFont font = control->font();
    font.setFamily(Titbits::banglaFamily());
    control->setFont(font);
}

void DesignPage::takeBanglaFamilyAndBold(QWidget *control)
{
    QFont font = control->font();
    font.setFamily(Titbits::banglaFamily());
    font.setBold(Titbits::textBold);
    control->setFont(font);
}

// A null image leaves the well as it was. For an anchored well the width is given as a change: a
// thumbnail 120 wide in a well with a base width of 100 asks for 120 + 16 - 100 = 36 more. A well
// without an anchor entry is resized directly.
void DesignPage::showThumbnail(QLabel *well, const QImage &thumbnail)
{
    if (thumbnail.isNull())
        return;
    const int width = thumbnail.width();
    if (const AnchorLayout::Entry *entry = anchors().entry(well))
        anchors().adjust(well, 0, 0, width + 16 - entry->base().width());
    else
        well->resize(width + 16, well->height());
    well->setPixmap(QPixmap::fromImage(thumbnail));
}
