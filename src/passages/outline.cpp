#include "outline.h"

#include <QRegularExpression>

namespace Outline {

namespace {

const QChar enDash(0x2013);

// A verse: Bangla digits, then at most one Bangla verse letter; Daniel 3 keeps
// both numberings of its verses, "২৪/৯১".
const QString verse = QStringLiteral("[০-৯]+(?:/[০-৯]+)?[কখগঘঙচছজঝঞটঠডঢণতথদধনপফবভম]?");
const QString chapter = QStringLiteral("[০-৯]+");

bool isRange(const QString &range)
{
    static const QRegularExpression grammar(QStringLiteral("^(%1):(%2)(?:-(%2)|%3(%1):(%2))?$")
                                                .arg(chapter, verse, QString(enDash)));
    return grammar.match(range).hasMatch();
}

// Line i of the Psalms entry is shown as line i of the display text only while
// both hold the same lines; an entry changed without its display text would
// otherwise show the wrong psalms beside the topics.
QStringList displayLines(const QStringList &entryLines, const QString &bookTag)
{
    if (bookTag != psalmsTag())
        return entryLines;
    const QStringList shown = lines(psalmsDisplayText());
    if (shown.size() == entryLines.size())
        return shown;
    qWarning("The Psalms outline has %d lines and its display text %d; the outline lines are shown instead.",
             int(entryLines.size()), int(shown.size()));
    return entryLines;
}

QString rowText(QString display)
{
    const qsizetype zero = display.indexOf(QStringLiteral("(০:"));
    if (zero >= 0)
        display.remove(zero + 1, 2);
    // The level mark goes; a slash inside a verse label ("৩:২৪/৯১") stays.
    const bool heading = display.startsWith(QLatin1Char('/'));
    while (display.startsWith(QLatin1Char('/')))
        display.remove(0, 1);
    return heading ? display : QStringLiteral("     - ") + display;
}

} // namespace

QString psalmsTag()
{
    return QStringLiteral("সাম");
}

QString psalmsDisplayText()
{
    return QStringLiteral(
        "/প্রথম খণ্ড (১–৪১)\n"
        "দাউদের রচনা (৩–৯; ১১–৩২; ৩৪–৪১)\n"
        "/দ্বিতীয় খণ্ড (৪২–৭২)\n"
        "কোরাহ-সন্তানদের রচনা (৪২–৪৯)\n"
        "আসাফের রচনা (৫০)\n"
        "দাউদের রচনা (৫১–৬৫; ৬৮–৭০)\n"
        "শলোমনের রচনা (৭২)\n"
        "/তৃতীয় খণ্ড (৭৩–৮৯)\n"
        "আসাফের রচনা (৭৩–৮৩)\n"
        "কোরাহ-সন্তানদের রচনা (৮৪–৮৫; ৮৭–৮৮)\n"
        "দাউদের রচনা (৮৬:)\n"
        "/চতুর্থ খণ্ড (৯০–১০৬)\n"
        "মোশির রচনা (৯০)\n"
        "দাউদের রচনা (১০১; ১০৩)\n"
        "/পঞ্চম খণ্ড (১০৭–১৫০)\n"
        "দাউদের রচনা (১০৮–১১০)\n"
        "হাল্লেল সঙ্গীতমালা (১১১–১১৩; ১১৫–১১৭)\n"
        "আরোহণ-সঙ্গীত (১২০–১৩৪)\n"
        "দাউদের রচনা (১২২; ১২৪; ১৩১; ১৩৩)\n"
        "শলোমনের রচনা (১২৭)\n"
        "দাউদের রচনা (১৩৮–১৪৫)\n"
        "আল্লেলুইয়া সঙ্গীতমালা (১৪৬–১৫০)\n");
}

QStringList lines(const QString &entry)
{
    QString text = entry;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList result = text.split(QLatin1Char('\n'));
    if (result.constLast().isEmpty())
        result.removeLast();
    return result;
}

std::optional<Line> parseLine(const QString &text)
{
    Line line;
    QString rest = text;
    if (rest.startsWith(QStringLiteral("//"))) {
        line.level = 1;
        rest.remove(0, 2);
    } else if (rest.startsWith(QLatin1Char('/'))) {
        line.level = 2;
        rest.remove(0, 1);
    }
    const qsizetype open = rest.lastIndexOf(QLatin1Char('('));
    if (open < 1 || rest.at(open - 1) != QLatin1Char(' '))
        return std::nullopt;
    line.title = rest.left(open - 1);
    if (line.title.contains(QLatin1Char('/')))
        return std::nullopt;
    line.rangeList = rest.mid(open + 1);
    line.rangeList.remove(QLatin1Char(')'));
    if (line.title.trimmed().isEmpty() || line.rangeList.isEmpty())
        return std::nullopt;
    line.ranges = line.rangeList.split(QStringLiteral("; "));
    for (const QString &range : std::as_const(line.ranges)) {
        if (!isRange(range))
            return std::nullopt;
    }
    return line;
}

QList<TopicRow> topicRows(const QString &entry, const QString &bookTag)
{
    const QStringList outlineLines = lines(entry);
    const QStringList shown = displayLines(outlineLines, bookTag);
    QList<TopicRow> rows;
    for (qsizetype i = 0; i < outlineLines.size(); ++i) {
        const std::optional<Line> line = parseLine(outlineLines.at(i));
        if (!line) {
            qWarning("Outline of %s, line %d does not parse and is left out: %s", qPrintable(bookTag), int(i + 1),
                     qPrintable(outlineLines.at(i)));
            continue;
        }
        rows.append({rowText(shown.at(i)), outlineLines.at(i), line->level});
    }
    return rows;
}

} // namespace Outline
