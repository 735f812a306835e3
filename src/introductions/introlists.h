#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class ScriptureStore;
class UserDatabase;

// The six kinds of entries of the introductions page, in the order of its radio
// buttons (OtherBtn 0 to 5).
enum class IntroKind {
    Introductions = 0,
    UserIntroductions = 1,
    Notes = 2,
    UserNotes = 3,
    Terms = 4,
    UserTerms = 5,
};

// One row of the entry list: the text shown and the hidden values the entry is
// found by. rowTag is the sort key of the rows that are ordered by book.
struct IntroRow
{
    QString text;
    QVariant cellTag0; // introduction or book tag, or a term's dictionary index
    QVariant cellTag1; // introduction number, book index, or the term line's place
    QString rowTag;    // decimal text; empty where the list is not ordered by key
};

// The filled list of one kind, in the order it is shown.
struct IntroList
{
    IntroKind kind = IntroKind::Introductions;
    QList<IntroRow> rows;
    // Whether the list is written in the program's Bangla font (at
    // banglaPointSize), else in the system font at its default size.
    bool banglaFont = false;
    // The user's terms were asked for while they hold none: the page tells the
    // user how to write one and shows the built-in terms instead.
    bool noUserTerms = false;
    // Why a list of the user's entries is empty when the user database is not
    // open; empty otherwise. The page shows it where the entry would be.
    QString notice;

    static constexpr int banglaPointSize = 17;
};

// The state the lists are built in: the language of the interface and the
// book order chosen in the preferences.
struct IntroListOptions
{
    bool bangla = false;      // the Bangla interface
    bool hebrewOrder = false; // the Hebrew Bible order of the Old Testament
};

namespace IntroLists {

// Introduction numbers: 0 and 47 are the general introductions, which keep
// rows 0 and 47 of the list in every order.
inline constexpr int introCount = 75;
inline constexpr int oldTestamentIntro = 0;
inline constexpr int newTestamentIntro = 47;

// The rows of one kind, ordered as the page shows them. The user's kinds read
// database, which may be null or closed: their lists are then empty and say why.
IntroList build(IntroKind kind, const ScriptureStore &store, const UserDatabase *database,
                const IntroListOptions &options);

// Row keys of the introductions (setSortTagsIntroIntro) and of the books
// (setSortTagsIntro): the row's book tag in the chosen order; an introduction
// that is no book takes its row minus 1, a book tag that is not found no key.
void setSortTagsIntroIntro(QList<IntroRow> &rows, bool hebrewOrder);
void setSortTagsIntro(QList<IntroRow> &rows, bool hebrewOrder);

// The list's row comparison: for the kinds ordered by key, the sign of the
// difference of the two row tags read as numbers, and true; false for the
// term lists, which are ordered by their text.
bool compareRows(IntroKind kind, const IntroRow &row1, const IntroRow &row2, int *result);

// Sorts rows by compareRows, or by text ignoring case where it declines. Rows
// that compare equal keep their order: the New Testament introduction and
// Matthew share a key in the canonical order, and the introduction must stay first.
void sortRows(IntroKind kind, QList<IntroRow> &rows);

// Whether the kind lists the user's own entries.
bool isUserKind(IntroKind kind);

} // namespace IntroLists
