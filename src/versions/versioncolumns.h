#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class VersionText;
class VersionTexts;

// The versions window's Texts page without its widgets: which books it lists,
// what each column of a book holds, where a chosen verse stands in a column
// and how the columns share the window's width.
namespace VersionColumns {

// The four column panels: the Torah, the New Testament, the other books with a
// Hebrew text, and the books found only in Greek.
enum Panel { Torah = 0, NewTestament = 1, OtherHebrew = 2, GreekOnly = 3 };

// What a column holds; it decides the font, the direction and the voice.
enum class Kind { Hebrew, Septuagint, Targum, Vulgate, Greek, Peshitta };

// Which targum the third column of the other Hebrew books shows.
enum class Targum { Jonathan, Ketuvim, None };

struct Column
{
    Kind kind = Kind::Hebrew;
    QString text;          // one verse a line, "[chapter:verse] text", CR LF between lines
    bool rightToLeft = false;
};

struct BookColumns
{
    Panel panel = Torah;
    Targum targum = Targum::None; // the other Hebrew books only
    QList<Column> columns;        // left to right
};

// What the columns of a book depend on beside the book.
struct Options
{
    bool bangla = false;          // labels in Bangla digits and letters
    bool hebrewUnpointed = false;
    QString sampleMark;           // put after the label of every verse from a sample file
};

// The columns of a panel, in order.
int columnCount(Panel panel);
Kind columnKind(Panel panel, int column);

// One row of a book list.
struct BookRow
{
    QString title;     // in the interface language
    QString code;      // as the version files write it, "/" after a Greek-only book's
    QString nameKey;   // the English title without blanks
    QString banglaTag; // the book part of a verse key
    int index = 0;     // Bible order, 0 to 72
    QString sortTag;   // the Hebrew-Bible position, Old Testament rows in that order only
};

// The rows of a testament (0 Old with Bible-order indexes first to last, -1 for
// the last book; 1 New, always all 27; any other value none). lang is "bn" or
// empty; banglaTitles takes the New Testament's Bangla titles. A translated
// list that is short keeps its English entries where it has none.
QList<BookRow> bookRows(int testament, int first, int last, const QString &lang, bool banglaTitles,
                        bool hebrewOrder);

// The verse lines of a book in a version file, as ColumnText: the lines whose
// key is one of the codes, in file order.
QString columnText(const VersionText &text, const QStringList &codes, bool rightToLeft, const Options &options);

// Every column of a book (Bible-order index 0 to 72).
BookColumns bookColumns(int bookIndex, const Options &options, VersionTexts &texts);

// The verse labels of a right-to-left column each on a line of their own.
QString withLabelBreaks(QString text);

// --- Chapter and verse navigation ---

// The rows of the chapter pop-up: the non-empty labels of the interface's list.
QStringList chapterRows(const QString &latinLabels, const QString &banglaLabels, bool bangla);
// The rows of the verse pop-up for one chapter entry (a row of the verse
// tables' "*" lists): combined labels (8-9) become two rows.
QStringList verseRows(const QString &latinEntry, const QString &banglaEntry, bool bangla);
// The label a chosen chapter and verse has in the columns: [c:v], or [v] in a
// book without chapters.
QString verseLabel(const QString &chapterRow, const QString &verseRow);
// A label without its verse letter (Latin or Bangla).
QString removeAlpha(QString label);
// The label that column of the panel holds for the chosen verse; empty when
// that column has no such verse. bookCode is the book's code without "/".
QString columnLabel(Panel panel, int column, const QString &label, const QString &bookCode);
// Where the label begins in the text, as the character just after its "[",
// ignoring case; 0 when it is absent.
qsizetype labelPosition(const QString &text, const QString &label);

// --- The columns' share of the window's width ---

struct Placement
{
    QList<int> columnLefts, columnWidths;
    QList<int> headerLefts, headerWidths; // headers 1 to n-1
    QList<int> speakLefts;                // one per column
    int syriacLeft = -1;                  // the New Testament only
};
// W the window's width, firstLeft column 0's left edge, buttonWidth the speak
// buttons' width, syriacWidth the Peshitta script pop-up's width.
Placement placeColumns(Panel panel, int W, int firstLeft, int buttonWidth, int syriacWidth);

} // namespace VersionColumns
