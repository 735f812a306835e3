/*
 * Makes up Bangla sentences from fixed word lists with a small pseudo-random generator. Every
 * choice goes through below(), which advances the one state word, so a text depends on the seed
 * and on all the draws made before it from the same object. sentence() does the composing, and
 * verse() and paragraph() join its results with spaces.
 */
#include "prose.h"

namespace {

// Built once, at the first call. A word's place and the length of the list decide what a draw
// picks, so adding or moving a word changes the generated text.
const QStringList &subjects()
{
    static const QStringList words = QStringLiteral(
        "প্রভু ঈশ্বর মানুষ রাজা নবী যাজক জনগণ শিষ্যেরা পিতা মাতা পুত্র কন্যা মেষপালক "
        "বিচারক দূত প্রবীণবর্গ নারী যুবক দাস বন্ধু ভাইয়েরা লোকেরা সন্তানেরা ধার্মিক")
        .split(QLatin1Char(' '));
    return words;
}

const QStringList &objects()
{
    // Each piece of the literal but the last ends in a space, or two words would run together
    // where the pieces meet. A hyphen keeps a two-word term whole through the split.
    static const QStringList words = QStringLiteral(
        "আলো জীবন শান্তি ভালবাসা সত্য বাণী পথ গৃহ মন্দির নগর দেশ পর্বত নদী রুটি জল "
        "আগুন অনুগ্রহ আশীর্বাদ প্রার্থনা বিধান সন্ধি রাজ্য হৃদয় প্রাণ আত্মা গৌরব নাম "
        "জগৎ ভবিষ্যৎ মহৎ-কাজ সৎ-পথ শাব্বাৎ উৎসব মেষ আঙুরলতা দ্রাক্ষাক্ষেত বীজ শস্য")
        .split(QLatin1Char(' '));
    return words;
}

const QStringList &verbs()
{
    static const QStringList words = QStringLiteral(
        "বললেন দেখলেন শুনল গেল এলেন দিলেন রাখলেন করলেন পেল জানল ডাকলেন আশীর্বাদ-করলেন "
        "ফিরে-এল উঠলেন বসলেন লিখলেন গাইল কাঁদল হাসল খুঁজল পাঠালেন রক্ষা-করলেন")
        .split(QLatin1Char(' '));
    return words;
}

const QStringList &links()
{
    static const QStringList words = QStringLiteral(
        "এবং তখন কিন্তু তাই সেদিন পরে আর যখন হঠাৎ তারপর কেননা যেন")
        .split(QLatin1Char(' '));
    return words;
}

const QStringList &qualifiers()
{
    static const QStringList words = QStringLiteral(
        "মহান পবিত্র নতুন প্রাচীন সুন্দর বিশ্বস্ত দয়ালু শক্তিশালী উজ্জ্বল গভীর দূরের সমস্ত")
        .split(QLatin1Char(' '));
    return words;
}

} // namespace

// The unsigned arithmetic wraps, and the odd multiplier spreads neighbouring seeds far apart. A
// state of 0 has to be replaced, because shifts and exclusive-ors would leave it at 0 for good.
Prose::Prose(quint32 seed) : m_state(seed * 2654435761u + 0x9E3779B9u)
{
    if (m_state == 0)
        m_state = 1;
}

// Returns 0 to n - 1; n must be above 0, so pick() needs a list that is not empty.
int Prose::below(int n)
{
    // xorshift32: small, fast and the same everywhere.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // The remainder is taken unsigned and converted afterwards, since the state itself may not fit
    // an int.
    return int(m_state % quint32(n));
}

QString Prose::pick(const QStringList &words)
{
    return words.at(below(int(words.size())));
}

QString Prose::sentence(int minWords, int maxWords)
{
    // Both limits are included: 4 and 11 give 4 + below(8), that is 4 to 11.
    const int count = minWords + below(maxWords - minWords + 1);
    QStringList words;
    words << pick(links()) << pick(subjects());
    // Counts list entries, not words, and leaves one place for the verb. The dash case adds two
    // entries: with a count of 6, a dash drawn at four entries gives six, and the verb makes
    // seven.
    while (words.size() < count - 1) {
        switch (below(6)) {
        case 0: words << pick(qualifiers()) + QLatin1Char(' ') + pick(objects()); break;
        case 1: words << pick(objects()) + QLatin1Char(','); break;
        case 2: words << QStringLiteral("(") + pick(objects()) + QLatin1Char(')'); break;
        case 3: words << QStringLiteral("—") << pick(objects()); break;
        default: words << pick(objects()); break;
        }
    }
    words << pick(verbs());
    QString text = words.join(QLatin1Char(' '));
    // Five of the ten draws fall to the default, a plain danda; each other ending has one.
    switch (below(10)) {
    case 0: return text + QLatin1Char('?');
    case 1: return text + QLatin1Char('!');
    case 2: return QStringLiteral("“") + text + QStringLiteral("।”");
    case 3: return QStringLiteral("‘") + text + QStringLiteral("’;");
    case 4: return text + QStringLiteral(" – ") + pick(objects()) + QStringLiteral("।");
    default: return text + QStringLiteral("।");
    }
}

QString Prose::verse()
{
    QStringList sentences;
    const int count = 1 + below(3);
    for (int i = 0; i < count; ++i)
        sentences << sentence(4, 11);
    return sentences.join(QLatin1Char(' '));
}

QString Prose::paragraph(int sentences)
{
    QStringList out;
    for (int i = 0; i < sentences; ++i)
        out << sentence(6, 14);
    return out.join(QLatin1Char(' '));
}
