/*
 * Searches the verses of the ancient texts for a typed phrase and builds the lines that show the
 * hits. Loading and searching are separate steps: corpusOf() reads the chosen books into a Corpus,
 * addLines() cuts each line into key and text and stores a folded copy beside the text, and
 * search() runs over those copies. Verse and query go through the same comparable() with the same
 * dropPoints setting, otherwise equal words would not compare equal. Folding can change length and
 * order, so a verse keeps origins, which lead from a folded position back to the shown text.
 */
#include "versionsearch.h"

#include "ancientwords.h"
#include "versionbooks.h"
#include "versiontexts.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "scripture/store/digits.h"
#include "search/substringscan.h"

#include <algorithm>
#include <iterator>

namespace VersionSearch {

namespace {

using AncientWords::TextId;

void appendRange(QList<int> &books, int first, int last)
{
    // Both ends are included: 0 to 45 gives 46 books.
    for (int b = first; b <= last; ++b)
        books.append(b);
}

// Hebrew cantillation, points, dagesh, rafe, meteg and the shin and sin dots;
// the maqaf, paseq, sof pasuq and the letters stay.
bool isHebrewPoint(char16_t c)
{
    return (c >= 0x0591 && c <= 0x05BD) || c == 0x05BF || c == 0x05C1 || c == 0x05C2 || c == 0x05C4
           || c == 0x05C5 || c == 0x05C7;
}

// Alphabetic presentation forms of Hebrew: some decompose only under the
// compatibility mapping (the wide letters, the alef-lamed ligature).
bool isHebrewPresentationForm(char16_t c)
{
    return c >= 0xFB1D && c <= 0xFB4F;
}

// Appends the folded form of one code point. One character may yield several units or, when it is
// a dropped point, none. Each appended unit gets the same origin, so out and origins must grow in
// step. With points dropped, U+FB2A (shin with shin dot) leaves only U+05E9; the alef-lamed
// ligature U+FB4F gives two letters that share one origin.
void appendFolded(QString &out, std::vector<qsizetype> *origins, char32_t c, qsizetype origin, bool dropPoints)
{
    auto put = [&](char32_t u) {
        if (dropPoints && u < 0x10000 && isHebrewPoint(char16_t(u)))
            return;
        u = QChar::toLower(u);
        // A capital sigma lowers to the medial letter only: the final one is
        // the same letter, so that "ΛΟΓΟΣ" finds "λογος".
        if (u == 0x03C2)
            u = 0x03C3;
        if (QChar::requiresSurrogates(u)) {
            out.append(QChar(QChar::highSurrogate(u)));
            out.append(QChar(QChar::lowSurrogate(u)));
            // Origins are counted per UTF-16 unit, so a pair needs two entries to stay parallel
            // with out.
            if (origins) {
                origins->push_back(origin);
                origins->push_back(origin);
            }
        } else {
            out.append(QChar(char16_t(u)));
            if (origins)
                origins->push_back(origin);
        }
    };
    if (c < 0x80) {
        put(c);
        return;
    }
    const bool compat = c < 0x10000 && isHebrewPresentationForm(char16_t(c));
    if (QChar::decompositionTag(c) == QChar::NoDecomposition) {
        put(c);
        return;
    }
    // Outside the Hebrew forms only canonical decompositions are opened. A compatibility character
    // such as the ligature U+FB01 stays one character and is not found by typing "fi".
    if (!compat && QChar::decompositionTag(c) != QChar::Canonical) {
        put(c);
        return;
    }
    // Full decomposition gives composed and typed-out spellings one form: U+03AC and U+1F71 both
    // become alpha followed by U+0301. The parts still pass through put(), which drops points and
    // lowers case.
    const QString single = QString::fromUcs4(&c, 1);
    const QString parts = single.normalized(compat ? QString::NormalizationForm_KD : QString::NormalizationForm_D);
    for (char32_t u : parts.toUcs4())
        put(u);
}

// Accents, breathings and points count: a query ending in a bare letter does
// not find that letter where the verse gives it a mark.
bool whole(const QString &folded, qsizetype at, qsizetype length)
{
    // Looks only at the unit just after the match. In the folded text an accented alpha is alpha
    // plus U+0301, so a query ending in plain alpha is refused there; a match at the very end of
    // the verse is accepted.
    const qsizetype next = at + length;
    return next >= folded.size() || folded.at(next).category() != QChar::Mark_NonSpacing;
}

} // namespace

bool rightToLeft(int textId)
{
    // The range test depends on the order of the TextId values: an id placed between Onkelos and
    // Ketuvim counts as right to left.
    return textId == TextId::HebrewOT || (textId >= TextId::Onkelos && textId <= TextId::Ketuvim)
           || textId == TextId::Peshitta;
}

// Book numbers run from 0 to 72, with 46 as the first New Testament book. An id without a case
// gives an empty list, and so an empty corpus.
QList<int> booksOf(int textId)
{
    QList<int> books;
    switch (textId) {
    case TextId::HebrewOT:
    case TextId::Septuagint: appendRange(books, 0, 45); break;
    case TextId::GreekNT:
    case TextId::Peshitta: appendRange(books, 46, 72); break;
    case TextId::Onkelos:
    case TextId::Neophiti: appendRange(books, 0, 4); break;
    case TextId::Jonathan:
        appendRange(books, 5, 6);
        appendRange(books, 8, 11);
        appendRange(books, 28, 29);
        appendRange(books, 32, 32);
        appendRange(books, 34, 45);
        break;
    case TextId::Ketuvim:
        // Deliberately not ascending: corpusOf() keeps the order of the list it is given, and the
        // hits follow the order of the corpus.
        for (int b : {22, 21, 25, 7, 24, 30, 18, 12, 13, 23})
            books.append(b);
        break;
    case TextId::Vulgate: appendRange(books, 0, 72); break;
    default: break;
    }
    return books;
}

// Produces the form in which verse and query are compared: decomposed, lower case, marks in
// canonical order, points left out on request. When origins is given it is cleared first and ends
// with one entry per UTF-16 unit of the result, each an index into text.
QString comparable(QStringView text, bool dropPoints, std::vector<qsizetype> *origins)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    if (origins) {
        origins->clear();
        origins->reserve(std::size_t(text.size()));
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // For a surrogate pair the origin is the index of its first half; search() relies on this
        // when it widens a span.
        const qsizetype at = i;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        appendFolded(out, origins, c, at, dropPoints);
    }
    // Canonical order: within each run of marks, by combining class, stably.
    // The pointed text writes the marks of a letter in no single order.
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    // An insertion sort that moves marks only. Bet, dagesh (class 21), patah (17) becomes bet,
    // patah, dagesh. A base letter has class 0, so no mark passes it, and stopping at an equal
    // class keeps such marks in their written order.
    for (qsizetype i = 1; i < out.size(); ++i) {
        const int cc = QChar::combiningClass(d[i]);
        if (cc == 0)
            continue;
        for (qsizetype j = i; j > 0; --j) {
            const int before = QChar::combiningClass(d[j - 1]);
            if (before <= cc)
                break;
            std::swap(d[j - 1], d[j]);
            // The origins move with their marks, so after this step they need not ascend.
            if (origins)
                std::swap((*origins)[std::size_t(j - 1)], (*origins)[std::size_t(j)]);
        }
    }
    return out;
}

