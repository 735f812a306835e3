#include "booktables.h"

#include "recordfile.h"

#include <QFile>

namespace BookTables {

namespace {

// A verse label: digits, optionally followed by one verse letter.
struct Label
{
    int number = 0;
    QChar letter;
};

Label parseLabel(QStringView text)
{
    Label label;
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isDigit())
        label.number = label.number * 10 + text.at(i++).digitValue();
    if (i < text.size())
        label.letter = text.at(i);
    return label;
}

const QString verseLetters = QStringLiteral("abcdefghiklmnopqrstuvwxyz"); // no j

// "a..b" runs from a to b: numbers by one, or verse letters of one number.
void appendRun(QStringView first, QStringView last, QStringList *labels)
{
    const Label from = parseLabel(first);
    const Label to = parseLabel(last);
    if (from.letter.isNull()) {
        for (int n = from.number; n <= to.number; ++n)
            labels->append(QString::number(n));
        return;
    }
    for (qsizetype i = verseLetters.indexOf(from.letter); i <= verseLetters.indexOf(to.letter); ++i)
        labels->append(QString::number(from.number) + verseLetters.at(i));
}

// A chapter token of the compact table: "n" for the labels 1 to n, or labels
// spelt out with "," between them and ".." for runs.
QString expandChapter(QStringView token)
{
    QStringList labels;
    bool plainCount = true;
    for (QChar c : token)
        plainCount = plainCount && c.isDigit();
    if (plainCount) {
        appendRun(u"1", token, &labels);
        return labels.join(QLatin1Char(':'));
    }
    for (QStringView item : token.split(u',')) {
        const qsizetype dots = item.indexOf(u"..");
        if (dots < 0)
            labels.append(item.toString());
        else
            appendRun(item.left(dots), item.mid(dots + 2), &labels);
    }
    return labels.join(QLatin1Char(':'));
}

} // namespace

QString compiledText(const QString &name)
{
    QFile file(QStringLiteral(":/store/") + name);
    // The tables are linked into the program; their absence is a build fault.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing compiled-in table %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

QStringList lines(const QString &table)
{
    return RecordFile::uniformLineEnds(table).split(QLatin1Char('\n'));
}

QString bookOffsetTable()
{
    static const QString table = compiledText(QStringLiteral("offsets.txt")).trimmed();
    return table;
}

QString verseTable()
{
    static const QString table = [] {
        QStringList books;
        for (const QString &line : lines(compiledText(QStringLiteral("versetable.txt")))) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            QStringList chapters;
            for (QStringView token : QStringView(line).mid(line.indexOf(QLatin1String(": ")) + 2).split(u' '))
                chapters.append(expandChapter(token));
            books.append(chapters.join(QLatin1Char('*')));
        }
        return books.join(QLatin1Char('\n'));
    }();
    return table;
}

QHash<QString, QString> offsetsFrom(const QString &table)
{
    QHash<QString, QString> offsets;
    for (const QString &line : lines(table)) {
        const QStringList fields = line.split(QLatin1Char('*'));
        if (fields.size() >= 2)
            offsets.insert(fields.at(0), fields.at(1));
    }
    return offsets;
}

QString mapFor(int b)
{
    switch (b) {
    case 0: case 1: case 2: case 3: case 4: case 14: case 15: case 16: case 18: case 21: case 32: case 33:
        return QStringLiteral("Middle_East_OT");
    case 5: case 6:
        return QStringLiteral("Tribes");
    default:
        break;
    }
    if (b < Titbits::firstNewTestamentBook)
        return QStringLiteral("Israel_OT");
    if (b <= 49)
        return QStringLiteral("Israel_NT");
    return QStringLiteral("New_Testament_World");
}

} // namespace BookTables
