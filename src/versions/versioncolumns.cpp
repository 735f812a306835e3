/*
 * Prepares what a window with parallel versions shows: the rows of its book, chapter and verse
 * lists, the text of each column, the label to look for in a column and the places of the columns.
 * bookColumns chooses the panel for a book, takes the files from VersionTexts and turns their
 * keyed verses into items, which format makes into one text. Later a chosen chapter and verse
 * become a label by verseLabel, columnLabel adapts it to one column's numbering, and labelPosition
 * finds it in that column's text. Column numbers mean the same throughout, so the column order in
 * bookColumns, columnKind and columnCount must agree.
 */
#include "versioncolumns.h"

#include "versionbooks.h"
#include "versionkeys.h"
#include "versionlines.h"
#include "versiontexts.h"

#include "localization/catalogue.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"

#include <algorithm>
#include <cmath>

namespace VersionColumns {

namespace {

const QString crlf = QStringLiteral("\r\n");

// The New Testament rows under the Bangla interface: titles and book tags.
constexpr const char16_t *banglaNtTitles[27] = {
    u"মথি", u"মার্ক", u"লুক", u"যোহন", u"প্রেরিত", u"রোমীয়", u"১ করিন্থীয়", u"২ করিন্থীয়", u"গালাতীয়",
    u"এফেসীয়", u"ফিলিপ্পীয়", u"কলসীয়", u"১ থেসালোনিকীয়", u"২ থেসালোনিকীয়", u"১ তিমথি", u"২ তিমথি", u"তীত",
    u"ফিলেমন", u"হিব্রু", u"যাকোব", u"১ পিতর", u"২ পিতর", u"১ যোহন", u"২ যোহন", u"৩ যোহন", u"যুদা", u"ঐশপ্রকাশ"};
// bookRows uses these tags under every interface language, whereas the titles above are used just
// when banglaTitles is set.
constexpr const char16_t *banglaNtTags[27] = {
    u"মথি", u"মার্ক", u"লুক", u"যোহন", u"প্রেরিত", u"রো", u"১ করি", u"২ করি", u"গা", u"এফে", u"ফিলি", u"কল",
    u"১ থে", u"২ থে", u"১ তি", u"২ তি", u"তীত", u"ফিলে", u"হিব্রু", u"যাকোব", u"১ পি", u"২ পি", u"১ যোহন",
    u"২ যোহন", u"৩ যোহন", u"যুদা", u"প্রকাশ"};

// Entry i of a translated list, or of the English one where the translation
// has fewer entries: a short list never leaves a book without its row.
QString entry(const QStringList &list, const QStringList &english, qsizetype i)
{
    // value() gives an empty string past the end, so a short list and a blank entry are treated
    // alike.
    const QString value = list.value(i).trimmed();
    return value.isEmpty() ? english.value(i).trimmed() : value;
}

QString codeOf(int bookIndex)
{
    // The keys in the version files are without the "/" mark, so "Tos/" has to become "Tos" before
    // anything is compared with them.
    return Titbits::versionBookCodes().value(bookIndex).remove(QLatin1Char('/'));
}

// One verse on its way from file to column. Chapter and verse stay text, because some verses carry
// letters.
struct Item
{
    QString chapter, verse, text;
};

// The verses of the codes in file order; a key holds code|chapter|verse|.
QList<Item> itemsOf(const VersionText &text, const QStringList &codes)
{
    QList<Item> items;
    for (const QString &key : text.keys()) {
        const QStringList f = key.split(QLatin1Char('|'));
        // The closing bar gives a fourth, empty field: "Gen|1|1|" splits into "Gen", "1", "1" and
        // "". A key with fewer fields is skipped.
        if (f.size() < 4 || !codes.contains(f.at(0)))
            continue;
        items.append({f.at(1), f.at(2), text.verse(key)});
    }
    return items;
}

QString format(const QList<Item> &items, bool rightToLeft, bool sample, const Options &options)
{
    QStringList elements;
    elements.reserve(items.size());
    // The mark goes in front of each verse's text and not just at the top of the column, so it is
    // there wherever the reader has scrolled to.
    const QString mark = sample ? options.sampleMark : QString();
    for (const Item &i : items)
        elements << i.chapter + QLatin1Char('|') + i.verse + QLatin1Char('|') + mark + i.text;
    return Titbits::returnTxt(elements, crlf, rightToLeft, options.bangla);
}

// The rank of every chapter|verse of a book in the verse table, which puts
// Esther's lettered verses and Ben Sira's prologue where they belong.
QHash<QString, int> tableRanks(int bookIndex)
{
    QHash<QString, int> ranks;
    const QStringList chapterRows = BookTables::lines(txt::mainWin::kChaptersEn());
    const QStringList verseRows = BookTables::lines(BookTables::verseTable());
    const QStringList chapters = chapterRows.value(bookIndex).split(QLatin1Char(':'));
    const QStringList verses = verseRows.value(bookIndex).split(QLatin1Char('*'));
    int rank = 0;
    // A book's row in the verse table parts chapters with "*" and verses with ":", while the
    // chapter table uses ":" between chapters. Chapters "1:2" with verses "1:2*1" give 1|1 rank 0,
    // 1|2 rank 1 and 2|1 rank 2. The loop ends with the shorter of the two lists.
    for (qsizetype c = 0; c < chapters.size() && c < verses.size(); ++c) {
        for (const QString &v : verses.at(c).split(QLatin1Char(':')))
            ranks.insert(chapters.at(c) + QLatin1Char('|') + v, rank++);
    }
    return ranks;
}

// The verses of the book's Septuagint file and of the shared file of the Greek
// additions together, in the order of the verse table. A verse the table does
// not name stays right after the verse before it in its own file.
QList<Item> mergeByTable(const QList<Item> &book, const QList<Item> &additions, int bookIndex)
{
    const QHash<QString, int> ranks = tableRanks(bookIndex);
    struct Ranked
    {
        double rank;
        Item item;
    };
    QList<Ranked> all;
    for (const QList<Item> *source : {&book, &additions}) {
        // Starting anew for each source keeps an unlisted verse with its own file's neighbours.
        // Unlisted verses at the head of a file get -0.999 and up, which puts them before rank 0.
        double last = -1;
        for (const Item &i : *source) {
            const auto it = ranks.constFind(i.chapter + QLatin1Char('|') + i.verse);
            // After a verse of rank 12, unlisted ones get 12.001, 12.002 and so on, and so stay
            // before rank 13. This holds for fewer than a thousand of them in a row.
            last = it != ranks.constEnd() ? double(*it) : last + 0.001;
            all.append({last, i});
        }
    }
    // The sort must be stable: where both sources hold a verse of the same rank, both are kept and
    // the one from the book's own file comes first.
    std::stable_sort(all.begin(), all.end(), [](const Ranked &a, const Ranked &b) { return a.rank < b.rank; });
    QList<Item> merged;
    merged.reserve(all.size());
    for (const Ranked &r : all)
        merged.append(r.item);
    return merged;
}

bool holdsCode(const VersionText &text, const QString &code)
{
    // The bar belongs to the prefix, so that a longer code beginning with the same letters does
    // not match.
    const QString prefix = code + QLatin1Char('|');
    return std::any_of(text.keys().cbegin(), text.keys().cend(),
                       [&prefix](const QString &key) { return key.startsWith(prefix); });
}

Column column(Kind kind, const VersionText &text, const QStringList &codes, const Options &options)
{
    // Hebrew, Targum and Peshitta columns run from right to left; Greek and Latin ones do not.
    const bool rtl = kind == Kind::Hebrew || kind == Kind::Targum || kind == Kind::Peshitta;
    return {kind, columnText(text, codes, rtl, options), rtl};
}

} // namespace

// bookColumns fills as many columns as are given here, and placeColumns divides the width by this
// number.
int columnCount(Panel panel)
{
    switch (panel) {
    case Torah: return 5;
    case NewTestament: return 3;
    case OtherHebrew: return 4;
    case GreekOnly: return 2;
    }
    return 0;
}

Kind columnKind(Panel panel, int column)
{
    // The panel's value is the index, so the rows must stand in the order of the Panel values.
    static const QList<Kind> kinds[4] = {
        {Kind::Hebrew, Kind::Septuagint, Kind::Targum, Kind::Targum, Kind::Vulgate},
        {Kind::Greek, Kind::Peshitta, Kind::Vulgate},
        {Kind::Hebrew, Kind::Septuagint, Kind::Targum, Kind::Vulgate},
        {Kind::Septuagint, Kind::Vulgate},
    };
    return kinds[panel].value(column, Kind::Vulgate);
}

// Testament 0 gives the Old Testament rows from first to last, and 1 gives all 27 New Testament
// rows, whatever first, last and hebrewOrder say. Any other value gives an empty list.
QList<BookRow> bookRows(int testament, int first, int last, const QString &lang, bool banglaTitles, bool hebrewOrder)
{
    QList<BookRow> rows;
    const QStringList codes = Titbits::versionBookCodes();
    const QStringList english = QString::fromUtf8(txt::mainWin::booksTitle.english).split(QLatin1Char('*'));
    if (testament == 0) {
        const QStringList titles = txt::mainWin::OTonly(lang).split(QLatin1Char('*'));
        const QStringList englishOT = QString::fromUtf8(txt::mainWin::OTonly.english).split(QLatin1Char('*'));
        // A negative last means up to the end of the Old Testament, and one that is too large is
        // cut to it. If first lies beyond last, no rows result.
        if (last < 0 || last >= Titbits::firstNewTestamentBook)
            last = Titbits::firstNewTestamentBook - 1;
        for (int i = std::max(first, 0); i <= last; ++i) {
            // The code goes into the row as it stands in the list, "/" included. The blanks are
            // taken out of the English title, since the names in the file catalogue have none.
            BookRow row{entry(titles, englishOT, i), codes.value(i), english.value(i).remove(QLatin1Char(' ')),
                        Titbits::banglaBooksTags.value(i), i, {}};
            if (hebrewOrder)
                row.sortTag = QString::number(BookOrder::hebrewPosition(i));
            rows.append(row);
        }
        if (hebrewOrder) {
            // The tag is text but has to be compared as a number; as text, "10" would come before
            // "9".
            std::stable_sort(rows.begin(), rows.end(),
                             [](const BookRow &a, const BookRow &b) { return a.sortTag.toInt() < b.sortTag.toInt(); });
        }
    } else if (testament == 1) {
        const QStringList titles = txt::mainWin::NTonly(lang).split(QLatin1Char('*'));
        const QStringList englishNT = QString::fromUtf8(txt::mainWin::NTonly.english).split(QLatin1Char('*'));
        for (int j = 0; j < 27; ++j) {
            // Two indexes run side by side: j counts within the New Testament lists, i within the
            // lists of all books.
            const int i = Titbits::firstNewTestamentBook + j;
            const QString title = banglaTitles ? QString::fromUtf16(banglaNtTitles[j]) : entry(titles, englishNT, j);
            rows.append({title, codes.value(i), english.value(i).remove(QLatin1Char(' ')).trimmed(),
                         QString::fromUtf16(banglaNtTags[j]), i, {}});
        }
    }
    return rows;
}

QString columnText(const VersionText &text, const QStringList &codes, bool rightToLeft, const Options &options)
{
    return format(itemsOf(text, codes), rightToLeft, text.isSample(), options);
}

BookColumns bookColumns(int bookIndex, const Options &options, VersionTexts &texts)
{
    BookColumns book;
    if (bookIndex < 0 || bookIndex >= Titbits::bookCount)
        return book;
    // The bare code serves twice: with a suffix it names the file, and alone it selects the verses
    // inside it. The second use matters for files shared by several books, such as the Peshitta.
    const QString code = codeOf(bookIndex);
    const QStringList codes{code};
    if (bookIndex >= Titbits::firstNewTestamentBook) {
        book.panel = NewTestament;
        book.columns = {column(Kind::Greek, texts.returnBookNT(code), codes, options),
                        column(Kind::Peshitta, texts.file(QLatin1String(Titbits::peshittaFile)), codes, options),
                        column(Kind::Vulgate, texts.returnBookNT(code + QLatin1Char('V')), codes, options)};
        return book;
    }
    // The Hebrew is fetched before the panel is known, because outside the first five books an
    // empty Hebrew column is what decides for the panel with two columns.
    const Column hebrew = column(Kind::Hebrew, texts.returnBook(code, options.hebrewUnpointed), codes, options);
    const Column vulgate = column(Kind::Vulgate, texts.returnBook(code + QLatin1Char('V'), false), codes, options);
    // Indexes 0 to 4 are Genesis to Deuteronomy, the books shown with two targums side by side,
    // Onkelos and Neophiti.
    if (bookIndex < 5) {
        book.panel = Torah;
        book.columns = {hebrew, column(Kind::Septuagint, texts.returnBook(code + QStringLiteral("LXX"), false), codes, options),
                        column(Kind::Targum, texts.file(QLatin1String(Titbits::onkelosFile)), codes, options),
                        column(Kind::Targum, texts.file(QLatin1String(Titbits::neophitiFile)), codes, options),
                        vulgate};
        return book;
    }
    // The Greek additions to Daniel are keyed apart in its Septuagint file;
    // they are its chapter 3's verses 24 to 90.
    QStringList greekCodes = codes;
    if (code == QLatin1String("Dan"))
        greekCodes << QStringLiteral("Dat");
    const VersionText &lxxFile = texts.returnBook(code + QStringLiteral("LXX"), false);
    const VersionText &additions = texts.file(QLatin1String(Titbits::deuteroFile));
    QList<Item> greek = itemsOf(lxxFile, greekCodes);
    const QList<Item> added = itemsOf(additions, codes);
    // The shared file's sample state counts just when it gave verses to this book; otherwise a
    // sample file of additions would mark a complete Septuagint text.
    const bool sample = lxxFile.isSample() || (!added.isEmpty() && additions.isSample());
    // Without additions the verses stay in the order of the Septuagint file, and the verse table
    // is not consulted.
    if (!added.isEmpty())
        greek = mergeByTable(greek, added, bookIndex);
    const Column septuagint{Kind::Septuagint, format(greek, false, sample, options), false};
    // The test is on the text and not on the catalogue, so a book whose Hebrew column came out
    // empty for another reason also gets this panel.
    if (hebrew.text.isEmpty()) {
        book.panel = GreekOnly;
        book.columns = {septuagint, vulgate};
        return book;
    }
    book.panel = OtherHebrew;
    // A book found in neither targum file keeps this empty column, so the panel still has the four
    // columns that columnCount promises.
    Column targum{Kind::Targum, {}, true};
    const VersionText &jonathan = texts.file(QLatin1String(Titbits::jonathanFile));
    const VersionText &ketuvim = texts.file(QLatin1String(Titbits::ketuvimFile));
    // Jonathan is asked first; Ketuvim counts just for a book that Jonathan does not hold.
    if (holdsCode(jonathan, code)) {
        book.targum = Targum::Jonathan;
        targum = column(Kind::Targum, jonathan, codes, options);
    } else if (holdsCode(ketuvim, code)) {
        book.targum = Targum::Ketuvim;
        targum = column(Kind::Targum, ketuvim, codes, options);
    }
    book.columns = {hebrew, septuagint, targum, vulgate};
    return book;
}

QString withLabelBreaks(QString text)
{
    // Puts each label on a line of its own: "[1:1] In" becomes "[1:1]", a line break and "In". A
    // "] " inside a verse is broken in the same way.
    return text.replace(QStringLiteral("] "), QStringLiteral("]") + crlf);
}

QStringList chapterRows(const QString &latinLabels, const QString &banglaLabels, bool bangla)
{
    QStringList rows;
    for (const QString &label : (bangla ? banglaLabels : latinLabels).split(QLatin1Char(':'))) {
        // Empty parts, such as the one after a closing colon, make no row: "1:2:" gives "1" and
        // "2".
        if (!label.isEmpty())
            rows << label;
    }
    return rows;
}

QStringList verseRows(const QString &latinEntry, const QString &banglaEntry, bool bangla)
{
    QStringList latin = latinEntry.split(QLatin1Char(':'));
    QStringList local = bangla ? banglaEntry.split(QLatin1Char(':')) : latin;
    // Backwards, so that the places still to visit stay the same in both lists.
    for (qsizetype i = latin.size() - 1; i >= 0; --i) {
        const qsizetype dash = latin.at(i).indexOf(QLatin1Char('-'));
        // A shorter Bangla entry has no place to fill at this index, and replacing there would run
        // past its end.
        if (dash < 0 || i >= local.size())
            continue;
        // A joined verse becomes two rows, one for each end: "1:2-3:4" gives 1, 2, 3, 4. Just the
        // ends are listed, so "2-5" gives 2 and 5. In Bangla the two numbers are converted from
        // the Latin entry, not cut from the Bangla one.
        QString one = latin.at(i).left(dash);
        QString two = latin.at(i).mid(dash + 1);
        if (bangla) {
            one = Titbits::ReturnIndicNmb(one);
            two = Titbits::ReturnIndicNmb(two);
        }
        // The second number takes the old place and the first is then put before it, which leaves
        // the places with lower indexes untouched.
        local.replace(i, two);
        local.insert(i, one);
    }
    // Empty rows go last, because the loop relies on both lists having the same verse at the same
    // index.
    local.removeAll(QString());
    return local;
}

QString verseLabel(const QString &chapterRow, const QString &verseRow)
{
    // Chapter 0, in Latin or Bangla digits, is left out of the label: verse 5 gives "[5]" and not
    // "[0:5]".
    if (chapterRow == QLatin1String("0") || chapterRow == QStringLiteral("\u09E6"))
        return QLatin1Char('[') + verseRow + QLatin1Char(']');
    return QLatin1Char('[') + chapterRow + QLatin1Char(':') + verseRow + QLatin1Char(']');
}

QString removeAlpha(QString label)
{
    static const QStringList letters = QStringLiteral(
        "ক,খ,গ,ঘ,ঙ,চ,ছ,জ,ঝ,ঞ,ট,ঠ,ড,ঢ,ণ,ত,থ,দ,ধ,ন,প,ফ,ব,ভ,ম,য়,a,b,c,d,e,f,g,h,i,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z")
                                           .split(QLatin1Char(','));
    for (const QString &letter : letters) {
        // Takes out the first occurrence of each listed letter in either case, so "[10:3a]"
        // becomes "[10:3]" and matches a column whose verses are numbered without letters.
        const qsizetype at = label.indexOf(letter, 0, Qt::CaseInsensitive);
        if (at >= 0)
            label.remove(at, letter.size());
    }
    return label;
}

namespace {
// A psalm verse in the Greek or Latin psalter's numbering, which differs from
// the Hebrew from Psalm 10 on: [23:1] is [22:1] there.
QString psalterLabel(const QString &label, bool latin)
{
    // The brackets come off and the digits become Latin, as the key mapping is given a Latin key.
    // "[23:1]" becomes "23:1", then the key "Psa|23|1|" with the prefix "23:1] ". The mapped
    // prefix up to its bracket, "22:1", gives the new label "[22:1]".
    const QString plain = Titbits::ReturnLatinFromIndic(label.mid(1, label.size() - 2));
    const QStringList fields = plain.split(QLatin1Char(':'));
    // A label without a chapter, such as "[5]", cannot be made into a key and is returned
    // unchanged.
    if (fields.size() != 2)
        return label;
    const QString key = QStringLiteral("Psa|") + fields.at(0) + QLatin1Char('|') + fields.at(1) + QLatin1Char('|');
    const QString prefix = plain + QStringLiteral("] ");
    const VersionKeys::Mapped mapped = latin ? VersionKeys::vulgate(key, prefix, QString(), false)
                                             : VersionKeys::septuagint(key, prefix, false);
    QString mappedLabel = mapped.prefix.left(mapped.prefix.indexOf(QLatin1Char(']')));
    // If the conversion to Latin digits changed the label, it came in Bangla digits, so the result
    // has to go back to them to be found in the text.
    if (plain != label.mid(1, label.size() - 2))
        mappedLabel = Titbits::ReturnIndicNmb(mappedLabel);
    return QLatin1Char('[') + mappedLabel + QLatin1Char(']');
}
} // namespace

QString columnLabel(Panel panel, int column, const QString &label, const QString &bookCode)
{
    // In the other three panels the columns are searched with one and the same label.
    if (panel != OtherHebrew)
        return label;
    QString sought = label;
    if (label.contains(QLatin1Char('/'))) {
        // A slash joins two verse numbers: the first column takes the one before it and the others
        // the one after it. "[3:24/91]" becomes "[3:24]" for column 0 and "[3:91]" for the rest.
        if (column == 0) {
            sought = label.section(QLatin1Char('/'), 0, 0) + QLatin1Char(']');
        } else {
            QStringList fields = label.split(QLatin1Char(':'));
            if (fields.size() >= 2)
                fields[1] = fields.at(1).section(QLatin1Char('/'), 1);
            sought = fields.join(QLatin1Char(':'));
        }
    } else if (bookCode == QLatin1String("Dan") && column != 1) {
        // Daniel 3:24 to 90 without a second number are the Greek additions:
        // the Hebrew and its targum have no such verses (their 3:24 is 3:91).
        const QString latin = Titbits::ReturnLatinFromIndic(label);
        const QStringList fields = latin.mid(1, latin.size() - 2).split(QLatin1Char(':'));
        if (fields.size() == 2 && fields.at(0) == QLatin1String("3") && column != 3) {
            const int verse = fields.at(1).toInt();
            // The empty label makes labelPosition answer 0, so these two columns report no place
            // instead of that of a different verse.
            if (verse >= 24 && verse <= 90)
                return {};
        }
    }
    // The Septuagint and Vulgate columns count the psalms differently, and their labels leave here
    // without passing through removeAlpha.
    if (bookCode == QLatin1String("Psa") && (column == 1 || column == 3))
        return psalterLabel(sought, column == 3);
    // Just the Septuagint column keeps the letters of lettered verses; for the others they are
    // removed from the label.
    return column == 1 ? sought : removeAlpha(sought);
}

// Positions count from 1, so that 0 can mean not found; a label at the very start of the text
// gives 1. The empty label is caught first, since indexOf would find it at the start. The closing
// bracket keeps "[1:1]" from matching "[1:10]".
qsizetype labelPosition(const QString &text, const QString &label)
{
    if (label.isEmpty())
        return 0;
    const qsizetype at = text.indexOf(label, 0, Qt::CaseInsensitive);
    return at < 0 ? 0 : at + 1;
}

Placement placeColumns(Panel panel, int W, int firstLeft, int buttonWidth, int syriacWidth)
{
    Placement p;
    const int n = columnCount(panel);
    // There is a gap of 6 between neighbouring columns, n - 1 gaps in all.
    const int g = 6 * (n - 1);
    const int w = int(std::trunc(double(W - firstLeft - g) / n));
    p.columnLefts.resize(n);
    p.columnWidths.resize(n);
    p.columnLefts[0] = firstLeft;
    for (int k = 0; k < n; ++k) {
        p.columnWidths[k] = w;
        if (k >= 1) {
            // The first column has no header entry, so the header of column k stands at index k -
            // 1 in headerWidths and headerLefts.
            p.headerWidths << w - buttonWidth;
            p.columnLefts[k] = p.columnLefts[k - 1] + w + 6;
        }
    }
    // The last column takes what the rounding left over. With two columns, W 1000 and firstLeft 9,
    // w is 985 / 2 cut to 492, the second column starts at 507 and is 493 wide. This must be
    // settled before the headers and buttons below are placed by it.
    p.columnWidths[n - 1] = W - p.columnLefts[n - 1];
    // In these two panels the last header spans its whole column, with no room kept for the
    // button.
    if (panel == NewTestament || panel == GreekOnly)
        p.headerWidths[n - 2] = p.columnWidths[n - 1];
    for (int k = 1; k < n; ++k)
        p.headerLefts << p.columnLefts[k] + 2;
    // Each button ends flush with the right edge of its column, except in the last column, where
    // it sits 2 further left.
    for (int k = 0; k < n; ++k)
        p.speakLefts << p.columnLefts[k] + p.columnWidths[k] - buttonWidth - (k == n - 1 ? 2 : 0);
    // Column 1 of this panel is the Peshitta, and the Syriac control is set against its right
    // edge. In the other panels syriacLeft keeps its initial value.
    if (panel == NewTestament)
        p.syriacLeft = p.columnLefts[1] + p.columnWidths[1] - syriacWidth;
    return p;
}

} // namespace VersionColumns
