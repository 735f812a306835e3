#include "speechtext.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QStringTokenizer>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace Speech {

namespace {

// The reading form of the divine name.
constexpr char16_t adonai[] = u"\u05D0\u05B2\u05D3\u05B9\u05E0\u05B8\u05D9";

Script scriptOfLetter(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Hebrew: return Script::Hebrew;
    case QChar::Script_Greek: return Script::Greek;
    case QChar::Script_Bengali: return Script::Bangla;
    case QChar::Script_Syriac: return Script::Syriac;
    default: return Script::None;
    }
}

// The part of a line between its first and its second "]" (or its end), and
// the label before the first.
struct Unlabelled
{
    QString label;
    QString text;
};

Unlabelled dropLabel(const QString &line)
{
    const qsizetype first = line.indexOf(QLatin1Char(']'));
    if (first < 0)
        return {QString(), line};
    const qsizetype second = line.indexOf(QLatin1Char(']'), first + 1);
    const qsizetype end = second < 0 ? line.size() : second;
    return {line.left(first), line.mid(first + 1, end - first - 1).trimmed()};
}

// The synopsis columns head each verse with its reference in double brackets.
// A selection of such lines is read as its verses, in order, without the
// headings; a selection begun inside the first heading loses what is left of it.
QString withoutHeadings(const QString &text)
{
    static const QRegularExpression heading(QStringLiteral("\\[\\[[^\\]\\n]*\\]\\][ \\t]*"));
    QString out = text;
    const qsizetype close = out.indexOf(QLatin1String("]]"));
    if (close >= 0 && close < out.indexOf(QLatin1String("[[")))
        out.remove(0, close + 2);
    return out.remove(heading);
}