// Decides which characters a query for this text may hold. The space is accepted for every text;
// Latin letters and ASCII digits are refused for the Hebrew, Aramaic, Greek and Syriac ones.
bool acceptsQueryChar(char32_t c, int textId)
{
    auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    if (c == U' ')
        return true;
    const bool commonPunctuation = c == U',' || c == U'.' || c == U':' || c == U';' || c == U'`' || c == U'~'
                                   || c == 0x2018 || c == 0x2019 || c == 0x201C || c == 0x201D;
    switch (textId) {
    case TextId::HebrewOT:
    case TextId::Onkelos:
    case TextId::Neophiti:
    case TextId::Jonathan:
    case TextId::Ketuvim:
        // Marks up to the sin dot, the maqaf among them; the letters; the
        // ligatures; the presentation forms that exist (U+FB1E is a mark).
        return commonPunctuation || in(0x0591, 0x05C2) || in(0x05C4, 0x05C5) || c == 0x05C7 || in(0x05D0, 0x05EA)
               || in(0x05F0, 0x05F2) || c == 0xFB1D || in(0xFB1F, 0xFB36) || in(0xFB38, 0xFB3C) || c == 0xFB3E
               || in(0xFB40, 0xFB41) || in(0xFB43, 0xFB44) || in(0xFB46, 0xFB4F);
    case TextId::GreekNT:
    case TextId::Septuagint:
        // Narrower than the common punctuation: comma, full stop and colon are refused for Greek.
        // The range from U+10140 lies beyond 16 bits, so callers must pass whole code points, not
        // halves of a pair.
        return c == U'`' || c == U'~' || c == 0x2018 || c == 0x2019 || in(0x0370, 0x0377) || in(0x037A, 0x037F)
               || in(0x0384, 0x03FF) || in(0x1F00, 0x1FFE) || in(0x10140, 0x1018E)
               || in(0x0300, 0x0345); // accents and breathings typed as marks
    case TextId::Peshitta:
        return commonPunctuation || in(0x0700, 0x070D) || in(0x070F, 0x074A);
    default:
        break;
    }
    const char32_t lower = QChar::toLower(c);
    return (lower >= U'a' && lower <= U'z') || in(U'0', U'9') || lower == U'æ' || lower == U'ï' || lower == U'œ' || lower == U'ë'
           || QStringView(u",.;:!?'\"()[]-–—।").contains(QChar(char16_t(c)));
}

