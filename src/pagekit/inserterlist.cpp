/*
 * Draws a table of words in its own colours and turns a left press, Return, Enter or Space into
 * one callback to the owner. Mouse and keyboard both pass through clickCell(), which notes the
 * clicked column and reports whether the owner took the click; only a click that was not taken
 * goes on to select the row. The delegate asks cellTextColor() for each cell, which compares it
 * with the hover cell and the clicked column, so changes to these show only after a repaint of the
 * viewport.
 */
#include "inserterlist.h"

#include "controls/appearance.h"
#include "settings/settings.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// These values carry no alpha; QColor built from a QRgb ignores that part and is opaque.
constexpr QRgb lightBackground = 0xFFFADB;
constexpr QRgb darkBackground = 0x3D3D01;
constexpr QRgb clickedText = 0xFF0C10;
constexpr QRgb darkHoverText = 0x0AB1FF;

class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(InserterList *list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        // Read before the state flags are cleared, because the selection still decides the text
        // colour.
        const bool selected = cell.state.testFlag(QStyle::State_Selected);
        // Without these flags the style draws no selection band, focus frame or hover effect, and
        // takes the text colour from the palette's Text role set below.
        cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        cell.backgroundBrush = Qt::NoBrush;
        cell.palette.setColor(QPalette::Text, m_list->cellTextColor(index.row(), index.column(), selected));
        m_list->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, m_list);
        // The word the keyboard is on, framed while the list has the focus.
        if (m_list->hasFocus() && index == m_list->currentIndex()) {
            painter->save();
            painter->setPen(QPen(Appearance::textColor(m_list), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            // The inset keeps the one-pixel pen inside the cell, so it leaves no traces on its
            // neighbours.
            painter->drawRect(QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5));
            painter->restore();
        }
    }

private:
    InserterList *m_list;
};

} // namespace

InserterList::InserterList(QWidget *parent) : QTableView(parent)
{
    setItemDelegate(new CellDelegate(this));
    setSortingEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A click leaves the focus in the field the words go to.
    setFocusPolicy(Qt::TabFocus);
    // Tab leaves the list; the arrows move over the words.
    setTabKeyNavigation(false);
    // Without tracking, move events come only while a button is held, and the hover colour would
    // not follow the pointer.
    setMouseTracking(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    applyBackground();
}

QColor InserterList::cellTextColor(int row, int column, bool selected) const
{
    // The clicked colour wins over the hover colour. With row 4 selected and clickedClm 1, cell
    // (4, 1) keeps it even under the pointer, while cell (4, 0) can still take the hover colour.
    if (selected && column == clickedClm)
        return QColor(clickedText);
    if (row == mRow && column == mClm)
        return Appearance::lightDark(this, QColor(QRgb(Titbits::versionsFindColor)), QColor(darkHoverText));
    return Appearance::textColor(this);
}

void InserterList::resetHover()
{
    // mClm may stay as it is, since no row matches -1. Nothing is repainted here.
    mRow = -1;
    clickedClm = 0;
}

void InserterList::setHover(int row, int column)
{
    const bool changed = row != mRow || column != mClm;
    mRow = row;
    mClm = column;
    // The whole viewport is repainted, which covers both the cell left and the cell entered. Moves
    // within one cell cost nothing.
    if (changed)
        viewport()->update();
}

void InserterList::applyBackground()
{
    // The selected row keeps the list's background: the clicked word's colour marks it.
    QPalette colours = palette();
    const QColor background = Appearance::lightDark(this, QColor(lightBackground), QColor(darkBackground));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, background);
        colours.setColor(group, QPalette::Highlight, background);
    }
    setPalette(colours);
}

void InserterList::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // setPalette() itself causes a PaletteChange, so reacting to that type would make
    // applyBackground() trigger itself; the application's change is a separate event.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyBackground();
}

bool InserterList::clickCell(const QModelIndex &index, bool alt)
{
    // Noted before the owner is asked, so the column is already up to date inside the callback.
    // With no callback set the click counts as not taken.
    clickedClm = index.column();
    return CellClick && CellClick(index.row(), index.column(), alt);
}

void InserterList::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const QModelIndex index = currentIndex();
    // The keypad flag is let through for the keypad's Enter, and Alt because it is handed to the
    // owner. With another modifier, such as Ctrl+Return, the key goes to the table.
    if (!press || !index.isValid() || (event->modifiers() & ~(Qt::KeypadModifier | Qt::AltModifier))) {
        QTableView::keyPressEvent(event);
        // The base class may have moved the current cell, and the dotted frame has to follow it.
        viewport()->update();
        return;
    }
    event->accept();
    // A held key is accepted but delivers its word only once.
    if (event->isAutoRepeat() || clickCell(index, event->modifiers().testFlag(Qt::AltModifier)))
        return;
    // As after a click the owner left: the row is the selected one.
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    viewport()->update();
}

QItemSelectionModel::SelectionFlags InserterList::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // Moving over the words chooses none: only a click or Return does.
    if (event && event->type() == QEvent::KeyPress)
        return QItemSelectionModel::NoUpdate;
    return QTableView::selectionCommand(index, event);
}

void InserterList::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // Gives the arrows and the frame a starting word on the first focus; NoUpdate leaves it
    // unselected.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
        selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    viewport()->update();
}

void InserterList::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

bool InserterList::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QModelIndex index = indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        // Off the cells only the row is reset. Keeping the column means that further moves over
        // empty space count as no change and cause no repaint.
        setHover(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : mClm);
        break;
    }
    case QEvent::Leave:
        setHover(-1, mClm);
        break;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // A press in an empty list ends here and does not reach the table.
        if (model() && model()->rowCount() == 0)
            return true;
        const QModelIndex index = indexAt(mouse->position().toPoint());
        if (!index.isValid())
            break;
        // Returning true keeps the press from QTableView, so neither the selection nor the current
        // cell changes. Otherwise the base class below selects the row.
        if (clickCell(index, mouse->modifiers().testFlag(Qt::AltModifier)))
            return true;
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // The double-click's first click has delivered the word already.
            if (DoubleClick)
                DoubleClick();
            return true;
        }
        break;
    default:
        break;
    }
    return QTableView::viewportEvent(event);
}
