#include "searchfield.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/pagecontrols.h"
#include "scripture/store/searchform.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <functional>

namespace SearchField {

namespace {

// The field's sizes: while the user types, and while it shows a hint.
constexpr int typingSize = 22;
constexpr int hintSize = 18;

void refuse(QLineEdit *field, const QString &hint)
{
    field->setPlaceholderText(hint);
    field->clearFocus();
}

} // namespace

WordSearch::KeyVerdict verdict(WordSearch::EntryRule rule, const QKeyEvent *key)
{
    return WordSearch::entryKey(rule, key->key(), key->text(), PageControls::isNavigationOrEditingKey(key));
}

bool answer(QLineEdit *field, WordSearch::KeyVerdict verdict)
{
    const QString lang = Titbits::interfaceLanguage();
    switch (verdict) {
    case WordSearch::KeyVerdict::Type:
        PageControls::setPixelSize(field, typingSize);
        return false;
    case WordSearch::KeyVerdict::RefusePunctuation:
        refuse(field, txt::mainWin::kPunctuationForbidden(lang));
        return true;
    case WordSearch::KeyVerdict::RefuseScript:
        PageControls::setPixelSize(field, hintSize);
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
        PageControls::setPixelSize(field, hintSize);
    }
}

} // namespace SearchField