// Keeps the accepted characters in their order. Surrogate pairs are joined before the test and
// kept or dropped as a whole, so no half is left behind.
QString filteredQuery(QStringView text, int textId)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype width = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            width = 2;
        }
        if (acceptsQueryChar(c, textId))
            kept += text.mid(i, width);
        i += width - 1;
    }
    return kept;
}

// Two to four spaces in a row become one: four turn into two in the first pass and into one in the
// second. Spaces at either end are kept, so a leading space asks for a space before the word in
// the verse.
QString collapsedQuery(const QString &fieldText)
{
    QString query = fieldText;
    query.replace(QStringLiteral("   "), QStringLiteral(" "));
    query.replace(QStringLiteral("  "), QStringLiteral(" "));
    return query;
}

// Adds one verse per line that opens with a key; other lines are passed over. It folds with
// corpus.dropPoints, which must therefore be set before the first call.
void addLines(Corpus &corpus, QStringView lines)
{
    std::vector<qsizetype> origins;
    for (QStringView line : lines.tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Index of the character that closes the key. For "X|1|3" plus a closing character, a is
        // 1, b is 3 and c is 5, which gives code X, chapter 1, verse 3 and a text starting at
        // index 6.
        const qsizetype c = VersionText::keyLength(line) - 1;
        if (c < 0)
            continue;
        const qsizetype a = line.indexOf(u'|');
        const qsizetype b = line.indexOf(u'|', a + 1);
        Verse v;
        v.code = line.left(a).toString();
        v.chapter = line.mid(a + 1, b - a - 1).toString();
        v.verse = line.mid(b + 1, c - b - 1).toString();
        QStringView text = line.mid(c + 1);
        // Leading space goes before folding, because the origins must index v.text as it is
        // stored.
        while (!text.isEmpty() && text.front().isSpace())
            text = text.mid(1);
        v.text = text.toString();
        v.folded = comparable(v.text, corpus.dropPoints, &origins);
        // Equal length alone proves nothing: reordered marks, or a dropped point beside an opened
        // ligature, can leave the size unchanged. The origins are stored only when some position
        // differs; an empty list tells search() that positions are identical.
        bool oneForOne = v.folded.size() == v.text.size();
        for (std::size_t k = 0; oneForOne && k < origins.size(); ++k)
            oneForOne = origins[k] == qsizetype(k);
        if (!oneForOne)
            v.origins.assign(origins.begin(), origins.end());
        corpus.verses.push_back(std::move(v));
    }
}

