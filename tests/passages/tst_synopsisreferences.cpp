/*
 * Compares the Bangla, English and Italian copies of the synopsis table with one another and with
 * the text in the store. A copy is split into sections whose kind follows from their position, a
 * row is planned into verse runs, and the runs are looked up in the store. The planner reads
 * Bangla book tags and digits, so English and Italian rows are first rewritten that way. Problems
 * are collected as text and reported together at the end, so a single run lists them for the whole
 * table.
 */
#include "passages/synopsiscolumns.h"
#include "passages/synopsistable.h"

#include "localization/catalogue.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/scripturestore.h"

#include <QRegularExpression>
#include <QTest>

using namespace Synopsis;

namespace {

// The abbreviations the shown copies write where the book lists have another.
const QHash<QString, QString> aliases{{QStringLiteral("Jer"), QStringLiteral("Jr")},
                                      {QStringLiteral("Ho"), QStringLiteral("Hos")},
                                      {QStringLiteral("2 C"), QStringLiteral("2 Co")},
                                      {QStringLiteral("Acts"), QStringLiteral("Ac")},
                                      {QStringLiteral("Atti"), QStringLiteral("At")}};

// The Bangla tag of a book as a copy of the table names it, or empty.
QString banglaBook(const QString &name)
{
    // A name that has no alias stands for itself. "Atti" becomes "At" and is then sought in the
    // three lists at once; the lowest index that matches in one of them decides the book.
    const QString book = aliases.value(name, name);
    for (int i = 0; i < Titbits::bookCount; ++i) {
        if (Titbits::banglaBooksTags.at(i) == book || Titbits::englishBookTags.at(i) == book
            || Titbits::italianBookTags.at(i) == book)
            return Titbits::banglaBooksTags.at(i);
    }
    // The callers still append the separator and the passages to an empty tag, so an unknown name
    // gives a cell that begins with the separator.
    return {};
}

// A cell of an English or Italian row written as the Bangla copy writes it, so
// that the column builders can read it.
QString asBangla(const QString &cell, Kind kind, int column)
{
    if (cell.isEmpty())
        return cell;
    // The book is the shortest text without a colon that a blank or star and a chapter with its
    // colon follow. "1 K 5:7" cannot split after "1", as "K" is no number, and so gives "1 K" and
    // "5:7".
    static const QRegularExpression bookThenPassages(QStringLiteral("^([^:]+?)[ *]([0-9]+:.*)$"));
    switch (kind) {
    case Kind::OtParallels:
    case Kind::OtParallelsThree: {
        const QRegularExpressionMatch match = bookThenPassages.match(cell);
        if (!match.hasMatch())
            return cell;
        // A star is written whichever of the two separators the copy had.
        return banglaBook(match.captured(1)) + QLatin1Char('*') + Titbits::ReturnIndicForce(match.captured(2));
    }
    case Kind::OtInNt: {
        QStringList references = cell.split(QStringLiteral("; "));
        for (QString &reference : references) {
            // A reference without a star, or with nothing before it, stays exactly as written,
            // digits included.
            const qsizetype star = reference.indexOf(QLatin1Char('*'));
            if (star > 0)
                reference = banglaBook(reference.left(star)) + QLatin1Char('*') + Titbits::ReturnIndicForce(reference.mid(star + 1));
        }
        return references.join(QStringLiteral("; "));
    }
    case Kind::Gospels: {
        const QRegularExpressionMatch match = bookThenPassages.match(cell);
        // Columns count from 0 after the row tag, so this is the fourth cell. It alone may name a
        // book here; in the others just the digits change.
        if (column == 3 && match.hasMatch())
            return banglaBook(match.captured(1)) + QLatin1Char(' ') + Titbits::ReturnIndicForce(match.captured(2));
        return Titbits::ReturnIndicForce(cell);
    }
    case Kind::Acts:
        return Titbits::ReturnIndicForce(cell);
    case Kind::Separator:
        break;
    }
    return cell;
}

QString banglaRow(const QString &row, Kind kind)
{
    QStringList fields = Synopsis::fields(row, kind);
    // Field 0 is the row tag and stays untouched, hence the column number f - 1.
    for (qsizetype f = 1; f < fields.size(); ++f)
        fields[f] = asBangla(fields.at(f), kind, int(f - 1));
    // Joined with the separator of the same kind, since resolveRow splits the row again.
    return fields.join(fieldSeparator(kind));
}

// The verses of every run of a row, "first-last" per run, column after column;
// what is wrong with the row goes to problems.
QStringList resolveRow(const QList<Pair> &bible, const QString &row, Kind kind, QStringList *problems)
{
    QStringList found;
    const QStringList fields = Synopsis::fields(row, kind);
    const QList<ColumnPlan> plans = planRow(rowTag(row, kind), kind);
    for (qsizetype c = 0; c < plans.size(); ++c) {
        // A row may have fewer fields than planned columns; a missing cell counts as an empty one,
        // which is no problem.
        const QString cell = c + 1 < fields.size() ? fields.at(c + 1) : QString();
        if (!cell.isEmpty() && plans.at(c).runs.isEmpty())
            problems->append(QStringLiteral("column %1 names no verse").arg(c + 1));
        const QList<Passages::RunVerses> verses = resolve(bible, plans.at(c));
        for (qsizetype r = 0; r < verses.size(); ++r) {
            // The verses come back in the order of the planned runs, so r indexes both lists.
            const Passages::VerseRun &run = plans.at(c).runs.at(r);
            if (verses.at(r).isEmpty())
                problems->append(QStringLiteral("%1 is not in the text").arg(run.start));
            else if (!verses.at(r).endFound)
                problems->append(QStringLiteral("%1 is not met before the end of its book").arg(run.end));
            found.append(QStringLiteral("%1-%2").arg(verses.at(r).first).arg(verses.at(r).last));
        }
        // Marks the end of a column. Without it a run standing in the first column would compare
        // equal to the same run standing in the second.
        found.append(QStringLiteral("|"));
    }
    return found;
}

} // namespace