bool namesTheVulgateTranslator(QStringView label)
{
    for (const QString &name : {QStringLiteral("Jerome"), QStringLiteral("Girolamo"), QStringLiteral("যেরোম")}) {
        if (label.contains(name, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The length of the synopsis heading that starts at a place in a text, or 0:
// "[[", anything but "]" or a line end, "]]".
qsizetype headingAt(QStringView text, qsizetype at)
{
    if (!text.mid(at).startsWith(u"[["))
        return 0;
    qsizetype end = at + 2;
    while (end < text.size() && text.at(end) != QLatin1Char(']') && text.at(end) != QLatin1Char('\n'))
        ++end;
    return text.mid(end).startsWith(u"]]") ? end + 2 - at : 0;
}

// The script of the first letter of a stretch of text, the synopsis headings
// in it skipped when asked.
Script scriptOfFirstLetterIn(QStringView text, bool skipHeadings)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (skipHeadings) {
            if (const qsizetype heading = headingAt(text, i)) {
                i += heading - 1;
                continue;
            }
        }
        char32_t c = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (QChar::isLetter(c))
            return scriptOfLetter(QChar::script(c));
    }
    return Script::None;
}

// What the label and the kind of selection make of the script of the first
// letter: Bangla in the apparatus is not read from its context menu, and a
// text of no script of its own is Latin where it is the Vulgate's.
Script decideScript(Script firstLetter, QStringView label, const Selection &selection, Variant variant)
{
    if (firstLetter == Script::Bangla && variant == Variant::ContextMenu && selection.inApparatusPane)
        return Script::None;
    if (firstLetter == Script::None
        && (namesTheVulgateTranslator(label) || selection.inAncientVersion))
        return Script::Latin;
    return firstLetter;
}

} // namespace

Script scriptOfFirstLetter(const QString &text)
{
    return scriptOfFirstLetterIn(text, false);
}

Script editMenuScript(const Selection &selection)
{
    // The text as prepareSelection leaves it for the Edit menu, read where it
    // lies instead of being made: a selection may be a whole book.
    const QStringView text(selection.text);
    if (text.contains(u"[[")) {
        qsizetype from = 0;
        const qsizetype close = text.indexOf(u"]]");
        if (close >= 0 && close < text.indexOf(u"[["))
            from = close + 2;
        return decideScript(scriptOfFirstLetterIn(text.mid(from), true), {}, selection, Variant::EditMenu);
    }
    const qsizetype first = text.indexOf(QLatin1Char(']'));
    if (first < 0)
        return decideScript(scriptOfFirstLetterIn(text, false), {}, selection, Variant::EditMenu);
    const qsizetype second = text.indexOf(QLatin1Char(']'), first + 1);
    const qsizetype end = second < 0 ? text.size() : second;
    return decideScript(scriptOfFirstLetterIn(text.mid(first + 1, end - first - 1), false), text.left(first),
                        selection, Variant::EditMenu);
}

Script contextMenuScript(const Selection &selection)
{
    // Line by line as prepareSelection drops the labels, up to the first
    // letter; one of no script of its own (Latin) has every label looked at.
    std::optional<Script> first;
    QString vulgateLabel;
    for (const QStringView line : QStringTokenizer(QStringView(selection.text), u'\n')) {
        const Unlabelled part = dropLabel(
            line.toString().replace(QLatin1String("[["), QLatin1String("[")).replace(QLatin1String("]]"), QLatin1String("]")));
        const QList<uint> letters = first ? QList<uint>() : QStringView(part.text).toUcs4();
        if (std::any_of(letters.begin(), letters.end(), [](uint c) { return QChar::isLetter(c); }))
            first = scriptOfFirstLetter(part.text);
        if (first && *first != Script::None)
            return decideScript(*first, {}, selection, Variant::ContextMenu);
        if (vulgateLabel.isEmpty() && namesTheVulgateTranslator(part.label))
            vulgateLabel = part.label;
        if (first && !vulgateLabel.isEmpty())
            break;
    }
    return decideScript(first.value_or(Script::None), vulgateLabel, selection, Variant::ContextMenu);
}

PreparedSpeech prepareSelection(const Selection &selection, Variant variant)
{
    QString text = selection.text;
    QString label;
    if (variant == Variant::ContextMenu) {
        text.replace(QLatin1String("[["), QLatin1String("[")).replace(QLatin1String("]]"), QLatin1String("]"));
        QStringList lines = text.split(QLatin1Char('\n'));
        QStringList labels;
        for (QString &line : lines) {
            const Unlabelled part = dropLabel(line);
            labels << part.label;
            line = part.text;
        }
        text = lines.join(QLatin1Char('\n')).trimmed();
        label = labels.join(QLatin1Char('\n'));
    } else if (text.contains(QLatin1String("[["))) {
        text = withoutHeadings(text).trimmed();
    } else {
        const Unlabelled part = dropLabel(text);
        label = part.label;
        text = part.text.trimmed();
    }

    PreparedSpeech prepared;
    prepared.script = decideScript(scriptOfFirstLetter(text), label, selection, variant);

    switch (prepared.script) {
    case Script::Hebrew: text = rewriteHebrew(text); break;
    case Script::Greek: text = Titbits::beautifyGreek(text); break;
    case Script::Bangla:
        if (variant == Variant::ContextMenu)
            text.replace(QLatin1Char(':'), QChar(0x0964));
        break;
    default: break;
    }
    prepared.text = text;
    return prepared;
}

QString rewriteHebrew(QString text)
{
    // The longer markers first, so that "#3#" does not leave a "#" behind.
    // Every marker holds a "#": a text with none, a whole search list among
    // them, is looked through once instead of once a marker.
    if (text.contains(QLatin1Char('#'))) {
        for (const char *marker : {"#5#", "#4#", "#3#", "#2#", "#1#", "#3", "#2", "#"})
            text.remove(QLatin1String(marker));
    }
    // "דייי" before "ייי", so that its first letter goes with it.
    static const char16_t *const forms[] = {
        u"\u05D9\u05D5\u05D9",
        u"\u05D9\u05B0\u05AD\u05D4\u05D5\u05B8\u05D4",
        u"\u05D9\u05B0\u05D4\u05D5\u05B8\u0597\u05D4",
        u"\u05D9\u05B0\u05D4\u05D5\u05B8\u05A5\u05D4",
        u"\u05D3\u05D9\u05D9\u05D9",
        u"\u05D9\u05D9\u05D9",
    };
    for (const char16_t *form : forms)
        text.replace(QString::fromUtf16(form), QString::fromUtf16(adonai));
    return text;
}

QString withoutHebrewMarks(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x05BE || u == 0x05C0) // maqaf, paseq
            plain += QLatin1Char(' ');
        else if (u == 0x05C3) // sof pasuq ends the verse
            plain += QLatin1Char('.');
        else if ((u >= 0x0591 && u <= 0x05BD) || u == 0x05BF || u == 0x05C1 || u == 0x05C2 || u == 0x05C4
                 || u == 0x05C5 || u == 0x05C6 || u == 0x05C7 || u == 0x034F)
            continue;
        else
            plain += c;
    }
    return plain;
}

