#include "synopsiscolumns.h"

#include "topicpassages.h"

#include "localization/catalogue.h"
#include "scripture/store/digits.h"

#include <QRegularExpression>

using Passages::KeyTests;
using Passages::VerseRun;

namespace Synopsis {

namespace {

const QString actsTag = QStringLiteral("প্রেরিত");
const QString corinthiansTag = QStringLiteral("১ করি");

QString field(const QStringList &fields, qsizetype index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

// The runs of a passage text: passages at "; ", verse groups at ", "; a later
// verse group lies in the chapter of its passage's first one.
QList<VerseRun> passageRuns(const QString &book, const QString &text)
{
    const QStringList passages = text.contains(QLatin1Char(';')) ? text.split(QStringLiteral("; ")) : QStringList{text};
    QList<VerseRun> runs;
    for (const QString &passage : passages) {
        const QStringList groups = passage.split(QStringLiteral(", "));
        const QString chapter = groups.constFirst().section(QLatin1Char('-'), 0, 0).section(QLatin1Char(':'), 0, 0);
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const QString &group = groups.at(g);
            const bool range = group.contains(QLatin1Char('-'));
            const QString before = group.section(QLatin1Char('-'), 0, 0);
            const QString after = group.section(QLatin1Char('-'), 1, 1);
            QString start;
            QString end;
            if (g == 0) {
                start = range ? before : group;
                end = range ? chapter + QLatin1Char(',') + after : group;
            } else {
                start = chapter + QLatin1Char(',') + before;
                end = range ? chapter + QLatin1Char(',') + after : start;
            }
            runs.append({book, Passages::wantedKey(book, start), Passages::wantedKey(book, end)});
        }
    }
    return runs;
}

// An Old Testament cell: the book tag, "*" and the passages. The row list's
// form, with a blank in place of the "*", reads the same.
std::pair<QString, QString> bookAndPassages(const QString &cell)
{
    const qsizetype star = cell.indexOf(QLatin1Char('*'));
    if (star >= 0)
        return {cell.left(star), cell.mid(star + 1).section(QLatin1Char('*'), 0, 0)};
    static const QRegularExpression blankForm(QStringLiteral("^(.+?) ([0-9০-৯]+:.*)$"));
    const QRegularExpressionMatch match = blankForm.match(cell);
    if (match.hasMatch())
        return {match.captured(1), match.captured(2)};
    return {cell, QString()};
}

ColumnPlan otParallelColumn(const QString &cell)
{
    ColumnPlan plan;
    plan.blankAfterReference = false;
    if (cell.isEmpty())
        return plan;
    const auto [book, passages] = bookAndPassages(cell);
    plan.displayTag = Passages::ReturnLatinBookTag(book);
    if (!passages.isEmpty())
        plan.runs = passageRuns(book, passages);
    return plan;
}

ColumnPlan quotationColumn(const QString &cell)
{
    ColumnPlan plan;
    plan.singleVerses = true;
    const QStringList references = cell.contains(QLatin1Char(';')) ? cell.split(QStringLiteral("; ")) : QStringList{cell};
    for (QString reference : references) {
        if (reference.isEmpty())
            continue;
        reference.replace(QLatin1Char('*'), QLatin1Char(','));
        plan.runs.append({Passages::bookOf(reference), reference, reference});
    }
    return plan;
}

ColumnPlan actsColumn(const QString &cell)
{
    ColumnPlan plan;
    plan.tests = KeyTests::Two;
    plan.displayTag = txt::mainWin::kActs();
    if (cell.isEmpty())
        return plan;
    const QString chapter = cell.section(QLatin1Char(':'), 0, 0);
    const QString verses = cell.section(QLatin1Char(':'), 1, 1);
    const QString first = verses.section(QLatin1Char('-'), 0, 0);
    // A single verse ends where it begins.
    const QString last = verses.contains(QLatin1Char('-')) ? verses.section(QLatin1Char('-'), 1, 1) : first;
    const QString head = actsTag + QLatin1Char(',') + chapter + QLatin1Char(',');
    plan.runs.append({actsTag, head + first, head + last});
    return plan;
}

QList<ColumnPlan> gospelColumns(const QString &tag)
{
    QStringList parts = tag.split(QLatin1Char('*'));
    parts.removeFirst();
    const QStringList books = txt::Titbits::kEvangelists(QStringLiteral("bn")).split(QLatin1Char('*'));
    const QStringList shownBooks = txt::Titbits::kEvangelists().split(QLatin1Char('*'));
    QList<ColumnPlan> plans;
    for (int i = 0; i < 4; ++i) {
        QString cell = field(parts, i);
        QString book = field(books, i);
        ColumnPlan plan;
        plan.displayTag = field(shownBooks, i);
        if (i == 3) {
            // The last column may name another book before its passages.
            if (cell.contains(corinthiansTag + QLatin1Char(' '))) {
                cell.remove(cell.indexOf(corinthiansTag + QLatin1Char(' ')), corinthiansTag.size() + 1);
                book = corinthiansTag;
                plan.displayTag = txt::mainWin::kCorinth();
            } else if (cell.contains(actsTag + QLatin1Char(' '))) {
                cell.remove(cell.indexOf(actsTag + QLatin1Char(' ')), actsTag.size() + 1);
                book = actsTag;
                plan.displayTag = txt::mainWin::kActs();
            }
        }
        if (!cell.isEmpty())
            plan.runs = passageRuns(book, cell);
        plans.append(plan);
    }
    return plans;
}

} // namespace

QList<ColumnPlan> planRow(const QString &tag, Kind kind)
{
    const QStringList parts = tag.split(QLatin1Char('/'));
    QList<ColumnPlan> plans;
    switch (kind) {
    case Kind::OtParallels:
    case Kind::OtParallelsThree:
        for (int c = 0; c < columnCount(kind); ++c)
            plans.append(otParallelColumn(field(parts, c)));
        break;
    case Kind::OtInNt:
        for (int c = 0; c < 2; ++c)
            plans.append(quotationColumn(field(parts, c)));
        break;
    case Kind::Acts:
        for (int c = 0; c < 3; ++c)
            plans.append(actsColumn(field(parts, c)));
        break;
    case Kind::Gospels:
        plans = gospelColumns(tag);
        break;
    case Kind::Separator:
        break;
    }
    return plans;
}

QList<Passages::RunVerses> resolve(const QList<Pair> &bible, const ColumnPlan &plan)
{
    QList<Passages::RunVerses> found;
    for (const VerseRun &run : plan.runs)
        found.append(plan.singleVerses ? Passages::findVerse(bible, run, plan.tests) : Passages::walk(bible, run, plan.tests));
    return found;
}

QString displayReference(const QString &verseKey, const QString &displayTag, bool bangla)
{
    QStringList parts = verseKey.split(QLatin1Char(','));
    if (!bangla) {
        for (qsizetype i = 1; i < parts.size(); ++i)
            parts[i] = Titbits::ReturnLatinFromIndic(parts.at(i));
        parts[0] = displayTag;
    }
    QString reference = parts.constFirst();
    if (parts.size() > 1)
        reference += QLatin1Char(' ') + parts.at(1);
    if (parts.size() > 2)
        reference += QLatin1Char(':') + parts.mid(2).join(QLatin1Char(','));
    return reference;
}

Column buildColumn(const QList<Pair> &bible, const ColumnPlan &plan, bool bangla)
{
    Column column;
    const QList<Passages::RunVerses> found = resolve(bible, plan);
    const QString gap = plan.blankAfterReference ? QStringLiteral(" ") : QString();
    for (const Passages::RunVerses &run : found) {
        for (qsizetype i = run.first; !run.isEmpty() && i <= run.last; ++i) {
            const Pair &verse = bible.at(i);
            const QString tag = plan.displayTag.isEmpty() ? Passages::ReturnLatinBookTag(Passages::bookOf(verse.Left))
                                                          : plan.displayTag;
            const QString reference = displayReference(verse.Left, tag, bangla);
            column.references.append(reference);
            column.texts.append(verse.Right);
            column.lines.append(QStringLiteral("[[") + reference + QStringLiteral("]]") + gap + verse.Right);
        }
    }
    return column;
}

Placement placeColumns(int windowWidth, int columns, int speakWidth, const Placement &current)
{
    Placement placed = current;
    const int n = std::clamp(columns, 1, 4);
    const int c = (windowWidth - 6 * (n - 1)) / n;
    for (int k = 0; k < n; ++k) {
        placed.width[k] = c;
        if (k > 0)
            placed.left[k] = placed.left[k - 1] + c + 6;
    }
    // The last column reaches the window's right edge.
    placed.width[n - 1] = windowWidth - placed.left[n - 1];
    for (int k = 0; k < 4; ++k) {
        if (k >= n) {
            placed.speakLeft[k] = placed.zoomLeft[k] = hiddenLeft;
            continue;
        }
        placed.speakLeft[k] = k < n - 1 ? placed.left[k] + placed.width[k] - speakWidth : windowWidth - speakWidth - 3;
        placed.zoomLeft[k] = placed.speakLeft[k] - 22;
    }
    return placed;
}

} // namespace Synopsis
