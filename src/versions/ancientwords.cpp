/*
 * Makes, stores and reads the lists of words found in the ancient texts, and cuts out the rows
 * that belong to one letter. When a list is built, wordsOf splits the verses, letterOf picks the
 * group and plainForm gives the sort order. serialise and parse carry the result to a file and
 * back, and storedList keeps what it has read for the rest of the run. The alphabets from
 * letters() tie both sides together: an index into them is a group number when building and a
 * letter row in spanOf.
 */
#include "ancientwords.h"

#include "fileio/saferead.h"
#include "fileio/utf8text.h"
#include "scripture/store/digits.h"

#include <QCoreApplication>
#include <QHash>

#include <QLocale>
#include <QSet>

#include <algorithm>

namespace AncientWords {

namespace {

const char16_t hebrewLetters[] = u"א,ב,ג,ד,ה,ו,ז,ח,ט,י,כ,ל,מ,נ,ס,ע,פ,צ,ק,ר,ש,ת";
const char16_t greekLetters[] = u"α,β,γ,δ,ε,ζ,η,θ,ι,κ,λ,μ,ν,ξ,ο,π,ρ,σ,τ,υ,φ,χ,ψ,ω";
// This alphabet has no w and no y, so letterOf gives -1 for a word starting with either, and
// buildList leaves it out.
const char16_t latinLetters[] = u"a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,x,z";
const char16_t syriacLetters[] = u"ܐ,ܒ,ܓ,ܕ,ܗ,ܘ,ܙ,ܚ,ܛ,ܝ,ܟ,ܠ,ܡ,ܢ,ܣ,ܥ,ܦ,ܨ,ܩ,ܪ,ܫ,ܬ";

// parse looks for the leading "#" alone, so the wording may change as long as the line still
// begins with it and stays one line.
const char sampleMark[] = "# Sample list: made from the sample verses that come with the program.";

bool inWord(QChar c)
{
    // Marks count as part of a word, otherwise a pointed Hebrew word would break at its first
    // vowel sign.
    return c.isLetter() || c.isMark();
}

} // namespace

QStringList letters(int textId)
{
    const char16_t *list = hebrewLetters;
    switch (textId) {
    case GreekNT:
    case Septuagint:
        list = greekLetters;
        break;
    case Vulgate:
        list = latinLetters;
        break;
    case Peshitta:
        list = syriacLetters;
        break;
    default:
        break;
    }
    return QString::fromUtf16(list).split(QLatin1Char(','));
}

QString listFile(int textId, bool hebrewUnpointed)
{
    static const char *const names[] = {"wordListHebrewPointed", "wordListGreekNT",  "wordListLXX",
                                        "wordListOnkelos",       "wordListNeophiti", "wordListJonathan",
                                        "wordListKetuvim",       "wordListLatin",    "wordListSyriac"};
    if (textId == HebrewOT && hebrewUnpointed)
        return QStringLiteral("wordListHebrewUnpointed.txt");
    // The table must stay in the order of TextId. An unknown id falls back to the pointed Hebrew
    // list, just as letters() falls back to the Hebrew alphabet.
    const int id = textId >= 0 && textId < textCount ? textId : int(HebrewOT);
    return QString::fromLatin1(names[id]) + QStringLiteral(".txt");
}

QString plainForm(QStringView word)
{
    // Decomposition splits a letter such as ά into α and its accent, so that dropping the marks
    // below leaves the bare letter.
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.isMark())
            continue;
        // Unicode gives æ no decomposition, so it is spelt out by hand here.
        if (c == u'æ' || c == u'Æ') {
            plain += QStringLiteral("ae");
            continue;
        }
        const QChar lower = c.toLower();
        // Lower case keeps a final sigma as it is; folding it makes λόγος come out as λογοσ.
        plain += lower == u'ς' ? QChar(u'σ') : lower;
    }
    return plain;
}

int letterOf(QStringView word, int textId)
{
    const QString plain = plainForm(word);
    // A word made of marks alone has an empty plain form, and front() may not be called on an
    // empty string.
    if (plain.isEmpty())
        return -1;
    return int(letters(textId).indexOf(QString(plain.front())));
}

QStringList wordsOf(QStringView text)
{
    QStringList words;
    qsizetype start = -1;
    // The loop runs one step past the end, where nothing counts as a letter, so that a word
    // reaching the end of the text is closed as well. In "ab c" the blank at 2 closes "ab" and the
    // extra step at 4 closes "c".
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool letter = i < text.size() && inWord(text.at(i));
        if (letter && start < 0) {
            // A word opens with a letter, never with a lone mark.
            if (text.at(i).isLetter())
                start = i;
        } else if (!letter && start >= 0) {
            words.append(text.mid(start, i - start).toString());
            start = -1;
        }
    }
    return words;
}

