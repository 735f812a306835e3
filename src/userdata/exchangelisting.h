#pragma once

#include "exchangefile.h"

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
// introductions by number.
QList<ListedEntry> forExport(EntryKind kind, const UserDatabase &db, const QString &titleLang);

// True when the export of the kind has nothing to offer: no note or term at
// all, or no introduction with a text.
bool nothingToExport(EntryKind kind, const UserDatabase &db);

// Stores the text of each entry, one write each, in order. Stops at the first
// write that fails (already reported by the database) and returns false; the
// entries before it stay stored, each whole. Listeners hear of them once per
// kind, at the end.
bool store(EntryKind kind, const QList<ListedEntry> &entries, UserDatabase &db);

} // namespace ExchangeListing