class TestSynopsisReferences : public QObject
{
    Q_OBJECT

    ScriptureStore store;

private Q_SLOTS:
    // Loads the store once for the whole class. If this fails, Qt Test skips the test functions,
    // and the message carries the store's own error.
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        QString error;
        QVERIFY2(store.initWin(QStringLiteral(VERSILO_RESOURCES), &error), qPrintable(error));
    }

    // Every reference of every row of each copy names verses of the text, none
    // runs past its book, and the English and Italian rows name the verses of
    // the Bangla row at the same place.
    void everyReferenceResolves()
    {
        const QList<Section> bangla = sections(txt::mainWin::kSynopsisTags(QStringLiteral("bn")));
        QStringList problems;
        for (const QString &lang : {QStringLiteral("bn"), QStringLiteral("en"), QStringLiteral("it")}) {
            const QList<Section> copy = sections(txt::mainWin::kSynopsisTags(lang));
            // With another number of sections the same index would no longer mean the same
            // section, and bangla.at(s) could run past the end.
            if (copy.size() != bangla.size()) {
                problems.append(QStringLiteral("%1: %2 sections, Bangla %3").arg(lang).arg(copy.size()).arg(bangla.size()));
                continue;
            }
            for (int s = 0; s < copy.size(); ++s) {
                const Kind kind = kindAt(s, int(copy.size()));
                if (kind == Kind::Separator)
                    continue;
                if (copy.at(s).rows.size() != bangla.at(s).rows.size()) {
                    problems.append(QStringLiteral("%1 section %2: %3 rows, Bangla %4")
                                        .arg(lang).arg(s).arg(copy.at(s).rows.size()).arg(bangla.at(s).rows.size()));
                    continue;
                }
                for (qsizetype r = 0; r < copy.at(s).rows.size(); ++r) {
                    const QString &row = copy.at(s).rows.at(r);
                    const QString readable = lang == QLatin1String("bn") ? row : banglaRow(row, kind);
                    QStringList rowProblems;
                    const QStringList verses = resolveRow(store.arrayPair, readable, kind, &rowProblems);
                    if (lang != QLatin1String("bn")) {
                        // The Bangla row's own problems were recorded when "bn" went through this
                        // loop, so here they are dropped.
                        QStringList ignored;
                        if (verses != resolveRow(store.arrayPair, bangla.at(s).rows.at(r), kind, &ignored))
                            rowProblems.append(QStringLiteral("other verses than the Bangla row"));
                    }
                    // The section number counts from 0, the row number from 1. Row and problem go
                    // into one arg() call, so a percent sign in the row is not taken for a place
                    // marker.
                    for (const QString &problem : std::as_const(rowProblems))
                        problems.append(QStringLiteral("%1 section %2 row %3 \"%4\": %5").arg(lang).arg(s).arg(r + 1).arg(row, problem));
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestSynopsisReferences)
#include "tst_synopsisreferences.moc"
