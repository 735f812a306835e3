/*
 * Paints thin scroll bars over an item view and moves that view from them. An adapter presents the
 * Qt view as the rows and columns the geometry base class computes with. attach() sets up the
 * adapter, the timers and an event filter; the filter turns pointer and wheel events into list
 * coordinates and passes them to the mouse handlers, which set the visible, expanded, over and
 * clicked flags. Painting and fading read those flags. A hide timer starts a fade timer, and the
 * end of the fade resets the bar. Until attach() runs, the owner, list and timers are null.
 */
#include "overlayscrollbars.h"

#include "controls/appearance.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// A Qt item view seen as the list the overlay lies on.
class ItemViewOwner : public OverlayOwner
{
public:
    explicit ItemViewOwner(QAbstractItemView *view)
        : m_view(view)
    {
    }

    int ListCount() const override
    {
        // Counts the rows directly under the view's root index. A view without a model counts as
        // empty.
        return m_view->model() ? m_view->model()->rowCount(m_view->rootIndex()) : 0;
    }

    int RowHeight() const override
    {
        // The first row stands for the height of every row. When it has no height on screen, the
        // size hint is used; the hint is -1 when there is no such row, which the lower limit turns
        // into 0.
        if (ListCount() > 0) {
            const int shown = m_view->visualRect(m_view->model()->index(0, 0, m_view->rootIndex())).height();
            if (shown > 0)
                return shown;
        }
        return std::max(m_view->sizeHintForRow(0), 0);
    }

    int ScrollPosition() const override
    {
        const int value = m_view->verticalScrollBar()->value();
        // Per item, the scroll bar's value is taken as the row. Per pixel it is divided by the row
        // height: value 95 with rows of 20 gives row 4, even though that row is partly scrolled
        // away.
        if (m_view->verticalScrollMode() == QAbstractItemView::ScrollPerItem)
            return value;
        const int rowHeight = RowHeight();
        return rowHeight > 0 ? value / rowHeight : 0;
    }

    void setScrollPosition(int row) override
    {
        const bool perItem = m_view->verticalScrollMode() == QAbstractItemView::ScrollPerItem;
        // The reverse of ScrollPosition(). Per pixel, row 4 with rows of 20 becomes 80, so the
        // list lands on a row's top edge.
        m_view->verticalScrollBar()->setValue(perItem ? row : row * RowHeight());
    }

    int ScrollPositionX() const override { return m_view->horizontalScrollBar()->value(); }
    void setScrollPositionX(int pixels) override { m_view->horizontalScrollBar()->setValue(pixels); }

    bool HasHeader() const override
    {
        // isHidden() asks for the header's own setting, so the answer does not depend on the list
        // being on screen.
        if (const auto *tree = qobject_cast<const QTreeView *>(m_view))
            return !tree->header()->isHidden();
        if (const auto *table = qobject_cast<const QTableView *>(m_view))
            return !table->horizontalHeader()->isHidden();
        return false;
    }

    bool AllowExpandableRows() const override
    {
        const auto *tree = qobject_cast<const QTreeView *>(m_view);
        return tree && tree->rootIsDecorated() && tree->itemsExpandable();
    }

    int ColumnCount() const override
    {
        // Hidden columns are counted too; WidthActual() gives them width 0. Other views count as
        // one column as wide as the viewport.
        if (qobject_cast<const QTreeView *>(m_view) || qobject_cast<const QTableView *>(m_view))
            return m_view->model() ? m_view->model()->columnCount(m_view->rootIndex()) : 0;
        return 1;
    }

    int WidthActual(int column) const override
    {
        if (const auto *tree = qobject_cast<const QTreeView *>(m_view))
            return tree->isColumnHidden(column) ? 0 : tree->columnWidth(column);
        if (const auto *table = qobject_cast<const QTableView *>(m_view))
            return table->isColumnHidden(column) ? 0 : table->columnWidth(column);
        return m_view->viewport()->width();
    }

    QString ColumnWidths() const override
    {
        // Serves as a fingerprint of the widths: columns of 120, hidden and 80 give "120,0,80", so
        // resizing, hiding or adding a column changes the text.
        QStringList widths;
        for (int column = 0; column < ColumnCount(); ++column)
            widths.append(QString::number(WidthActual(column)));
        return widths.join(QLatin1Char(','));
    }

