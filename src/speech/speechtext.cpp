#include "speechtext.h"

#include <QRegularExpression>
#include <QStringList>
#include <QStringTokenizer>

#include <algorithm>
#include <optional>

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
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(text.at(i), text.at(++i));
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
    for (const char *marker : {"#5#", "#4#", "#3#", "#2#", "#1#", "#3", "#2", "#"})
        text.remove(QLatin1String(marker));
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

struct GreekRow
{
    std::initializer_list<const char16_t *> replaced;
    const char16_t *by;
};

// The order carries meaning: the plain letters that the first rows leave are
// what the later rows look for.
const GreekRow greekRows[] = {
    {{u"\u03B5\u1F36"}, u"\u03B5\u03B9"},
    {{u"\u1F01", u"\u1F00"}, u"\u03B1"},
    {{u"\u1F70", u"\u1FB0", u"\u1FB6", u"\u1F02", u"\u1F03", u"\u1F04", u"\u1F05", u"\u1F06", u"\u1F07", u"\u1FB2",
      u"\u1FB4", u"\u1FB7", u"\u1F82", u"\u1F83", u"\u1F84", u"\u1F85", u"\u1F86", u"\u1F87"},
     u"\u03AC"},
    {{u"\u1F10", u"\u1F11"}, u"\u03B5"},
    {{u"\u1F72", u"\u1F12", u"\u1F13", u"\u1F14", u"\u1F15"}, u"\u03AD"},
    {{u"\u1F21", u"\u1F20"}, u"\u03B7"},
    {{u"\u1F74", u"\u1FC6", u"\u1F22", u"\u1F23", u"\u1F24", u"\u1F25", u"\u1F26", u"\u1F27", u"\u1F90", u"\u1FC2",
      u"\u1FC4", u"\u1FC7", u"\u1F92", u"\u1F93", u"\u1F94", u"\u1F95", u"\u1F96", u"\u1F97"},
     u"\u03AE"},
    {{u"\u1F31", u"\u1F30"}, u"\u03B9"},
    {{u"\u1F76", u"\u1FD6", u"\u0390", u"\u1F32", u"\u1F33", u"\u1F34", u"\u1F35", u"\u1F36", u"\u1F37"}, u"\u03AF"},
    {{u"\u1F40"}, u"\u03BF"},
    {{u"\u1F78", u"\u1F42", u"\u1F43", u"\u1F44", u"\u1F45"}, u"\u03CC"},
    {{u"\u1F51", u"\u1F50"}, u"\u03C5"},
    {{u"\u1F7A", u"\u1FE6", u"\u1F52", u"\u1F53", u"\u1F54", u"\u1F55", u"\u1F56", u"\u1F57"}, u"\u03CD"},
    {{u"\u1F61", u"\u1F60"}, u"\u03C9"},
    {{u"\u1F7C", u"\u1FF6", u"\u1F62", u"\u1F63", u"\u1F64", u"\u1F65", u"\u1F66", u"\u1F67", u"\u1FA0", u"\u1FF2",
      u"\u1FF4", u"\u1FF7", u"\u1FA2", u"\u1FA3", u"\u1FA4", u"\u1FA5", u"\u1FA6", u"\u1FA7"},
     u"\u03CE"},
    {{u"\u1FF3"}, u"\u03C9"},
    {{u"\u03C5\u03B9\u03BF"}, u"\u03B3\u03B9\u03BF"},
    {{u"\u03C5\u03B9\u03CC"}, u"\u03B3\u03B9\u03CC"},
    {{u"\u03C5\u03B9\u03CE"}, u"\u03B3\u03B9\u03CE"},
    {{u"\u03C5\u03B9\u03C9"}, u"\u03B3\u03B9\u03C9"},
    {{u"\u03C5\u03B9\u03B9"}, u"\u03B3\u03B9\u03B9"},
    {{u" \u03B5 "}, u"  \u03BF\u03B9 "},
    {{u" \u03B9 "}, u" \u03BF\u03B9 "},
    {{u" \u03B5\u03B9 "}, u" \u03BF\u03B9 "},
    {{u" \u03B1\u03B9 "}, u" \u03BF\u03B9 "},
    {{u" \u03BF\u03C5 "}, u" \u03BF\u03C5\u03BA "},
    {{u"\u1FBD "}, u""},
    {{u" \u03BF\u03CD"}, u" \u03BF\u03C5\u03BA"},
    {{u"\u1F41"}, u"\u03BF"},
};

// Whether a text may be cut before this character without changing its
// composed form: nothing composes with a space or a line end, and as starters
// they keep the marks on either side apart.
bool composesWithNothing(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\n');
}

// The composed form of a text of any length, a piece at a time. Qt's own
// composition takes time with the square of the length once an uncomposed
// letter comes early and composed ones follow, and a search's results run to
// hundreds of thousands of letters.
QString composed(const QString &text)
{
    constexpr qsizetype piece = 2048;
    if (text.size() <= piece)
        return text.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = std::min(from + piece, text.size());
        if (to < text.size()) {
            qsizetype cut = to;
            while (cut > from && !composesWithNothing(text.at(cut)))
                --cut;
            // A piece with no space in it runs on to the next one.
            if (cut == from) {
                cut = to;
                while (cut < text.size() && !composesWithNothing(text.at(cut)))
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
    QString greek = composed(text).toLower();
    for (const GreekRow &row : greekRows) {
        const QString by = QString::fromUtf16(row.by);
        for (const char16_t *replaced : row.replaced)
            greek.replace(QString::fromUtf16(replaced), by, Qt::CaseInsensitive);
    }
    return greek;
}

} // namespace Titbits
