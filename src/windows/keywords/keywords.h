#pragma once

#include <QList>
#include <QString>

// The key words and the source links of the key words window, without widgets.
namespace KeyWords {

// The tables as the program ships them: one entry a line, three fields split
// by "*"; not translated.
extern const char keyWordsHebrew[];
extern const char keyWordsGreek[];

// One row of the list: the word, its transliteration, its Bangla rendering.
struct Row
{
    QString word;
    QString transliteration;
    QString rendering;
};

// The Hebrew rows, then the Greek ones, in the tables' order.
QList<Row> rows();

// A name in the sources text that opens a web page.
struct SourceLink
{
    QString caption;
    QString address;
};
QList<SourceLink> sourceLinks();

// Where each caption first stands in a text. A caption that a translated text
// lacks is left out: it is no link at all.
struct PlacedLink
{
    int start = 0;
    int length = 0;
    QString address;
};
QList<PlacedLink> placeLinks(const QString &text);
// The address of the link over the character at position, or empty.
QString addressAt(const QList<PlacedLink> &links, int position);

} // namespace KeyWords
