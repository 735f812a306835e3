#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class VersionTexts;

// The search of the versions window: one ancient text, the books chosen of it,
// and every verse whose text holds the query. Query and verses are compared in
// one form, so that the same word written with its marks in another order, or
// with presentation forms, is found all the same.
namespace VersionSearch {

// The texts are numbered as the versions window's text menu numbers them
// (AncientWords::TextId).
bool rightToLeft(int textId);

// The books a text lists, as positions in the 73-book Bible order, in the
// order of the list (before any Hebrew-Bible sorting).
QList<int> booksOf(int textId);

// The form text and query are compared in: canonical decomposition with the
// marks of each letter in canonical order, Hebrew presentation forms taken
// apart, letters in lower case. With dropPoints the Hebrew points and accents
// are left out (the unpointed text has none, and a pointed query must find it).
// origins, when given, receives for each character of the result the index of
// the character of text it comes from.
QString comparable(QStringView text, bool dropPoints, std::vector<qsizetype> *origins = nullptr);

// Whether the query field of a text takes a typed or pasted character: the
// letters, marks and punctuation of the text's script (Hebrew with its
// presentation forms, the maqaf and the shin and sin dots; Greek, polytonic,
// with the elision mark; Syriac; Latin letters, digits and punctuation for
// the Vulgate), and the blank.
bool acceptsQueryChar(char32_t c, int textId);
// The text with the characters the field does not take left out.
QString filteredQuery(QStringView text, int textId);

// The query as searched: every run of three blanks, then of two, made one; not trimmed.
QString collapsedQuery(const QString &fieldText);

// One verse of the corpus: its key's fields and its text.
struct Verse
{
    QString code, chapter, verse, text;
    QString folded; // comparable(text)
    // For each character of folded, the index in text it comes from; empty
    // where they stand one for one. Kept so that colouring a frequent word
    // does not fold every verse found a second time.
    std::vector<qint32> origins;
};

// The verses of the chosen books, in the order given, ready to be searched.
struct Corpus
{
    int textId = 0;
    bool dropPoints = false;
    std::vector<Verse> verses;
};

// Builds the corpus of the lines of a VersionText (one verse a line, key
// "code|chapter|verse|" then the text); lines without the key form of
// VersionText::keyLength are skipped.
void addLines(Corpus &corpus, QStringView lines);
// The corpus of the chosen books (positions in Bible order) of a text, read
// from the program's version files; hebrewUnpointed chooses the Hebrew files.
Corpus corpusOf(int textId, const QList<int> &books, VersionTexts &texts, bool hebrewUnpointed);
// The same from the version files in folder, each book's file read for it
// alone and let go once its verses are in: the corpus keeps copies of them,
// and the files of a whole testament beside it would double them.
Corpus corpusOf(int textId, const QList<int> &books, const QString &folder, bool hebrewUnpointed);

// A run of a result's verse text to colour.
struct Span
{
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Span &, const Span &) = default;
};

// A verse found: its reference as shown ("[Gen 1:1]", with the marks its text
// takes) and its text, and the runs of the text that hold the query.
struct Hit
{
    QString head;    // mark + "[" + tag + " " + chapter:verse + "]"
    QString text;    // the verse text + mark
    QList<Span> spans; // in text
    // The result line: head, a blank, text.
    QString line() const { return head + QLatin1Char(' ') + text; }
};

// Every verse whose text (never its key) holds the collapsed query, in corpus
// order. codes and tags name the books (a code not among them stays as it is);
// with bangla the chapter and verse are written in Bangla digits.
QList<Hit> search(const Corpus &corpus, const QString &fieldText, const QStringList &codes,
                  const QStringList &tags, bool bangla);

// The count under the results: "3 verses found", "1 verse found"; in Bangla
// the one form, and "(০ …)" without its first "টা" when nothing was found.
QString countText(qsizetype count, bool bangla);

} // namespace VersionSearch
