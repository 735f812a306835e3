/*
 * Turns the marked-up text resources of the two general introductions into lines of coloured runs.
 * parse splits a source into rows and hands them to parseLine, which accepts a row whole or names
 * the fault and its column. fixedLines does this for the built-in resources and keeps the results.
 * lines puts the title before a copy of them, while plainText and color give the page the flat
 * text and the colours.
 */
#include "generalintro.h"

#include <QFile>
#include <QtDebug>

namespace GeneralIntro {

namespace {

std::optional<Role> roleOf(QChar mark)
{
    switch (mark.unicode()) {
    case 'H':
        return Role::Heading;
    case 'B':
        return Role::Body;
    case 'K':
        return Role::Keyword;
    case 'N':
        return Role::Note;
    default:
        return std::nullopt;
    }
}

bool parseLine(const QString &source, Line *line, QString *fault)
{
    // i stands at a blank or at an opening brace whenever the loop starts anew. For "{H:One}" the
    // brace closes at index 6, the text is mid(3, 3), "One", and i moves on to 7. A row of blanks
    // alone adds no run and succeeds, which makes a blank line.
    qsizetype i = 0;
    while (i < source.size()) {
        const QChar c = source.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            ++i;
            continue;
        }
        // The size is tested before at(i + 2) is read, so a row cut short to "{H" is refused
        // without reading past its end.
        if (c != QLatin1Char('{') || i + 2 >= source.size() || source.at(i + 2) != QLatin1Char(':')) {
            *fault = QStringLiteral("text outside a run at column %1").arg(i + 1);
            return false;
        }
        const std::optional<Role> role = roleOf(source.at(i + 1));
        if (!role) {
            *fault = QStringLiteral("unknown run mark '%1'").arg(source.at(i + 1));
            return false;
        }
        // The first closing brace ends the run, so the text of a run cannot hold one itself.
        const qsizetype close = source.indexOf(QLatin1Char('}'), i + 3);
        if (close < 0) {
            *fault = QStringLiteral("run opened at column %1 is not closed").arg(i + 1);
            return false;
        }
        const QString text = source.mid(i + 3, close - i - 3);
        // An opening brace inside the text shows a run left open: "{B:one {K:two}" would otherwise
        // become one body run "one {K:two".
        if (text.isEmpty() || text.contains(QLatin1Char('{'))) {
            *fault = QStringLiteral("empty or nested run at column %1").arg(i + 1);
            return false;
        }
        line->append({*role, text});
        i = close + 1;
    }
    return true;
}

QString resourceOf(Testament testament)
{
    return testament == Testament::Old ? QStringLiteral(":/introductions/oldtestament.txt")
                                       : QStringLiteral(":/introductions/newtestament.txt");
}

// The fixed lines of a text, read once; a damaged resource is a fault of the
// build, told in the log, and leaves only the title line.
const QList<Line> &fixedLines(Testament testament)
{
    static const auto load = [](Testament which) {
        QList<Line> result;
        QFile file(resourceOf(which));
        QString error;
        if (!file.open(QIODevice::ReadOnly))
            error = file.errorString();
        else if (!parse(QString::fromUtf8(file.readAll()), &result, &error))
            result.clear();
        if (!error.isEmpty())
            qWarning("%s: %s", qPrintable(resourceOf(which)), qPrintable(error));
        return result;
    };
    // The first call loads both texts, whichever testament it asks for.
    static const QList<Line> oldTestament = load(Testament::Old);
    static const QList<Line> newTestament = load(Testament::New);
    return testament == Testament::Old ? oldTestament : newTestament;
}

} // namespace

bool parse(const QString &source, QList<Line> *lines, QString *error)
{
    QStringList rows = source.split(QLatin1Char('\n'));
    // The file's own last line end closes the last line of text.
    if (!rows.isEmpty() && rows.constLast().isEmpty())
        rows.removeLast();
    lines->clear();
    for (qsizetype n = 0; n < rows.size(); ++n) {
        QString row = rows.at(n);
        // Splitting at "\n" leaves the "\r" of a Windows line end, which parseLine would refuse as
        // text outside a run.
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        // Comment rows are skipped but still counted in n, so the line number in an error matches
        // the source.
        if (row.startsWith(QLatin1Char('#')))
            continue;
        Line line;
        QString fault;
        if (!parseLine(row, &line, &fault)) {
            *error = QStringLiteral("line %1: %2").arg(n + 1).arg(fault);
            // Rows accepted before the fault go too: the caller gets the whole text or no lines.
            lines->clear();
            return false;
        }
        lines->append(line);
    }
    return true;
}

QList<Line> lines(Testament testament, const QString &title)
{
    QList<Line> result{Line{Run{Role::Title, QLatin1Char('[') + title + QLatin1Char(']')}}};
    result += fixedLines(testament);
    return result;
}

QString plainText(const QList<Line> &lines)
{
    QString text;
    for (const Line &line : lines) {
        for (const Run &run : line)
            text += run.text;
        text += QLatin1Char('\n');
    }
    return text;
}

std::optional<quint32> color(Role role, bool dark)
{
    // Only body text depends on dark. The return after the switch answers for a value outside the
    // enumeration.
    switch (role) {
    case Role::Title:
        return std::nullopt;
    case Role::Heading:
        return introHeadingColor;
    case Role::Body:
        return dark ? introBodyColorDark : introBodyColorLight;
    case Role::Keyword:
        return introKeywordColor;
    case Role::Note:
        return introNoteColor;
    }
    return std::nullopt;
}

} // namespace GeneralIntro