    int Width() const override { return m_view->width(); }
    int Height() const override { return m_view->height(); }

    void Refresh() override
    {
        // The rows are painted on the viewport, a widget of its own, so it needs a request besides
        // the view's.
        m_view->viewport()->update();
        m_view->update();
    }

private:
    // Not owned. The overlay becomes a child of this view in attach().
    QAbstractItemView *m_view;
};

// Takes the full width and height of the corner arcs, while Qt wants radii, hence the halving: 20
// and 10 become 10 and 5. The pen is cleared because the border line drawn before would otherwise
// outline the bar.
void fillBar(QPainter &g, const QRect &bar, const QColor &colour, qreal arcWidth, qreal arcHeight)
{
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    g.drawRoundedRect(bar, arcWidth / 2, arcHeight / 2);
}

} // namespace

OverlayScrollBars::OverlayScrollBars(QWidget *parent)
    : QWidget(parent)
{
    // The bars take the pointer through the list's events, so the list
    // underneath keeps its clicks, hover and wheel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    Open();
}

OverlayScrollBars::~OverlayScrollBars() = default;

// The colours must be set before attach(), which copies kBarColor into both bars. The widget stays
// hidden until attach() shows it.
void OverlayScrollBars::Open()
{
    setColoursForAppearance();
    hide();
}

// Changes the shared colours only. VerticalBarColor and HorizontalBarColor are separate copies
// that carry the state of a fade, so calling this on every paint does not interrupt one.
void OverlayScrollBars::setColoursForAppearance()
{
    const bool dark = Appearance::isDark(this);
    kBackColor = Appearance::fromTransparencyArgb(dark ? 0xEEFFFFFF : 0xF0000000);
    kBorderColor = Appearance::fromTransparencyArgb(dark ? 0xE6FFFFFF : 0xC6000000);
    kBarColor = Appearance::fromTransparencyArgb(dark ? 0x90FFFFFF : 0x7F000000);
}

void OverlayScrollBars::attach(QAbstractItemView *list, bool showVertical, bool showHorizontal)
{
    // An overlay is attached once: a null list or a second call changes nothing.
    if (!list || m_list)
        return;
    m_list = list;
    m_owner = std::make_unique<ItemViewOwner>(list);
    // The geometry code reaches the list through this plain pointer, while m_owner keeps the
    // adapter alive.
    owner = m_owner.get();
    ShowVerticalBar = showVertical;
    ShowHorizontalBar = showHorizontal;
    // A wheel turn can show a bar before the pointer is seen entering (it
    // was over the list already), so the bars start in their own colour.
    VerticalBarColor = kBarColor;
    HorizontalBarColor = kBarColor;

    // The timers are children of the overlay and go with it. Hide timers fire once per start; fade
    // timers repeat until the fade ends.
    const auto makeTimer = [this](int period, bool singleShot, void (OverlayScrollBars::*action)()) {
        auto *timer = new QTimer(this);
        timer->setInterval(period);
        timer->setSingleShot(singleShot);
        connect(timer, &QTimer::timeout, this, action);
        return timer;
    };
    VerticalHideTimer = makeTimer(hidePeriodMs, true, &OverlayScrollBars::VerticalHideTimerAction);
    HorizontalHideTimer = makeTimer(hidePeriodMs, true, &OverlayScrollBars::HorizontalHideTimerAction);
    VerticalFadeTimer = makeTimer(fadePeriodMs, false, &OverlayScrollBars::VerticalFadeTimerAction);
    HorizontalFadeTimer = makeTimer(fadePeriodMs, false, &OverlayScrollBars::HorizontalFadeTimerAction);

    if (showVertical)
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (showHorizontal) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The overlay's horizontal values are pixels, so the list's scroll bar must count pixels
        // as well.
        list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    }

    // The parent comes first because the geometry is relative to it. Changing the parent also
    // hides a widget, so show() has to follow, and raise() puts the overlay above the list's other
    // children.
    setParent(list);
    setGeometry(list->rect());
    list->installEventFilter(this);
    // Without tracking, moves arrive only while a button is held, and MouseMove() could not notice
    // the pointer coming near a bar.
    list->viewport()->setMouseTracking(true);
    list->viewport()->installEventFilter(this);
    if (auto *tree = qobject_cast<QTreeView *>(list))
        tree->header()->installEventFilter(this);
    if (auto *table = qobject_cast<QTableView *>(list)) {
        table->horizontalHeader()->installEventFilter(this);
        table->verticalHeader()->installEventFilter(this);
    }
    show();
    raise();
}

