#include "inserterlist.h"

#include "controls/appearance.h"
#include "settings/settings.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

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
        const bool selected = cell.state.testFlag(QStyle::State_Selected);
        cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        cell.backgroundBrush = Qt::NoBrush;
        cell.palette.setColor(QPalette::Text, m_list->cellTextColor(index.row(), index.column(), selected));
        m_list->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, m_list);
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
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    applyBackground();
}

QColor InserterList::cellTextColor(int row, int column, bool selected) const
{
    if (selected && column == clickedClm)
        return QColor(clickedText);
    if (row == mRow && column == mClm)
        return Appearance::lightDark(this, QColor(QRgb(Titbits::versionsFindColor)), QColor(darkHoverText));
    return Appearance::textColor(this);
}

void InserterList::resetHover()
{
    mRow = -1;
    clickedClm = 0;
}

void InserterList::setHover(int row, int column)
{
    const bool changed = row != mRow || column != mClm;
    mRow = row;
    mClm = column;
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
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyBackground();
}

bool InserterList::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QModelIndex index = indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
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
        if (model() && model()->rowCount() == 0)
            return true;
        const QModelIndex index = indexAt(mouse->position().toPoint());
        if (!index.isValid())
            break;
        clickedClm = index.column();
        if (CellClick && CellClick(index.row(), index.column(), mouse->modifiers().testFlag(Qt::AltModifier)))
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
