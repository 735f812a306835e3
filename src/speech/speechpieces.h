#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// A long text goes to the speech engine a piece at a time: an engine given a
// whole book takes seconds before its first word, one given a page starts at
// once. No widgets: the speaker cuts the text it was handed.
namespace Speech {

// A piece ends at the first line end once it holds this many characters...
inline constexpr qsizetype pieceLength = 2000;
// ...and never holds more than this many, white space after its cut aside.
inline constexpr qsizetype pieceLimit = 4000;

// Where the piece of `text` that begins at `from` ends, one past its last
// character. It ends at the first line end from pieceLength characters on;
// with none up to pieceLimit, at the last line end before; in a line longer
// than that, after its last space before pieceLimit, else at pieceLimit
// itself, never inside a surrogate pair or before a combining mark. The text's
// end ends the last piece, and the white space after a cut stays with the
// piece before it, so that no piece is white space only.
qsizetype pieceEnd(QStringView text, qsizetype from);

// The text cut into its pieces, in order; joined, they are the text.
QStringList pieces(QStringView text);

// What is still to be read of a text, held as a copy of its own: whatever
// happens to the document it came from meanwhile changes nothing here.
class TextPieces
{
public:
    TextPieces() = default;
    explicit TextPieces(const QString &text)
        : m_text(text)
    {
    }

    bool isEmpty() const { return m_at >= m_text.size(); }
    // The next piece, which is then no longer held.
    QString take();
    void clear();

private:
    QString m_text;
    qsizetype m_at = 0;
};

} // namespace Speech
