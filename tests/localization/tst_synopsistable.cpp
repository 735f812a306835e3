#include "localization/catalogue.h"
#include "scripture/store/booktables.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// The synopsis table names its verses in three copies. The Bangla copy is the
// one resolved to verses, the other two are only shown, so all three must name
// the same verses, and every one of them must exist: a start that is not found
// leaves a column empty, an end that is not found runs on to the end of the Bible.
namespace {

enum class Kind { OtParallels, OtInNt, Separator, Gospels, Acts };

constexpr int acts = 50;
constexpr int firstCorinthians = 52;

// The kinds are bound to the section's position, as the synopsis page reads them.
Kind kindAt(int section, int count)
{
    if (section <= 3)
        return Kind::OtParallels;
    if (section == 4)
        return Kind::OtInNt;
    if (section == 5 || section == count - 2)
        return Kind::Separator;
    if (section == count - 1)
        return Kind::Acts;
    return Kind::Gospels;
}

// Bangla digits to Latin ones, and nothing else: tags keep their letters.
QString latinDigits(QString text)
{
    for (QChar &c : text) {
        if (c.unicode() >= 0x09E6 && c.unicode() <= 0x09EF)
            c = QChar(u'0' + (c.unicode() - 0x09E6));
    }
    return text;
}

// One run of verses: book, chapter label, and the positions of its first and
// last verse in the chapter's list of labels.
struct Run
{
    int book = 0;
    QString chapter;
    qsizetype first = 0;
    qsizetype last = 0;
    bool operator==(const Run &o) const
    {
        return book == o.book && chapter == o.chapter && first == o.first && last == o.last;
    }
};
using Cell = QList<Run>;
using Row = QList<Cell>;

class Verses
{
public:
    Verses()
    {
        const QStringList chapters = BookTables::lines(txt::mainWin::kChaptersEn());
        const QStringList books = BookTables::lines(BookTables::verseTable());
        for (int b = 0; b < Titbits::bookCount; ++b) {
            const QStringList chapterLabels = chapters.at(b).split(QLatin1Char(':'));
            const QStringList verseRows = books.at(b).split(QLatin1Char('*'));
            for (qsizetype c = 0; c < chapterLabels.size(); ++c)
                m_labels.insert(key(b, chapterLabels.at(c)), verseRows.at(c).split(QLatin1Char(':')));
        }
    }

    // The position of the label that a synopsis key finds: the label itself, a
    // combined label that begins with it and, where the builder allows, one that
    // ends with it.
    qsizetype find(int book, const QString &chapter, const QString &verse, bool lastOfCombined) const
    {
        const QStringList labels = m_labels.value(key(book, chapter));
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const QString &label = labels.at(i);
            if (label == verse || label.startsWith(verse + QLatin1Char('-'))
                || (lastOfCombined && label.section(QLatin1Char('-'), 1, 1) == verse))
                return i;
        }
        return -1;
    }

private:
    static QString key(int book, const QString &chapter) { return QString::number(book) + QLatin1Char(',') + chapter; }
    QHash<QString, QStringList> m_labels;
};

class TableReader
{
public:
    TableReader(const QString &lang, const Verses &verses)
        : m_lang(lang), m_verses(verses)
    {
        for (const QString &tag : txt::Titbits::booksTag(lang).split(QLatin1Char('*')))
            m_tags.append(latinDigits(tag));
        if (lang == QLatin1String("bn"))
            m_otherBooks = {QStringLiteral("1 করি "), QStringLiteral("প্রেরিত ")};
        else if (lang == QLatin1String("it"))
            m_otherBooks = {QStringLiteral("1 Cor "), QStringLiteral("Atti ")};
        else
            m_otherBooks = {QStringLiteral("1 Co "), QStringLiteral("Acts ")};
    }

    // Sections of rows, each row its cells' runs; every fault found is added to errors.
    QList<QList<Row>> read(const QString &table)
    {
        QList<QList<Row>> sections;
        QStringList pieces = table.split(QStringLiteral("[["));
        pieces.removeFirst();
        for (qsizetype s = 0; s < pieces.size(); ++s) {
            QStringList lines = pieces.at(s).split(QLatin1Char('\n'));
            lines.removeFirst();
            lines.removeLast();
            QList<Row> rows;
            for (const QString &line : std::as_const(lines)) {
                m_context = m_lang + QLatin1Char(' ') + line;
                rows.append(readRow(kindAt(int(s), int(pieces.size())), int(s), latinDigits(line)));
            }
            sections.append(rows);
        }
        return sections;
    }

