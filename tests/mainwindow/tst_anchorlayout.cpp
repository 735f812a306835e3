/*
 * Tests how a table of design rows becomes real widgets and how these keep their anchors while the
 * host page is resized, and also the sorting, painting and column width logic of ListBox. The
 * layout tests each build a fresh PageFixture, resize it in terms of the window and read the
 * geometry back in window coordinates, so expected values compare directly with the design rows.
 * The ListBox tests need no page and use the class on its own.
 */
#include "pagekit/anchorlayout.h"
#include "pagekit/designrows.h"
#include "pagekit/listbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

// A host standing for a page: it lies at (-1, -7) in the window and is
// 852 x 467 when the window has its design size, as the main window's pages do.
struct PageFixture
{
    QWidget page;
    // Takes the address of page, so page has to be declared first: members are initialised in
    // declaration order and destroyed in reverse.
    AnchorLayout anchors{&page, QPoint(-1, -7), QSize(852, 467)};
    QGroupBox *box = nullptr;
    QPushButton *button = nullptr;
    QLabel *heading = nullptr;
    ListBox *list = nullptr;

    PageFixture()
    {
        // Every rectangle is in window coordinates, even for the rows that name "box" as parent:
        // the button's (719, 177) becomes (711, 169) inside the box, which starts at (8, 8). The
        // slots write the created widgets back into the pointers above.
        applyDesignRows({
            {slot(box), "box", -1, nullptr, {8, 8, 834, 202}, Anchor::locks("L R"), systemFont()},
            {slot(button), "button", -1, "box", {719, 177, 110, 20}, Anchor::locks("T R"), systemFont(), nullptr,
             Design::DefaultButton},
            {slot(heading), "heading", -1, "box", {428, 21, 85, 22}, Anchor::locks("none"), smallFont(true), nullptr,
             Design::AlignCenter | Design::Hidden, "থেকে"},
            {slot(list), "list", -1, nullptr, {0, 240, 157, 220}, Anchor::locks("T B"), systemFont(), nullptr,
             Design::MultiSelect | Design::NoBorder},
        }, &page, anchors);
        // A hidden widget hears of its new size only when it is shown.
        page.show();
    }

    // The window size the page belongs to.
    void setWindowSize(int width, int height) { page.resize(width + 2, height + 7); }

    QRect inWindow(const QWidget *widget) const
    {
        // Mapping to the page gives page coordinates, and the host origin turns them into window
        // ones: the box lies at (9, 15) in the page, and adding (-1, -7) gives its designed (8,
        // 8).
        return QRect(widget->mapTo(&page, QPoint(0, 0)) + anchors.hostOrigin(), widget->size());
    }
};

class TestAnchorLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsMakeTheirControls()
    {
        PageFixture f;
        QVERIFY(f.box && f.button && f.heading && f.list);
        QCOMPARE(f.button->parentWidget(), f.box);
        QCOMPARE(f.list->parentWidget(), &f.page);
        QCOMPARE(f.heading->objectName(), QStringLiteral("heading"));
        QCOMPARE(f.heading->text(), QStringLiteral("থেকে"));
        // isHidden() reports the widget's own hidden state; isVisible() would also be false merely
        // because a parent is not shown.
        QVERIFY(f.heading->isHidden());
        QVERIFY(f.heading->alignment() & Qt::AlignHCenter);
        QVERIFY(f.heading->font().bold());
        QVERIFY(f.button->isDefault());
        QCOMPARE(f.list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(f.list->frameShape(), QFrame::NoFrame);
        QCOMPARE(f.anchors.entries().size(), size_t(4));
    }

    // Nested controls are designed in window coordinates too.
    void windowCoordinatesAtEverySize_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QRect>("heading");
        QTest::addColumn<QRect>("list");
        QTest::newRow("design") << QSize(850, 460) << QRect(8, 8, 834, 202) << QRect(719, 177, 110, 20)
                                << QRect(428, 21, 85, 22) << QRect(0, 240, 157, 220);
        // The window is 430 wider and 340 higher than its design size of 850 x 460: the box
        // stretches to 834 + 430 = 1264, the button moves to 719 + 430 = 1149, and the list grows
        // to 220 + 340 = 560. The heading has no locks and stays.
        QTest::newRow("larger") << QSize(1280, 800) << QRect(8, 8, 1264, 202) << QRect(1149, 177, 110, 20)
                                << QRect(428, 21, 85, 22) << QRect(0, 240, 157, 560);
        QTest::newRow("smallest") << QSize(850, 350) << QRect(8, 8, 834, 202) << QRect(719, 177, 110, 20)
                                  << QRect(428, 21, 85, 22) << QRect(0, 240, 157, 110);
    }
    void windowCoordinatesAtEverySize()
    {
        QFETCH(QSize, window);
        PageFixture f;
        f.setWindowSize(window.width(), window.height());
        // QTEST looks up the expected value by column name, so these strings must match those
        // given to addColumn.
        QTEST(f.inWindow(f.box), "box");
        QTEST(f.inWindow(f.button), "button");
        QTEST(f.inWindow(f.heading), "heading");
        QTEST(f.inWindow(f.list), "list");
    }

    // An open handler's move stays through resizes, and a container moved
    // takes its children along.
    void adjustmentsStay()
    {
        PageFixture f;
        f.setWindowSize(850, 460);
        f.anchors.adjust(f.box, 0, -7);
        // The arguments change x, y, width and height in that order, the last two being optional:
        // here one down and two less in height.
        f.anchors.adjust(f.list, 0, 1, 0, -2);
        QCOMPARE(f.inWindow(f.box), QRect(8, 1, 834, 202));
        QCOMPARE(f.inWindow(f.button), QRect(719, 170, 110, 20));
        // The button's position in its parent is unchanged; it moved in the window only because
        // the box did.
        QCOMPARE(f.button->pos(), QPoint(711, 169));
        f.setWindowSize(1000, 500);
        QCOMPARE(f.inWindow(f.box), QRect(8, 1, 984, 202));
        QCOMPARE(f.inWindow(f.button), QRect(869, 170, 110, 20));
        f.anchors.adjust(f.button, 0, 3);
        QCOMPARE(f.inWindow(f.button), QRect(869, 173, 110, 20));
        // Growth and adjustment add up: 220 + 40 - 2 = 258 high, with the top at 240 + 1.
        QCOMPARE(f.inWindow(f.list), QRect(0, 241, 157, 258));
    }

    // The pages' handlers order the rows and paint the cells of their lists.
    void listHooks()
    {
        ListBox list;
        list.resize(200, 200);
        for (const char *text : {"b", "a", "c"})
            list.AddRow(QLatin1String(text));
        QStringList compared;
        // The hook hands its order back through result, and its return value tells whether it
        // decided; it declines any column but 0.
        list.CompareRows = [&](int row1, int row2, int column, int &result) {
            compared << QStringLiteral("%1<%2").arg(row1).arg(row2);
            if (column != 0)
                return false;
            // Reversed, so the default order cannot pass for it.
            result = QString::compare(list.topLevelItem(row2)->text(0), list.topLevelItem(row1)->text(0));
            return true;
        };
        list.sortItems(0, Qt::AscendingOrder);
        QVERIFY(!compared.isEmpty());
        QCOMPARE(list.topLevelItem(0)->text(0), QStringLiteral("c"));
        QCOMPARE(list.topLevelItem(2)->text(0), QStringLiteral("a"));

        QList<int> painted;
        list.CellBackgroundPaint = [&](QPainter &, int row, int, const QRect &) {
            painted << row;
            return true;
        };
        // grab() renders before it returns, so painted is filled by the next line even though the
        // list was never shown.
        list.grab();
        std::sort(painted.begin(), painted.end());
        // With one column each row has one cell, so a row missed or painted twice fails here.
        // Sorting first keeps the paint order out of the test.
        QCOMPARE(painted, (QList<int>{0, 1, 2}));
    }

    void columnWidths_data()
    {
        QTest::addColumn<QString>("widths");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("expected");
        // 32% and 17% of 500 are 160 and 85; the remaining 255 is split among the three open
        // columns, 85 each.
        QTest::newRow("percent and shared rest") << "32%,17%" << 5 << 500 << QList<int>{160, 85, 85, 85, 85};
        QTest::newRow("pixels") << "100,50" << 3 << 400 << QList<int>{100, 50, 250};
        // The division rounds down: 301 / 2 gives 150 twice, and the odd pixel goes to no column.
        QTest::newRow("nothing given") << "" << 2 << 301 << QList<int>{150, 150};
        // Given widths are not scaled down to fit, so 80 + 40 exceeds 100 and the open column gets
        // 0, not -20.
        QTest::newRow("more than the list") << "80%,40%" << 3 << 100 << QList<int>{80, 40, 0};
        QTest::newRow("garbage counts as open") << "x,10" << 2 << 100 << QList<int>{90, 10};
    }
    void columnWidths()
    {
        QFETCH(QString, widths);
        QFETCH(int, columns);
        QFETCH(int, total);
        QTEST(ListBox::resolveColumnWidths(widths, columns, total), "expected");
    }
};

QTEST_MAIN(TestAnchorLayout)
#include "tst_anchorlayout.moc"
