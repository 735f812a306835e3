#include "booktables.h"

#include "recordfile.h"

#include <QFile>

#include <iterator>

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

// A chapter's labels written one after the other, ":" between them.
class LabelWriter
{
public:
    explicit LabelWriter(QString *out) : m_out(out) {}

    void label(QStringView text)
    {
        separate();
        m_out->append(text);
    }

    void label(int number, QChar letter = QChar())
    {
        separate();
        char16_t digits[12];
        qsizetype at = std::size(digits);
        do {
            digits[--at] = char16_t(u'0' + number % 10);
            number /= 10;
        } while (number > 0);
        m_out->append(QStringView(digits + at, std::size(digits) - at));
        if (!letter.isNull())
            m_out->append(letter);
    }

private:
    void separate()
    {
        if (!m_first)
            m_out->append(QLatin1Char(':'));
        m_first = false;
    }

    QString *m_out;
    bool m_first = true;
};

// "a..b" runs from a to b: numbers by one, or verse letters of one number.
void writeRun(QStringView first, QStringView last, LabelWriter *labels)
{
    const Label from = parseLabel(first);
    const Label to = parseLabel(last);
    if (from.letter.isNull()) {
        for (int n = from.number; n <= to.number; ++n)
            labels->label(n);
        return;
    }
    for (qsizetype i = verseLetters.indexOf(from.letter); i <= verseLetters.indexOf(to.letter); ++i)
        labels->label(from.number, verseLetters.at(i));
}

// A chapter token of the compact table: "n" for the labels 1 to n, or labels
// spelt out with "," between them and ".." for runs. The labels of the whole
// Bible are some forty thousand, so they are written straight into out.
void expandChapter(QStringView token, QString *out)
{
    LabelWriter labels(out);
    bool plainCount = true;
    for (QChar c : token)
        plainCount = plainCount && c.isDigit();
    if (plainCount) {
        writeRun(u"1", token, &labels);
        return;
    }
    for (QStringView item : token.split(u',')) {
        const qsizetype dots = item.indexOf(u"..");
        if (dots < 0)
            labels.label(item);
        else
            writeRun(item.left(dots), item.mid(dots + 2), &labels);
    }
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
        QString books;
        bool firstBook = true;
        for (const QString &line : lines(compiledText(QStringLiteral("versetable.txt")))) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            if (!firstBook)
                books.append(QLatin1Char('\n'));
            firstBook = false;
            bool firstChapter = true;
            for (QStringView token : QStringView(line).mid(line.indexOf(QLatin1String(": ")) + 2).split(u' ')) {
                if (!firstChapter)
                    books.append(QLatin1Char('*'));
                firstChapter = false;
                expandChapter(token, &books);
            }
        }
        return books;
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
