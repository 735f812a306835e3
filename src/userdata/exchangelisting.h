#pragma once

#include "exchangefile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class UserDatabase;

// One row of the export and import window's list.
struct ListedEntry
{
    QString shown;      // column 0: the reference, the term or the introduction's title
    QString text;       // export: the entry's text; import: the incoming text
    QString registered; // import only: what the user's entry holds now (empty when none)
    QString key;        // verse key or term; introductions: the number in digits
    int number = -1;    // introductions only
    QString bookTag;    // Bangla tag that orders notes and introductions by book
};

namespace ExchangeListing {

// A note's key as the user reads it: "১ শামু,৩,৪" is "১ শামু ৩:৪"; a prologue or a
// one-chapter book drops its chapter "০" ("ওবাদিয়া,০,৫" is "ওবাদিয়া ৫"). Digits stay
// as the key has them.
QString shownReference(const QString &verseKey);

// The 75 titles of the introductions in a language, and their Bangla book tags.
QStringList introTitles(const QString &lang);
QStringList introTags();

// The entries of a file that are new or differ from the user's, letter case
// and all, in file order. titleLang chooses the introductions' titles.
QList<ListedEntry> forImport(EntryKind kind, const QList<ExchangeRecord> &records, const UserDatabase &db,
                             const QString &titleLang);

// The user's entries that have a text: notes and terms in dictionary order,
// introductions by number. An entry whose text passes the bound of EntrySize
// is left out, and its shown name added to leftOut when given.
QList<ListedEntry> forExport(EntryKind kind, const UserDatabase &db, const QString &titleLang,
                             QStringList *leftOut = nullptr);

// True when the export of the kind has nothing to offer: no note or term at
// all, or no introduction with a text.
bool nothingToExport(EntryKind kind, const UserDatabase &db);

// Stores the text of every entry in one transaction: all of them, or on a
// failure (already reported by the database) none, and false. Listeners hear
// of it once.
bool store(EntryKind kind, const QList<ListedEntry> &entries, UserDatabase &db);

// Puts the rows in the Hebrew Bible's book order (bookSortDict: Bangla tag to
// position in decimal): introductions by the place of their number, so that the
// two general introductions stand first and between the Testaments whatever
// else is listed; notes by book, then chapter and verse. Terms and the notes
// of an import keep their order. Rows of one place keep theirs.
void orderByBook(EntryKind kind, bool isExport, QList<ListedEntry> &rows,
                 const QHash<QString, QString> &bookSortDict);

// What a merging import stores: the registered text, an empty line and the
// incoming text; the incoming text alone when nothing is registered.
QString merged(const ListedEntry &entry);

} // namespace ExchangeListing
