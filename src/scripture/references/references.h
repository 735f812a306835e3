#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class ScriptureStore;

// Biblical references as they stand in the texts beside the Bible: "(Gn 5:12,
// 17; 7:3-7)", "(যোহন ৩:১৬–৪:২)", "(Mt 10:15…)", "(Jude 0:5)". A reference
// without a book takes the book of the nearest earlier one of the same text.
namespace Titbits {

// The references of the text marked last, as written, and the same completed
// with the book of an earlier reference where they have none.
inline QStringList refArray;
inline QStringList SubRefArray;
// The reference groups of the text marked last, one per parenthesis. Each text
// area keeps its own beside it (ReferenceLinks), which is what its menus offer.
inline QStringList groupRefs;

// The answer for a text that is not a reference; compared ignoring case.
inline const QString sentinel = QStringLiteral("kukkus");
bool isSentinel(const QString &text);

enum class RefRefusal { None, TooManyWords, NoBook };

// "Gn 5:12" -> "আদি*৫:১২": the Bangla book tag, "*", the chapter and verses in
// Bangla digits; the sentinel when the text is refused, and why.
QString normaliseReference(const QString &reference, RefRefusal *refusal, const QStringList &refs,
                           const QStringList &completedRefs);
QString beautifyRefNoMsg(const QString &reference);

// Whether a verse key with a combined label ("মথি,৫,৮-৯") stands for the wanted
// key of one of its two ends.
bool returnMiddleHyphen(const QString &found, const QString &wanted);
// A chapter label as shown: empty for chapter zero.
QString ReturnZeroChpt(const QString &chapter);

// "মথি,৫" -> "মথি,৫:১-৪৮"; unchanged when the chapter is not found. The chapter
// is found by its first verse, which may be a combined one ("১-২").
QString createFullChapter(const ScriptureStore &store, const QString &chapterReference);
// "মথি ১০:১৫…" -> "মথি ১০:১৫-৪২"; unchanged when it cannot be completed. Both
// read Bangla tags and digits only, as verse keys are written.
QString createElypsis(const ScriptureStore &store, const QString &reference);

// The book parts of a starred group resolved to Bangla tags.
QString beautifyGroupRef(const QString &group);
// One group per reference list (the text of one parenthesis), nothing for a
// list without a valid reference.
QStringList createGroupRef(const ScriptureStore &store, const QStringList &lists);

} // namespace Titbits

namespace References {

// What showing a reference or a group comes to.
struct Shown
{
    enum Outcome { Verses, WrongReference, Refused, NotFound };
    Outcome outcome = WrongReference;
    Titbits::RefRefusal refusal = Titbits::RefRefusal::None;
    QString title; // the reference as the pop-up's title, or as the not-found message names it
    QString text;  // "[[label]]verse" lines
};

// The verses of one clicked reference, after its book and digits are
// normalised and its short forms completed. A reference without a book takes
// it through the lists of the text it was clicked in (refs as written, and
// completed with their books), as Titbits::normaliseReference does.
Shown resolveReference(const ScriptureStore &store, const QString &reference, const QStringList &refs = {},
                       const QStringList &completedRefs = {});
// The verses of every reference of a group.
Shown resolveGroup(const ScriptureStore &store, const QString &group);

// Where a link lies in a text: start and length, in characters.
using Link = std::pair<qsizetype, qsizetype>;

// The references of a text: the lists and groups it leaves, and where its
// links lie, in the order of the text. Time and memory grow with the text's
// length, however many references it holds.
struct Marking
{
    QStringList refArray;
    QStringList subRefArray;
    QStringList groups;
    QList<Link> links;
};
Marking markText(const ScriptureStore &store, const QString &text);

// The links of a text once removed characters at position were replaced by
// added ones: links after the change move with it, a link that the change lies
// inside stretches or shrinks with it, and a link the change cuts into is gone.
void followEdit(QList<Link> *links, qsizetype position, qsizetype removed, qsizetype added);
// Whether a position lies on a link's characters.
bool isOnLink(const QList<Link> &links, qsizetype position);

// The reference around a position: from after the previous ";" or "(" to
// before the next ";" or ")", trimmed.
std::pair<qsizetype, qsizetype> referenceAround(const QString &text, qsizetype position);

// A verse key in a result list: "John 3:16", or "Jude 5" for chapter zero, in
// the digits of the interface.
QString beautifyVal(const QString &chapter, const QString &verse);
QString beautify(const QString &verseKey, const QStringList &arrayBooks);

} // namespace References
