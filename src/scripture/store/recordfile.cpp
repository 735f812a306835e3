#include "recordfile.h"

#include "fileio/saferead.h"
#include "fileio/utf8text.h"
#include "localization/catalogue.h"
#include "localization/language.h"

namespace RecordFile {

namespace {

constexpr QStringView openMark = u"[[";
constexpr QStringView closeMark = u"]]";

// Calls f with each piece after a "[[" (up to the next one), the head dropped,
// as QString::split would cut them but without copying them.
template <typename F>
void forEachRecord(QStringView text, F f)
{
    for (qsizetype at = text.indexOf(openMark); at >= 0;) {
        const qsizetype begin = at + openMark.size();
        at = text.indexOf(openMark, begin);
        f(text.sliced(begin, (at < 0 ? text.size() : at) - begin));
    }
}

// Field n of a record cut at each "]]"; false when it has no such field.
bool field(QStringView record, int n, QStringView *out)
{
    qsizetype begin = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype close = record.indexOf(closeMark, begin);
        if (close < 0)
            return false;
        begin = close + closeMark.size();
    }
    const qsizetype end = record.indexOf(closeMark, begin);
    *out = record.sliced(begin, (end < 0 ? record.size() : end) - begin);
    return true;
}

// What shows that the file at path was cut short, or nothing when it looks
// whole. Every record of the bundled files ends with a line end, and a cut
// one would lose its end without a word: the notes keep no count to compare
// with.
QString cutShort(QStringView text, const QString &path)
{
    const QString lang = Titbits::interfaceLanguage();
    const qsizetype last = text.lastIndexOf(openMark);
    if (last < 0)
        return txt::ScriptureStore::kNoRecords(lang).arg(path);
    // A "[" that a run of three leaves before the last piece cannot start a "]]".
    if (!text.sliced(last + openMark.size()).contains(closeMark))
        return txt::ScriptureStore::kKeyNotEnded(lang).arg(path);
    if (!text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        return txt::ScriptureStore::kNoLineEnd(lang).arg(path);
    return QString();
}

// Writes the text with every two adjacent blanks made one, in one pass from the
// left, and with each line end (CR LF, CR, LF) made a blank first when asked.
qsizetype halveBlanks(QStringView text, QChar *out, bool lineEndsAsBlanks)
{
    QChar *o = out;
    bool halving = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (lineEndsAsBlanks && (c == u'\r' || c == u'\n')) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            c = u' ';
        }
        if (c == u' ' && halving) {
            halving = false;
            continue;
        }
        halving = c == u' ';
        *o++ = c;
    }
    return o - out;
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
    forEachRecord(uniformLineEnds(fileText), [&out](QStringView record) {
        QStringView text;
        out.append(field(record, 1, &text) ? text.toString() : QString());
    });
    return out;
}

QList<Pair> parseKeyed(const QString &fileText)
{
    QString text(fileText.size(), Qt::Uninitialized);
    text.truncate(halveBlanks(fileText, text.data(), true));
    QList<Pair> out;
    forEachRecord(text, [&out](QStringView record) {
        QStringView key, value;
        field(record, 0, &key);
        out.append({key.toString(), field(record, 1, &value) ? value.toString() : QString()});
    });
    return out;
}

QStringList parseDictionary(const QString &fileText)
{
    QStringList out;
    forEachRecord(uniformLineEnds(fileText), [&out](QStringView record) { out.append(record.toString()); });
    return out;
}

QString halveBlankPairs(const QString &text)
{
    QString out(text.size(), Qt::Uninitialized);
    out.truncate(halveBlanks(text, out.data(), false));
    return out;
}

bool readText(const QString &path, QString *text, QString *error)
{
    // The largest, the notes, take well under a megabyte in the sample; the
    // limit leaves room for a full text many times that size.
    constexpr qint64 maxFileBytes = 32 * 1024 * 1024;
    const FileIO::ReadResult file = FileIO::readRegularFile(path, maxFileBytes);
    if (!file.ok()) {
        *error = file.message(path, Titbits::interfaceLanguage());
        return false;
    }
    QString decoded;
    if (!FileIO::decodeWholeUtf8(file.data, &decoded)) {
        *error = txt::ScriptureStore::kNotUtf8(Titbits::interfaceLanguage()).arg(FileIO::shownPath(path));
        return false;
    }
    if (const QString cut = cutShort(decoded, FileIO::shownPath(path)); !cut.isEmpty()) {
        *error = cut;
        return false;
    }
    *text = decoded;
    return true;
}

} // namespace RecordFile