QStringList buildList(const QStringList &verseTexts, int textId)
{
    const QStringList alphabet = letters(textId);
    struct Entry
    {
        QString plain;
        QString word;
    };
    QList<QList<Entry>> groups(alphabet.size());
    // The bare letters count as seen from the start, because each one is written as its group's
    // letter entry. A Latin word "a" would otherwise stand in the list twice.
    QSet<QString> seen(alphabet.cbegin(), alphabet.cend());
    for (const QString &text : verseTexts) {
        for (QString &word : wordsOf(text)) {
            if (seen.contains(word))
                continue;
            const int letter = letterOf(word, textId);
            if (letter < 0)
                continue;
            // The word has to be recorded before the next line moves it away. In that line the
            // braces are evaluated from left to right, so plainForm still reads the word whole.
            seen.insert(word);
            groups[letter].append({plainForm(word), std::move(word)});
        }
    }
    QStringList list;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        QList<Entry> &group = groups[g];
        std::sort(group.begin(), group.end(), [](const Entry &a, const Entry &b) {
            // Words with the same plain form are ordered by their written form, so the result does
            // not depend on the order of the verses.
            return a.plain != b.plain ? a.plain < b.plain : a.word < b.word;
        });
        list.append(alphabet.at(g));
        for (const Entry &entry : std::as_const(group))
            list.append(entry.word);
    }
    return list;
}

QByteArray serialise(const WordList &list)
{
    QByteArray bytes;
    if (list.sample)
        bytes = QByteArray(sampleMark) + '\n';
    bytes += list.entries.join(QLatin1Char('\n')).toUtf8();
    return bytes;
}

WordList parse(const QByteArray &bytes)
{
    WordList list;
    QString text = QString::fromUtf8(bytes);
    // Without the carriage returns, a list saved with CRLF line ends gives the same entries as one
    // with LF.
    text.remove(QLatin1Char('\r'));
    list.entries = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!list.entries.isEmpty() && list.entries.first().startsWith(QLatin1Char('#'))) {
        list.sample = true;
        list.entries.removeFirst();
    }
    return list;
}

LetterSpan spanOf(const QStringList &entries, const QStringList &letters, int letterRow)
{
    if (letterRow < 0 || letterRow >= letters.size())
        return {};
    const auto entryOf = [&entries](const QString &letter, qsizetype from) {
        for (qsizetype i = from; i < entries.size(); ++i) {
            if (entries.at(i).compare(letter, Qt::CaseInsensitive) == 0)
                return i;
        }
        return qsizetype(-1);
    };
    const qsizetype own = entryOf(letters.at(letterRow), 0);
    if (own < 0)
        return {};
    qsizetype end = entries.size();
    // Later letters are tried in turn, so a missing letter entry does not cut the span short. With
    // the entries a, ab, b, c and the letters a, b, c, row 0 gives first 1 and count 1, and row 1
    // gives first 3 and count 0.
    for (int next = letterRow + 1; next < letters.size(); ++next) {
        const qsizetype at = entryOf(letters.at(next), own + 1);
        if (at >= 0) {
            end = at;
            break;
        }
    }
    return {own + 1, end - own - 1};
}

const WordList &storedList(int textId, bool hebrewUnpointed)
{
    static QHash<QString, WordList> lists;
    const QString name = listFile(textId, hebrewUnpointed);
    auto it = lists.find(name);
    // A failed read is stored too, as an empty list, so the warning comes once for a file and the
    // file is not tried again in this run.
    if (it == lists.end()) {
        constexpr qint64 largest = 64 * 1024 * 1024;
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/") + name;
        const FileIO::ReadResult read = FileIO::readRegularFile(path, largest);
        QString text;
        // The decoded text serves just as the test that the bytes are whole UTF-8; parse decodes
        // them again itself.
        const bool whole = read.ok() && FileIO::decodeWholeUtf8(read.data, &text);
        if (!whole)
            qWarning("Word list %s not read: %s", qPrintable(name),
                     qPrintable(read.ok() ? QStringLiteral("not whole UTF-8") : read.message(path, QStringLiteral("en"))));
        it = lists.insert(name, whole ? parse(read.data) : WordList());
    }
    return *it;
}

QString groupedNumber(qsizetype number, bool banglaDigits)
{
    QLocale english(QLocale::English);
    // Grouping comes before the change of digits, so Bangla numbers are also grouped in threes:
    // 1234567 is grouped as 1,234,567 and not as 12,34,567.
    const QString text = english.toString(qlonglong(number));
    return banglaDigits ? Titbits::ReturnIndicNmb(text) : text;
}

} // namespace AncientWords