QString makeSpeechTag(const QString &voiceDescription, const QString &text)
{
    return voiceDescription + speechTagSeparator + text;
}

std::optional<std::pair<QString, QString>> splitSpeechTag(const QString &tag)
{
    const QStringList pieces = tag.split(speechTagSeparator);
    if (pieces.size() != 2)
        return std::nullopt;
    return std::make_pair(pieces.at(0), pieces.at(1));
}

} // namespace Speech

namespace Titbits {

namespace {

// What a mapping of Qt's gives each character of the Basic Multilingual
// Plane, to be looked up for every letter of a text that may run to
// hundreds of thousands.
template<typename Map>
std::vector<char16_t> basicPlaneTable(Map map)
{
    std::vector<char16_t> table(0x10000);
    for (char32_t u = 0; u < 0x10000; ++u)
        table[u] = char16_t(map(u));
    return table;
}

// Every comparison below folds case, as all the program's text comparisons
// do: a lunate epsilon is an epsilon, and the combining ypogegrammeni an iota.
// Looked up several times for each character of a long text: small enough to
// be inlined, the table made once apart from it.
inline char16_t folded(QChar c)
{
    static const char16_t *const table = [] {
        static const std::vector<char16_t> made = basicPlaneTable([](char32_t u) { return QChar::toCaseFolded(u); });
        return made.data();
    }();
    return table[c.unicode()];
}

// The letters a modern voice reads as a plain vowel or a vowel with the
// tonos: breathings go, and grave accents, circumflexes and iota subscripts
// become the tonos. None of them is what another row replaces, so they are
// all replaced in one lookup.
struct LetterRow
{
    const char16_t *replaced;
    char16_t by;
};

const LetterRow letterRows[] = {
    {u"\u1F01\u1F00", u'\u03B1'},
    {u"\u1F70\u1FB0\u1FB6\u1F02\u1F03\u1F04\u1F05\u1F06\u1F07\u1FB2\u1FB4\u1FB7\u1F82\u1F83\u1F84\u1F85\u1F86\u1F87",
     u'\u03AC'},
    {u"\u1F10\u1F11", u'\u03B5'},
    {u"\u1F72\u1F12\u1F13\u1F14\u1F15", u'\u03AD'},
    {u"\u1F21\u1F20", u'\u03B7'},
    {u"\u1F74\u1FC6\u1F22\u1F23\u1F24\u1F25\u1F26\u1F27\u1F90\u1FC2\u1FC4\u1FC7\u1F92\u1F93\u1F94\u1F95\u1F96\u1F97",
     u'\u03AE'},
    {u"\u1F31\u1F30", u'\u03B9'},
    {u"\u1F76\u1FD6\u0390\u1F32\u1F33\u1F34\u1F35\u1F36\u1F37", u'\u03AF'},
    {u"\u1F40", u'\u03BF'},
    {u"\u1F78\u1F42\u1F43\u1F44\u1F45", u'\u03CC'},
    {u"\u1F51\u1F50", u'\u03C5'},
    // The upsilons with the rough breathing and an accent are made the tonos
    // form by the spellings below, which tell the relative from the negation.
    {u"\u1F7A\u1FE6\u1F52\u1F54\u1F56", u'\u03CD'},
    {u"\u1F61\u1F60", u'\u03C9'},
    {u"\u1F7C\u1FF6\u1F62\u1F63\u1F64\u1F65\u1F66\u1F67\u1FA0\u1FF2\u1FF4\u1FF7\u1FA2\u1FA3\u1FA4\u1FA5\u1FA6\u1FA7",
     u'\u03CE'},
    {u"\u1FF3", u'\u03C9'},
};

// What each character becomes by those rows, or 0: looked up for every
// letter of a text that may run to hundreds of thousands.
class PlainLetters
{
public:
    PlainLetters()
        : m_by(0x10000)
    {
        // The rows name letters of the Greek blocks alone.
        constexpr char16_t first = 0x0370, last = 0x1FFF;
        std::array<char16_t, last - first + 1> byFolded{};
        for (const LetterRow &row : letterRows) {
            for (const char16_t *c = row.replaced; *c; ++c)
                byFolded[folded(QChar(*c)) - first] = row.by;
        }
        for (char32_t u = 0; u < 0x10000; ++u) {
            const char16_t f = folded(QChar(char16_t(u)));
            m_by[u] = f >= first && f <= last ? byFolded[f - first] : 0;
        }
    }
    char16_t by(QChar c) const { return m_by[c.unicode()]; }

private:
    std::vector<char16_t> m_by;
};

// Lower case as QString::toLower makes it, looked up: Qt's own takes longer
// than all the rows together on a long text. Only the dotted capital I
// lowers to two characters, and only a letter beyond the Basic Multilingual
// Plane to a pair: a text with either is lowered by Qt.
QString lowered(QString text)
{
    static const std::vector<char16_t> table = basicPlaneTable([](char32_t u) { return QChar::toLower(u); });
    const auto special = [](QChar c) { return c.isSurrogate() || c == QChar(u'\u0130'); };
    if (std::any_of(text.cbegin(), text.cend(), special))
        return std::move(text).toLower();
    for (QChar &c : text)
        c = QChar(table[c.unicode()]);
    return text;
}

// "εἶ" becomes "ει" before the iota with the circumflex would become an
// iota with the tonos.
constexpr char16_t epsilon = u'\u03B5';
constexpr char16_t iotaWithCircumflexAndPsili = u'\u1F36';

// The plain letters: each replacement keeps the length of the text, so it is
// made in place.
QString withPlainLetters(QString greek)
{
    static const PlainLetters plain;
    const qsizetype size = greek.size();
    QChar *text = greek.data();
    for (qsizetype i = 0; i < size; ++i) {
        if (folded(text[i]) == epsilon && i + 1 < size && folded(text[i + 1]) == iotaWithCircumflexAndPsili) {
            text[i] = QChar(epsilon);
            text[++i] = QChar(u'\u03B9');
        } else if (const char16_t by = plain.by(text[i])) {
            text[i] = QChar(by);
        }
    }
    return greek;
}

// υι before ο, ό, ώ, ω or ι is read γι.
constexpr char16_t upsilon = u'\u03C5';
constexpr char16_t iota = u'\u03B9';
constexpr char16_t afterUpsilonIota[] = {u'\u03BF', u'\u03CC', u'\u03CE', u'\u03C9', u'\u03B9'};

// A lone word between two spaces and what the voice is given for it, the
// spaces kept: ε, ι, ει and αι become "οι", ου the negation "ουκ".
struct LoneWord
{
    std::u16string_view word;
    std::u16string_view by;
};
constexpr LoneWord loneWords[] = {
    {u"\u03B5", u" \u03BF\u03B9"},
    {u"\u03B9", u"\u03BF\u03B9"},
    {u"\u03B5\u03B9", u"\u03BF\u03B9"},
    {u"\u03B1\u03B9", u"\u03BF\u03B9"},
    {u"\u03BF\u03C5", u"\u03BF\u03C5\u03BA"},
};

// The lone word that starts at a place after a space and ends before one.
const LoneWord *loneWordAt(QStringView text, qsizetype at)
{
    // Most words start with none of their letters.
    const char16_t start = folded(text.at(at));
    if (start != u'\u03B5' && start != u'\u03B9' && start != u'\u03B1' && start != u'\u03BF')
        return nullptr;
    for (const LoneWord &lone : loneWords) {
        const qsizetype length = qsizetype(lone.word.size());
        if (at + length >= text.size() || text.at(at + length) != QLatin1Char(' '))
            continue;
        qsizetype i = 0;
        while (i < length && folded(text.at(at + i)) == lone.word[size_t(i)])
            ++i;
        if (i == length)
            return &lone;
    }
    return nullptr;
}

// The koronis goes with the space after it, joining the crasis to its word.
constexpr char16_t koronis = u'\u1FBD';
constexpr char16_t omicron = u'\u03BF';
constexpr char16_t upsilonWithTonos = u'\u03CD';

// The upsilons with the rough breathing and the grave, the acute or the
// circumflex, left by the plain letters for the spellings.
bool isRoughUpsilonWithAccent(char16_t letter)
{
    return letter == u'\u1F53' || letter == u'\u1F55' || letter == u'\u1F57';
}

// How many characters the spellings can add to a text at the most: what a
// lone word's spelling adds, and one for each ύ, a negation's maybe.
qsizetype mostAdded(QStringView text)
{
    qsizetype added = 0;
    bool afterSpace = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (folded(c) == upsilonWithTonos) {
            ++added;
        } else if (afterSpace) {
            if (const LoneWord *lone = loneWordAt(text, i))
                added += std::max<qsizetype>(0, qsizetype(lone->by.size() - lone->word.size()));
        }
        afterSpace = c == QLatin1Char(' ');
    }
    return added;
}

// The text as the spellings below write it out, the negation among them:
// "ού" after a space is the negation only where no letter or mark follows,
// so that οὖν, οὕτως and οὗτος stay words of their own. What follows is
// known only once the next character is written, the koronis and its space
// gone, so the check is made on the text as written. The negation has the
// smooth breathing or none: an ύ that had the rough one (the relative οὗ,
// "where", "whose") is never made the negation.
class SpelledText
{
public:
    explicit SpelledText(QChar *begin)
        : m_begin(begin)
        , m_end(begin)
    {
    }

