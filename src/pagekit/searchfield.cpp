#include "searchfield.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/pagecontrols.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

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

void keepAccepted(QLineEdit *field, WordSearch::EntryRule rule)
{
    const WordSearch::EntryText kept = WordSearch::filterEntry(field->text(), rule);
    if (!kept.refused)
        return;
    const QStringView beforeCursor = QStringView(field->text()).left(field->cursorPosition());
    const int cursor = int(WordSearch::filterEntry(beforeCursor, rule).text.size());
    const QSignalBlocker quiet(field);
    field->setText(kept.text);
    field->setCursorPosition(cursor);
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
