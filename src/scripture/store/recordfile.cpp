#include "recordfile.h"

#include <QFile>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

} // namespace RecordFile