// A disabled or hidden list gets no bars: painting, hovering and wheel handling stop here.
bool OverlayScrollBars::ownerUsable() const
{
    return m_list && m_list->isEnabled() && m_list->isVisible();
}

// Starting a running timer begins its period again, so each use of a bar puts off its hiding by
// the full period. The timers are null before attach().
void OverlayScrollBars::restart(QTimer *timer)
{
    if (timer)
        timer->start();
}

void OverlayScrollBars::switchOff(QTimer *timer)
{
    if (timer)
        timer->stop();
}

// Stops the hide countdown and undoes a partial fade. A fade timer already running is not stopped;
// its steps do nothing while the pointer is over a bar.
void OverlayScrollBars::revealVertical()
{
    VerticalBarVisible = true;
    switchOff(VerticalHideTimer);
    VerticalBarColor = kBarColor;
    update();
}

void OverlayScrollBars::revealHorizontal()
{
    HorizontalBarVisible = true;
    switchOff(HorizontalHideTimer);
    HorizontalBarColor = kBarColor;
    update();
}

void OverlayScrollBars::paintEvent(QPaintEvent *)
{
    // Read again on every paint, so a change of appearance shows with the next one.
    setColoursForAppearance();
    if (!ownerUsable())
        return;
    // A list left scrolled past its end (rows removed) comes back first, so
    // the bars are drawn for the position it ends at.
    if (ShowVerticalBar)
        pullBackVertical();
    if (ShowHorizontalBar)
        pullBackHorizontal();

    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    if (ShowVerticalBar) {
        // A bar that fills the track has nothing to scroll and is dropped: with a height of 300,
        // from a length of 292 on.
        if (VerticalBarVisible && VerticalBarSize() >= height() - 8)
            VerticalBarVisible = false;
        else if (VerticalBarVisible)
            drawVerticalBar(g);
    }
    if (ShowHorizontalBar) {
        // Unlike the vertical bar, a full-length bar stays while the list is scrolled sideways, so
        // there is still a way back to offset 0.
        if (HorizontalBarVisible && HorizontalBarSize() > width() - 8 && HorizontalValue() == 0)
            HorizontalBarVisible = false;
        else if (HorizontalBarVisible)
            drawHorizontalBar(g);
    }
}

// The rectangle stored here is also what MouseDown() tests, what MouseUp() pages from and what a
// fade step repaints. With a width of 200, the thin bar covers x 190 to 196 and the wide one 186
// to 196, so it grows to the left only.
void OverlayScrollBars::drawVerticalBar(QPainter &g)
{
    const int W = width(), H = height();
    const int top = int(VerticalBarPosition());
    const int length = int(VerticalBarSize());
    if (isExpandedVertical) {
        VerticalBarRect = QRect(W - 14, top, 11, length);
        g.fillRect(QRect(W - 16, 1, 15, H - 2), kBackColor);
        g.setPen(QPen(kBorderColor, 1));
        // The half pixel centres the line on a pixel column; on a whole coordinate, antialiasing
        // would smear it over two.
        g.drawLine(QPointF(W - 17 + 0.5, 1), QPointF(W - 17 + 0.5, H - 2));
        fillBar(g, VerticalBarRect, VerticalBarColor, 20, 10);
    } else {
        VerticalBarRect = QRect(W - 10, top, 7, length);
        fillBar(g, VerticalBarRect, VerticalBarColor, 20, 8);
    }
}

