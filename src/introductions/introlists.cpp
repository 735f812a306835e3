/*
 * Makes the rows of the entry list and puts them in order. Introductions and books start from
 * localized titles, get a sort key in rowTag from keyRows and are then sorted by it as numbers.
 * Term rows have no key: they keep the dictionary's order or are sorted by their text. The cell
 * tags filled here are what IntroEntries::build later finds the entry by, so they must stay with
 * their row.
 */
#include "introlists.h"

#include "localization/catalogue.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "userdata/userdatabase.h"

#include <algorithm>

namespace {

QString listLanguage(const IntroListOptions &options)
{
    // An empty code asks for the language of the running system, which need not be English.
    return options.bangla ? QStringLiteral("bn") : QString();
}

QList<IntroRow> introductionRows(const IntroListOptions &options)
{
    // Titles and tags are two lists joined by "*" and paired by position, so both must keep the
    // same order. Where the tags run short, value(j) gives an empty tag. The place j becomes the
    // introduction number in cellTag1 and stays with the row when it is sorted.
    const QStringList titles = txt::mainWin::booksTitleIntrod(listLanguage(options)).split(QLatin1Char('*'));
    // The tags are the Bangla book tags whatever the interface, so that the
    // book order finds them.
    const QStringList tags = txt::Titbits::booksTagIntro(QStringLiteral("bn")).split(QLatin1Char('*'));
    QList<IntroRow> rows;
    for (qsizetype j = 0; j < titles.size(); ++j)
        rows.append({titles.at(j), tags.value(j), int(j), {}});
    IntroLists::setSortTagsIntroIntro(rows, options.hebrewOrder);
    return rows;
}

QList<IntroRow> bookRows(const IntroListOptions &options)
{
    const QStringList names = txt::mainWin::booksTitle(listLanguage(options)).split(QLatin1Char('*'));
    QList<IntroRow> rows;
    // The names follow the interface, the tags do not: they are what the book order and the notes
    // are searched by.
    for (qsizetype j = 0; j < names.size(); ++j)
        rows.append({names.at(j), Titbits::banglaBooksTags.value(j), int(j), {}});
    IntroLists::setSortTagsIntro(rows, options.hebrewOrder);
    return rows;
}

// The Bangla terms in the dictionary's own order.
QList<IntroRow> banglaTermRows(const QStringList &dictionary)
{
    QList<IntroRow> rows;
    for (qsizetype j = 0; j < dictionary.size(); ++j) {
        const QString &entry = dictionary.at(j);
        const qsizetype end = entry.indexOf(QStringLiteral("]]"));
        // The place in the dictionary goes into cellTag0, where the entry's builder reads it back
        // as an index.
        rows.append({end < 0 ? entry : entry.left(end), QString::number(j), {}, {}});
    }
    return rows;
}

// The localized term names, sorted: "Light/19" leads to dictionary entry 18.
// The trailing blank of the text tells the entry's builder that the row is a
// localized name of a Bangla term.
QList<IntroRow> localizedTermRows()
{
    QString table = txt::mainWin::kTheolEngl();
    // The pair goes first: replacing a lone "\r" before it would turn each "\r\n" into two line
    // ends and add empty rows.
    table.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    table.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = table.split(QLatin1Char('\n'));
    std::stable_sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QList<IntroRow> rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QString name = line.section(QLatin1Char('/'), 0, 0);
        // A missing or unreadable number reads as 0 and gives the index -1, which the entry's
        // builder answers with an empty entry.
        const int number = line.section(QLatin1Char('/'), 1, 1).trimmed().toInt();
        rows.append({name + QLatin1Char(' '), number - 1, int(i), {}});
    }
    return rows;
}

QList<IntroRow> userTermRows(const QMap<QString, QString> &terms)
{
    QList<IntroRow> rows;
    for (auto it = terms.cbegin(); it != terms.cend(); ++it)
        rows.append({it.key(), {}, {}, {}});
    // The map's own order heeds case and puts "Zeal" before "amen"; this sort puts "amen" first.
    IntroLists::sortRows(IntroKind::UserTerms, rows);
    return rows;
}

void keyRows(QList<IntroRow> &rows, bool hebrewOrder, bool rowPositionWhenMissing)
{
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QString key = BookOrder::keyOf(rows.at(r).cellTag0.toString(), hebrewOrder);
        // The rows must still be in their unsorted order here, as r stands for the introduction's
        // number. Without a book key, row 0 gets "-1" and row 47 gets "46".
        if (key.isEmpty() && rowPositionWhenMissing)
            key = QString::number(r - 1);
        rows[r].rowTag = key;
    }
}

} // namespace

bool IntroLists::isUserKind(IntroKind kind)
{
    return kind == IntroKind::UserIntroductions || kind == IntroKind::UserNotes || kind == IntroKind::UserTerms;
}

IntroList IntroLists::build(IntroKind kind, const ScriptureStore &store, const UserDatabase *database,
                            const IntroListOptions &options)
{
    IntroList list;
    list.kind = kind;
    list.banglaFont = options.bangla || kind == IntroKind::UserTerms;
    // The user's terms are read through database below, so this test must come first. The notice
    // also sets a database that is not open apart from an open one without terms, which sets
    // noUserTerms.
    if (isUserKind(kind) && (!database || !database->isOpen())) {
        list.notice = txt::mainWin::kNoUserEntries(listLanguage(options));
        return list;
    }
    switch (kind) {
    case IntroKind::Introductions:
    case IntroKind::UserIntroductions:
        // Both kinds show the same rows; they differ only in where the entry's text comes from.
        list.rows = introductionRows(options);
        sortRows(kind, list.rows);
        break;
    case IntroKind::Notes:
    case IntroKind::UserNotes:
        list.rows = bookRows(options);
        sortRows(kind, list.rows);
        break;
    case IntroKind::Terms:
        // Neither list is sorted here: the Bangla terms keep the dictionary's order, and the
        // localized ones arrive sorted.
        list.rows = options.bangla ? banglaTermRows(store.tempDict) : localizedTermRows();
        break;
    case IntroKind::UserTerms:
        list.rows = userTermRows(database->theolDict());
        list.noUserTerms = list.rows.isEmpty();
        break;
    }
    return list;
}

void IntroLists::setSortTagsIntroIntro(QList<IntroRow> &rows, bool hebrewOrder)
{
    keyRows(rows, hebrewOrder, true);
}

void IntroLists::setSortTagsIntro(QList<IntroRow> &rows, bool hebrewOrder)
{
    keyRows(rows, hebrewOrder, false);
}

bool IntroLists::compareRows(IntroKind kind, const IntroRow &row1, const IntroRow &row2, int *result)
{
    // Declining leaves *result as it was, so a caller must look at the return value first.
    if (kind == IntroKind::Terms || kind == IntroKind::UserTerms)
        return false;
    // Compared as numbers, 9 comes before 10, which text order would reverse. An empty or
    // unreadable key counts as 0.
    const qlonglong difference = row1.rowTag.toLongLong() - row2.rowTag.toLongLong();
    *result = difference < 0 ? -1 : (difference > 0 ? 1 : 0);
    return true;
}

void IntroLists::sortRows(IntroKind kind, QList<IntroRow> &rows)
{
    std::stable_sort(rows.begin(), rows.end(), [kind](const IntroRow &a, const IntroRow &b) {
        int result = 0;
        // kind is the same for the whole sort, so all its comparisons use one rule, key or text,
        // and the order stays consistent.
        if (compareRows(kind, a, b, &result))
            return result < 0;
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
}
