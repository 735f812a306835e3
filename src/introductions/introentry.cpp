/*
 * Composes what the text area shows for a selected list row. build sends the row to one helper per
 * kind; the built-in kinds read the scripture store, the user's kinds the user database. Most
 * helpers find their data by the row's hidden cell tags, so sorting the list does not disturb
 * them. The general introductions go by row position instead, and the user's terms by the text
 * shown.
 */
#include "introentry.h"

#include "localization/catalogue.h"
#include "scripture/store/scripturestore.h"
#include "userdata/userdatabase.h"

namespace {

IntroEntry text(const QString &text)
{
    // Empty text always takes the Empty form, so a helper that gathered nothing can pass its
    // result on untested.
    return {text.isEmpty() ? IntroEntry::Empty : IntroEntry::Text, text};
}

// The part of a key before its first ",", the whole key when it has none.
QString bookPart(const QString &key)
{
    return key.section(QLatin1Char(','), 0, 0);
}

IntroEntry builtInIntroduction(const IntroRow &row, int rowPosition, const ScriptureStore &store)
{
    // The position decides here, not the number in cellTag1, so the list must keep these two at
    // rows 0 and 47. Only the title is passed on; the form tells the page which text to lay out.
    if (rowPosition == IntroLists::oldTestamentIntro)
        return {IntroEntry::OldTestament, row.text};
    if (rowPosition == IntroLists::newTestamentIntro)
        return {IntroEntry::NewTestament, row.text};
    const int number = row.cellTag1.toInt();
    const QString body = store.tempIntrod.value(number);
    if (body.isEmpty())
        return {};
    return text(QLatin1Char('[') + row.text + QLatin1Char(']') + body);
}

IntroEntry userIntroduction(const IntroRow &row, const UserDatabase &database, bool bangla)
{
    const QString stored = database.introDict().value(row.cellTag1.toInt());
    // An introduction stored as empty text is treated like one never written: both show the hint.
    if (!stored.isEmpty())
        return text(stored);
    // The Bangla hint reads after the book's name; the others lead up to it.
    if (bangla)
        return {IntroEntry::Prompt, row.text + txt::mainWin::kClickIntro(QStringLiteral("bn"))};
    return {IntroEntry::Prompt, txt::mainWin::kClickIntro() + row.text + QLatin1Char('.')};
}

// One line per record of the book: "[" tag, place "] " and the notes, the
// record's first place taken out of its parenthesis into the heading.
IntroEntry builtInNotes(const IntroRow &row, const ScriptureStore &store)
{
    const QString book = row.cellTag0.toString();
    QString out;
    for (const Pair &record : store.tempNotes) {
        if (bookPart(record.Left).compare(book, Qt::CaseInsensitive) != 0)
            continue;
        // With Left "Gen" and Right "(5:3) Text", place is "(5:3" and opening "(5:3) ". Removing
        // the opening leaves the body "Text", the label becomes " 5:3", and the line reads "[Gen
        // 5:3] Text".
        const qsizetype close = record.Right.indexOf(QLatin1Char(')'));
        const QString place = close < 0 ? record.Right : record.Right.left(close);
        QString body = record.Right;
        const QString opening = place + QStringLiteral(") ");
        const qsizetype at = body.indexOf(opening, 0, Qt::CaseInsensitive);
        if (at >= 0)
            body.remove(at, opening.size());
        QString label = place;
        const qsizetype parenthesis = label.indexOf(QLatin1Char('('));
        if (parenthesis >= 0)
            label[parenthesis] = QLatin1Char(' ');
        out += QLatin1Char('[') + record.Left + label + QStringLiteral("] ") + body + QLatin1Char('\n');
    }
    return text(out);
}

// A verse key "মথি,৫,৩" shown as "মথি ৫:৩".
QString noteHeading(QString key)
{
    // The first comma becomes a blank and the second a colon; later ones stay. A key with a single
    // comma, "X,5", gives "X 5", and one with none comes back unchanged. key is a copy, so the
    // stored key is not touched.
    qsizetype comma = key.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        key[comma] = QLatin1Char(' ');
        comma = key.indexOf(QLatin1Char(','), comma + 1);
        if (comma >= 0)
            key[comma] = QLatin1Char(':');
    }
    return key;
}

IntroEntry userNotes(const IntroRow &row, const UserDatabase &database)
{
    const QString book = row.cellTag0.toString();
    QString out;
    const QMap<QString, QString> &notes = database.notesDict();
    // QMap walks its keys in ascending order, and the notes are shown in that order.
    for (auto it = notes.cbegin(); it != notes.cend(); ++it) {
        if (bookPart(it.key()).compare(book, Qt::CaseInsensitive) != 0)
            continue;
        out += QLatin1Char('[') + noteHeading(it.key()) + QStringLiteral("] ") + it.value() + QLatin1Char('\n');
    }
    return text(out);
}

IntroEntry builtInTerm(const IntroRow &row, const ScriptureStore &store)
{
    bool isNumber = false;
    // The index is text in the Bangla rows and a number in the localized ones; going through
    // toString reads both. A localized line without a usable number carries -1 and is turned away
    // by the range check.
    const int index = row.cellTag0.toString().toInt(&isNumber);
    if (!isNumber || index < 0 || index >= store.tempDict.size())
        return {};
    const QStringList parts = store.tempDict.at(index).split(QStringLiteral("]]"));
    // Without "]]" the entry has no separate explanation, so nothing is shown.
    if (parts.size() < 2)
        return {};
    const QString &explanation = parts.at(1);
    if (!row.text.endsWith(QLatin1Char(' ')))
        return text(QLatin1Char('[') + row.text + QLatin1Char(']') + explanation);
    // A localized name: the heading adds the Bangla term it stands for.
    QString term = parts.at(0);
    const qsizetype open = term.indexOf(QStringLiteral("[["));
    if (open >= 0)
        term.remove(open, 2);
    const qsizetype close = term.indexOf(QStringLiteral("]]"));
    if (close >= 0)
        term.remove(close, 2);
    // The blank that marks a localized name also parts it from the dash: "Light " with the term
    // "X" gives "[Light - X]" before the explanation.
    return text(QLatin1Char('[') + row.text + QStringLiteral("- ") + term + QLatin1Char(']') + explanation);
}

IntroEntry userTerm(const IntroRow &row, const UserDatabase &database)
{
    const auto found = database.theolDict().constFind(row.text);
    if (found == database.theolDict().constEnd())
        return {};
    // The leading blank keeps the result from being empty, so a term stored with an empty
    // explanation still takes the Text form.
    return text(QLatin1Char(' ') + *found);
}

} // namespace

IntroEntry IntroEntries::build(IntroKind kind, const IntroRow &row, int rowPosition, const ScriptureStore &store,
                               const UserDatabase *database, bool bangla)
{
    // This test must come before the switch, since the user's helpers take the database by
    // reference and do not check it.
    if (IntroLists::isUserKind(kind) && (!database || !database->isOpen()))
        return {IntroEntry::Prompt, txt::mainWin::kNoUserEntries(bangla ? QStringLiteral("bn") : QString())};
    switch (kind) {
    case IntroKind::Introductions:
        return builtInIntroduction(row, rowPosition, store);
    case IntroKind::UserIntroductions:
        return userIntroduction(row, *database, bangla);
    case IntroKind::Notes:
        return builtInNotes(row, store);
    case IntroKind::UserNotes:
        return userNotes(row, *database);
    case IntroKind::Terms:
        return builtInTerm(row, store);
    case IntroKind::UserTerms:
        return userTerm(row, *database);
    }
    return {};
}