// The vertical bar's layout turned on its side: with a height of 100, the thin bar covers y 90 to
// 96 and the wide one 86 to 96, so it grows upwards.
void OverlayScrollBars::drawHorizontalBar(QPainter &g)
{
    const int W = width(), H = height();
    const int left = int(HorizontalBarPosition());
    const int length = int(HorizontalBarSize());
    if (isExpandedHorizontal) {
        HorizontalBarRect = QRect(left, H - 14, length, 11);
        g.fillRect(QRect(1, H - 16, W - 2, 15), kBackColor);
        g.setPen(QPen(kBorderColor, 1));
        g.drawLine(QPointF(1, H - 17 + 0.5), QPointF(W - 2, H - 17 + 0.5));
        fillBar(g, HorizontalBarRect, HorizontalBarColor, 10, 20);
    } else {
        HorizontalBarRect = QRect(left, H - 10, length, 7);
        fillBar(g, HorizontalBarRect, HorizontalBarColor, 8, 20);
    }
}

// Gives a half-faded bar its full colour back, but does not make a hidden one visible.
void OverlayScrollBars::MouseEnter()
{
    VerticalBarColor = kBarColor;
    HorizontalBarColor = kBarColor;
    update();
}

// Only a visible bar reacts. A hidden one appears through the wheel, or when the pointer is in the
// other bar's band and there is something to scroll.
void OverlayScrollBars::MouseMove(int x, int y)
{
    if (!ownerUsable())
        return;
    const int W = width(), H = height();
    if (VerticalBarVisible) {
        // With a width of 200, the band starts at x 184. The flag makes the widening happen on
        // entry only, and widening one bar narrows the other.
        if (x > W - 17) {
            if (!isOverVerticalBar) {
                isOverVerticalBar = true;
                isExpandedVertical = true;
                isExpandedHorizontal = false;
                revealVertical();
            }
            if (ShowHorizontalBar && (HorizontalValue() >= 1 || HorizontalBarSize() < W - 8))
                revealHorizontal();
        } else if (y < H - 16 && isOverVerticalBar) {
            // Reached only above the bottom band. A pointer moving along to the horizontal bar
            // keeps the flag, so no countdown starts on the way.
            isOverVerticalBar = false;
            restart(VerticalHideTimer);
            if (HorizontalBarVisible)
                restart(HorizontalHideTimer);
        }
    }
    if (HorizontalBarVisible) {
        if (y > H - 17) {
            if (!isOverHorizontalBar) {
                isOverHorizontalBar = true;
                isExpandedHorizontal = true;
                isExpandedVertical = false;
                revealHorizontal();
            }
            if (ShowVerticalBar && VerticalBarSize() < H - 8)
                revealVertical();
        } else if (x < W - 16 && isOverHorizontalBar) {
            isOverHorizontalBar = false;
            restart(HorizontalHideTimer);
            if (VerticalBarVisible)
                restart(VerticalHideTimer);
        }
    }
}

void OverlayScrollBars::MouseExit()
{
    // A drag may carry the pointer out of the list. The bar then stays, and MouseUp() starts the
    // countdown instead.
    if (!ownerUsable() || IsVerticalBarClicked || IsHorizontalBarClicked)
        return;
    if (VerticalBarVisible) {
        isOverVerticalBar = false;
        restart(VerticalHideTimer);
    }
    if (HorizontalBarVisible) {
        isOverHorizontalBar = false;
        restart(HorizontalHideTimer);
    }
}

// True means the press belongs to the overlay. The vertical bar is asked first, so it wins when
// both bars are flagged.
bool OverlayScrollBars::MouseDown(int x, int y)
{
    if (!ShowVerticalBar && !ShowHorizontalBar)
        return false;
    if (VerticalBarVisible && isOverVerticalBar) {
        switchOff(VerticalHideTimer);
        VerticalBarColor = kBarColor;
        if (HorizontalBarVisible) {
            switchOff(HorizontalHideTimer);
            HorizontalBarColor = kBarColor;
        }
        // On the bar a drag begins; beside it the press is remembered, and the page is turned on
        // release.
        if (VerticalBarRect.contains(x, y))
            IsVerticalBarClicked = true;
        else
            isVerticalScrollClicked = true;
        // The starting point from which dragVerticalTo() measures.
        lastY = y;
        return true;
    }
    if (HorizontalBarVisible && isOverHorizontalBar) {
        switchOff(HorizontalHideTimer);
        HorizontalBarColor = kBarColor;
        if (VerticalBarVisible) {
            switchOff(VerticalHideTimer);
            VerticalBarColor = kBarColor;
        }
        if (HorizontalBarRect.contains(x, y))
            IsHorizontalBarClicked = true;
        else
            isHorizontalScrollClicked = true;
        lastX = x;
        return true;
    }
    return false;
}

