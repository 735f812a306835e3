/*
 * Finds the lines to show for a Bible reference: its source text and the chosen ancient versions,
 * looked up in the version files. A reference is split into book and chapter:verse and a range is
 * opened into single verses. chooseSource then settles file and key of the source text,
 * versionRequests those of the versions, and line or synopsisLine looks them up and composes the
 * label. A key that is not in its file gives an empty list, so callers join results without
 * testing them. Keys use Latin digits while labels keep the interface's. The Titbits functions at
 * the end only format references, verse texts and web addresses.
 */
#include "versionlines.h"

#include "versionbooks.h"
#include "versionkeys.h"
#include "versiontexts.h"

#include "localization/catalogue.h"
#include "localization/scripttest.h"
#include "scripture/store/digits.h"

namespace {
const QString crlf = QStringLiteral("\r\n");

QString lang(const VersionContext &ctx)
{
    return ctx.bangla ? QStringLiteral("bn") : QString();
}

QString toIndic(const QString &text, bool bangla)
{
    return bangla ? Titbits::ReturnIndicNmb(text) : text;
}

// The book's position in the title list, 73 when it is not there.
int bookIndex(const QString &bookName, const VersionContext &ctx)
{
    // The titles are compared in the interface language, so the reference must be written in that
    // language too. The result 73 lies above 45 and therefore takes the New Testament branch in
    // chooseSource and versionRequests.
    const QStringList titles = txt::mainWin::booksTitle(lang(ctx)).split(QLatin1Char('*'));
    for (int i = 0; i < titles.size(); ++i) {
        if (titles.at(i).compare(bookName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 73;
}

QString codeAt(int index, const QString &bookName)
{
    const QStringList &codes = Titbits::versionBookCodes();
    // An index past the end of the codes, as for an unknown title, makes the book name serve as
    // its own code.
    return index < codes.size() ? codes.at(index) : bookName;
}

// chapter|verse of the key, Latin digits and letters.
QString chapterVersePart(const QString &chapterVerse, bool bangla)
{
    QString part = chapterVerse;
    const qsizetype colon = part.indexOf(QLatin1Char(':'));
    // Only the first colon is replaced: 3:24 becomes 3|24. A verse without a chapter has no colon
    // and passes as it is, which makes a key with one field less.
    if (colon >= 0)
        part[colon] = QLatin1Char('|');
    return bangla ? Titbits::ReturnLatinFromIndic(part) : part;
}

// The label's chapter:verse as a line of that direction shows a Daniel 3 double
// label: the Hebrew and Aramaic number on the right, the Greek and Latin on the left.
QString directedPrefix(const QString &prefix, bool rightToLeft)
{
    if (!prefix.contains(QLatin1Char('/')))
        return prefix;
    // "3:24/91] " becomes "3:24] " here. The cut at the slash also removes the closing bracket, so
    // it is put back.
    if (rightToLeft)
        return prefix.section(QLatin1Char('/'), 0, 0) + QStringLiteral("] ");
    const QStringList parts = prefix.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return prefix;
    const QString &second = parts.at(1);
    const qsizetype first = second.indexOf(QLatin1Char('/'));
    const qsizetype next = second.indexOf(QLatin1Char('/'), first + 1);
    // "3:24/91] " becomes "3:91] ": without a second slash the piece runs to the end and keeps its
    // bracket.
    const QString piece = next < 0 ? second.mid(first + 1) : second.mid(first + 1, next - first - 1);
    return parts.at(0) + QLatin1Char(':') + piece;
}

// Opens "Genesis 1:3-5" into 1:3, 1:4 and 1:5, each with the book name in front. What cannot be
// opened comes back as the single entry it was, so the list is never empty.
QStringList expandRange(const QString &reference)
{
    const ReferenceParts parts = splitReference(reference);
    const QString &cv = parts.chapterVerse;
    const qsizetype dash = cv.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return {reference};
    const qsizetype colon = cv.indexOf(QLatin1Char(':'));
    const QString head = colon < 0 ? QString() : cv.left(colon + 1);
    const QString firstText = Titbits::ReturnLatinFromIndic(cv.mid(colon + 1, dash - colon - 1));
    const QString lastText = Titbits::ReturnLatinFromIndic(cv.mid(dash + 1));
    const int first = VersionKeys::leadingNumber(firstText);
    const int last = VersionKeys::leadingNumber(lastText);
    // If the conversion to Latin digits changed the first number, it was written in Bangla digits,
    // and the new verse numbers are then written so too. bookIndex and the labels get the same
    // form as before.
    const bool bangla = firstText != cv.mid(colon + 1, dash - colon - 1);
    // A missing number reads as 0 and fails the first test. The limit on the distance keeps a
    // mistyped range such as 1-9999 from producing thousands of lookups.
    if (first <= 0 || last < first || last - first > 200)
        return {reference};
    QStringList refs;
    for (int v = first; v <= last; ++v)
        refs << parts.bookName + QLatin1Char(' ') + head + toIndic(QString::number(v), bangla);
    return refs;
}
} // namespace

namespace {
// The verses that this edition counts and the Hebrew text does not have: the
// place of their source line says so rather than staying blank.
bool hasNoHebrewVerse(const QString &key)
{
    // These are whole keys in the form sourceTextFor returns, closing bar included; letter case
    // does not matter.
    static const QStringList keys{QStringLiteral("Num|25|19|"), QStringLiteral("Psa|13|7|"),
                                  QStringLiteral("Ch2|36|24|")};
    return keys.contains(key, Qt::CaseInsensitive);
}

QList<VersionLine> noHebrewLine(const SourceChoice &source, const VersionContext &ctx)
{
    VersionLine l;
    const QString book = ctx.labelBookName.isEmpty() ? QString() : ctx.labelBookName + QLatin1Char(' ');
    // Composed in the same order as in line: bracket, source label, book name if one is wanted,
    // then chapter and verse.
    l.label = QLatin1Char('[') + txt::Titbits::kOriginalTxt(lang(ctx)) + book + source.prefix;
    l.verse = txt::AncientVersions::kNoHebrewVerse(lang(ctx)) + crlf;
    l.original = true;
    return {l};
}

// Declared ahead because sourceTextFor calls it before its definition. closing is the bracket text
// after the verse: one bracket for the lines under a verse, two for the synopsis.
SourceChoice chooseSource(const QString &reference, const VersionContext &ctx, const QString &closing);
} // namespace

ReferenceParts splitReference(const QString &reference)
{
    const QStringList words = reference.split(QLatin1Char(' '));
    // The number of words decides where the book name ends: "Song of Songs 1:2" has four, so three
    // belong to the book; three words leave two for it, and any other count leaves one. A single
    // word is a book with an empty chapterVerse.
    const qsizetype bookWords = words.size() == 4 ? 3 : words.size() == 3 ? 2 : 1;
    return {words.mid(0, bookWords).join(QLatin1Char(' ')), words.size() > 1 ? words.last() : QString()};
}

SourceChoice sourceTextFor(const QString &reference, const VersionContext &ctx)
{
    return chooseSource(reference, ctx, QStringLiteral("] "));
}

namespace {
SourceChoice chooseSource(const QString &reference, const VersionContext &ctx, const QString &closing)
{
    const ReferenceParts parts = splitReference(reference);
    SourceChoice c;
    c.prefix = parts.chapterVerse + closing;
    const QString cv = chapterVersePart(parts.chapterVerse, ctx.bangla);
    const bool noChapter = !cv.contains(QLatin1Char('|'));
    // The last field is the verse whether or not there is a chapter: 3|24 and 24 both give 24.
    QString verse = cv.section(QLatin1Char('|'), -1);

    const int index = bookIndex(parts.bookName, ctx);
    QString code = codeAt(index, parts.bookName);
    // A slash in the code marks a book found only in Greek, whose source text is its Septuagint
    // file. The slash must go before the key is built.
    if (code.contains(QLatin1Char('/'))) {
        code.remove(QLatin1Char('/'));
        c.fileName = Titbits::returnBookFile(code + QStringLiteral("LXX"), ctx.hebrewUnpointed);
    }
    QString key = code + QLatin1Char('|') + cv + QLatin1Char('|');
    const QString danielLXX = QString::fromLatin1(Titbits::danielLXXFile);
    const QString deutero = QString::fromLatin1(Titbits::deuteroFile);

    if (index > 45) {
        c.fileName = Titbits::returnBookNTFile(code);
    } else {
        if (c.fileName.isEmpty())
            c.fileName = Titbits::returnBookFile(code, ctx.hebrewUnpointed);
        // The lambda holds key by reference, so a test made after key has been rewritten sees the
        // new key. The tests look for a piece of text, not a whole field: "est|1" also matches
        // chapter 10.
        auto has = [&key](const char *part) { return key.contains(QLatin1StringView(part), Qt::CaseInsensitive); };
        if (has("dan|")) {
            if (has("dan|3")) {
                if (verse.contains(QLatin1Char('/'))) {
                    // Dan|3|24/91| is cut to Dan|3|24|, and the prefix likewise. The file stays
                    // the book's own, since the number before the slash is the Hebrew and Aramaic
                    // one.
                    key = key.section(QLatin1Char('/'), 0, 0) + QLatin1Char('|');
                    c.prefix = c.prefix.section(QLatin1Char('/'), 0, 0) + closing;
                } else {
                    const int n = VersionKeys::leadingNumber(verse);
                    // Plain verses 24 to 90 of this chapter are read from the Greek Daniel file
                    // under a code of their own; 3:25 leaves this function as Dat|3|25| once
                    // titleCase has run.
                    if (n > 23 && n < 91) {
                        c.fileName = danielLXX;
                        key = QStringLiteral("DaT|3|") + verse + QLatin1Char('|');
                    }
                }
            }
            // Only the file changes for these two chapters; the key keeps its code and numbers.
            if (has("dan|13") || has("dan|14"))
                c.fileName = danielLXX;
        }
        if (has("est|")) {
            // Three characters or more, as in 17a, mean a two-digit verse with a letter, which is
            // read from the additions file under its unchanged key.
            if (verse.size() > 2) {
                c.fileName = deutero;
            } else {
                if (has("est|1") && verse.size() == 2) {
                    verse.remove(verse.indexOf(QLatin1Char('1')), verse.contains(QLatin1Char('1')) ? 1 : 0);
                    // The colon follows 9 in the character table, so this asks whether something
                    // other than a digit is left once a 1 is removed. 1a leaves "a" and is an
                    // addition; 12 leaves "2" and is not.
                    if (!verse.isEmpty() && verse.at(0) > QLatin1Char(':')) {
                        c.fileName = deutero;
                        key = QStringLiteral("est|1|1") + verse + QLatin1Char('|');
                    }
                }
                if (has("est|4") && verse.compare(QLatin1StringView("8a"), Qt::CaseInsensitive) == 0)
                    c.fileName = deutero;
                // In this chapter any letter at the end of the verse marks an addition, so 5:1a
                // goes to the additions file and 5:1 stays in the book's own.
                if (has("est|5") && !verse.isEmpty() && verse.back().isLetter())
                    c.fileName = deutero;
                if (has("est|10") && verse.size() > 1)
                    c.fileName = deutero;
            }
        }
        // The synopsis writes the prologue as chapter 0; it is the same verse.
        if (has("sir") && (noChapter || cv.startsWith(QLatin1StringView("0|"))))
            c.fileName = deutero;
    }
    c.key = VersionKeys::titleCase(key);
    return c;
}
} // namespace

namespace VersionLines {

// Wraps the first line of the text in the Unicode left-to-right isolate marks, so that its
// brackets and digits keep their order inside a right-to-left paragraph. Blanks at the end of that
// line and everything after it stay outside the marks. A text whose first line is empty or blank
// comes back unchanged.
QString isolatedLabel(const QString &text)
{
    qsizetype end = 0;
    while (end < text.size() && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
        ++end;
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    if (end == 0)
        return text;
    return QChar(0x2066) + text.left(end) + QChar(0x2069) + text.mid(end);
}

QStringList singleVerses(const QString &reference)
{
    return expandRange(reference);
}

bool holdsOnly(const QString &text, VersionScript script)
{
    switch (script) {
    case VersionScript::Hebrew:
        return Titbits::returnLanguage(text, QStringLiteral("Hebrew"));
    case VersionScript::Syriac:
        return Titbits::returnLanguage(text, QStringLiteral("Syriac"));
    case VersionScript::Other:
        break;
    }
    // Other has no test of its own, so asking for it gives false for every text.
    return false;
}

// Looks one key up in one file and composes its label, as a list of one line or none. The script
// is tested on the verse before the label is built, because the direction decides which half of a
// Daniel double label is shown.
QList<VersionLine> line(const QString &key, const QString &fileName, const QString &label,
                        const QString &prefixIn, const VersionContext &ctx, VersionTexts &texts, bool original)
{
    const VersionText &text = texts.file(fileName);
    if (!text.contains(key))
        return {};
    VersionLine l;
    const QString verse = text.verse(key);
    const bool hebrew = holdsOnly(verse, VersionScript::Hebrew);
    const bool syriac = holdsOnly(verse, VersionScript::Syriac);
    // Text of no letters passes both tests; it is then set in the Syriac face.
    l.script = syriac ? VersionScript::Syriac : hebrew ? VersionScript::Hebrew : VersionScript::Other;
    l.rightToLeft = hebrew || syriac;
    QString prefix = prefixIn;
    if (!ctx.labelBookName.isEmpty())
        prefix = ctx.labelBookName + QLatin1Char(' ') + prefix;
    prefix = directedPrefix(prefix, l.rightToLeft);
    l.label = QLatin1Char('[') + label + prefix;
    l.sample = text.isSample();
    if (l.sample)
        l.label += txt::AncientVersions::kSampleMark(lang(ctx));
    // A right-to-left verse starts on a line below its label; a left-to-right one follows on the
    // same line. The sample mark must be added before this break to stay beside the label.
    if (l.rightToLeft)
        l.label += crlf;
    l.verse = verse + crlf;
    l.original = original;
    return {l};
}

// Lists the lookups for the chosen versions in display order without checking that the verse
// exists. A targum is requested for every book up to index 45, and line or synopsisLine drops a
// request whose key the file lacks. The reference must be a single verse, since a range would end
// up inside the key.
QList<LineRequest> versionRequests(const QString &reference, const VersionContext &ctx, VersionTexts &texts)
{
    const ReferenceParts parts = splitReference(reference);
    const QString prefix = parts.chapterVerse + QStringLiteral("] ");
    const QString cv = chapterVersePart(parts.chapterVerse, ctx.bangla);
    const int index = bookIndex(parts.bookName, ctx);
    QString code = codeAt(index, parts.bookName);
    const bool marked = code.contains(QLatin1Char('/'));
    code.remove(QLatin1Char('/'));
    // Without the additions file the Greek of these books is shown nowhere else,
    // so the Septuagint is tried for them too.
    const bool greekOnly = marked && !texts.file(QString::fromLatin1(Titbits::deuteroFile)).isEmpty();
    // File names are formed from the code without blanks, while the key keeps them.
    QString fileCode = code;
    fileCode.remove(QLatin1Char(' '));
    const QString key = code + QLatin1Char('|') + cv + QLatin1Char('|');
    const QString l = lang(ctx);

    QList<LineRequest> lines;
    auto add = [&lines](const QString &k, const QString &file, const QString &label, const QString &p) {
        lines.append({k, file, label, p});
    };
    if (index <= 45) {
        if (ctx.versions[0] && !VersionKeys::septuagintExcluded(key, cv, greekOnly)) {
            const VersionKeys::Mapped m = VersionKeys::septuagint(key, prefix, ctx.bangla);
            // The mapping may return the prefix in Latin digits, so it is turned back into the
            // interface's digits. The targums keep the Hebrew numbering and use the prefix as it
            // came.
            add(m.key, Titbits::returnBookFile(fileCode + QStringLiteral("LXX"), ctx.hebrewUnpointed),
                txt::mainWin::kShortLXX(l), toIndic(m.prefix, ctx.bangla));
        }
        if (ctx.versions[1])
            add(key, QString::fromLatin1(Titbits::onkelosFile), txt::mainWin::kShortOnkelos(l), prefix);
        if (ctx.versions[2])
            add(key, QString::fromLatin1(Titbits::neophitiFile), txt::mainWin::kShortNeophiti(l), prefix);
        if (ctx.versions[3])
            add(key, QString::fromLatin1(Titbits::jonathanFile), txt::mainWin::kShortJonathan(l), prefix);
        if (ctx.versions[4])
            add(key, QString::fromLatin1(Titbits::ketuvimFile),
                txt::mainWin::kTargum(l) + parts.bookName + QLatin1Char(' '), prefix);
        if (ctx.versions[5]) {
            const VersionKeys::Mapped m = VersionKeys::vulgate(
                key, prefix, Titbits::returnBookFile(fileCode + QStringLiteral("V"), ctx.hebrewUnpointed), ctx.bangla);
            add(m.key, m.fileName, txt::mainWin::kShortVulgata(l), toIndic(m.prefix, ctx.bangla));
        }
    } else {
        // For these books only entries 6 and 7 of the version choices count, and neither needs
        // renumbering: key and prefix go in as they are.
        if (ctx.versions[6])
            add(key, QString::fromLatin1(Titbits::peshittaFile), txt::mainWin::kShortPeshitta(l), prefix);
        if (ctx.versions[7])
            add(key, Titbits::returnBookNTFile(fileCode + QStringLiteral("V")), txt::mainWin::kShortVulgata(l), prefix);
    }
    return lines;
}

QList<VersionLine> versions(const QString &reference, const VersionContext &ctx, VersionTexts &texts)
{
    QList<VersionLine> lines;
    for (const LineRequest &r : versionRequests(reference, ctx, texts))
        lines += line(r.key, r.fileName, r.label, r.prefix, ctx, texts);
    return lines;
}

QList<VersionLine> underVerse(const QString &reference, const VersionContext &ctx, VersionTexts &texts)
{
    QList<VersionLine> lines;
    // Each verse of a range gets its source line first and its versions right after it, so the
    // verses are not grouped by version.
    for (const QString &ref : expandRange(reference)) {
        const SourceChoice source = sourceTextFor(ref, ctx);
        const QList<VersionLine> original = line(source.key, source.fileName, txt::Titbits::kOriginalTxt(lang(ctx)),
                                                 source.prefix, ctx, texts, true);
        // The note appears only when the lookup failed and the key is one of the listed ones. Any
        // other verse without a source line adds nothing, though its versions still follow.
        lines += original.isEmpty() && hasNoHebrewVerse(source.key) ? noHebrewLine(source, ctx) : original;
        lines += versions(ref, ctx, texts);
    }
    return lines;
}

// The counterpart of line for the synopsis: label and verse are joined into one text, the label
// stands in double brackets, and no line break is added at the end. The book name in ctx is not
// used.
QList<SynopsisEntry> synopsisLine(const LineRequest &r, const VersionContext &ctx, VersionTexts &texts)
{
    const VersionText &text = texts.file(r.fileName);
    if (!text.contains(r.key))
        return {};
    SynopsisEntry e;
    const QString verse = text.verse(r.key);
    const bool hebrew = holdsOnly(verse, VersionScript::Hebrew);
    const bool syriac = holdsOnly(verse, VersionScript::Syriac);
    e.script = syriac ? VersionScript::Syriac : hebrew ? VersionScript::Hebrew : VersionScript::Other;
    e.rightToLeft = hebrew || syriac;
    QString label = r.label;
    QString prefix = r.prefix;
    auto trimmedEnd = [](QString t) {
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        return t;
    };
    if (e.rightToLeft) {
        // The closing bracket differs by origin: a label with "targum" in it turns "5:3] " into
        // "5:3]] ", while the source text's prefix already comes with two brackets.
        if (prefix.contains(QLatin1Char('/')) || label.contains(QLatin1StringView("targum"), Qt::CaseInsensitive))
            prefix = trimmedEnd(prefix.section(QLatin1Char('/'), 0, 0)) + QStringLiteral("] ");
        // No-break spaces keep the label together when the line is wrapped.
        label.replace(QLatin1Char(' '), QChar(0x00A0));
    } else {
        // A bracket is added whatever is there already. A version's "5:3] " becomes "5:3]] " as
        // wanted; the source's "5:3]] " becomes "5:3]]] ", which the replacement below brings back
        // to two.
        prefix = trimmedEnd(directedPrefix(prefix, false)) + QStringLiteral("] ");
    }
    prefix.replace(QStringLiteral("]]]"), QStringLiteral("]]"));
    e.text = QStringLiteral("[[") + label + prefix;
    e.sample = text.isSample();
    if (e.sample)
        e.text += txt::AncientVersions::kSampleMark(lang(ctx));
    e.text += (e.rightToLeft ? crlf : QString()) + verse;
    return {e};
}

QList<SynopsisEntry> synopsis(const QStringList &references, const QString &label, const QStringList &banglaTexts,
                              bool withVersions, const VersionContext &ctx, VersionTexts &texts)
{
    QList<SynopsisEntry> entries;
    for (qsizetype i = 0; i < references.size(); ++i) {
        // A range is opened here, but banglaTexts has one entry per reference as given, so its
        // text comes once, after the lines of the whole range.
        for (const QString &ref : expandRange(references.at(i))) {
            const SourceChoice source = chooseSource(ref, ctx, QStringLiteral("]] "));
            entries += synopsisLine({source.key, source.fileName, label, source.prefix}, ctx, texts);
            if (withVersions) {
                for (const LineRequest &r : versionRequests(ref, ctx, texts))
                    entries += synopsisLine(r, ctx, texts);
            }
        }
        // An empty Bangla text adds nothing: the verse's lines are already there.
        const QString bangla = banglaTexts.value(i);
        // value gives an empty string when the list is shorter than the references, so missing
        // Bangla texts need no check of their own.
        if (!bangla.isEmpty())
            entries.append({SynopsisEntry::Kind::Bangla, bangla, VersionScript::Other, false, false});
    }
    return entries;
}

} // namespace VersionLines

namespace Titbits {

// Pairs a book tag with its title by their common position in two lists parted by "*", and returns
// "tag*title". Chapter and verse of the reference are dropped. For an unknown tag the tag stands
// in both places, so the result can still be split in two.
QString SynReturnRef(const QString &abbreviatedReference, bool bangla)
{
    const QString book = splitReference(abbreviatedReference).bookName;
    const QString l = bangla ? QStringLiteral("bn") : QString();
    const QStringList tags = txt::Titbits::booksTag(l).split(QLatin1Char('*'));
    const QStringList titles = txt::mainWin::booksTitle(l).split(QLatin1Char('*'));
    for (qsizetype i = 0; i < tags.size() && i < titles.size(); ++i) {
        if (tags.at(i).compare(book, Qt::CaseInsensitive) == 0)
            return book + QLatin1Char('*') + titles.at(i);
    }
    return book + QLatin1Char('*') + book;
}

// Puts only the label, the part before the first "]", into Bangla digits; numbers in the verse
// text after it stay as they are. A line without a bracket is converted whole.
QString returnIncicIncipit(const QString &line, bool bangla)
{
    const qsizetype end = line.indexOf(QLatin1Char(']'));
    const QString head = end < 0 ? line : line.left(end);
    QString out = line;
    const qsizetype at = out.indexOf(head);
    if (at >= 0)
        out.replace(at, head.size(), toIndic(head, bangla));
    return out;
}

QString returnTxt(const QStringList &elements, const QString &separator, bool rightToLeft, bool bangla)
{
    const QString open = rightToLeft ? QString(QChar(0x202B)) : QString();
    const QString close = rightToLeft ? QString(QChar(0x200F)) : QString();
    auto replaceFirst = [](QString &s, const QString &from, const QString &to) {
        const qsizetype at = s.indexOf(from);
        if (at >= 0)
            s.replace(at, from.size(), to);
    };
    QStringList out;
    out.reserve(elements.size());
    for (QString e : elements) {
        replaceFirst(e, QStringLiteral("|"), QStringLiteral(":"));
        // The first bar has just become the colon, so this one is the bar after the verse:
        // 1|3|text becomes 1:3] text. Later bars belong to the text and stay.
        replaceFirst(e, QStringLiteral("|"), QStringLiteral("] "));
        // For right-to-left text the line opens with an embedding mark and ends with a
        // right-to-left mark, which keep brackets and punctuation at the ends in place.
        QString line = open + QLatin1Char('[') + e + close;
        replaceFirst(line, QStringLiteral("[["), QStringLiteral("["));
        // Chapter 0 stands for a book without chapters, so "[0:5]" is shown as "[5]"; the bracket
        // in the pattern keeps "[10:5]" from matching. The next line does the same for the Bangla
        // zero.
        replaceFirst(line, QStringLiteral("[0:"), QStringLiteral("["));
        replaceFirst(line, QStringLiteral("[\u09E6:"), QStringLiteral("["));
        if (bangla)
            line = returnIncicIncipit(line, bangla);
        out << line;
    }
    return out.join(separator);
}

// Builds the web address of a verse from a key of the form tag,chapter,verse. The tag's position
// in banglaTags picks the English title, whatever the interface language. A key without exactly
// three fields gives an empty string.
QString returnUrlBH(const QString &verseKey, const QString &baseUrl, const QStringList &banglaTags)
{
    const QStringList fields = verseKey.split(QLatin1Char(','));
    if (fields.size() != 3)
        return {};
    const QStringList names = QString::fromLatin1(txt::mainWin::booksTitle.english).split(QLatin1Char('*'));
    QString book;
    for (int i = 0; i < banglaTags.size() && i < names.size(); ++i) {
        if (banglaTags.at(i).compare(fields.at(0), Qt::CaseInsensitive) == 0) {
            book = names.at(i);
            break;
        }
    }
    // An unknown tag would put whatever the key holds into the address.
    if (book.isEmpty())
        return {};
    // Blanks must become underscores before the replacements below, since one of them looks for
    // song_of_songs.
    book.replace(QLatin1Char(' '), QLatin1Char('_'));
    auto replaceFirst = [&book](const char *from, const char *to) {
        const qsizetype at = book.indexOf(QLatin1StringView(from), 0, Qt::CaseInsensitive);
        if (at >= 0)
            book.replace(at, qsizetype(qstrlen(from)), QLatin1StringView(to));
    };
    replaceFirst("Qoheleth", "ecclesiastes");
    replaceFirst("song_of_songs", "songs");
    QString chapter = ReturnLatinFromIndic(fields.at(1));
    // A book without chapters has chapter 0 in its key, while the address counts it as chapter 1.
    if (chapter == QLatin1StringView("0"))
        chapter = QStringLiteral("1");
    const QString verse = ReturnLatinFromIndic(fields.at(2));
    return baseUrl + QStringLiteral("text/") + book.toLower() + QLatin1Char('/') + chapter + QLatin1Char('-') + verse
           + QStringLiteral(".htm");
}

} // namespace Titbits
