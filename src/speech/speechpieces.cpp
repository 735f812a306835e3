#include "speechpieces.h"

#include <algorithm>

namespace Speech {

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Whether the character that starts at a place is a combining mark; one
// beyond the Basic Multilingual Plane is written as a surrogate pair.
bool markAt(QStringView text, qsizetype at)
{
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::isMark(QChar::surrogateToUcs4(c, text.at(at + 1)));
    return c.isMark();
}

// A cut that would part a letter from what belongs to it, the second half of
// a surrogate pair or a combining mark, moves back before the letter.
qsizetype beforeTheLetter(QStringView text, qsizetype start, qsizetype cut)
{
    while (cut > start + 1 && cut < text.size() && (text.at(cut).isLowSurrogate() || markAt(text, cut)))
        --cut;
    return cut;
}

} // namespace

qsizetype pieceEnd(QStringView text, qsizetype from)
{
    const qsizetype size = text.size();
    // White space before a piece's first word does not count: it is only ever
    // the start of the whole text.
    qsizetype start = std::max<qsizetype>(from, 0);
    while (start < size && text.at(start).isSpace())
        ++start;
    if (size - start <= pieceLength)
        return size;
    const qsizetype limit = std::min(size, start + pieceLimit);
    qsizetype cut = -1;
    for (qsizetype i = start + pieceLength - 1; cut < 0 && i < limit; ++i) {
        if (isLineEnd(text.at(i)))
            cut = i + 1;
    }
    if (cut < 0 && limit == size)
        cut = size;
    for (qsizetype i = start + pieceLength - 2; cut < 0 && i > start; --i) {
        if (isLineEnd(text.at(i)))
            cut = i + 1;
    }
    for (qsizetype i = limit - 1; cut < 0 && i > start; --i) {
        if (text.at(i).isSpace())
            cut = i + 1;
    }
    if (cut < 0)
        cut = beforeTheLetter(text, start, limit);
    while (cut < size && text.at(cut).isSpace())
        ++cut;
    return cut;
}

QStringList pieces(QStringView text)
{
    QStringList cut;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = pieceEnd(text, at);
        cut << text.sliced(at, end - at).toString();
        at = end;
    }
    return cut;
}

QString TextPieces::take()
{
    const qsizetype end = pieceEnd(m_text, m_at);
    const QString piece = m_text.sliced(m_at, end - m_at);
    m_at = end;
    return piece;
}

void TextPieces::clear()
{
    m_text.clear();
    m_at = 0;
}

} // namespace Speech