void OverlayScrollBars::MouseDrag(int x, int y)
{
    if (IsVerticalBarClicked)
        dragVerticalTo(y);
    else if (IsHorizontalBarClicked)
        dragHorizontalTo(x);
}

void OverlayScrollBars::MouseUp(int x, int y)
{
    // Paging uses the bar's place as last drawn, which tells on which side of it the click fell.
    if (isVerticalScrollClicked)
        pageVertical(y, VerticalBarRect.top());
    else if (isHorizontalScrollClicked)
        pageHorizontal(x, HorizontalBarRect.left());
    IsVerticalBarClicked = false;
    isVerticalScrollClicked = false;
    IsHorizontalBarClicked = false;
    isHorizontalScrollClicked = false;
    const int W = width(), H = height();
    // With a size of 200 by 100, a release at (150, 50) or beyond the edge at (220, 50) starts the
    // countdown; one at (190, 50), still in the right band, does not.
    const bool outsideBands = (x < W - 16 || x >= W) && (y < H - 16 || y >= H);
    if (outsideBands) {
        if (VerticalBarVisible)
            restart(VerticalHideTimer);
        if (HorizontalBarVisible)
            restart(HorizontalHideTimer);
    }
}

bool OverlayScrollBars::HandleMouseWheel(int x, int y, int deltaX, int)
{
    if (!ownerUsable())
        return false;
    const int W = width(), H = height();
    const auto overEitherBar = [this] { return isOverVerticalBar || isOverHorizontalBar; };
    if (ShowVerticalBar) {
        if (VerticalBarVisible) {
            if (!overEitherBar())
                restart(VerticalHideTimer);
        } else if (VerticalBarSize() < H - 8) {
            // The point is in the list's coordinates, so the overlay's own offset is taken off. If
            // the pointer is already in the band, the bar appears wide and no countdown starts.
            if (x - this->x() > W - 17) {
                isExpandedVertical = true;
                isOverVerticalBar = true;
                isExpandedHorizontal = false;
            }
            VerticalBarVisible = true;
            if (!overEitherBar())
                restart(VerticalHideTimer);
            update();
        }
    }
    if (ShowHorizontalBar) {
        // Moved first, so the test below sees the new offset.
        setHorizontalValue(HorizontalValue() + deltaX);
        if (HorizontalBarVisible) {
            if (!overEitherBar())
                restart(HorizontalHideTimer);
        } else if (HorizontalValue() >= 1 || HorizontalBarSize() < W - 8) {
            if (y - this->y() > H - 17) {
                isExpandedHorizontal = true;
                isOverHorizontalBar = true;
                isExpandedVertical = false;
            }
            HorizontalBarVisible = true;
            if (!overEitherBar())
                restart(HorizontalHideTimer);
            update();
        }
    }
    // The list scrolls itself vertically; the overlay only shows its bar.
    return false;
}

bool OverlayScrollBars::OwnerMouseWheelHandler(QObject *, int x, int y, int deltaX, int deltaY)
{
    return HandleMouseWheel(x, y, deltaX, deltaY);
}

// Second stage of hiding: once the quiet period has passed, the repeating fade timer takes over
// and calls fadeStep() on each tick.
void OverlayScrollBars::VerticalHideTimerAction()
{
    if (VerticalFadeTimer) {
        VerticalFadeTimer->setSingleShot(false);
        VerticalFadeTimer->start();
    }
}

void OverlayScrollBars::HorizontalHideTimerAction()
{
    if (HorizontalFadeTimer) {
        HorizontalFadeTimer->setSingleShot(false);
        HorizontalFadeTimer->start();
    }
}

