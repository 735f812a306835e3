/*
 * Works out the text shown for one verse as a list of styled runs, without touching a widget.
 * build reads the verse's key from the store, derives a book tag and a chapter:verse label from
 * it, and appends the sections in a fixed order. Cross-references and built-in notes are looked up
 * by place through placedEntries, the user's note by the whole key, and terms and measures by
 * searching termText. The term markers that build collects must equal the text it writes, because
 * markerSpans finds them by plain search. No state is kept between calls.
 */
#include "apparatustext.h"

#include "localization/catalogue.h"
#include "scripture/store/scripturestore.h"
#include "scripture/store/searchform.h"

#include <QHash>

namespace {

const QChar enDash(0x2013);
const QChar nonBreakingHyphen(0x2011);
const QString banglaZero = QStringLiteral("\u09E6");

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Changes only the first occurrence, so later parentheses in a note's own text stay as they are.
// Text without from is left unchanged.
void replaceFirst(QString &text, const QString &from, const QString &to)
{
    const qsizetype at = text.indexOf(from);
    if (at >= 0)
        text.replace(at, from.size(), to);
}

// The place a note or cross-reference is written for, as it is compared.
QString placeOf(const QString &candidate)
{
    // Takes what stands before the first closing parenthesis: "(3:16) text" gives "3:16". Both
    // kinds of hyphen end up as the plain one, the only one verseMatch looks for, while the en
    // dash stays for crossChapterMatch.
    QString place = candidate.section(QLatin1Char(')'), 0, 0);
    replaceFirst(place, QStringLiteral("("), QString());
    place.replace(nonBreakingHyphen, QLatin1Char('-'));
    place.remove(QStringLiteral("..."));
    return place.trimmed();
}

// A range across chapters is shown at its first verse; it does not end the
// search, as a place that names the verse does.
bool crossChapterMatch(const QString &place, const QString &label)
{
    // The place "1:30–2:3" matches the label "1:30" but not "2:3".
    return place.contains(enDash) && same(place.section(enDash, 0, 0), label);
}

// The verse itself, the first or last verse of a range inside one chapter,
// or the whole label of a combined verse.
bool verseMatch(const QString &place, const QString &label)
{
    QString start = place;
    QString rangeEnd;
    const bool ranged = place.contains(QLatin1Char('-'));
    if (ranged) {
        // The end of a range is written without its chapter, so it is borrowed from the start:
        // "3:16-18" gives the start "3:16" and the end "3:18". The label "3:17" matches neither,
        // while "3:16-18" as a label matches the whole place.
        start = place.section(QLatin1Char('-'), 0, 0);
        rangeEnd = start.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') + place.section(QLatin1Char('-'), 1, 1);
    }
    // Whatever follows a ">" in the start plays no part in the comparison.
    if (start.contains(QLatin1Char('>')))
        start = start.section(QLatin1Char('>'), 0, 0);
    return same(start, label) || (ranged && (same(rangeEnd, label) || same(place, label)));
}

enum class Kind { CrossReferences, Notes };

// Walks the records in their stored order and collects those written for the label. Cross-chapter
// ranges are added as they are met, and the first record that names the verse itself ends the
// walk, so later records for the same verse are not shown.
QList<ApparatusRun> placedEntries(const QList<Pair> &records, const QString &bookTag, const QString &label,
                                  const QString &heading, Kind kind)
{
    QList<ApparatusRun> runs;
    auto write = [&](const QString &text) {
        // The heading is written together with the first entry, so a verse without entries gives
        // an empty list rather than a lone heading.
        if (runs.isEmpty())
            runs.append({ApparatusRun::Heading, heading + QLatin1Char('\n')});
        runs.append({ApparatusRun::Body, text});
    };
    // Cross-references close the parenthesis that their written form opens.
    const QString tail = kind == Kind::CrossReferences ? QStringLiteral(")\n\n") : QStringLiteral("\n\n");
    // For a cross-reference, "(1:1) Gen 1:2" first gets the tail ")" and then becomes "[1:1] (Gen
    // 1:2)". For a note, "(1:1) text" becomes "[1:1] text".
    const QString close = kind == Kind::CrossReferences ? QStringLiteral(") ") : QStringLiteral(")");
    const QString closed = kind == Kind::CrossReferences ? QStringLiteral("] (") : QStringLiteral("]");
    for (const Pair &record : records) {
        if (!same(record.Left, bookTag) || record.Right.isEmpty())
            continue;
        const QString candidate = record.Right + tail;
        const QString place = placeOf(candidate);
        if (crossChapterMatch(place, label)) {
            QString text = candidate;
            replaceFirst(text, QStringLiteral("("), QStringLiteral("["));
            replaceFirst(text, close, closed);
            write(Apparatus::halveDoubleSpaces(text));
        }
        if (verseMatch(place, label)) {
            QString text = candidate;
            // For a book without chapters the zero chapter is hidden, so "(০:৫)" is shown as
            // "[৫]". This must come before the next replacement, which turns the opening
            // parenthesis it searches for into a bracket.
            replaceFirst(text, QStringLiteral("(") + banglaZero + QLatin1Char(':'), QStringLiteral("("));
            replaceFirst(text, QStringLiteral("("), QStringLiteral("["));
            replaceFirst(text, close, closed);
            write(text);
            break;
        }
    }
    return runs;
}

// Keys are written as "book,chapter,verse", numbered here from 0. A field that is not there comes
// back empty.
QString keyField(const QString &key, int field)
{
    return key.section(QLatin1Char(','), field, field);
}

// Without its brackets and blanks, a dictionary record's term.
QString recordTerm(const QString &record)
{
    QString term = record.section(QStringLiteral("]]"), 0, 0);
    term.remove(QStringLiteral("[["));
    return term.trimmed();
}

// The names a line of the term list may be filed under in the dictionary.
QStringList lineNames(const QString &line)
{
    // The whole line comes first, then its comma-separated forms without parentheses: "a, b (c)"
    // gives "a, b (c)", "a" and "b c".
    QStringList names{line.trimmed()};
    for (QString form : line.split(QLatin1Char(','))) {
        form.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        if (!form.trimmed().isEmpty())
            names.append(form.trimmed());
    }
    return names;
}

// The blanks around the names do not count, since measuresNote splits at the asterisks and trims
// each piece.
const char *const unitWords = " হোমর * কোর * লেতেক * এফা * বাৎ * সেয়া * হিন * কাব * লোগ * তলন্ত * মিনা * শেকেল ";

} // namespace

