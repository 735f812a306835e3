#pragma once

#include <QList>
#include <QString>

#include <optional>

// The two general introductions, to the Old and to the New Testament: fixed
// Bangla texts laid out as lines of coloured runs. The texts are the same in
// every interface language; only the title line follows it.
namespace GeneralIntro {

enum class Testament { Old, New };

// What a run's colour stands for; the page maps roles to colours.
enum class Role {
    Title,   // the title line, in the text area's own style
    Heading, // section headings
    Body,    // paragraphs, list numbers and bullets
    Keyword, // Hebrew and Greek key words and the labels of list items
    Note,    // the bracketed note on the names of the five books
};

struct Run
{
    Role role = Role::Body;
    QString text;
    bool operator==(const Run &) const = default;
};

// A line is its runs; an empty line is a blank line. Every line ends with a
// line break when it is laid out, the last one too.
using Line = QList<Run>;

// The whole text: the title line "[" title "]", then the fixed lines.
QList<Line> lines(Testament testament, const QString &title);

// The text as the area holds it once laid out: every line followed by "\n".
QString plainText(const QList<Line> &lines);

// The colour of a role as 0xRRGGBB; none for the title, which keeps the style
// the area already has. Body text follows the appearance it is laid out in.
std::optional<quint32> color(Role role, bool dark);

inline constexpr quint32 introHeadingColor = 0xFF0C10;
inline constexpr quint32 introKeywordColor = 0xFF0CDA;
inline constexpr quint32 introNoteColor = 0x106A01;
inline constexpr quint32 introBodyColorLight = 0x000000;
inline constexpr quint32 introBodyColorDark = 0xFFFFFF;

// The text file form of the fixed lines: one line per line of text, each made
// of runs "{X:text}" with X one of H, B, K, N; a line holding nothing is a
// blank line; a line starting with "#" is a comment. Outside the braces only
// blanks may stand. False, with the line and the fault in *error, for
// anything else.
bool parse(const QString &source, QList<Line> *lines, QString *error);

} // namespace GeneralIntro
