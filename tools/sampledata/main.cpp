// Writes the bundled sample data: a Bangla text with one record per verse of the
// program's verse table, and the four record files. The real Bangla text and its
// notes cannot be distributed with the project; everything written here is
// sample text, built deterministically, and says so where the user first sees it.

#include "prose.h"

#include "localization/catalogue.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/outlines.h"
#include "scripture/store/pairsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cstdio>

namespace {

// Put into the first record of the verses, introductions, notes and dictionary; the
// cross-references carry just their English heading line.
const QString sampleNotice = QStringLiteral(
    "এটি নমুনা পাঠ, আসল অনুবাদ নয়। (Sample text, not the Bible translation.)");

// The two lists run in step: verseLabels.at(c) belongs to chapters.at(c). Labels stay as Latin
// strings, since some may not be plain numbers, and are turned into Indic digits when a text is
// put together.
struct Book
{
    QString tag;
    QStringList chapters;           // Latin chapter labels
    QList<QStringList> verseLabels; // per chapter, Latin verse labels
};

// Joins three tables by row number, so each needs at least bookCount rows in the same book order.
// In a verse row "*" parts the chapters and ":" the verses: "1:2:3*1:2" gives two chapters, with
// three labels and two.
QList<Book> loadBooks()
{
    const QStringList tags = txt::Titbits::booksTag(QStringLiteral("bn")).split(QLatin1Char('*'));
    const QStringList chapterRows = BookTables::lines(txt::mainWin::kChaptersEn());
    const QStringList verseRows = BookTables::lines(BookTables::verseTable());
    QList<Book> books;
    for (int b = 0; b < Titbits::bookCount; ++b) {
        Book book{tags.at(b), chapterRows.at(b).split(QLatin1Char(':')), {}};
        for (const QString &chapter : verseRows.at(b).split(QLatin1Char('*')))
            book.verseLabels.append(chapter.split(QLatin1Char(':')));
        books.append(book);
    }
    return books;
}

// An empty label does not count as a number, so callers can use toInt() on a label that passes.
bool isPlainNumber(const QString &label)
{
    for (QChar c : label) {
        if (!c.isDigit())
            return false;
    }
    return !label.isEmpty();
}

// A reference to an existing passage of a book in the notation of the texts:
// chapter ":" verse, with "-" for a short range of plain verse numbers.
QString passage(const Book &book, Prose &prose, bool withTag)
{
    // Each draw moves the generator on, so adding, dropping or reordering one here changes all the
    // text drawn later from the same Prose.
    const int c = prose.below(int(book.chapters.size()));
    const QStringList &labels = book.verseLabels.at(c);
    int v = prose.below(int(labels.size()));
    // Steps back from a label such as "4a" to the nearest plain number before it. It stops at the
    // first label even if that one is not plain; the range test below then leaves it single.
    while (!isPlainNumber(labels.at(v)) && v > 0)
        --v;
    QString place = book.chapters.at(c) + QLatin1Char(':') + labels.at(v);
    // The range ends one to four labels further on. With v at label "3" and a draw of 3, end is
    // four places on and gives "3-7" if the labels run evenly. If end passes the chapter, or the
    // numbers do not rise, the single verse stays.
    const int end = v + 1 + prose.below(4);
    if (end < labels.size() && isPlainNumber(labels.at(v)) && isPlainNumber(labels.at(end))
        && labels.at(end).toInt() > labels.at(v).toInt())
        place += QLatin1Char('-') + labels.at(end);
    // Done after the comparison above, which needs Latin digits for toInt(), and before the tag is
    // added, so that just the numbers are converted.
    place = Titbits::ReturnIndicForce(place);
    return withTag ? book.tag + QLatin1Char(' ') + place : place;
}

// Books are drawn independently, so a list may name the same book or passage twice.
QString referenceList(const QList<Book> &books, Prose &prose, int count)
{
    QStringList refs;
    for (int i = 0; i < count; ++i)
        refs << passage(books.at(prose.below(int(books.size()))), prose, true);
    return refs.join(QStringLiteral("; "));
}

// QSaveFile puts the new content in place at commit(), so a failed or short write leaves an
// earlier file as it was.
bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "sampledata: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

// Builds the records in book, chapter and verse order. On failure it fills error and returns an
// empty list; the caller tests error, not the list.
QList<Pair> verses(const QList<Book> &books, QString *error)
{
    const QHash<QString, QString> offsets = BookTables::offsetsFrom(BookTables::bookOffsetTable());
    QList<Pair> records;
    for (int b = 0; b < books.size(); ++b) {
        const Book &book = books.at(b);
        const int first = offsets.value(book.tag).toInt();
        // The records made so far must equal the book's offset: if the first two books hold 40 and
        // 30 verses, the third must be listed at 70. A tag missing from the offsets reads as 0 and
        // so fails for any book after the first records.
        if (records.size() != first) {
            *error = QStringLiteral("book %1 would begin at verse %2, the offsets say %3")
                         .arg(book.tag).arg(records.size()).arg(first);
            return {};
        }
        for (int c = 0; c < book.chapters.size(); ++c) {
            const QString chapter = Titbits::ReturnIndicForce(book.chapters.at(c));
            for (const QString &label : book.verseLabels.at(c)) {
                const QString key = book.tag + QLatin1Char(',') + chapter + QLatin1Char(',')
                    + Titbits::ReturnIndicForce(label);
                // Seeded by the verse's own position, so a change in how one verse is drawn does
                // not shift the others. The other builders start their seeds at 100000, 200000 and
                // so on, to keep their sequences apart from these.
                Prose prose(quint32(records.size()));
                records.append({key, records.isEmpty() ? sampleNotice + QLatin1Char(' ') + prose.verse() : prose.verse()});
            }
        }
    }
    return records;
}

QString introductions(const QList<Book> &books)
{
    // Tags and titles are matched by position, so the title list must be at least as long as the
    // tag list.
    const QStringList tags = txt::Titbits::booksTagIntro(QStringLiteral("bn")).split(QLatin1Char('*'));
    const QStringList titles = txt::mainWin::booksTitleIntrod(QStringLiteral("bn")).split(QLatin1Char('*'));
    QString out = QStringLiteral("Sample introductions of the bundled data.\n");
    for (int n = 0; n < tags.size(); ++n) {
        Prose prose(100000u + quint32(n));
        out += QStringLiteral("[[") + tags.at(n) + QStringLiteral("]]\n");
        if (n == 0)
            out += sampleNotice + QLatin1Char('\n');
        out += titles.at(n) + QStringLiteral(" — ") + prose.paragraph(3) + QLatin1Char('\n');
        out += prose.paragraph(4) + QStringLiteral(" (") + referenceList(books, prose, 3) + QStringLiteral(")\n\n");
    }
    return out;
}

QString notes(const QList<Book> &books)
{
    QString out = QStringLiteral("Sample biblical notes of the bundled data.\n");
    bool first = true;
    for (int b = 0; b < books.size(); ++b) {
        // One generator serves all four notes of a book; their passages follow the order drawn,
        // not that of the chapters, and may repeat.
        Prose prose(200000u + quint32(b));
        for (int i = 0; i < 4; ++i) {
            out += QStringLiteral("[[") + books.at(b).tag + QStringLiteral("]]\n(") + passage(books.at(b), prose, false)
                + QStringLiteral(") ");
            if (first)
                out += sampleNotice + QLatin1Char(' ');
            first = false;
            out += prose.paragraph(2) + QStringLiteral(" (") + referenceList(books, prose, 2) + QStringLiteral(")\n\n");
        }
    }
    return out;
}

QString crossReferences(const QList<Book> &books)
{
    QString out = QStringLiteral("Sample cross-references of the bundled data.\n");
    for (int b = 0; b < books.size(); ++b) {
        Prose prose(300000u + quint32(b));
        const Book &book = books.at(b);
        for (int c = 0; c < book.chapters.size(); ++c) {
            // Each chapter gets one record, set at its first verse label, whatever that label is.
            const QString place = Titbits::ReturnIndicForce(book.chapters.at(c) + QLatin1Char(':')
                                                            + book.verseLabels.at(c).constFirst());
            out += QStringLiteral("[[") + book.tag + QStringLiteral("]]\n(") + place + QStringLiteral(") ")
                + referenceList(books, prose, 1 + prose.below(3)) + QLatin1Char('\n');
        }
    }
    return out;
}

// The dictionary has a record for each line of the theological word list; the
// twelve lines without a search form still need a term of their own.
QString dictionary(const QList<Book> &books)
{
    // Keyed by the row of the word list counted from 0. An empty row without an entry here would
    // get an empty heading, so the keys must follow any change in the list's order.
    static const QHash<int, QString> unsearched{
        {3, QStringLiteral("অনুতাপ")}, {4, QStringLiteral("অন্ধকার")}, {6, QStringLiteral("অভিষেক")},
        {14, QStringLiteral("আত্মোৎসর্গ")}, {19, QStringLiteral("আশা")}, {21, QStringLiteral("ঈশ্বর")},
        {32, QStringLiteral("খ্রিষ্ট")}, {47, QStringLiteral("পবিত্র আত্মা")}, {54, QStringLiteral("পিতৃপুরুষ")},
        {55, QStringLiteral("পুণ্যস্থান")}, {109, QStringLiteral("শিষ্য")}, {115, QStringLiteral("সাক্ষ্য")}};
    const QStringList words = BookTables::lines(Outlines::theoWordTable());
    QString out = QStringLiteral("Sample theological dictionary of the bundled data.\n");
    for (int i = 0; i < words.size(); ++i) {
        Prose prose(400000u + quint32(i));
        // Takes the part before the first comma: "x (y, z)" gives "x (y", which the bracket test
        // below closes as "x (y)".
        QString term = words.at(i).isEmpty() ? unsearched.value(i) : words.at(i).section(QLatin1Char(','), 0, 0);
        // A list of other names in brackets is cut at its first comma: the
        // heading closes the bracket it opens.
        if (term.count(QLatin1Char('(')) > term.count(QLatin1Char(')')))
            term += QLatin1Char(')');
        out += QStringLiteral("[[") + term + QStringLiteral("]]\n");
        if (i == 0)
            out += sampleNotice + QLatin1Char('\n');
        out += prose.paragraph(3) + QStringLiteral(" (") + referenceList(books, prose, 3) + QStringLiteral(")\n\n");
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sampledata OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "sampledata: cannot create %s\n", argv[1]);
        return 1;
    }
    // Done before the builders run, as they pass their numbers through ReturnIndicForce.
    Titbits::fillDigitTable();
    const QList<Book> books = loadBooks();
    QString error;
    const QList<Pair> records = verses(books, &error);
    // Stops before any file is written when the verse table and the offsets disagree.
    if (!error.isEmpty()) {
        std::fprintf(stderr, "sampledata: %s\n", qPrintable(error));
        return 1;
    }
    // The chain stops at the first file that fails: later texts are not even built, while files
    // already written stay in the folder.
    const bool ok = write(dir.filePath(QLatin1String(PairsFile::fileName)), PairsFile::encode(records))
        && write(dir.filePath(QStringLiteral("Introd.txt")), introductions(books).toUtf8())
        && write(dir.filePath(QStringLiteral("notesBangla.txt")), notes(books).toUtf8())
        && write(dir.filePath(QStringLiteral("LBrefs.txt")), crossReferences(books).toUtf8())
        && write(dir.filePath(QStringLiteral("TheoDict.txt")), dictionary(books).toUtf8());
    return ok ? 0 : 1;
}