    void put(QChar c, char32_t codePoint, bool roughBreathing = false)
    {
        if (m_negationWaits && !QChar::isLetter(codePoint) && !QChar::isMark(codePoint))
            makeNegation();
        *m_end++ = c;
        m_negationWaits = !roughBreathing && folded(c) == upsilonWithTonos && m_end - m_begin >= 3
                          && folded(m_end[-2]) == omicron && m_end[-3] == QLatin1Char(' ');
    }

    // The end of the text follows the negation too. Returns the length written.
    qsizetype finish()
    {
        if (m_negationWaits)
            makeNegation();
        m_negationWaits = false;
        return m_end - m_begin;
    }

    // The place the next character goes.
    const QChar *end() const { return m_end; }

private:
    void makeNegation()
    {
        m_end[-2] = QChar(omicron);
        m_end[-1] = QChar(upsilon);
        *m_end++ = QChar(u'\u03BA');
    }

    QChar *m_begin;
    QChar *m_end;
    bool m_negationWaits = false;
};

// The spellings a modern voice would misread, over the plain letters: υι as
// γι, the lone words, the koronis, and "ού" after a space as the negation
// "ουκ", where the ύ did not have the rough breathing. Each of them once looked at the whole text the one before left; a
// single walk gives the same because none of them makes what another finds,
// but for what the koronis joins, which the negation looks at.
//
// Written over the text itself, so that a long text costs no second one: it
// is moved on by as much as the spellings can add, and written from its
// start, never past what is still to be read.
QString withSpokenSpellings(QString greek)
{
    const qsizetype size = greek.size();
    const qsizetype room = mostAdded(greek);
    greek.resize(size + room);
    QChar *const data = greek.data();
    std::memmove(data + room, data, size_t(size) * sizeof(QChar));
    const QStringView text(data + room, size);

    SpelledText out(data);
    const auto put = [&out](QChar c, char32_t codePoint, bool roughBreathing = false) {
        out.put(c, codePoint, roughBreathing);
    };
    const auto putAll = [&](std::u16string_view by) {
        for (const char16_t c : by)
            put(QChar(c), c);
    };

    // Two lone words of the same kind that share a space: the second one was
    // never rewritten, its space taken by the first. Different kinds share it.
    const LoneWord *lastLoneWord = nullptr;
    qsizetype lastLoneWordEnd = -1;
    // What is read may be written over by then: what came before is kept.
    bool afterSpace = false;

    for (qsizetype i = 0; i < size;) {
        Q_ASSERT(out.end() <= text.data() + i);
        const QChar c = text.at(i);
        const char16_t letter = folded(c);
        if (letter == koronis && i + 1 < size && text.at(i + 1) == QLatin1Char(' ')) {
            // The space is still the one before a lone word that follows.
            i += 2;
            afterSpace = true;
            continue;
        }
        if (letter == upsilon && i + 2 < size && folded(text.at(i + 1)) == iota) {
            const char16_t third = folded(text.at(i + 2));
            if (std::find(std::begin(afterUpsilonIota), std::end(afterUpsilonIota), third)
                != std::end(afterUpsilonIota)) {
                putAll(u"\u03B3\u03B9");
                put(QChar(third), third);
                i += 3;
                afterSpace = false;
                continue;
            }
        }
        if (afterSpace) {
            const LoneWord *found = loneWordAt(text, i);
            if (found && !(found == lastLoneWord && lastLoneWordEnd == i - 1)) {
                putAll(found->by);
                lastLoneWord = found;
                lastLoneWordEnd = i + qsizetype(found->word.size());
                i = lastLoneWordEnd;
                afterSpace = false;
                continue;
            }
        }
        afterSpace = c == QLatin1Char(' ');
        if (isRoughUpsilonWithAccent(letter)) {
            put(QChar(upsilonWithTonos), upsilonWithTonos, true);
            ++i;
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            const QChar low = text.at(i + 1);
            put(c, QChar::surrogateToUcs4(c, low));
            put(low, low.unicode());
            i += 2;
            continue;
        }
        put(c, c.unicode());
        ++i;
    }
    greek.truncate(out.finish());
    return greek;
}

// The rough breathing of omicron goes last: the rows before it find the
// article "ὁ" as a letter of its own.
void withoutRoughOmicron(QString &greek)
{
    for (QChar &c : greek) {
        if (folded(c) == u'\u1F41')
            c = QChar(u'\u03BF');
    }
}

// Whether a text may be cut before this character without changing its
// composed form: a starter that nothing before it composes with, so that
// neither the reordering of marks nor composition reaches across the cut.
// The starters that compose with what comes before them are vowel signs and
// length marks, which are marks, and the Hangul vowels and final consonants.
bool startsAfresh(char32_t c)
{
    const bool hangulFollower = (c >= 0x1161 && c <= 0x1175) || (c >= 0x11A8 && c <= 0x11C2);
    return QChar::combiningClass(c) == 0 && !QChar::isMark(c) && !hangulFollower;
}

bool startsAfreshAt(QStringView text, qsizetype at)
{
    const QChar c = text.at(at);
    if (!c.isSurrogate())
        return startsAfresh(c.unicode());
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return startsAfresh(QChar::surrogateToUcs4(c, text.at(at + 1)));
    return false;
}

// The composed form of a text of any length, a piece at a time. Qt's own
// composition takes time with the square of the length once an uncomposed
// letter comes early and composed ones follow, and a search's results run to
// hundreds of thousands of letters. Only a long run of marks with no starter
// between them stays whole: their order is decided together.
QString composed(const QString &text)
{
    constexpr qsizetype piece = 2048;
    if (text.size() <= piece)
        return text.normalized(QString::NormalizationForm_C);
    QString out;
    // With room for what the spellings add, which are written over the same
    // text: a long one is then made once.
    out.reserve(text.size() + text.size() / 8);
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = std::min(from + piece, text.size());
        if (to < text.size()) {
            qsizetype cut = to;
            while (cut > from && !startsAfreshAt(text, cut))
                --cut;
            // A piece with no place to cut runs on to the next place.
            if (cut == from) {
                cut = to;
                while (cut < text.size() && !startsAfreshAt(text, cut))
                    ++cut;
            }
            to = cut;
        }
        out += text.mid(from, to - from).normalized(QString::NormalizationForm_C);
        from = to;
    }
    return out;
}

} // namespace

QString beautifyGreek(const QString &text)
{
    // Composed form first: an oxia accent is the tonos written another way,
    // and decomposed letters then meet the rows that name them.
    QString greek = withSpokenSpellings(withPlainLetters(lowered(composed(text))));
    withoutRoughOmicron(greek);
    return greek;
}

} // namespace Titbits