// One step for either bar, whose own fields come in by reference. The result tells whether
// anything was done.
bool OverlayScrollBars::fadeStep(QColor &colour, QTimer *fadeTimer, bool &visible, bool &expanded, bool &over,
                                 QRect barRect)
{
    // The timer keeps ticking, so the fade goes on from the same shade once the pointer has left
    // both bars.
    if (isOverVerticalBar || isOverHorizontalBar)
        return false;
    const int transparency = Appearance::transparencyOf(colour);
    if (transparency < 255) {
        // The bar keeps its own shade while it fades: a white bar of the dark
        // appearance fades out white instead of turning black first.
        colour.setAlpha(255 - nextFadeTransparency(transparency));
        update(barRect);
        return true;
    }
    // The whole overlay is repainted here, since the track behind a wide bar reaches beyond the
    // bar's rectangle.
    switchOff(fadeTimer);
    visible = false;
    expanded = false;
    over = false;
    update();
    // HandleMouseWheel() shows a bar without setting its colour, so an invisible colour left here
    // would keep the next bar from being seen.
    colour = kBarColor;
    return true;
}

void OverlayScrollBars::VerticalFadeTimerAction()
{
    fadeStep(VerticalBarColor, VerticalFadeTimer, VerticalBarVisible, isExpandedVertical, isOverVerticalBar,
             VerticalBarRect);
}

void OverlayScrollBars::HorizontalFadeTimerAction()
{
    fadeStep(HorizontalBarColor, HorizontalFadeTimer, HorizontalBarVisible, isExpandedHorizontal,
             isOverHorizontalBar, HorizontalBarRect);
}

// The list itself reports size, entering and leaving, and these events are passed on. Its viewport
// and headers report the pointer and the wheel; returning true keeps such an event from them.
bool OverlayScrollBars::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_list)
        return false;
    if (watched == m_list) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(m_list->rect());
            break;
        case QEvent::Enter:
            MouseEnter();
            break;
        case QEvent::Leave:
            MouseExit();
            break;
        default:
            break;
        }
        return false;
    }
    auto *source = qobject_cast<QWidget *>(watched);
    if (!source)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Positions are relative to the widget that got the event. A point (10, 10) in a viewport
        // placed at (1, 25) becomes (11, 35).
        const QPoint at = source->mapTo(m_list, mouse->position().toPoint());
        m_pressTaken = MouseDown(at.x(), at.y());
        // A taken press does not reach the list, so clicking a bar selects no row.
        return m_pressTaken;
    }
    case QEvent::MouseMove: {
        const QPoint at = source->mapTo(m_list, static_cast<QMouseEvent *>(event)->position().toPoint());
        // After a taken press, moves belong to the overlay wherever the pointer goes, until the
        // release.
        if (m_pressTaken) {
            MouseDrag(at.x(), at.y());
            return true;
        }
        MouseMove(at.x(), at.y());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_pressTaken)
            return false;
        // Cleared before MouseUp(), so later moves count as hovering again.
        m_pressTaken = false;
        const QPoint at = source->mapTo(m_list, static_cast<QMouseEvent *>(event)->position().toPoint());
        MouseUp(at.x(), at.y());
        return true;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint at = source->mapTo(m_list, wheel->position().toPoint());
        // Sideways turns in pixels to the right; a wheel that reports no
        // pixels moves about one row per notch.
        const int deltaX = wheel->pixelDelta().isNull() ? -wheel->angleDelta().x() / 6 : -wheel->pixelDelta().x();
        // A usual notch reports an angle of 120, which gives 20 pixels with the sign turned.
        const int deltaY = wheel->pixelDelta().isNull() ? -wheel->angleDelta().y() / 6 : -wheel->pixelDelta().y();
        if (OwnerMouseWheelHandler(m_list, at.x(), at.y(), deltaX, deltaY))
            return true;
        // A sideways turn has moved the list already; the list's own hidden
        // scroll bar must not move it a second time.
        const QPoint turn = wheel->pixelDelta().isNull() ? wheel->angleDelta() : wheel->pixelDelta();
        // A turn of (120, 0) ends here, while (30, 120) is mostly vertical and goes on to the
        // list, which does its own vertical scrolling.
        return ShowHorizontalBar && std::abs(turn.x()) > std::abs(turn.y());
    }
    default:
        return false;
    }
}
