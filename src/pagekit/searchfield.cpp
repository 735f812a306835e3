#include "searchfield.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/pagecontrols.h"
#include "scripture/store/searchform.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <functional>

namespace SearchField {

namespace {

// The field's sizes: while the user types, and while it shows a hint.
constexpr int typingSize = 22;
constexpr int hintSize = 18;

void refuse(QLineEdit *field, const QString &hint)
{
    field->setPlaceholderText(hint);
    fitHint(field);
    field->clearFocus();
}

// The width the line edit draws its text in, as it paints itself.
int textRoom(const QLineEdit *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    constexpr int horizontalMargin = 2;
    const QMargins margins = field->textMargins();
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - margins.left()
        - margins.right() - 2 * horizontalMargin;
}

} // namespace

void fitHint(QLineEdit *field)
{
    const QString hint = field->placeholderText();
    if (hint.isEmpty() || !field->text().isEmpty())
        return;
    // Smaller letters down to a size still read with ease, then narrower ones.
    constexpr int smallest = 12;
    const int room = textRoom(field);
    QFont font = field->font();
    font.setStretch(QFont::Unstretched);
    int size = QFontInfo(font).pixelSize();
    while (size > smallest && QFontMetricsF(font).horizontalAdvance(hint) > room)
        font.setPixelSize(--size);
    const qreal wide = QFontMetricsF(font).horizontalAdvance(hint);
    if (wide > room)
        font.setStretch(std::max(1, int(100.0 * room / wide)));
    if (font != field->font())
        field->setFont(font);
}

void setSize(QLineEdit *field, int pixelSize)
{
    QFont font = field->font();
    font.setPixelSize(pixelSize);
    font.setStretch(QFont::Unstretched);
    if (font != field->font())
        field->setFont(font);
}

WordSearch::KeyVerdict verdict(WordSearch::EntryRule rule, const QKeyEvent *key)
{
    return WordSearch::entryKey(rule, key->key(), key->text(), PageControls::isNavigationOrEditingKey(key));
}

bool answer(QLineEdit *field, WordSearch::KeyVerdict verdict)
{
    const QString lang = Titbits::interfaceLanguage();
    switch (verdict) {
    case WordSearch::KeyVerdict::Type:
        setSize(field, typingSize);
        return false;
    case WordSearch::KeyVerdict::RefusePunctuation:
        refuse(field, txt::mainWin::kPunctuationForbidden(lang));
        return true;
    case WordSearch::KeyVerdict::RefuseScript:
        setSize(field, hintSize);
        refuse(field, txt::mainWin::kLatinForbidden(lang));
        return true;
    case WordSearch::KeyVerdict::Pass:
    case WordSearch::KeyVerdict::Confirm:
        break;
    }
    return false;
}

namespace {

// Puts the text made of the field's own in its place, the cursor after what
// was made of the text before it.
void replaceText(QLineEdit *field, const std::function<QString(QStringView)> &make)
{
    const QString made = make(field->text());
    if (made == field->text())
        return;
    const int cursor = int(make(QStringView(field->text()).left(field->cursorPosition())).size());
    const QSignalBlocker quiet(field);
    field->setText(made);
    field->setCursorPosition(cursor);
}

} // namespace

void keepAccepted(QLineEdit *field, WordSearch::EntryRule rule)
{
    replaceText(field, [rule](QStringView text) { return WordSearch::filterEntry(text, rule).text; });
}

void composeNukta(QLineEdit *field)
{
    replaceText(field, [](QStringView text) { return WordSearch::composeNukta(text); });
}

void showEmpty(QLineEdit *field, QWidget *clearButton, const QString &hint)
{
    clearButton->setVisible(!field->text().isEmpty());
    if (field->text().isEmpty()) {
        field->setPlaceholderText(hint);
        setSize(field, hintSize);
    }
}

} // namespace SearchField
