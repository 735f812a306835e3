/*
 * Turns a table of design rows into live controls and keeps their localized texts renewable. Each
 * row is made in table order, since a child looks up its parent among the widgets already made; it
 * then gets its texts, font, area look and flags, and is handed to the anchor layout. Layout and
 * tab order are applied once, after the last row. The returned list points to the controls and
 * their text constants, and applyCaptions goes through it when the language changes.
 */
#include "designrows.h"

#include "controls/accessiblecombo.h"
#include "controls/accessibleviewport.h"
#include "controls/accessiblewindow.h"
#include "controls/overlayscrollbars.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "pagekit/taborder.h"
#include "typefaces/families.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <cstring>

QFont DesignFont::font() const
{
    QFont result = QApplication::font();
    switch (family) {
    // An Unset font is the application font as it is; size and bold are not looked at.
    case Unset:
        return result;
    case System:
        break;
    case SmallSystem:
        // The small system font stands to the system font as 11 to 13 points.
        if (result.pointSizeF() > 0)
            result.setPointSizeF(result.pointSizeF() * 11.0 / 13.0);
        else
            result.setPixelSize(std::max(1, result.pixelSize() * 11 / 13));
        break;
    case Bangla:
        result.setFamily(Titbits::banglaFamily());
        break;
    }
    // A size given in the row replaces whatever the family case set, the scaled small size
    // included.
    if (size > 0)
        result.setPixelSize(size);
    result.setBold(bold);
    return result;
}

namespace {

// Only labels and buttons take a caption here; for other widgets the text is dropped without
// notice.
void setCaption(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
}

void applyFlags(QWidget *widget, unsigned flags)
{
    using namespace Design;
    if (flags & Hidden)
        widget->setVisible(false);
    if (flags & Disabled)
        widget->setEnabled(false);
    if (flags & NoFocus)
        widget->setFocusPolicy(Qt::NoFocus);
    // Tested after NoFocus, so a row with both flags ends up with focus by click.
    if (flags & NoTabStop)
        widget->setFocusPolicy(Qt::ClickFocus);
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        button->setDefault(flags & DefaultButton);
        // In a dialog a push button is auto-default unless told otherwise and would take over
        // Enter when focused; with this off, only the button flagged DefaultButton is the default.
        button->setAutoDefault(false);
    }
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        Qt::Alignment alignment = Qt::AlignLeft;
        // AlignRight wins when both alignment flags are set.
        if (flags & AlignRight)
            alignment = Qt::AlignRight;
        else if (flags & AlignCenter)
            alignment = Qt::AlignHCenter;
        label->setAlignment(alignment | Qt::AlignVCenter);
        label->setWordWrap(flags & WordWrap);
        // Wrapped text starts at the top of its rectangle; a single line is centred in its height.
        if (flags & WordWrap)
            label->setAlignment(alignment | Qt::AlignTop);
    }
    QAbstractItemView *list = qobject_cast<ListBox *>(widget);
    if (!list)
        list = qobject_cast<HitListBox *>(widget);
    if (list) {
        list->setSelectionMode(flags & MultiSelect ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
        if (flags & NoBorder)
            list->setFrameShape(QFrame::NoFrame);
    }
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        field->setFrame(!(flags & NoBorder));
}

// A template because QTextEdit and QPlainTextEdit have these setters separately, with no common
// base class that declares them.
template<class Area>
void setUpArea(Area *area)
{
    area->setReadOnly(true);
    // Read-only, yet a tab stop with a caret: the reader moves it with the
    // arrow, Home, End and Page keys and selects with Shift, to copy, read
    // aloud or note a verse or a few words. A click still lands the caret,
    // which is how a pane's reference links are followed.
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control, so the keyboard is not caught in the area.
    area->setTabChangesFocus(true);
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, QColor(QRgb(0xFFFFFF)));
    palette.setColor(QPalette::Text, QColor(QRgb(0x000000)));
    area->setPalette(palette);
}

} // namespace

void setUpTextArea(QTextEdit *area)
{
    setUpArea(area);
}

void setUpTextArea(QPlainTextEdit *area)
{
    setUpArea(area);
}

// Expects parents before their children in the table. Each row's slot also stores the new control
// in the page's member, so those members can be used once this returns.
std::vector<LocalizedCaption> applyDesignRows(const std::vector<DesignRow> &rows, QWidget *host, AnchorLayout &anchors)
{
    // The pop-ups of the rows answer screen readers with their captions and
    // their entries, and the text areas and lists without a second focus.
    AccessibleCombo::install();
    AccessibleViewport::install();
    AccessibleWindow::install();
    std::vector<LocalizedCaption> localized;
    std::vector<QWidget *> made;
    made.reserve(rows.size());
    bool tabbed = false;
    for (const DesignRow &row : rows) {
        QWidget *parent = host;
        if (row.parent) {
            // made and rows run in step, so made[i] is the widget of rows[i], and only earlier
            // rows can be found. When names repeat, as in a control set, the first match is the
            // parent.
            for (size_t i = 0; i < made.size(); ++i) {
                if (std::strcmp(rows[i].name, row.parent) == 0) {
                    parent = made[i];
                    break;
                }
            }
            Q_ASSERT_X(parent != host, row.name, "its parent comes later in the table");
        }
        QWidget *widget = row.slot.make(parent);
        made.push_back(widget);
        widget->setObjectName(QLatin1String(row.name));
        // A localized caption takes precedence over a fixed text. Only localized texts enter the
        // returned list, so a fixed text stays the same in every language.
        if (row.caption)
            setCaption(widget, (*row.caption)());
        else if (row.text)
            setCaption(widget, QString::fromUtf8(row.text));
        if (row.helpTag)
            widget->setToolTip((*row.helpTag)());
        if (row.caption || row.helpTag)
            localized.push_back({widget, row.caption, row.helpTag});
        // An Unset family leaves the widget with the font it inherits.
        if (row.font.family != DesignFont::Unset)
            widget->setFont(row.font.font());
        if (auto *area = qobject_cast<QTextEdit *>(widget))
            setUpTextArea(area);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
            setUpTextArea(plain);
        // Runs after the text area set-up, which gives strong focus, so that a row's NoFocus or
        // NoTabStop has the last word.
        applyFlags(widget, row.flags);
        if (row.tab >= 0) {
            TabOrder::setIndex(widget, row.tab);
            tabbed = true;
        }
        // An overlay scroll bar covers its list by itself.
        auto *bars = qobject_cast<OverlayScrollBars *>(widget);
        if (bars)
            bars->attach(qobject_cast<QAbstractItemView *>(parent), true, false);
        anchors.add(widget, row.name, row.index, parent == host ? nullptr : parent, row.rect, row.locks, !bars);
    }
    // Done once here, when all the rows are registered, rather than after each one.
    anchors.relayout();
    if (tabbed)
        TabOrder::apply(host);
    return localized;
}

// Uses the stored pointers as they are, so the controls must still exist. An entry may have only
// one of the two texts; the missing one is skipped.
void applyCaptions(const std::vector<LocalizedCaption> &captions, const QString &lang)
{
    for (const LocalizedCaption &entry : captions) {
        if (entry.caption)
            setCaption(entry.control, (*entry.caption)(lang));
        if (entry.helpTag)
            entry.control->setToolTip((*entry.helpTag)(lang));
    }
}
