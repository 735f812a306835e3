#include "recordfile.h"

#include "fileio/saferead.h"
#include "fileio/utf8text.h"

namespace RecordFile {

namespace {

const QString openMark = QStringLiteral("[[");
const QString closeMark = QStringLiteral("]]");

// The pieces after each "[[", the head dropped.
QStringList records(const QString &text)
{
    QStringList pieces = text.split(openMark);
    pieces.removeFirst();
    return pieces;
}

// What shows that a file was cut short, or nothing when it looks whole. Every
// record of the bundled files ends with a line end, and a cut one would lose
// its end without a word: the notes keep no count to compare with.
QString cutShort(const QString &text)
{
    const QStringList pieces = records(text);
    if (pieces.isEmpty())
        return QStringLiteral("no records: the file is cut short or damaged.");
    if (!pieces.constLast().contains(closeMark))
        return QStringLiteral("the last record has no end to its key: the file is cut short.");
    if (!text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        return QStringLiteral("the last record has no line end: the file is cut short.");
    return QString();
}

} // namespace

QString uniformLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QStringList parseIntroductions(const QString &fileText)
{
    QStringList out;
    for (const QString &piece : records(uniformLineEnds(fileText))) {
        const QStringList fields = piece.split(closeMark);
        out.append(fields.size() > 1 ? fields.at(1) : QString());
    }
    return out;
}

QList<Pair> parseKeyed(const QString &fileText)
{
    QString text = uniformLineEnds(fileText);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QList<Pair> out;
    for (const QString &piece : records(halveBlankPairs(text))) {
        const QStringList fields = piece.split(closeMark);
        out.append({fields.at(0), fields.size() > 1 ? fields.at(1) : QString()});
    }
    return out;
}

QStringList parseDictionary(const QString &fileText)
{
    return records(uniformLineEnds(fileText));
}

QString halveBlankPairs(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out.append(text.at(i));
        if (text.at(i) == QLatin1Char(' ') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char(' '))
            ++i;
    }
    return out;
}

bool readText(const QString &path, QString *text, QString *error)
{
    // The largest, the notes, take well under a megabyte in the sample; the
    // limit leaves room for a full text many times that size.
    constexpr qint64 maxFileBytes = 32 * 1024 * 1024;
    const FileIO::ReadResult file = FileIO::readRegularFile(path, maxFileBytes);
    if (!file.ok()) {
        *error = QStringLiteral("%1: %2").arg(path, file.error);
        return false;
    }
    QString decoded;
    if (!FileIO::decodeWholeUtf8(file.data, &decoded)) {
        *error = QStringLiteral("%1: not whole UTF-8 text: the file is cut short or damaged.").arg(path);
        return false;
    }
    const QString cut = cutShort(decoded);
    if (!cut.isEmpty()) {
        *error = QStringLiteral("%1: %2").arg(path, cut);
        return false;
    }
    *text = decoded;
    return true;
}

} // namespace RecordFile
