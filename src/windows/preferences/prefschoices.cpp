/*
 * Shares voices out to the language rows, supplies the sample texts, and maps rows of the book
 * list to groups and colours. voiceChoices keeps with each name the description that storedChoice
 * later matches. The book functions read the same tables of group starts, so the row where a
 * colour band begins is also the row groupFirstRow returns.
 */
#include "prefschoices.h"

#include "speech/speechtext.h"

namespace PrefsChoices {

namespace {

// The marks in the order a voice is tested for them, with their rows.
struct MarkRow
{
    const char *mark;
    int row;
};
// A name holding several marks goes to the first one listed here. Row 3 has no mark, so it stays
// empty.
constexpr MarkRow markRows[] = {{"(H)", 0}, {"(G)", 1}, {"(L)", 2}, {"(B)", 4}};

// Where each group of an order begins; the last group runs to the end.
constexpr std::array<int, 4> conventionalGroups{0, 5, 21, 28};
// Starts must rise, since bookBand keeps the last one not above the row; the band tables are
// indexed by the same group.
constexpr std::array<int, 4> hebrewGroups{0, 5, 26, 39};
constexpr std::array<PrefsColor, 4> conventionalBands{0x89D08C, 0x66CCFF, 0xFFD7FE, 0xFFDE9F};
constexpr std::array<PrefsColor, 4> hebrewBands{0x89D08C, 0x66CCFF, 0xFFDE9F, 0xC4C4C4};

} // namespace

std::array<QList<VoiceChoice>, voiceRows> voiceChoices(const QList<VoiceEntry> &voices)
{
    std::array<QList<VoiceChoice>, voiceRows> rows;
    for (const VoiceEntry &voice : voices) {
        for (const MarkRow &mark : markRows) {
            if (!voice.displayName.contains(QLatin1String(mark.mark)))
                continue;
            // The name is cut at its first " (", so "Ann (New) (H)" is shown as "Ann"; without
            // that blank, end is -1 and left() returns the whole name.
            const qsizetype end = voice.displayName.indexOf(QLatin1String(" ("));
            rows[mark.row].append({voice.displayName.left(end), voice.description});
            break;
        }
    }
    return rows;
}

int storedChoice(const QList<VoiceChoice> &choices, const QString &stored)
{
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (choices.at(i).description.compare(stored, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QString voiceSample(int row, bool noNumbers)
{
    const QString chapterVerse = noNumbers ? QString() : QStringLiteral("1: 1: ");
    switch (row) {
    case 0:
        return chapterVerse
            + QStringLiteral("בְּרֵאשִׁ֖ית בָּרָ֣א אֱלֹהִ֑ים אֵ֥ת הַשָּׁמַ֖יִם וְאֵ֥ת הָאָֽרֶץ׃");
    case 1:
        return chapterVerse
            + Titbits::beautifyGreek(QStringLiteral("Ἐν ἀρχῇ ἐποίησεν ὁ θεὸς τὸν οὐρανὸν καὶ τὴν γῆν."));
    case 2:
        return (noNumbers ? QString() : QStringLiteral("Caput primum. Versus primus. "))
            + QStringLiteral("In principio creavit deus coelum et terram.");
    case 4:
        return QStringLiteral("আদিতে, যখন পরমেশ্বর আকাশ ও পৃথিবীর সৃষ্টিকাজ শুরু করলেন");
    default:
        return {};
    }
}

QString rowLabel(QString languageName)
{
    const qsizetype open = languageName.indexOf(QLatin1Char('('));
    if (open >= 0)
        languageName.remove(open, 1);
    // Searched only after the opening bracket is gone, because its removal shifts the closing one
    // by a place.
    const qsizetype close = languageName.indexOf(QLatin1Char(')'));
    if (close >= 0)
        languageName.replace(close, 1, QLatin1Char(':'));
    return languageName;
}

QString hebrewSample(bool unpointed)
{
    return unpointed ? QStringLiteral("בראשית ברא אלהים ")
                     : QStringLiteral("בְּרֵאשִׁ֖ית בָּרָ֣א אֱלֹהִ֑ים ");
}

PrefsColor bookBand(int row, bool hebrewOrder)
{
    const auto &starts = hebrewOrder ? hebrewGroups : conventionalGroups;
    const auto &bands = hebrewOrder ? hebrewBands : conventionalBands;
    int group = 0;
    // Row 27 falls in group 2 in both orders, starting at 21 or 26; row 30 is in group 3
    // conventionally but still in group 2 in the Hebrew order.
    for (int g = 1; g < 4; ++g) {
        if (row >= starts[g])
            group = g;
    }
    return bands[group];
}

int groupFirstRow(int group, bool hebrewOrder)
{
    // An unknown group leads to the top of the list instead of reading past the table.
    if (group < 0 || group > 3)
        return 0;
    return (hebrewOrder ? hebrewGroups : conventionalGroups)[group];
}

} // namespace PrefsChoices
