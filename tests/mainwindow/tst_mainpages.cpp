#include "mainwindowfixture.h"
#include "localization/localizedtext.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designpage.h"
#include "mainwindow/mainwin.h"
#include "scripture/store/scripturestore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <cstring>

namespace {

// The window's content area at its design size.
constexpr QSize designSize(850, 460);

mainWin &window()
{
    return mainWin::instance();
}

DesignPage *page(int index)
{
    return qobject_cast<DesignPage *>(window().PagePanel1->widget(index));
}

using MainWindowFixture::setContentSize;

void showPage(int index)
{
    window().PagePanel1->setCurrentIndex(index);
    QCoreApplication::processEvents();
}

QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(window().contentArea, QPoint(0, 0)), widget->size());
}

const AnchorLayout::Entry *find(const AnchorLayout &anchors, const QString &name, int index)
{
    for (const AnchorLayout::Entry &entry : anchors.entries()) {
        if (QLatin1String(entry.name) == name && entry.index == index)
            return &entry;
    }
    return nullptr;
}

const AnchorLayout::Entry *control(int pageIndex, const QString &name, int index = -1)
{
    if (pageIndex < 0)
        return find(*window().windowAnchors, name, index);
    return find(page(pageIndex)->anchors(), name, index);
}

// The synopsis columns and their buttons, which the page places by the number
// of columns of the chosen section rather than by their design.
bool placedBySection(const AnchorLayout::Entry &entry)
{
    const QLatin1String name(entry.name);
    return name == QLatin1String("synopsisFld") || name.startsWith(QLatin1String("canvas3"))
        || name.startsWith(QLatin1String("speechSyn"));
}

QString label(const AnchorLayout::Entry &entry)
{
    return entry.index < 0 ? QLatin1String(entry.name)
                           : QStringLiteral("%1(%2)").arg(QLatin1String(entry.name)).arg(entry.index);
}

} // namespace

class TestMainPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        mainWin &win = window();
        // Complete when constructed: no timer has run yet, and every page is there.
        QCOMPARE(win.PagePanel1->count(), 7);
        for (int i = 0; i < 7; ++i) {
            QVERIFY(page(i));
            QCOMPARE(page(i)->pageIndex(), i);
        }
        QVERIFY2(MainWindowFixture::show({}, &error), qPrintable(error));
    }

    // How many controls each page has, a control set's element counted as one;
    // then the window's own controls.
    void everyControlIsMade_data()
    {
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("controls");
        const int counts[] = {40, 36, 9, 41, 23, 39, 16};
        for (int i = 0; i < 7; ++i)
            QTest::addRow("page %d", i) << i << counts[i];
        QTest::newRow("window") << -1 << 3; // the page panel, the tips balloon, the separator
    }
    void everyControlIsMade()
    {
        QFETCH(int, pageIndex);
        const AnchorLayout &anchors = pageIndex < 0 ? *window().windowAnchors : page(pageIndex)->anchors();
        QTEST(int(anchors.entries().size()), "controls");
        QStringList seen;
        for (const AnchorLayout::Entry &entry : anchors.entries()) {
            QVERIFY2(!seen.contains(label(entry)), qPrintable(label(entry)));
            seen << label(entry);
        }
    }

    // Every control of every page stands on its page at its design rectangle,
    // moved by what its open handler did.
    void designRectangles()
    {
        QVERIFY(setContentSize(designSize));
        for (int i = 0; i < 7; ++i) {
            showPage(i);
            DesignPage *p = page(i);
            QCOMPARE(inWindow(p), QRect(-1, -7, 852, 467));
            for (const AnchorLayout::Entry &entry : p->anchors().entries()) {
                const QString what = QStringLiteral("page %1, %2").arg(i).arg(label(entry));
                QVERIFY2(p->isAncestorOf(entry.widget), qPrintable(what));
                QCOMPARE(entry.widget->objectName(), QLatin1String(entry.name));
                if (i == 4 && placedBySection(entry))
                    continue;
                if (entry.placed)
                    QVERIFY2(inWindow(entry.widget) == p->anchors().openedRect(entry), qPrintable(what));
                else // an overlay scroll bar covers its list
                    QCOMPARE(entry.widget->geometry(), entry.parent->rect());
            }
        }
        QCOMPARE(inWindow(window().PagePanel1), QRect(-1, -7, 852, 467));
    }

    // Rectangles after the open handlers, read off the design tables and the
    // handlers' moves, at the design size and at two others.
    void placesAtSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("expected");
        const QSize design = designSize;
        const QSize large(1280, 800);
        const QSize smallest(850, 350);
        // Open handlers' moves; a group box moved up 7 takes what it holds along.
        QTest::newRow("group box moved up") << design << 0 << "GroupBox1" << -1 << QRect(8, 1, 834, 202);
        // The pane layout places the apparatus buttons from its speech button,
        // over what their open handlers did.
        QTest::newRow("zoom button left of the speech button") << design << 0 << "canvas25" << -1 << QRect(805, 220, 18, 18);
        QTest::newRow("help button left of the zoom button") << design << 0 << "helpTika" << -1 << QRect(783, 220, 18, 18);
        QTest::newRow("Bangla word moved down") << design << 0 << "Label62" << -1 << QRect(626, 44, 34, 20);
        QTest::newRow("search field widened") << design << 1 << "VerseFld" << -1 << QRect(221, 14, 258, 26);
        QTest::newRow("clear button grown") << design << 1 << "Canvas2" << -1 << QRect(483, 18, 21, 21);
        QTest::newRow("book list lowered") << design << 1 << "BooksWordBox" << -1 << QRect(22, 42, 149, 149);
        QTest::newRow("section menu widened") << design << 4 << "synMenu" << -1 << QRect(20, 16, 244, 20);
        QTest::newRow("row list narrowed") << design << 4 << "synopsisLBox" << -1 << QRect(277, 16, 554, 151);
        QTest::newRow("first radio lowered") << design << 4 << "synopsBtn" << 0 << QRect(23, 47, 154, 20);
        QTest::newRow("help button down and left") << design << 3 << "helpBibleBtn111" << -1 << QRect(815, 14, 20, 20);
        QTest::newRow("after pop-up") << design << 5 << "concAfterMenu" << -1 << QRect(631, 170, 48, 20);
        QTest::newRow("link button lowered") << design << 6 << "Canvas8" << -1 << QRect(816, 13, 22, 22);
        // Locked right or bottom: the distance to that edge stays.
        QTest::newRow("search button right") << large << 0 << "searchBtn" << -1 << QRect(1149, 170, 110, 20);
        // The pane layout shares the width among the panes of the page shown.
        QTest::newRow("apparatus pane takes the rest") << large << 0 << "NotesFld" << -1 << QRect(813, 240, 467, 560);
        QTest::newRow("second selector above the right pane") << large << 3 << "ChapterMultiBis" << 1 << QRect(846, 73, 60, 20);
        QTest::newRow("speech button right") << large << 2 << "Canvas3" << -1 << QRect(1257, 230, 20, 20);
        QTest::newRow("first selector stays") << large << 3 << "ChapterMulti" << 1 << QRect(194, 73, 60, 20);
        QTest::newRow("unlocked list stays") << large << 6 << "introListBox" << -1 << QRect(326, 17, 340, 147);
        // Locked on both sides: it stretches.
        QTest::newRow("Bible pane takes its share") << large << 0 << "bibleFld" << -1 << QRect(163, 240, 644, 560);
        QTest::newRow("topics pane past the bottom") << large << 2 << "topicsFld" << -1 << QRect(0, 251, 1280, 553);
        QTest::newRow("comparison panes share the width") << large << 3 << "parallelFld" << 1 << QRect(643, 238, 637, 563);
        QTest::newRow("columns share the width") << large << 4 << "synopsisFld" << 1 << QRect(643, 230, 637, 570);
        QTest::newRow("word list stretches") << large << 5 << "concBox" << -1 << QRect(209, 42, 604, 169);
        QTest::newRow("separator past both sides") << large << -1 << "Separator1" << -1 << QRect(-29, -6, 1338, 4);
        QTest::newRow("page panel") << large << -1 << "PagePanel1" << -1 << QRect(-1, -7, 1282, 807);
        QTest::newRow("concordance at its lowest") << smallest << 5 << "concConcFld" << -1 << QRect(566, 270, 284, 80);
        QTest::newRow("introduction at its lowest") << smallest << 6 << "introFld" << -1 << QRect(0, 236, 850, 114);
        QTest::newRow("tips balloon parked") << large << -1 << "tipsCanvas" << -1 << QRect(593, 6000, 398, 210);
        QTest::newRow("page panel at its smallest") << smallest << -1 << "PagePanel1" << -1 << QRect(-1, -7, 852, 357);
    }
    void placesAtSizes()
    {
        QFETCH(QSize, size);
        QFETCH(int, pageIndex);
        QFETCH(QString, name);
        QFETCH(int, index);
        QVERIFY(setContentSize(size));
        if (pageIndex >= 0)
            showPage(pageIndex);
        QFETCH(QRect, expected);
        const AnchorLayout::Entry *entry = control(pageIndex, name, index);
        QVERIFY(entry);
        // A resize ends with the final pass of the pane layout, a moment later.
        QTRY_COMPARE(inWindow(entry->widget), expected);
    }

    void windowCannotShrinkBelowItsSmallest()
    {
        mainWin &win = window();
        win.resize(300, 200);
        QCoreApplication::processEvents();
        QVERIFY(win.contentArea->width() >= 850);
        QVERIFY(win.contentArea->height() >= 350);
    }

    // What the design values say about a control beyond its place.
    void designValues()
    {
        const auto widget = [](int pageIndex, const char *name, int index = -1) {
            return control(pageIndex, QLatin1String(name), index)->widget;
        };
        QVERIFY(widget(0, "Label62")->isHidden());
        QVERIFY(widget(0, "Label63")->isHidden());
        QVERIFY(!widget(0, "BooksBox")->isHidden());
        QVERIFY(widget(-1, "tipsCanvas")->isHidden());
        QVERIFY(qobject_cast<QPushButton *>(widget(0, "searchBtn"))->isDefault());
        QCOMPARE(qobject_cast<QPushButton *>(widget(0, "searchBtn"))->text(), QStringLiteral("Search Ref."));
        QCOMPARE(qobject_cast<QLabel *>(widget(0, "Label1"))->text(), QString());
        QVERIFY(!widget(1, "searchWordBtn")->isEnabled());
        QVERIFY(!widget(1, "AndOrBox")->isEnabled());
        QVERIFY(widget(1, "Canvas2")->isHidden());
        QVERIFY(!widget(3, "canvas29")->isEnabled());
        QCOMPARE(qobject_cast<QAbstractButton *>(widget(4, "synopsBtn", 0))->text(), QStringLiteral("Similar passages "));
        QCOMPARE(widget(4, "synopsisFld", 2)->palette().color(QPalette::Base), QColor(0xED, 0xFE, 0xDC));
        QCOMPARE(qobject_cast<QComboBox *>(widget(5, "concBeforeMenu"))->count(), 6);
        QVERIFY(widget(5, "ProgressWheel1")->isHidden());
        QVERIFY(widget(5, "Label68")->isHidden());
        QCOMPARE(qobject_cast<QAbstractButton *>(widget(6, "OtherBtn", 0))->text(), QStringLiteral("Introduction to the books"));
        QCOMPARE(qobject_cast<QLabel *>(widget(6, "Label26"))->text(), QStringLiteral("Show:"));
        QCOMPARE(widget(6, "OtherBtn", 4)->parentWidget(), widget(6, "GroupBox4"));
    }

    // The tab stops of a page, in keyboard order from its first. The speech
    // and help buttons above a pane, which no menu item or key stands for,
    // follow their pane.
    void tabOrder_data()
    {
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("reading") << 0
            << QStringList{"BooksBox", "ChapterPop", "versePop", "entireBtn", "AudioBtn", "ChapterPop", "versePop",
                           "extraLang", "extraRefs", "extraNotes", "extraTheo", "searchBtn", "RefList", "bibleFld",
                           "Canvas22", "NotesFld", "helpTika", "Canvas21"};
        QTest::newRow("word search") << 1
            << QStringList{"BooksWordBox", "extraLangWord", "AndOrBox", "extraRefsWords", "extraNotesWord",
                           "extraTheoWord", "filterWordMenu", "searchWordBtn", "VerseFld", "RefOtherList",
                           "bibleOtherFld", "Canvas23", "notesOtherFld", "helpTikaWord", "speechCanvas1"};
        // Six radio buttons of one group are one tab stop; the arrow keys move
        // among them, in index order.
        QTest::newRow("introductions") << 6 << QStringList{"OtherBtn", "introListBox", "introFld", "helpTikaIntro"};
    }
    void tabOrder()
    {
        QFETCH(int, pageIndex);
        QFETCH(QStringList, expected);
        DesignPage *p = page(pageIndex);
        QWidget *first = control(pageIndex, expected.constFirst(), expected.constFirst() == QLatin1String("OtherBtn") ? 0 : -1)->widget;
        QStringList order;
        QWidget *widget = first;
        const QWidget *radioGroup = nullptr;
        do {
            // Disabled controls keep their place in the order. Qt lets Tab
            // stop once in a group of exclusive radio buttons, whichever of
            // them had the focus last: the group counts once.
            const auto *radio = qobject_cast<QRadioButton *>(widget);
            const bool sameGroup = radio && radio->autoExclusive() && radio->parentWidget() == radioGroup;
            if ((widget->focusPolicy() & Qt::TabFocus) && p->isAncestorOf(widget) && !sameGroup)
                order << widget->objectName();
            radioGroup = radio && radio->autoExclusive() ? radio->parentWidget() : nullptr;
            widget = widget->nextInFocusChain();
        } while (widget != first && order.size() < expected.size());
        QCOMPARE(order.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
    }

    // The pictures of every page at the design size and a large one, for
    // whoever looks at the layout.
    void screenshots()
    {
        const QDir folder(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        const char *names[] = {"reading", "wordsearch", "topics", "compare", "synopsis", "concordance", "introductions"};
        for (const QSize size : {designSize, QSize(1280, 800)}) {
            QVERIFY(setContentSize(size));
            for (int i = 0; i < 7; ++i) {
                showPage(i);
                const QPixmap picture = window().grab();
                QVERIFY(!picture.isNull());
                const QString file = folder.filePath(
                    QStringLiteral("page%1-%2-%3x%4.png").arg(i).arg(QLatin1String(names[i])).arg(size.width()).arg(size.height()));
                QFile::remove(file);
                QVERIFY2(picture.save(file), qPrintable(file));
            }
        }
    }
};

int main(int argc, char *argv[])
{
    // A desktop-sized offscreen screen: the default one is smaller than the
    // large size the pages are shown at.
    return MainWindowFixture::exec<TestMainPages>(argc, argv, QSize(1600, 1000));
}

#include "tst_mainpages.moc"
