/*
 * Checks how the list of books, headed by three group rows, turns its selection into verse ranges,
 * keeps groups and books from being chosen together and colours its rows, and how the list of hits
 * is filled, ordered and deleted from. The book tests share one list, which initTestCase fills
 * before the first of them; they set its selection through choose, so none depends on what an
 * earlier one left selected. The hit tests each build a list of their own.
 */
#include "../scripture/references/fixturebible.h"

#include "pagekit/booklistbox.h"
#include "pagekit/hitlist.h"
#include "pagekit/listbox.h"
#include "search/bookranges.h"
#include "search/hitrows.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace WordSearch;

// The book list with group rows and the result list that the word and
// concordance pages share.
class TestSearchLists : public QObject
{
    Q_OBJECT

    QList<Pair> pairs;
    ListBox *books = nullptr;

    // Searches by the index the row itself reports and passes over rows without a tag, so a group
    // row is not taken for a book. An index no row has gives -1, which choose must not be handed,
    // as it uses the item unchecked.
    int bookRow(int bookIndex) const
    {
        for (int row = 0; row < books->topLevelItemCount(); ++row) {
            if (BookListBox::bookIndex(books->topLevelItem(row)) == bookIndex
                && !BookListBox::bookTag(books->topLevelItem(row)).isEmpty())
                return row;
        }
        return -1;
    }
    void choose(const QList<int> &rows)
    {
        // Clearing first makes the selection exactly the given rows; an empty list leaves nothing
        // selected.
        books->clearSelection();
        for (int row : rows)
            books->topLevelItem(row)->setSelected(true);
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { delete books; }

    void chosenRanges_data();
    void chosenRanges();
    void clicksKeepGroupsApart();
    void rowColours_data();
    void rowColours();

    void hitRows();
    void deleting_data();
    void deleting();
};

void TestSearchLists::initTestCase()
{
    pairs = fixtureVerses();
    books = new ListBox;
    // Set before any test runs, because choose adds rows one by one and a single-selection list
    // would keep only the last.
    books->setSelectionMode(QAbstractItemView::ExtendedSelection);
    BookListBox::fill(books, Titbits::englishBookTags, true, QString());
    // 3 group rows and 73 books, so book index n stands at row n + 3: Jude, 71, at row 74.
    QCOMPARE(books->topLevelItemCount(), 76);
}

void TestSearchLists::chosenRanges_data()
{
    QTest::addColumn<QList<int>>("books"); // -3, -2, -1 for the group rows, else book indexes
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<QStringList>("tags"); // what the ranges stand for
    const QStringList &t = Titbits::banglaBooksTags;
    // A group row outweighs a book selected with it: the expected ranges are those of all books,
    // with no tag for the book.
    QTest::newRow("all books and a book") << QList<int>{-3, 4} << int(AllBooksRow) << QStringList{};
    QTest::newRow("both Testaments") << QList<int>{-2, -1} << int(OldTestamentRow) << QStringList{};
    QTest::newRow("Exodus and Jude") << QList<int>{1, 71} << int(FirstBookRow) << QStringList{t.at(1), t.at(71)};
    QTest::newRow("nothing") << QList<int>{} << -1 << QStringList{};
}

void TestSearchLists::chosenRanges()
{
    QFETCH(QList<int>, books);
    QFETCH(int, firstRow);
    QFETCH(QStringList, tags);
    QList<int> rows;
    // Group numbers shift up by three, so -3 becomes row 0 and -1 row 2. The fetched list hides
    // the member of the same name, hence this->books below.
    for (int book : books)
        rows.append(book < 0 ? book + 3 : bookRow(book));
    choose(rows);
    const BookSpans spans(int(pairs.size()));
    const BookRanges chosen = BookListBox::chosenRanges(this->books, spans);
    QCOMPARE(chosen.ranges, bookRanges(firstRow, tags, spans).ranges);
    // Equal ranges alone would also pass if both sides were wrongly empty; only an empty choice
    // may give none.
    QCOMPARE(chosen.ranges.isEmpty(), books.isEmpty());
}

// A Control click on a book clears the group rows; one on a group row clears
// everything else.
void TestSearchLists::clicksKeepGroupsApart()
{
    // Tall enough for the clicked rows to lie inside the viewport without scrolling.
    books->resize(200, 2000);
    books->show();
    QVERIFY(QTest::qWaitForWindowExposed(books));
    BookListBox::onRowPress(books, [this](int row) {
        BookListBox::keepGroupsApart(books, row);
        return false;
    });
    auto click = [this](int row) {
        const QRect cell = books->visualItemRect(books->topLevelItem(row));
        QTest::mouseClick(books->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    };
    const int genesis = bookRow(0), exodus = bookRow(1);
    choose({AllBooksRow});
    click(genesis);
    click(exodus);
    QCOMPARE(books->selectedItems().size(), 2);
    QVERIFY(!books->topLevelItem(AllBooksRow)->isSelected());
    click(NewTestamentRow);
    QCOMPARE(books->selectedItems(), QList<QTreeWidgetItem *>{books->topLevelItem(NewTestamentRow)});
    books->hide();
}

void TestSearchLists::rowColours_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("all books") << 0 << false << QRgb(0xFFECE0);
    QTest::newRow("Old Testament") << 1 << false << QRgb(0xEDFEDC);
    QTest::newRow("New Testament") << 2 << false << QRgb(0xD6F0FE);
    QTest::newRow("Genesis") << 3 << false << QRgb(0xEDFEDC);
    // The word page once left a chosen Old Testament book unfilled, the
    // concordance filled it; the list draws its selection over either.
    QTest::newRow("Genesis chosen") << 3 << true << QRgb(0xEDFEDC);
    QTest::newRow("Matthew chosen") << 49 << true << QRgb(0xD6F0FE);
    QTest::newRow("last Old Testament row") << 48 << false << QRgb(0xEDFEDC);
    QTest::newRow("Revelation") << 75 << false << QRgb(0xD6F0FE);
}

void TestSearchLists::rowColours()
{
    QFETCH(int, row);
    QFETCH(bool, chosen);
    QFETCH(QRgb, colour);
    choose(chosen ? QList<int>{row} : QList<int>{});
    QImage cell(8, 8, QImage::Format_RGB32);
    // Black is none of the expected colours, so a cell left unpainted fails.
    cell.fill(Qt::black);
    QPainter g(&cell);
    QVERIFY(!BookListBox::paintRow(books, g, row, cell.rect(), true));
    g.end();
    // The mask drops the alpha byte, which an RGB32 image reports as 0xFF and the expected colours
    // lack.
    QCOMPARE(cell.pixel(4, 4) & 0xFFFFFF, colour);
}

void TestSearchLists::hitRows()
{
    ListBox list;
    QList<HitRow> rows{{7, QStringLiteral("Gn 1:8"), false, 0}, {40, QStringLiteral("Est 1:1a"), true, 18}};
    HitList::fill(&list, rows);
    QCOMPARE(list.topLevelItemCount(), 2);
    QCOMPARE(list.topLevelItem(1)->text(0), QStringLiteral("Est 1:1a"));
    QVERIFY(list.topLevelItem(1)->font(0).italic());
    QVERIFY(!list.topLevelItem(0)->font(0).italic());
    // The verse comes from the hit, 40, not from its row, 1.
    QCOMPARE(HitList::verseIndex(list.topLevelItem(1)), 40);
    QCOMPARE(HitList::verseIndex(nullptr), -1);
    int result = 0;
    QVERIFY(HitList::compareRows(&list, 1, 0, result));
    // Verse 40 sorts after verse 7 although "Est" comes before "Gn" as text, so the order is not
    // that of the labels.
    QCOMPARE(result, 1);
    list.topLevelItem(1)->setSelected(true);
    QCOMPARE(HitList::chosenVerses(&list), QList<int>{40});
}

void TestSearchLists::deleting_data()
{
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("nowChosen"); // the verse chosen afterwards, or -1
    QTest::addColumn<int>("changes");
    QTest::newRow("a block in the middle") << QList<int>{4, 5, 6} << 7 << 7 << 1;
    // With no row left after the deleted ones, the choice falls back to the new last row, verse 7;
    // otherwise it goes to the row that moves into the first deleted place, as verse 1 does below.
    QTest::newRow("the last two") << QList<int>{8, 9} << 8 << 7 << 1;
    QTest::newRow("apart") << QList<int>{0, 9} << 8 << 1 << 1;
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 0 << -1 << 1;
    // The concordance once chose its first row here.
    QTest::newRow("none") << QList<int>{} << 10 << -1 << 0;
}

void TestSearchLists::deleting()
{
    QFETCH(QList<int>, chosen);
    QFETCH(int, left);
    QFETCH(int, nowChosen);
    QFETCH(int, changes);
    ListBox list;
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    QList<HitRow> rows;
    // Verse and row numbers agree at the start, so the verse chosen afterwards tells which
    // original row it was.
    for (int v = 0; v < 10; ++v)
        rows.append({v, QString::number(v), false, std::nullopt});
    HitList::fill(&list, rows);
    for (int row : chosen)
        list.topLevelItem(row)->setSelected(true);
    int changed = 0;
    bool deleting = false;
    bool deletingSeen = false;
    // Connected only after the rows are selected, so the set-up is not counted. The signal and the
    // callback below share one counter: a deletion must be heard once in all, not once from each.
    connect(&list, &QTreeWidget::itemSelectionChanged, this, [&] {
        deletingSeen = deletingSeen || deleting;
        ++changed;
    });
    HitList::DoDeleting(&list, [&] { ++changed; }, &deleting);
    QCOMPARE(list.topLevelItemCount(), left);
    QCOMPARE(HitList::chosenVerses(&list), nowChosen < 0 ? QList<int>{} : QList<int>{nowChosen});
    QCOMPARE(changed, changes);
    // The flag must be down again at the end, and no selection signal may have arrived while it
    // was up.
    QVERIFY(!deleting && !deletingSeen);
}

QTEST_MAIN(TestSearchLists)
#include "tst_searchlists.moc"