    QStringList errors;

private:
    Row readRow(Kind kind, int section, const QString &line)
    {
        Row row;
        const QChar separator = kind == Kind::Gospels ? QLatin1Char('*') : QLatin1Char('/');
        const QStringList fields = line.split(separator).mid(1);
        for (qsizetype f = 0; f < fields.size(); ++f) {
            const QString &field = fields.at(f);
            if (field.isEmpty()) {
                row.append(Cell());
                continue;
            }
            switch (kind) {
            case Kind::OtParallels:
                row.append(otParallel(field, section));
                break;
            case Kind::OtInNt:
                row.append(quotations(field));
                break;
            case Kind::Gospels:
                row.append(gospel(field, int(f)));
                break;
            case Kind::Acts:
                row.append(passages(acts, field, false));
                break;
            case Kind::Separator:
                fail(QStringLiteral("a row in a separator"));
                break;
            }
        }
        return row;
    }

    // "1 Ch 15:25-29; 16:1-3" in the copies that are shown, "2 K*18:13-16" in the
    // three-column section and in every Bangla cell, which the builder splits at "*".
    Cell otParallel(const QString &field, int section)
    {
        const bool starred = section == 1 || m_lang == QLatin1String("bn");
        qsizetype cut = starred ? field.indexOf(QLatin1Char('*')) : field.lastIndexOf(QLatin1Char(' '), field.indexOf(QLatin1Char(':')));
        if (cut < 0) {
            fail(QStringLiteral("no book in ") + field);
            return {};
        }
        const int book = int(m_tags.indexOf(field.left(cut)));
        if (book < 0) {
            fail(QStringLiteral("unknown book ") + field.left(cut));
            return {};
        }
        return passages(book, field.mid(cut + 1), true);
    }

    // "Gn*1,27; Gn*5,2": single verses, each with its own book.
    Cell quotations(const QString &field)
    {
        static const QRegularExpression reference(QStringLiteral("^(.+)\\*(\\d+),(\\d+)$"));
        Cell cell;
        for (const QString &ref : field.split(QStringLiteral("; "))) {
            const QRegularExpressionMatch m = reference.match(ref);
            const int book = m.hasMatch() ? int(m_tags.indexOf(m.captured(1))) : -1;
            if (book < 0) {
                fail(QStringLiteral("bad reference ") + ref);
                continue;
            }
            cell += passages(book, m.captured(2) + QLatin1Char(':') + m.captured(3), true);
        }
        return cell;
    }

    // Matthew to John; only the John cell may name 1 Corinthians or Acts.
    Cell gospel(const QString &field, int column)
    {
        if (column > 3) {
            fail(QStringLiteral("a fifth gospel cell"));
            return {};
        }
        int book = Titbits::firstNewTestamentBook + column;
        QString text = field;
        if (column == 3) {
            for (int i = 0; i < 2; ++i) {
                const QString prefix = latinDigits(m_otherBooks.at(i));
                if (text.startsWith(prefix)) {
                    book = i == 0 ? firstCorinthians : acts;
                    text = text.mid(prefix.size());
                }
            }
        }
        return passages(book, text, true);
    }


    // Passages after "; ", verse groups after ", ": the first group of a passage
    // "chapter:verse[-verse]", the later ones "verse[-verse]" in that chapter.
    Cell passages(int book, const QString &text, bool lastOfCombined)
    {
        static const QRegularExpression group(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
        Cell cell;
        for (const QString &passage : text.split(QStringLiteral("; "))) {
            const QStringList groups = passage.split(QStringLiteral(", "));
            const QString chapter = groups.constFirst().section(QLatin1Char(':'), 0, 0);
            for (qsizetype g = 0; g < groups.size(); ++g) {
                QString verses = groups.at(g);
                if (g == 0) {
                    if (verses.count(QLatin1Char(':')) != 1) {
                        fail(QStringLiteral("no chapter and verse in ") + passage);
                        break;
                    }
                    verses = verses.section(QLatin1Char(':'), 1);
                }
                const QRegularExpressionMatch m = group.match(verses);
                if (!m.hasMatch()) {
                    fail(QStringLiteral("bad verse group ") + groups.at(g));
                    continue;
                }
                const QString lastVerse = m.captured(2).isEmpty() ? m.captured(1) : m.captured(2);
                Run run{book, chapter, m_verses.find(book, chapter, m.captured(1), lastOfCombined),
                        m_verses.find(book, chapter, lastVerse, lastOfCombined)};
                if (run.first < 0 || run.last < run.first) {
                    fail(QStringLiteral("no verses %1 %2:%3").arg(m_tags.value(book), chapter, verses));
                    continue;
                }
                cell.append(run);
            }
        }
        return cell;
    }

    void fail(const QString &what) { errors.append(what + QStringLiteral(" (") + m_context + QLatin1Char(')')); }

    QString m_lang;
    const Verses &m_verses;
    QStringList m_tags;
    QStringList m_otherBooks;
    QString m_context;
};

// A table of the real table's twelve sections with one row in the given one.
QString tableWith(int section, const QString &row)
{
    QString table;
    for (int s = 0; s < 12; ++s) {
        table += (s == 5 || s == 10) ? QStringLiteral("[[]]\n") : QStringLiteral("[[S%1]]\n").arg(s);
        if (s == section)
            table += row + QLatin1Char('\n');
    }
    return table + QStringLiteral("////");
}

} // namespace

class TestSynopsisTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyReferenceNamesVerses_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("English") << "en";
        QTest::newRow("Bangla") << "bn";
        QTest::newRow("Italian") << "it";
    }

    void everyReferenceNamesVerses()
    {
        QFETCH(QString, lang);
        const Verses verses;
        TableReader reader(lang, verses);
        const auto sections = reader.read(txt::mainWin::kSynopsisTags(lang));
        QVERIFY2(reader.errors.isEmpty(), qPrintable(reader.errors.join(QLatin1Char('\n'))));
        QList<int> sizes;
        for (const auto &rows : sections)
            sizes.append(int(rows.size()));
        QCOMPARE(sizes, (QList<int>{16, 6, 3, 4, 246, 0, 46, 37, 32, 32, 0, 3}));
    }

    // The shown copies must name what the Bangla copy resolves, row by row.
    void copiesNameTheSameVerses()
    {
        const Verses verses;
        TableReader bangla(QStringLiteral("bn"), verses);
        const auto reference = bangla.read(txt::mainWin::kSynopsisTags(QStringLiteral("bn")));
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("it")}) {
            TableReader reader(lang, verses);
            const auto sections = reader.read(txt::mainWin::kSynopsisTags(lang));
            QCOMPARE(sections.size(), reference.size());
            for (qsizetype s = 0; s < sections.size(); ++s) {
                QCOMPARE(sections.at(s).size(), reference.at(s).size());
                for (qsizetype r = 0; r < sections.at(s).size(); ++r)
                    QVERIFY2(sections.at(s).at(r) == reference.at(s).at(r),
                             qPrintable(QStringLiteral("%1 section %2 row %3").arg(lang).arg(s).arg(r)));
            }
        }
    }

    // The reader must see the faults that leave a synopsis column empty or let
    // it run on, as the builders would meet them.
    void faultyRowsAreFound_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("fault");
        QTest::newRow("two colons") << "en" << tableWith(6, u"Oaths*5:33:37***"_s) << "no chapter and verse";
        QTest::newRow("en dash across chapters") << "en" << tableWith(6, u"X*15:1–16:4***"_s) << "no chapter and verse";
        QTest::newRow("book in a Matthew cell") << "en" << tableWith(6, u"X*Mt 15:1-4***"_s) << "no verses";
        QTest::newRow("semicolon without blank") << "en" << tableWith(4, u"X/Is*53,4/Mt*8,17;1 P*2,24"_s) << "bad reference";
        QTest::newRow("chapter past the book") << "en" << tableWith(4, u"X/Hos*25,10/Rm*9,25"_s) << "no verses Hos 25:10";
        QTest::newRow("end past the chapter") << "en" << tableWith(0, u"X/1 K 8:1-13/2 Ch 5:2-16"_s) << "no verses 2 Ch 5:2-16";
        QTest::newRow("end before the start") << "en" << tableWith(0, u"X/1 K 8:13-1/2 Ch 5:2-3"_s) << "no verses 1 K 8:13-1";
        QTest::newRow("Bangla cell without star") << "bn" << tableWith(0, u"X/১ শামু ৩১:১-১৩/১ বংশ*১০:১-১৪"_s) << "no book";
        QTest::newRow("English tag in Bangla") << "bn" << tableWith(0, u"X/1 S*৩১:১-১৩/১ বংশ*১০:১-১৪"_s) << "unknown book";
        QTest::newRow("Acts verse only as second of a label") << "en" << tableWith(11, u"X/1:22-23/2:1-2/3:1-2"_s)
                                                              << "no verses Ac 1:22-23";
    }

    void faultyRowsAreFound()
    {
        QFETCH(QString, lang);
        QFETCH(QString, table);
        QFETCH(QString, fault);
        const Verses verses;
        TableReader reader(lang, verses);
        reader.read(table);
        QVERIFY2(reader.errors.size() == 1 && reader.errors.constFirst().contains(fault),
                 qPrintable(reader.errors.join(QLatin1Char('\n'))));
    }

    void combinedVersesAreFound()
    {
        const Verses verses;
        TableReader reader(QStringLiteral("en"), verses);
        // Luke 1:26-27 is one verse of the table; the gospel builder finds 27 inside it.
        const auto sections = reader.read(tableWith(6, QStringLiteral("X***1:27-38*")));
        QVERIFY2(reader.errors.isEmpty(), qPrintable(reader.errors.join(QLatin1Char('\n'))));
        QCOMPARE(sections.at(6).at(0).at(2).at(0).first, 25);
    }
};

QTEST_GUILESS_MAIN(TestSynopsisTable)
#include "tst_synopsistable.moc"
