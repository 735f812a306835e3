/*
 * Turns exchange records and the user's stored entries into rows for the export and import list,
 * and writes chosen rows back. forImport sets each incoming record against the database's
 * dictionaries and forExport walks those dictionaries; both build their rows through introEntry
 * and keyedEntry, so a kind looks the same either way. orderByBook then sorts by the tag and
 * number those helpers filled in. Nothing is written before store, which hands all rows to the
 * database as one batch.
 */
#include "exchangelisting.h"

#include <algorithm>

#include "entrysize.h"
#include "entrysort.h"
#include "userdatabase.h"

#include "localization/catalogue.h"
#include "scripture/store/booktables.h"

namespace ExchangeListing {

namespace {

const QChar comma = QLatin1Char(',');

// The book is the key's first comma field. A field that is no known tag gives an empty string, and
// orderByBook then has to place the row without it.
QString bookTagOf(const QString &verseKey)
{
    const QString book = verseKey.section(comma, 0, 0);
    return Titbits::banglaBooksTags.contains(book) ? book : QString();
}

// Introductions would get the terms' dictionary here, so every caller settles that kind first.
const QMap<QString, QString> &keyedDict(EntryKind kind, const UserDatabase &db)
{
    return kind == EntryKind::Notes ? db.notesDict() : db.theolDict();
}

ListedEntry introEntry(int number, const QString &text, const QStringList &titles, const QStringList &tags)
{
    ListedEntry entry;
    entry.number = number;
    entry.key = QString::number(number);
    // The lists come from the translation store; a short one must not cost a row.
    entry.shown = titles.value(number, entry.key);
    // Past the end of a short list this is empty; the row stays, and its number decides its place.
    entry.bookTag = tags.value(number);
    entry.text = text;
    return entry;
}

ListedEntry keyedEntry(EntryKind kind, const QString &key, const QString &text)
{
    ListedEntry entry;
    entry.key = key;
    entry.text = text;
    if (kind == EntryKind::Notes) {
        entry.shown = shownReference(key);
        entry.bookTag = bookTagOf(key);
    } else {
        entry.shown = key;
    }
    return entry;
}

} // namespace

QString shownReference(const QString &verseKey)
{
    QString shown = verseKey;
    // Only the first two commas are replaced. A key without a comma comes back as it is.
    if (const qsizetype first = shown.indexOf(comma); first >= 0) {
        shown[first] = QLatin1Char(' ');
        if (const qsizetype second = shown.indexOf(comma); second >= 0)
            shown[second] = QLatin1Char(':');
    }
    // The chapter is taken from the key, not searched for in the shown text: "১০:৫" also contains
    // "০:", and chapter 10 would lose its last digit.
    const QString chapter = verseKey.section(comma, 1, 1);
    if (chapter == QStringLiteral("০") || chapter == QStringLiteral("0")) {
        for (const QString &prefix : {QStringLiteral("০:"), QStringLiteral("0:")}) {
            if (const qsizetype at = shown.indexOf(prefix); at >= 0)
                shown.remove(at, prefix.size());
        }
    }
    return shown;
}

QStringList introTitles(const QString &lang)
{
    return txt::mainWin::booksTitleIntrod(lang).split(QLatin1Char('*'));
}

// The tags are Bangla whatever the title language, because orderByBook looks them up in a table
// keyed by Bangla tags.
QStringList introTags()
{
    return txt::Titbits::booksTagIntro(QStringLiteral("bn")).split(QLatin1Char('*'));
}

// A key that occurs twice in the records gives two rows, each compared with the database alone; if
// both are stored, the later text stays.
QList<ListedEntry> forImport(EntryKind kind, const QList<ExchangeRecord> &records, const UserDatabase &db,
                             const QString &titleLang)
{
    QList<ListedEntry> listed;
    const QStringList titles = kind == EntryKind::Intros ? introTitles(titleLang) : QStringList();
    const QStringList tags = kind == EntryKind::Intros ? introTags() : QStringList();
    for (const ExchangeRecord &record : records) {
        // An empty text would count as a change to a registered entry and, once stored, blank it.
        if (record.text.isEmpty())
            continue;
        ListedEntry entry;
        QString registered;
        if (kind == EntryKind::Intros) {
            const int number = ExchangeFile::introNumber(record.key);
            // One such row would make writeEntries refuse the whole batch.
            if (number < 0)
                continue;
            registered = db.introDict().value(number);
            entry = introEntry(number, record.text, titles, tags);
        } else {
            registered = keyedDict(kind, db).value(record.key);
            entry = keyedEntry(kind, record.key, record.text);
        }
        // A change of letter case is a change the user may want to take.
        if (registered == record.text)
            continue;
        entry.registered = registered;
        listed.append(entry);
    }
    return listed;
}

QList<ListedEntry> forExport(EntryKind kind, const UserDatabase &db, const QString &titleLang, QStringList *leftOut)
{
    QList<ListedEntry> listed;
    // An entry saved before there was a bound may pass it; no file could be
    // imported with it, and the list would stall on showing it.
    const auto offer = [&](ListedEntry entry) {
        if (EntrySize::fits(entry.text))
            listed.append(std::move(entry));
        else if (leftOut)
            leftOut->append(entry.shown);
    };
    if (kind == EntryKind::Intros) {
        const QStringList titles = introTitles(titleLang);
        const QStringList tags = introTags();
        for (auto it = db.introDict().cbegin(); it != db.introDict().cend(); ++it) {
            if (!it.value().isEmpty())
                offer(introEntry(it.key(), it.value(), titles, tags));
        }
        return listed;
    }
    const QMap<QString, QString> &dict = keyedDict(kind, db);
    for (auto it = dict.cbegin(); it != dict.cend(); ++it) {
        // An emptied note or term keeps its key in the dictionary, so empty texts do turn up here.
        if (!it.value().isEmpty())
            offer(keyedEntry(kind, it.key(), it.value()));
    }
    return listed;
}

bool nothingToExport(EntryKind kind, const UserDatabase &db)
{
    if (kind != EntryKind::Intros)
        return keyedDict(kind, db).isEmpty();
    for (const QString &text : db.introDict()) {
        if (!text.isEmpty())
            return false;
    }
    return true;
}

// The row's text replaces the stored one and registered is not looked at, so a merging import must
// put the result of merged into text beforehand.
bool store(EntryKind kind, const QList<ListedEntry> &entries, UserDatabase &db)
{
    QList<UserDatabase::Entry> writes;
    writes.reserve(entries.size());
    for (const ListedEntry &entry : entries)
        writes.append({kind == EntryKind::Intros ? QString::number(entry.number) : entry.key, entry.text});
    return db.writeEntries(kind, writes);
}

void orderByBook(EntryKind kind, bool isExport, QList<ListedEntry> &rows, const QHash<QString, QString> &bookSortDict)
{
    if (kind == EntryKind::Theo || (kind == EntryKind::Notes && !isExport))
        return;
    // The general introductions have no book: the Old Testament's goes first,
    // the New Testament's takes the free place 46 between the Testaments.
    constexpr int ntIntroduction = 47;
    const auto place = [&](const ListedEntry &row) {
        if (kind == EntryKind::Intros && row.number == 0)
            return -1;
        if (kind == EntryKind::Intros && row.number == ntIntroduction)
            return 46;
        // The flag tells a real position 0 from a failed lookup, which also converts to 0. Without
        // a position, introduction 60 goes to 74, while introduction 20 or a note goes to 47.
        bool ok = false;
        const int position = bookSortDict.value(row.bookTag).toInt(&ok);
        return ok ? position : (kind == EntryKind::Intros && row.number > ntIntroduction ? 74 : 47);
    };
    // Chapter and verse are compared as integers, chapter first. A key with fewer fields yields
    // empty strings here instead of an index out of range.
    const auto within = [&](const ListedEntry &row) {
        if (kind != EntryKind::Notes)
            return std::pair(0, 0);
        const QStringList fields = row.key.split(QLatin1Char(','));
        return std::pair(EntrySort::leadingNumber(fields.value(1)), EntrySort::leadingNumber(fields.value(2)));
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const ListedEntry &a, const ListedEntry &b) {
        const int pa = place(a), pb = place(b);
        if (pa != pb)
            return pa < pb;
        return within(a) < within(b);
    });
}

// Only builds the text; the entry keeps its own.
QString merged(const ListedEntry &entry)
{
    if (entry.registered.isEmpty())
        return entry.text;
    return entry.registered + QStringLiteral("\n\n") + entry.text;
}

} // namespace ExchangeListing
