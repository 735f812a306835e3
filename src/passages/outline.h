#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The built-in outline of a book: one line per topic, a level mark ("//" level
// 1, "/" level 2, none level 3), a title, and the topic's ranges in Bangla
// digits between parentheses: "এদেন বাগান (২:৪-২৪)", "/… (২:৪–৩:২৪)",
// "দাউদের রচনা (১০১:১-৮; ১০৩:১-২২)".
namespace Outline {

// The tag of the book whose topics are shown by psalm numbers.
QString psalmsTag();

// The Psalms outline as shown: psalm numbers only, line i standing for line i
// of the Psalms entry.
QString psalmsDisplayText();

// The lines of an outline entry, whatever its line ends. The empty piece after
// the last line end is no line; a last line without one still is.
QStringList lines(const QString &entry);

struct Line
{
    int level = 3;
    QString title;
    QString rangeList;  // the text after the last "(", every ")" dropped
    QStringList ranges; // rangeList split at "; "
};

// Nothing when the line does not follow the grammar.
std::optional<Line> parseLine(const QString &line);

// A row of the topic list: what it shows and the outline line it stands for.
struct TopicRow
{
    QString text;
    QString tag;
    int level = 3;
};

// The topic rows of a book's entry. A line that does not parse gives no row
// and is logged.
QList<TopicRow> topicRows(const QString &entry, const QString &bookTag);

} // namespace Outline
