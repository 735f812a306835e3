#include "searchfield.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/pagecontrols.h"
#include "scripture/store/searchform.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace SearchField {

namespace {

// The field's sizes: while the user types, and while it shows a hint.
constexpr int typingSize = 22;
constexpr int hintSize = 18;

struct Selection
{
    QString text;
    int cursor = 0;
    int start = -1;
    int length = 0;
};

Selection selectionOf(const QLineEdit *field)
{
    return {field->text(), field->cursorPosition(), field->selectionStart(), field->selectionLength()};
}

// The selection and cursor as they were, while the text is.
void restore(QLineEdit *field, const Selection &before)
{
    if (field->text() != before.text)
        return;
    if (before.length <= 0)
        field->setCursorPosition(before.cursor);
    else if (before.cursor == before.start)
        field->setSelection(before.start + before.length, -before.length);
    else
        field->setSelection(before.start, before.length);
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

void refuse(QLineEdit *field, const QString &hint)
{
    const Selection before = selectionOf(field);
    field->setPlaceholderText(hint);
    fitHint(field);
    field->clearFocus();
    // The field lets go of its selection with the focus; a refusal changes
    // nothing of what the user had chosen.
    restore(field, before);
}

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

// Whether what a field keeps of a text holds something to search for: a
// letter, a sign of one, or a digit the field takes. Blanks and punctuation
// alone could only take the place of what they replaced.
bool holdsWordMatter(QStringView kept)
{
    const QList<uint> characters = kept.toUcs4();
    return std::any_of(characters.begin(), characters.end(),
                       [](uint c) { return QChar::isLetter(c) || QChar::isMark(c) || QChar::isNumber(c); });
}

// Watches one field: a text given to it (by the clipboard, the mouse's
// selection, a drop, an input method) is judged as given, before the field
// takes it in, so that a text refused whole changes nothing at all: text,
// selection, cursor and undo history stay as they were.
class IncomingFilter : public QObject
{
public:
    IncomingFilter(QLineEdit *field, Changes changes, Filter filter, std::function<void(const QString &)> refused)
        : QObject(field)
        , m_field(field)
        , m_filter(std::move(filter))
        , m_refused(std::move(refused))
    {
        field->installEventFilter(this);
        // What reaches the text by no road judged here (the program's own
        // writing, the field's paste called directly) still keeps its rule.
        const auto keepRule = [this] { replaceText(m_field, m_filter); };
        if (changes == Changes::Every)
            connect(field, &QLineEdit::textChanged, this, keepRule);
        else
            connect(field, &QLineEdit::textEdited, this, keepRule);
    }

    // The clipboard's text pasted as the field's own paste would, judged first.
    void paste()
    {
        if (!m_field->isReadOnly() && !take(QGuiApplication::clipboard()->text(), false))
            m_field->paste();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field || m_resending)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: return keyPaste(static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonRelease: return mousePaste(static_cast<QMouseEvent *>(event));
        case QEvent::InputMethod: return inputMethod(static_cast<QInputMethodEvent *>(event));
        case QEvent::Drop: return drop(static_cast<QDropEvent *>(event));
        case QEvent::ContextMenu: return menu(event);
        case QEvent::FocusOut:
            // A composition is the focused field's: one the focus ends, which
            // the field then drops, holds the selection no longer.
            m_held.reset();
            return false;
        default: return false;
        }
    }

private:
    enum class Take { Whole, Part, Nothing };

    // A text that brings none of the field's letters could only take away
    // what it replaced, however much of it the filter would keep.
    Take judge(const QString &given, QString &kept) const
    {
        kept = m_filter(given);
        if (!holdsWordMatter(kept))
            return Take::Nothing;
        return kept == given ? Take::Whole : Take::Part;
    }

    Selection selection() const
    {
        return selectionOf(m_field);
    }

    // Takes what the filter keeps of a pasted text in the selection's place,
    // or refuses the paste whole; false when the field's own paste takes it
    // as it is. The mouse's paste goes in at the cursor, the selection let go.
    bool take(const QString &given, bool deselecting)
    {
        // An empty clipboard brings nothing to refuse, and takes nothing away.
        if (given.isEmpty())
            return true;
        QString kept;
        switch (judge(given, kept)) {
        case Take::Whole:
            return false;
        case Take::Nothing:
            refuse(given, selection());
            return true;
        case Take::Part:
            if (deselecting)
                m_field->deselect();
            putIn(kept);
            return true;
        }
        return false;
    }

    // The paste keys; Ctrl+Shift+Insert pastes the mouse's selection, as the
    // field's own handling has it.
    bool keyPaste(const QKeyEvent *key)
    {
        if (!key->matches(QKeySequence::Paste) || m_field->isReadOnly())
            return false;
        const bool selectionKeys =
            key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        return take(QGuiApplication::clipboard()->text(selectionKeys ? QClipboard::Selection : QClipboard::Clipboard),
                    false);
    }

    bool mousePaste(const QMouseEvent *mouse)
    {
        if (mouse->button() != Qt::MiddleButton || m_field->isReadOnly()
            || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        return take(QGuiApplication::clipboard()->text(QClipboard::Selection), true);
    }

    // An input method's events. The field would take its selection away as
    // soon as a composition begins, before the text composed is known; the
    // selection is held aside instead, and the commit judged: what is kept
    // takes the selection's place, a text refused leaves the field as it was
    // before the composition began, and so does a composition given up.
    bool inputMethod(QInputMethodEvent *event)
    {
        if (m_held && m_field->text() != m_held->text)
            m_held.reset();
        if (event->commitString().isEmpty())
            return compose(event);
        const QString given = event->commitString();
        QString kept;
        const Take verdict = judge(given, kept);
        if (verdict == Take::Nothing) {
            const Selection before = m_held.value_or(selection());
            event->setCommitString(QString());
            resend(event);
            if (!event->preeditString().isEmpty())
                return true; // composing on: the selection stays aside
            m_held.reset();
            refuse(given, before);
            return true;
        }
        bringBackHeld();
        if (verdict == Take::Part)
            event->setCommitString(kept, event->replacementStart(), event->replacementLength());
        return false;
    }

    // A composition going on: its text shows at the cursor, the selection
    // kept aside until the commit.
    bool compose(QInputMethodEvent *event)
    {
        const bool begins = !event->preeditString().isEmpty() && m_field->hasSelectedText()
                            && event->replacementLength() == 0;
        if (begins) {
            m_held = selection();
            m_field->deselect();
            return false;
        }
        if (!m_held || !event->preeditString().isEmpty())
            return false;
        resend(event);
        const Selection held = *std::exchange(m_held, std::nullopt);
        restore(m_field, held);
        return true;
    }

    // The composition's text taken away first, which the field would
    // otherwise put in, then the selection back for the commit to replace.
    void bringBackHeld()
    {
        if (!m_held)
            return;
        QInputMethodEvent ending;
        resend(&ending);
        const Selection held = *std::exchange(m_held, std::nullopt);
        restore(m_field, held);
    }

    bool drop(QDropEvent *event)
    {
        if (!event->mimeData()->hasText() || event->source() == m_field || m_field->isReadOnly())
            return false;
        const QString given = event->mimeData()->text();
        if (given.isEmpty()) {
            event->ignore();
            return true;
        }
        QString kept;
        switch (judge(given, kept)) {
        case Take::Whole:
            return false;
        case Take::Nothing:
            event->ignore();
            refuse(given, selection());
            return true;
        case Take::Part:
            break;
        }
        QMimeData keptData;
        keptData.setText(kept);
        QDropEvent keptDrop(event->position(), event->possibleActions(), &keptData, event->buttons(),
                            event->modifiers());
        keptDrop.setDropAction(event->dropAction());
        resend(&keptDrop);
        event->setDropAction(keptDrop.dropAction());
        event->setAccepted(keptDrop.isAccepted());
        return true;
    }

    // The field's own menu, its Paste judged as the paste keys are. The field
    // makes the menu (or none, while an input method composes) and the Paste
    // item is taken over once it is there.
    bool menu(QEvent *event)
    {
        if (m_field->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        resend(event);
        // The item is known by what it calls, its text being translated; Qt
        // has connected it by name in some versions, by member in others.
        for (auto *made : m_field->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
            for (QAction *item : made->actions()) {
                if (disconnect(item, SIGNAL(triggered()), m_field, SLOT(paste()))
                    || disconnect(item, &QAction::triggered, m_field, &QLineEdit::paste))
                    connect(item, &QAction::triggered, this, &IncomingFilter::paste);
            }
        }
        return true;
    }

    void resend(QEvent *event)
    {
        m_resending = true;
        QCoreApplication::sendEvent(m_field, event);
        m_resending = false;
    }

    // The part kept goes in as the field's own paste would put a text: in the
    // selection's place, an undo step of its own. Taking a selection away
    // parts the field's history; with none, a move of the cursor does.
    void putIn(const QString &kept)
    {
        partHistory();
        m_field->insert(kept);
        partHistory();
    }

    void partHistory()
    {
        if (m_field->hasSelectedText())
            return;
        const int at = m_field->cursorPosition();
        const int aside = at > 0 ? at - 1 : at + 1;
        if (aside > m_field->text().size())
            return;
        const QSignalBlocker quiet(m_field);
        m_field->setCursorPosition(aside);
        m_field->setCursorPosition(at);
    }

    // Told as a refused key is. A refusal that takes the focus away also
    // takes the selection, which comes back after it while the text is as
    // it was.
    void refuse(const QString &given, const Selection &before)
    {
        if (m_refused)
            m_refused(given);
        restore(m_field, before);
    }

    QLineEdit *m_field;
    Filter m_filter;
    std::function<void(const QString &)> m_refused;
    std::optional<Selection> m_held;
    bool m_resending = false;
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
            // Blanks and marks the rule takes are refused when they come
            // alone, as a key the rule refuses would be.
            const WordSearch::KeyVerdict verdict = WordSearch::entryKey(rule, 0, incoming, false);
            refused(verdict == WordSearch::KeyVerdict::RefusePunctuation ? verdict : WordSearch::KeyVerdict::RefuseScript);
        });
}

void paste(QLineEdit *field)
{
    for (QObject *child : field->children()) {
        if (auto *filter = dynamic_cast<IncomingFilter *>(child)) {
            filter->paste();
            return;
        }
    }
    field->paste();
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