QString ApparatusText::plainText() const
{
    QString text;
    for (const ApparatusRun &run : runs)
        text += run.text;
    return text;
}

namespace Apparatus {

QString halveDoubleSpaces(const QString &text)
{
    // The replacement does not look again at what it has written, so three blanks become two and
    // four also become two.
    QString out = text;
    out.replace(QStringLiteral("  "), QStringLiteral(" "));
    return out;
}

QString verseLabel(const QString &verseKey)
{
    const QString chapter = keyField(verseKey, 1);
    const QString verse = keyField(verseKey, 2);
    return (chapter.isEmpty() ? banglaZero : chapter) + QLatin1Char(':') + verse;
}

QList<ApparatusRun> crossReferences(const ScriptureStore &store, const QString &bookTag, const QString &label,
                                    const QString &language)
{
    return placedEntries(store.tempRefs, bookTag, label, txt::mainWin::KRefs(language), Kind::CrossReferences);
}

QList<ApparatusRun> builtInNotes(const ScriptureStore &store, const QString &bookTag, const QString &label,
                                 const QString &language)
{
    return placedEntries(store.tempNotes, bookTag, label, txt::mainWin::kShowNotes(language), Kind::Notes);
}

QList<int> foundTerms(const QStringList &termList, const QString &text)
{
    QList<int> found;
    for (int i = 0; i < termList.size(); ++i) {
        const QString &line = termList.at(i);
        if (line.isEmpty())
            continue;
        const QStringList forms = line.split(QLatin1Char(','));
        // Forms are searched untrimmed: in "a, b" the second form is " b" and is found only after
        // a blank. Since i only grows, comparing it with the last index found is enough to list a
        // line once however many of its forms occur.
        for (const QString &form : forms) {
            if (!form.isEmpty() && text.contains(form, Qt::CaseInsensitive) && (found.isEmpty() || found.last() != i))
                found.append(i);
        }
    }
    return found;
}

QString termRecord(const ScriptureStore &store, int termIndex)
{
    // An index outside the term list gives an empty record, which build takes as a term to leave
    // out.
    if (termIndex < 0 || termIndex >= store.mExtraTheoW.size())
        return {};
    const QStringList names = lineNames(store.mExtraTheoW.at(termIndex));
    // The record at the same place is the likely one; any other that carries
    // the term will do when the two files are not aligned.
    if (termIndex < store.tempDict.size()) {
        const QString &aligned = store.tempDict.at(termIndex);
        if (names.contains(recordTerm(aligned), Qt::CaseInsensitive))
            return aligned;
    }
    for (const QString &record : store.tempDict) {
        if (names.contains(recordTerm(record), Qt::CaseInsensitive))
            return record;
    }
    return {};
}

QString measuresTable()
{
    return QStringLiteral("পরিমাপ ও অর্থ\n"
                          "হোমর/কোর = ৪৫০ লিটার\n"
                          "লেতেক = ২২৫ লিটার\n"
                          "এফা/বাৎ = ৪৫ লিটার\n"
                          "সেয়া = ১৫ লিটার\n"
                          "হিন = ৭.৫ লিটার\n"
                          "কাব = ২.৫ লিটার\n"
                          "লোগ = ০.৬ লিটার\n"
                          "\n"
                          "তলন্ত = ৩০ কিলো\n"
                          "মিনা = ৫০ গ্রাম\n"
                          "শেকেল = ১ গ্রাম\n"
                          "\n"
                          "পুরাতন নিয়মকালে অর্থ সোনা, রূপো বা ব্রঞ্জের ওজনের অনুসারে গণ্য করা হত।");
}

QString measuresNote(const QString &text)
{
    const QString searchForm = WordSearch::SetSearchSubArray(text);
    for (const QString &unit : QString::fromUtf8(unitWords).split(QLatin1Char('*'))) {
        // The unit is looked for in the letter form of the verse (বাৎ as বাত).
        if (searchForm.contains(WordSearch::SetSearchSubArray(unit.trimmed())))
            return measuresTable();
    }
    return {};
}

QStringList foundUserTerms(const QMap<QString, QString> &theolDict, const QString &text)
{
    QStringList found;
    for (auto it = theolDict.cbegin(); it != theolDict.cend(); ++it) {
        const QString &key = it.key();
        if (key.isEmpty() || it.value().isEmpty())
            continue;
        // The leading blank makes a term match only at the start of a word that follows a blank,
        // which is why a text's first word needs a blank before it. With several forms, only the
        // first gets this blank; the others are searched just as the key spells them, so "a,b"
        // looks for " a" and "b".
        QStringList forms{QLatin1Char(' ') + key};
        if (key.contains(QLatin1Char(','))) {
            forms = key.split(QLatin1Char(','));
            forms.first().prepend(QLatin1Char(' '));
        }
        for (const QString &form : std::as_const(forms)) {
            // A blank form is skipped because it would be found in nearly every text.
            if (form.trimmed().isEmpty() || !text.contains(form, Qt::CaseInsensitive))
                continue;
            // Several forms of one key may match, yet the key is listed once. The key is kept
            // exactly as stored, because build uses it to fetch the entry.
            if (found.isEmpty() || !same(found.last(), key))
                found.append(key);
        }
    }
    return found;
}

QList<ApparatusSpan> markerSpans(const QString &paneText, const QStringList &termMarkers)
{
    QList<ApparatusSpan> spans;
    for (const QString &marker : termMarkers) {
        // The search moves on by the marker's length, so a marker must not be empty; those made by
        // build hold at least their brackets.
        for (qsizetype at = paneText.indexOf(marker); at >= 0; at = paneText.indexOf(marker, at + marker.size()))
            spans.append({int(at), int(marker.size())});
    }
    // This also finds user terms, from their inner bracket: in "[[*ab]] x" the span starts at 1
    // and has length 5, covering "[*ab]" without the outer brackets. An opening that is never
    // closed gets no span.
    for (qsizetype at = paneText.indexOf(QStringLiteral("[*")); at >= 0;
         at = paneText.indexOf(QStringLiteral("[*"), at + 2)) {
        const qsizetype close = paneText.indexOf(QLatin1Char(']'), at);
        if (close >= 0)
            spans.append({int(at), int(close - at + 1)});
    }
    return spans;
}

ApparatusText build(const ApparatusSource &source, qsizetype verseIndex, const QString &termText,
                    const ApparatusFlags &flags, bool paneHasText, const QString &language)
{
    ApparatusText out;
    const ScriptureStore &store = source.store;
    // With nothing asked for, or an index outside the store's verses, the result has no runs and
    // no markers.
    if (!flags.any() || verseIndex < 0 || verseIndex >= store.arrayPair.size())
        return out;
    const QString key = store.arrayPair.at(verseIndex).Left;
    const QString bookTag = keyField(key, 0);
    const QString label = verseLabel(key);

    if (flags.refs)
        out.runs += crossReferences(store, bookTag, label, language);
    if (flags.notes) {
        out.runs += builtInNotes(store, bookTag, label, language);
        const QString note = source.notesDict.value(key);
        if (!note.isEmpty()) {
            // The note's place leaves out a zero chapter, as the built-in notes do.
            const QString place = keyField(key, 1) == banglaZero ? keyField(key, 2) : label;
            out.runs.append({ApparatusRun::Body,
                             QStringLiteral("[* ") + place + QStringLiteral("] ") + halveDoubleSpaces(note)
                                 + QStringLiteral("\n\n")});
        }
    }
    if (flags.terms) {
        QStringList entries;
        for (int i : foundTerms(store.mExtraTheoW, termText)) {
            QString record = termRecord(store, i);
            if (record.isEmpty())
                continue;
            const QString line = store.mExtraTheoW.at(i).trimmed();
            // The part before "]]" still holds the record's opening brackets and gives way to the
            // term list's line, so "[[b]] meaning" with the line "a, b" becomes "a, b]] meaning".
            // The brackets added next complete it, and the marker is built from the same line so
            // that the two agree.
            replaceFirst(record, record.section(QStringLiteral("]]"), 0, 0), line);
            entries.append(QStringLiteral("[[") + record + QLatin1Char('\n'));
            out.termMarkers.append(QStringLiteral("[[") + line + QStringLiteral("]]"));
        }
        if (!entries.isEmpty()) {
            out.runs.append({ApparatusRun::Heading, txt::mainWin::kShowTheoWords(language) + QLatin1Char('\n')});
            out.runs.append({ApparatusRun::Body, entries.join(QLatin1Char('\n')) + QStringLiteral("\n\n")});
        }
        const QString measures = measuresNote(termText);
        if (!measures.isEmpty()) {
            // The runs are checked as well as the pane, since sections gathered above will also
            // stand before the table.
            const bool apart = paneHasText || !out.runs.isEmpty();
            out.runs.append({ApparatusRun::Measures, (apart ? QStringLiteral("\n") : QString()) + measures});
        }
        for (const QString &term : foundUserTerms(source.theolDict, termText)) {
            // User terms need no entry in termMarkers, because markerSpans recognises them by the
            // asterisk.
            out.runs.append({ApparatusRun::UserTerm, QStringLiteral("[[*") + term + QStringLiteral("]] ")
                                                         + halveDoubleSpaces(source.theolDict.value(term))
                                                         + QStringLiteral("\n\n\n")});
        }
    }
    return out;
}

} // namespace Apparatus
