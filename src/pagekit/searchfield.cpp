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
#include <utility>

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

namespace {

// The part of after that a change of before put in: what lies between the
// beginning and the end the two texts share.
QStringView cameIn(QStringView before, QStringView after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return after.mid(head, after.size() - head - tail);
}

// Watches one field: it keeps the field's last state, so that a change the
// filter refuses whole can be taken back, selection included. Qt tells of a
// change of text before it tells of the cursor and selection that came with
// it, so at that moment the kept state is still the one before the change.
class IncomingFilter : public QObject
{
public:
    IncomingFilter(QLineEdit *field, Changes changes, Filter filter, std::function<void(const QString &)> refused)
        : QObject(field)
        , m_field(field)
        , m_filter(std::move(filter))
        , m_refused(std::move(refused))
    {
        remember();
        if (changes == Changes::Every)
            connect(field, &QLineEdit::textChanged, this, &IncomingFilter::filter);
        else
            connect(field, &QLineEdit::textEdited, this, &IncomingFilter::filter);
        connect(field, &QLineEdit::textChanged, this, &IncomingFilter::remember);
        connect(field, &QLineEdit::cursorPositionChanged, this, &IncomingFilter::remember);
        connect(field, &QLineEdit::selectionChanged, this, &IncomingFilter::remember);
    }

private:
    struct State
    {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };

    void remember()
    {
        m_before = {m_field->text(), m_field->cursorPosition(), m_field->selectionStart(),
                    int(m_field->selectedText().size())};
    }

    void filter()
    {
        const QString after = m_field->text();
        if (m_filter(after) == after)
            return;
        const QStringView incoming = cameIn(m_before.text, after);
        if (!incoming.isEmpty() && m_filter(incoming).isEmpty())
            putBack(incoming.toString());
        else
            replaceText(m_field, m_filter);
        remember();
    }

    void putBack(const QString &incoming)
    {
        const State before = m_before;
        const QSignalBlocker quiet(m_field);
        m_field->setText(before.text);
        // Told after the text is back: a refusal that takes the focus away
        // also takes the selection, which comes back after it.
        if (m_refused)
            m_refused(incoming);
        if (before.selectionLength <= 0)
            m_field->setCursorPosition(before.cursor);
        else if (before.cursor == before.selectionStart)
            m_field->setSelection(before.selectionStart + before.selectionLength, -before.selectionLength);
        else
            m_field->setSelection(before.selectionStart, before.selectionLength);
    }

    QLineEdit *m_field;
    Filter m_filter;
    std::function<void(const QString &)> m_refused;
    State m_before;
};

} // namespace

void filterIncoming(QLineEdit *field, Changes changes, Filter filter, std::function<void(const QString &incoming)> refused)
{
    new IncomingFilter(field, changes, std::move(filter), std::move(refused));
}

void filterIncoming(QLineEdit *field, WordSearch::EntryRule rule, std::function<void(WordSearch::KeyVerdict)> refused)
{
    filterIncoming(
        field, Changes::Every, [rule](QStringView text) { return WordSearch::filterEntry(text, rule).text; },
        [rule, refused = std::move(refused)](const QString &incoming) {
            refused(WordSearch::entryKey(rule, 0, incoming, false));
        });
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
