/*
 * Decides which keys and characters the Bangla entry fields take, and holds the small text rules
 * for word endings, verse keys and count labels. A key goes to entryKey, which settles marks,
 * confirming and editing in that order and leaves the rest to filterEntry. That puts each
 * character to acceptsEntryChar, so typed and pasted text meet the same rule. No state is kept
 * between calls.
 */
#include "wordentry.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/scripturestore.h"
#include "scripture/store/searchform.h"

#include <algorithm>
#include <string_view>

namespace WordSearch {

namespace {

// The ranges leave gaps for code points the fields refuse, such as U+09A9. The straight apostrophe
// and U+2011 are absent too: acceptsEntryChar adds each under the rule that takes it.
bool isBanglaKey(char16_t c)
{
    if ((c >= 0x0981 && c <= 0x0983) || (c >= 0x0985 && c <= 0x098B) || c == 0x098F || c == 0x0990
        || c == 0x0993 || c == 0x0994)
        return true;
    if ((c >= 0x0995 && c <= 0x09A8) || (c >= 0x09AA && c <= 0x09B0) || c == 0x09B2 || (c >= 0x09B6 && c <= 0x09B9)
        || c == 0x09CE || c == 0x09DC || c == 0x09DD || c == 0x09DF || c == nuktaSign)
        return true;
    if ((c >= 0x09BE && c <= 0x09C3) || c == 0x09C7 || c == 0x09C8 || c == 0x09CB || c == 0x09CC || c == 0x09D7
        || c == 0x09CD || (c >= 0x09E6 && c <= 0x09EF))
        return true;
    static constexpr std::u16string_view punctuation = u"\u0964 ,:;?!()[]-\u2014\u2018\u2019\u201C\u201D\u2026";
    return punctuation.find(c) != std::u16string_view::npos;
}

// The hyphens split a word in two rather than end it: the one-word field
// takes them.
bool isRefusedMark(QChar c)
{
    return endsWord(c) && c != QLatin1Char('-') && c != QChar(0x2011);
}

} // namespace

bool acceptsEntryChar(QChar c, EntryRule rule)
{
    if (rule == EntryRule::Term)
        return isBanglaKey(c.unicode()) && !endsWord(c);
    if (rule == EntryRule::OneWord)
        return c == QChar(0x2011) || (isBanglaKey(c.unicode()) && !isRefusedMark(c));
    return c == QLatin1Char('\'') || isBanglaKey(c.unicode());
}

KeyVerdict entryKey(EntryRule rule, int key, QStringView text, bool movingOrEditing)
{
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return KeyVerdict::Pass;
    // A mark is named as such even when the key would confirm.
    if (rule == EntryRule::OneWord && std::any_of(text.begin(), text.end(), isRefusedMark))
        return KeyVerdict::RefusePunctuation;
    if (rule == EntryRule::Term && std::any_of(text.begin(), text.end(), endsWord))
        return KeyVerdict::RefusePunctuation;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_PageUp)
        return KeyVerdict::Confirm;
    // Editing keys must leave before the script test: Backspace, for one, carries a control
    // character as its text, which the filter would refuse.
    if (movingOrEditing)
        return KeyVerdict::Pass;
    // A key without text has nothing to refuse and so counts as Type.
    return filterEntry(text, rule).refused ? KeyVerdict::RefuseScript : KeyVerdict::Type;
}

EntryText filterEntry(QStringView text, EntryRule rule)
{
    EntryText result;
    result.text.reserve(text.size());
    for (QChar c : text) {
        if (acceptsEntryChar(c, rule))
            result.text.append(c);
        else
            result.refused = true;
    }
    // Composing works on the kept characters, so a letter and a nukta sign parted only by a
    // refused character are joined as well.
    result.text = composeNukta(result.text);
    return result;
}

QString listEntry(QStringView fieldText)
{
    QString entry = fieldText.toString();
    entry.replace(QLatin1Char('\''), QChar(0x2019));
    return entry;
}

bool isWordEntry(QStringView entry)
{
    return !entry.trimmed().isEmpty();
}

// The last character is cut without a look at it, so the caller must check for khanda ta first.
// হঠাৎ becomes হঠাতে; an empty word gives the bare ending.
QString ReturnKhondoTo(QStringView word)
{
    return word.chopped(word.isEmpty() ? 0 : 1).toString() + QStringLiteral("তে");
}

bool isGreekOnlyKey(QStringView verseKey)
{
    static constexpr std::u16string_view letters =
        u"কখগঘঙচছজঝঞটঠডঢণতথদধনপফবভম\u09DF";
    return !verseKey.isEmpty() && letters.find(verseKey.back().unicode()) != std::u16string_view::npos;
}

bool isDanielAddition(QStringView verseKey)
{
    constexpr int daniel = 33;
    const QList<QStringView> fields = verseKey.split(QLatin1Char(','));
    if (fields.size() < 3 || fields.at(0) != Titbits::banglaBooksTags.value(daniel))
        return false;
    const int chapter = Titbits::ReturnLatinFromIndic(fields.at(1).toString()).toInt();
    if (chapter == 13 || chapter == 14)
        return true;
    if (chapter != 3)
        return false;
    // A combined label counts by its first verse; a letter after the digits is kept apart.
    const QString verse = Titbits::ReturnLatinFromIndic(fields.at(2).toString());
    qsizetype digits = 0;
    while (digits < verse.size() && verse.at(digits).isDigit())
        ++digits;
    // The label 23-24 gives 23 and is no addition; 24-25 gives 24 and is one. A label that does
    // not start with a digit gives 0, which the range below rejects.
    const int first = verse.left(digits).toInt();
    return first >= 24 && first <= 90;
}

QString countText(qsizetype rows)
{
    const bool bangla = Titbits::banglaInUse();
    QString word;
    if (bangla)
        word = txt::mainWin::kOccur(QStringLiteral("bn"));
    else
        word = rows == 1 ? txt::mainWin::kOccurOne() : txt::mainWin::kOccur();
    QString text = ScriptureStore::ReturnIndicFromLatin(QString::number(rows)) + word;
    // A Bangla count of zero is shown without the counter "টা", which is two UTF-16 units long.
    // Only its first occurrence goes, and a text without it stays whole.
    if (bangla && rows == 0) {
        const qsizetype counter = text.indexOf(QStringLiteral("টা"));
        if (counter >= 0)
            text.remove(counter, 2);
    }
    return text;
}

} // namespace WordSearch

namespace Titbits {

// The case numbers are the values of WordFilter (part of a word, word start, whole word), so a
// change to that enum must be made here too.
QString setSearchOpt(int filter)
{
    switch (filter) {
    case 0:
        return QStringLiteral("মথি > তিমথি মথির …");
    case 1:
        return QStringLiteral("মথি > মথির মথিকে …");
    case 2:
        return QStringLiteral("মথি > মথি …");
    default:
        return QString();
    }
}

} // namespace Titbits
