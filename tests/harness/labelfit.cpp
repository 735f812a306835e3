/*
 * Measures the captions of Qt widgets against the room their style leaves for them, and reports
 * those that are cut off or drawn over one another. captionsOf picks a builder by widget class;
 * the builder asks the style for the text's rectangle, measures the text in the widget's own font
 * and lets checkSize note what is short. misfits gathers these captions over a widget tree, then
 * compares the painted parts of controls with one parent. inkOutside is a separate walk that holds
 * the ink of single lines, not their line boxes, against the height that shows them. Rectangles
 * stay in the control's own coordinates until misfits moves them into the parent's.
 */
#include "labelfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

#include <cmath>

namespace LabelFit {

namespace {

// Advances are fractional and the last letter's advance ends in its own
// margin: a text cut by less than a pixel loses no ink.
constexpr qreal slack = 1.0;

// The position is in the parent's coordinates, so the two controls of an overlap line can be
// compared directly. The tests look for the object name followed by " (", so the start of this
// format has to stay.
QString describe(const QWidget *control)
{
    const QString name = control->objectName().isEmpty() ? QStringLiteral("(no name)") : control->objectName();
    const QRect at = control->geometry();
    return QStringLiteral("%1 (%2 at %3,%4 %5x%6)")
        .arg(name, QLatin1String(control->metaObject()->className()))
        .arg(at.x())
        .arg(at.y())
        .arg(at.width())
        .arg(at.height());
}

// Rounds up, so that a need is not reported smaller than it is: 80.3 gives 81. The 0.01 taken off
// first keeps rounding noise from adding a pixel: 80.005 gives 80, and a whole 75 stays 75.
QString px(qreal value)
{
    return QString::number(std::ceil(value - 0.01));
}

// Adds one line to caption.cut for each direction that falls short. With a room 75 wide, a need of
// 75.8 passes and 76.3 gives "needs 77 px wide, has 75". Callers ask for the height only where
// text may take several lines: a single line's box can be higher than its control with no letter
// cut.
void checkSize(Caption &caption, QSizeF need, QSize room, bool height)
{
    if (need.width() > room.width() + slack)
        caption.cut << QStringLiteral("needs %1 px wide, has %2").arg(px(need.width()), px(room.width()));
    if (height && need.height() > room.height() + slack)
        caption.cut << QStringLiteral("needs %1 px high, has %2").arg(px(need.height()), px(room.height()));
}

// Where the letters of a one-line text put ink, given the line box Qt lays
// it out in: line boxes of neighbours may touch where no letter does.
QRect inkOf(const QFont &font, const QRectF &lineBox, const QString &text)
{
    const QFontMetricsF metrics(font);
    // tightBoundingRect takes a line break for an ordinary character, so text with breaks falls
    // back to its whole line box.
    if (text.contains(QLatin1Char('\n')))
        return lineBox.toAlignedRect();
    // This rectangle is relative to the baseline, with negative y above it, hence the ascent added
    // below. With an ascent of 12 and a box top of 4, ink from -9 to 3 lands at 7 to 19.
    const QRectF ink = metrics.tightBoundingRect(text);
    return ink.translated(lineBox.left(), lineBox.top() + metrics.ascent()).toAlignedRect();
}

// A label's room: its contents less its margin and indent, as the label
// draws its text.
QRect labelRoom(const QLabel *label)
{
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    // A negative indent asks for the automatic one: half an "x" with a frame, so 3 for an "x" 7 px
    // wide, and none without a frame. In the latter case the value stays negative and the test
    // below skips it.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        // Right-to-left layouts swap left and right, so the alignment is resolved before choosing
        // the side that loses the indent. Centred text loses nothing in that direction.
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

// Decides between the two ways of measuring in labelCaption, and keeps rich labels out of
// inkOutside, which measures plain lines only. Automatic format is settled by the same Qt guess
// from the text that the label relies on.
bool richText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText || label->textFormat() == Qt::MarkdownText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

QList<Caption> labelCaption(QLabel *label)
{
    if (label->text().isEmpty())
        return {};
    // The values go by the field order of Caption: control, text, room, painted, cut. Swapping the
    // two rectangles in the struct would still compile and mix them up here.
    Caption caption{label, label->text(), labelRoom(label), {}, {}};
    if (richText(label)) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        // A document has a margin of its own by default, which would add to the need; labelRoom
        // has already taken off the label's.
        document.setDocumentMargin(0);
        if (label->textFormat() == Qt::MarkdownText)
            document.setMarkdown(label->text());
        else
            document.setHtml(label->text());
        caption.text = document.toPlainText();
        // Without a text width the document breaks lines only where the text does, as a label
        // without word wrap shows it.
        if (label->wordWrap())
            document.setTextWidth(caption.room.width());
        // idealWidth is the width the lines really take, so a wrapped label is too narrow only if
        // something that cannot break sticks out.
        const QSizeF need(document.idealWidth(), document.size().height());
        checkSize(caption, need, caption.room.size(), true);
        caption.painted = QRectF(caption.room.topLeft(), need).toAlignedRect() & label->rect();
        return {caption};
    }
    // A label shows its "&" as written unless a buddy gives it a shortcut.
    if (label->buddy())
        caption.text = shownText(label->text());
    const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
        | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // The result may grow beyond the rectangle it is laid out in, and this is what lets checkSize
    // see a misfit.
    const QRectF need = QFontMetricsF(label->font()).boundingRect(QRectF(caption.room), flags, caption.text);
    checkSize(caption, need.size(), caption.room.size(), label->wordWrap() || caption.text.contains(QLatin1Char('\n')));
    // inkOf measures a single line, so wrapped text counts with its whole box. The cut to the
    // label's rectangle follows the painting: a widget draws nothing outside itself, so text
    // running over its edge covers no neighbour.
    caption.painted = (label->wordWrap() ? need.toAlignedRect() : inkOf(label->font(), need, caption.text)) & label->rect();
    return {caption};
}

// The width a button's text and icon take beside each other.
QSizeF buttonContents(const QAbstractButton *button, const QString &text)
{
    // With no flags an "&" is measured as a letter, so callers pass text that has been through
    // shownText.
    QSizeF need = QFontMetricsF(button->font()).size(0, text);
    // An icon 16 wide beside text 60 wide makes a need of 80. The height stays the text's, as no
    // caller checks it.
    if (!button->icon().isNull())
        need.rwidth() += button->iconSize().width() + 4;
    return need;
}

// Serves check boxes and radio buttons; contents must be one of their two contents elements, as
// any value but the check box's selects the radio indicator.
QList<Caption> checkCaption(QAbstractButton *button, QStyle::SubElement contents)
{
    if (button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    Caption caption{button, shownText(button->text()), {}, {}, {}};
    // This rectangle starts past the indicator, so a control sized to its text alone is found too
    // narrow.
    caption.room = button->style()->subElementRect(contents, &option, button);
    const QSizeF need = buttonContents(button, caption.text);
    checkSize(caption, need, caption.room.size(), false);
    // The indicator and the letters as far as they reach.
    const QStyle::SubElement indicator =
        contents == QStyle::SE_CheckBoxContents ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
    const int flags = int(QStyle::visualAlignment(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter));
    const QRectF line = QFontMetricsF(button->font()).boundingRect(QRectF(caption.room), flags, caption.text);
    // The union of two QRects is the smallest rectangle round both, so the gap between indicator
    // and letters counts as covered too.
    caption.painted = (button->style()->subElementRect(indicator, &option, button)
                       | inkOf(button->font(), line, caption.text))
        & button->rect();
    return {caption};
}

QList<Caption> pushCaption(QPushButton *button)
{
    if (button->text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // A style may lay out default and flat buttons differently, so these features are set before
    // it is asked for the contents.
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    // The whole button counts as painted, not just its letters: a label over any part of it is an
    // overlap.
    Caption caption{button, shownText(button->text()), {}, button->rect(), {}};
    caption.room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    checkSize(caption, buttonContents(button, caption.text), caption.room.size(), false);
    return {caption};
}

QList<Caption> groupCaption(QGroupBox *box)
{
    if (box->title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The indicator of a checkable box can shift the title, so the style has to know of it before
    // it places the label.
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    Caption caption{box, shownText(box->title()), {}, {}, {}};
    // The title keeps the frame's margin on its far side as on its near one.
    caption.room = QRect(label.left(), label.top(), box->width() - 2 * std::max(label.left(), 0), label.height());
    // In a box 120 wide whose title starts at 8 the room is 104. A start left of the box counts as
    // 0, so the room is not wider than the box.
    const QSizeF need = QFontMetricsF(box->font()).size(0, caption.text);
    checkSize(caption, need, caption.room.size(), false);
    caption.painted = label & box->rect();
    return {caption};
}

// Each item of a closed combo box, as any of them may be the one it shows.
QList<Caption> comboCaptions(QComboBox *combo)
{
    // An editable combo box shows its text in a line edit, which this measurement of the closed
    // field does not describe.
    if (combo->isEditable())
        return {};
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    option.currentText = combo->currentText();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The style draws the text a pixel in from each side of the field.
    const QRect room = field.adjusted(1, 0, -1, 0);
    const QFontMetricsF metrics(combo->font());
    QList<Caption> captions;
    for (int i = 0; i < combo->count(); ++i) {
        // Only the current item gets a painted part, the whole combo box; the others get an empty
        // one, which misfits leaves out of the overlaps. With no current item the combo box takes
        // part in none.
        Caption caption{combo, combo->itemText(i), room, i == combo->currentIndex() ? combo->rect() : QRect(), {}};
        QSizeF need = metrics.size(0, caption.text);
        if (!combo->itemIcon(i).isNull())
            need.rwidth() += combo->iconSize().width() + 4;
        checkSize(caption, need, room.size(), false);
        captions << caption;
    }
    return captions;
}

} // namespace

// At a mark the loop steps on and appends the next character without looking at it, so the second
// "&" of "&&" is kept and starts no new mark: "&&&x" gives "&x". A last "&" has nothing after it
// and stays.
QString shownText(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out.append(caption.at(i));
    }
    return out;
}

namespace {

// The frame option a line edit paints with, as it fills it itself.
struct LineEditOption : QLineEdit
{
    // initStyleOption is protected; naming it through a derived class gives access, and the
    // resulting pointer belongs to QLineEdit, so it works on any line edit without a cast. No
    // LineEditOption object is made.
    static QStyleOptionFrame of(const QLineEdit *field)
    {
        QStyleOptionFrame option;
        (field->*(&LineEditOption::initStyleOption))(&option);
        return option;
    }
};

} // namespace

// captionsOf does not lead here, so misfits says nothing of cues: a test calls this for each
// field. A field without a cue still gives a Caption, with empty text.
Caption cueOf(QLineEdit *field)
{
    // The line edit's contents less the margins it keeps inside them.
    const QStyleOptionFrame option = LineEditOption::of(field);
    constexpr int horizontalMargin = 2;
    // Contents 100 wide with text margins of 5 on both sides leave 100 - 7 - 7 = 86 for the cue.
    const QMargins margins = field->textMargins();
    const QRect room = field->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                           .adjusted(margins.left() + horizontalMargin, margins.top(),
                                     -margins.right() - horizontalMargin, -margins.bottom());
    Caption caption{field, field->placeholderText(), room, room, {}};
    checkSize(caption, QFontMetricsF(field->font()).size(0, caption.text), room.size(), false);
    return caption;
}

// The casts accept subclasses too. None of these classes derives from another, so their order does
// not matter. A null control falls through to the empty list.
QList<Caption> captionsOf(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return labelCaption(label);
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return checkCaption(box, QStyle::SE_CheckBoxContents);
    if (auto *radio = qobject_cast<QRadioButton *>(control))
        return checkCaption(radio, QStyle::SE_RadioButtonContents);
    if (auto *button = qobject_cast<QPushButton *>(control))
        return pushCaption(button);
    if (auto *box = qobject_cast<QGroupBox *>(control))
        return groupCaption(box);
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return comboCaptions(combo);
    return {};
}

QStringList misfits(QWidget *root)
{
    QStringList faults;
    // Keyed by pointer, so the order of the overlap lines can differ between runs; the cut lines
    // keep the order of the tree.
    QHash<QWidget *, QList<Caption>> byParent;
    const QList<QWidget *> controls = root->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // Asks whether the control would show if root did, so root itself need not be on the
        // screen; a hidden parent in between rules its children out.
        if (!control->isVisibleTo(root))
            continue;
        for (const Caption &caption : captionsOf(control)) {
            for (const QString &cut : caption.cut)
                faults << QStringLiteral("%1 \"%2\": %3").arg(describe(control), caption.text, cut);
            if (!caption.painted.isEmpty())
                byParent[control->parentWidget()] << caption;
        }
    }
    for (const QList<Caption> &siblings : std::as_const(byParent)) {
        for (qsizetype a = 0; a < siblings.size(); ++a) {
            const Caption &one = siblings.at(a);
            // Adding pos() brings both rectangles into the parent's coordinates, which is why only
            // controls with the same parent are compared.
            const QRect oneRect = one.painted.translated(one.control->pos());
            for (qsizetype b = a + 1; b < siblings.size(); ++b) {
                const Caption &other = siblings.at(b);
                if (other.control == one.control)
                    continue;
                const QRect overlap = oneRect & other.painted.translated(other.control->pos());
                // Touching is no overlap: a part 40 wide at x 10 ends at 49, so a neighbour at 50
                // passes and one at 48 overlaps by 2. No slack is granted here.
                if (!overlap.isEmpty())
                    faults << QStringLiteral("%1 \"%2\" and %3 \"%4\" overlap by %5x%6 px")
                                  .arg(describe(one.control), one.text, describe(other.control), other.text)
                                  .arg(overlap.width())
                                  .arg(overlap.height());
            }
        }
    }
    return faults;
}

namespace {

QString inkFault(QWidget *control, const QString &text, const QRect &ink, const QRect &shown)
{
    // Both rectangles are in the control's coordinates and their bottoms are inclusive. With 0 to
    // 19 shown, ink from -1 to 20 passes, while -2 or 21 is a fault. An empty string means no
    // fault.
    if (ink.top() >= shown.top() - slack && ink.bottom() <= shown.bottom() + slack)
        return QString();
    return QStringLiteral("%1 \"%2\": letters from y %3 to %4, shown from %5 to %6")
        .arg(describe(control), text)
        .arg(ink.top())
        .arg(ink.bottom())
        .arg(shown.top())
        .arg(shown.bottom());
}

} // namespace

QStringList inkOutside(QWidget *root)
{
    QStringList faults;
    for (QWidget *control : root->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(root))
            continue;
        if (auto *label = qobject_cast<QLabel *>(control)) {
            // inkOf gives true letter bounds for one plain line only; the height of these other
            // labels is checked in labelCaption.
            if (label->text().isEmpty() || label->wordWrap() || richText(label) || label->text().contains(QLatin1Char('\n')))
                continue;
            const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
            const QRectF box = QFontMetricsF(label->font()).boundingRect(QRectF(labelRoom(label)), flags, label->text());
            // The text is laid out in the label's room but held against the whole label, since
            // letters reaching into the margin still show.
            const QString fault = inkFault(label, label->text(), inkOf(label->font(), box, label->text()), label->rect());
            if (!fault.isEmpty())
                faults << fault;
        } else if (auto *combo = qobject_cast<QComboBox *>(control); combo && !combo->isEditable()) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.frame = combo->hasFrame();
            option.subControls = QStyle::SC_All;
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            const QFontMetricsF metrics(combo->font());
            // Items are checked whether current or not, as in comboCaptions, so one combo box can
            // give several lines.
            for (int i = 0; i < combo->count(); ++i) {
                const QString text = combo->itemText(i);
                const QRectF box = metrics.boundingRect(QRectF(field), int(Qt::AlignLeft | Qt::AlignVCenter), text);
                const QString fault = inkFault(combo, text, inkOf(combo->font(), box, text), field);
                if (!fault.isEmpty())
                    faults << fault;
            }
        }
    }
    return faults;
}

} // namespace LabelFit