namespace {

// The one file that holds every book of a text, or none when each book has
// a file of its own.
const char *sharedFileOf(int textId)
{
    switch (textId) {
    case TextId::Onkelos: return Titbits::onkelosFile;
    case TextId::Neophiti: return Titbits::neophitiFile;
    case TextId::Jonathan: return Titbits::jonathanFile;
    case TextId::Ketuvim: return Titbits::ketuvimFile;
    case TextId::Peshitta: return Titbits::peshittaFile;
    default: return nullptr;
    }
}

} // namespace

// Loads book by book through the other overload. A text in one shared file uses the same
// VersionTexts for all its books; otherwise each book gets its own, destroyed at the end of its
// turn, so loaded books do not pile up beside the corpus.
Corpus corpusOf(int textId, const QList<int> &books, const QString &folder, bool hebrewUnpointed)
{
    Corpus corpus;
    corpus.textId = textId;
    corpus.dropPoints = textId == TextId::HebrewOT && hebrewUnpointed;
    VersionTexts sharedFile(folder);
    for (int book : books) {
        VersionTexts ownFile(folder);
        Corpus part = corpusOf(textId, {book}, sharedFileOf(textId) ? sharedFile : ownFile, hebrewUnpointed);
        corpus.verses.insert(corpus.verses.end(), std::make_move_iterator(part.verses.begin()),
                             std::make_move_iterator(part.verses.end()));
    }
    return corpus;
}

// Verses come in the order of books, then in file order. Numbers outside the code list are
// skipped. Points are dropped only for the Hebrew Old Testament, so in the other pointed texts
// they always count.
Corpus corpusOf(int textId, const QList<int> &books, VersionTexts &texts, bool hebrewUnpointed)
{
    Corpus corpus;
    corpus.textId = textId;
    corpus.dropPoints = textId == TextId::HebrewOT && hebrewUnpointed;
    const QStringList &codes = Titbits::versionBookCodes();
    const char *shared = sharedFileOf(textId);
    for (int book : books) {
        if (book < 0 || book >= codes.size())
            continue;
        const QString code = QString(codes.at(book)).remove(QLatin1Char('/'));
        // The separator belongs to the key so that a code which begins another, longer code does
        // not take that book's lines as well.
        if (shared) {
            // The books of these texts stand one after the other in one file.
            const QString key = code + QLatin1Char('|');
            const QString &all = texts.file(QString::fromLatin1(shared)).text();
            for (QStringView line : QStringView(all).tokenize(u'\n')) {
                if (line.startsWith(key))
                    addLines(corpus, line);
            }
            continue;
        }
        // The book number, not the text, picks the lookup; the suffix then selects the Septuagint
        // or Vulgate file of that book.
        const bool nt = book >= 46;
        QString name = code;
        if (textId == TextId::Septuagint)
            name += QStringLiteral("LXX");
        else if (textId == TextId::Vulgate)
            name += QLatin1Char('V');
        const VersionText &text = nt ? texts.returnBookNT(name) : texts.returnBook(name, hebrewUnpointed);
        addLines(corpus, text.text());
    }
    return corpus;
}

// Gives one Hit per matching verse, in corpus order, however often the phrase occurs in it. codes
// and tags are parallel lists: the place of the verse's code in the first picks the name from the
// second.
QList<Hit> search(const Corpus &corpus, const QString &fieldText, const QStringList &codes, const QStringList &tags,
                  bool bangla)
{
    QList<Hit> hits;
    const QString query = comparable(collapsedQuery(fieldText), corpus.dropPoints);
    // A query of nothing but dropped points folds to nothing. It must stop here, since the loop
    // below moves on by the length of the query.
    if (query.isEmpty())
        return hits;
    const QString mark = rightToLeft(corpus.textId) ? QStringLiteral("\u200F") : QString();
    for (const Verse &v : corpus.verses) {
        // Settles first whether the verse matches at all, so spans and head are built only for
        // hits.
        if (!WordSearch::Scan::findIf(v.folded, query, [&](qsizetype at) { return whole(v.folded, at, query.size()); }))
            continue;
        Hit hit;
        // The runs to colour, from the left and without overlapping, each
        // covering every character of the verse its letters and marks come from.
        const auto origin = [&v](qsizetype k) {
            return v.origins.empty() ? k : qsizetype(v.origins[std::size_t(k)]);
        };
        qsizetype from = 0;
        while (from <= v.folded.size() - query.size()) {
            qsizetype found = -1;
            WordSearch::Scan::findIf(QStringView(v.folded).mid(from), query, [&](qsizetype at) {
                // The scan sees a slice that starts at from, so at must be shifted before the
                // whole verse is asked about the following mark.
                if (!whole(v.folded, from + at, query.size()))
                    return false;
                found = from + at;
                return true;
            });
            if (found < 0)
                break;
            // The lowest and highest origins are sought because sorted marks can put them out of
            // order. Two folded letters from one ligature at index 5 both have origin 5 and give
            // the span {5, 1}.
            qsizetype first = origin(found);
            qsizetype last = first;
            for (qsizetype k = found; k < found + query.size(); ++k) {
                first = std::min(first, origin(k));
                last = std::max(last, origin(k));
            }
            // The last character may be the first half of a pair.
            if (last + 1 < v.text.size() && v.text[last].isHighSurrogate())
                ++last;
            hit.spans.append({first, last - first + 1});
            from = found + query.size();
        }
        qsizetype index = -1;
        for (qsizetype i = 0; i < codes.size(); ++i) {
            if (codes.at(i).compare(v.code, Qt::CaseInsensitive) == 0) {
                index = i;
                break;
            }
        }
        // A code missing from codes, or without a counterpart in tags, is shown as it stands.
        const QString tag = index >= 0 && index < tags.size() ? tags.at(index) : v.code;
        QString reference = v.chapter + QLatin1Char(':') + v.verse;
        if (bangla)
            reference = Titbits::ReturnIndicNmb(reference);
        QString head = tag + QLatin1Char(' ') + reference;
        // A name of two words (1 Kings) would be turned about by the
        // right-to-left text around it.
        if (tag.contains(QLatin1Char(' ')))
            head.insert(head.indexOf(QLatin1Char(' ')), QChar(0x200E));
        hit.head = mark + QLatin1Char('[') + head + QLatin1Char(']');
        // The direction mark goes after the text; in front it would shift every span by one.
        hit.text = v.text + mark;
        hits.append(std::move(hit));
    }
    return hits;
}

// The Bangla count always uses the "bn" texts, whatever the interface language, and has one
// wording for every number; the others have a separate wording for exactly one.
QString countText(qsizetype count, bool bangla)
{
    const QString lang = bangla ? QStringLiteral("bn") : Titbits::interfaceLanguage();
    const QString number = QString::number(count);
    if (!bangla)
        return number + (count == 1 ? txt::versionsWin::kOccFoundOne(lang) : txt::versionsWin::kOccFound(lang));
    QString text = Titbits::ReturnIndicNmb(number) + txt::versionsWin::kOccFound(lang);
    if (count == 0) {
        // "No verses": the counting word goes with the number nothing.
        for (const QString &counter : {QStringLiteral("টা"), QStringLiteral("টি")}) {
            const qsizetype at = text.indexOf(counter);
            if (at >= 0) {
                text.remove(at, counter.size());
                break;
            }
        }
        text = QLatin1Char('(') + text + QLatin1Char(')');
    }
    return text;
}

} // namespace VersionSearch
