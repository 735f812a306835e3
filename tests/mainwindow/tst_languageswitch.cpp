#include "mainwindowfixture.h"
#include "typing.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "controls/toolbars.h"
#include "pagekit/booklistbox.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "shell/menubar.h"
#include "windowkit/windowrequests.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

namespace {

constexpr int psalms = 22;
constexpr int ruth = 7;
constexpr int jonah = 38;

mainWin &window()
{
    return mainWin::instance();
}

int rowOfBook(const QTreeWidget *list, int book)
{
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        if (BookListBox::bookIndex(list->topLevelItem(r)) == book && BookListBox::bookTag(list->topLevelItem(r)) != QString())
            return r;
    }
    return -1;
}

QList<int> selectedRows(const QAbstractItemView *list)
{
    QList<int> rows;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        if (list->selectionModel()->isSelected(list->model()->index(r, 0)))
            rows.append(r);
    }
    return rows;
}

QString rowsText(const QAbstractItemView *list)
{
    QStringList parts;
    for (int r : selectedRows(list))
        parts << QString::number(r);
    return parts.join(QLatin1Char(','));
}

using MainWindowFixture::settled;

// What each page shows and has chosen. The selections must come through a
// switch in both directions; the texts come back once the language does.
struct PageState
{
    QStringList selections;
    QStringList texts;
};

PageState pageState()
{
    mainWin &win = window();
    ReadingPage &r = win.reading();
    WordPage &w = win.word();
    TopicsPage &t = win.topics();
    ComparePage &c = win.compare();
    SynopsisPage &s = win.synopsis();
    IntroPage &i = win.intro();
    ConcordancePage &k = win.concordance();
    PageState state;
    auto pick = [&state](const char *name, const QString &value) {
        state.selections << QLatin1String(name) + QLatin1Char('=') + value;
    };
    pick("page", QString::number(win.PagePanel1->currentIndex()));
    pick("BooksBox", rowsText(r.BooksBox));
    for (int n = 0; n < 2; ++n) {
        pick("ChapterPop", QString::number(r.ChapterPop[n]->currentIndex()));
        pick("versePop", QString::number(r.versePop[n]->currentIndex()));
        pick("ChapterMulti", QString::number(c.ChapterMulti[n]->currentIndex()));
        pick("VerseMulti", QString::number(c.VerseMulti[n]->currentIndex()));
        pick("ChapterMultiBis", QString::number(c.ChapterMultiBis[n]->currentIndex()));
        pick("VerseMultiBis", QString::number(c.VerseMultiBis[n]->currentIndex()));
    }
    pick("RefList", QString::number(r.RefList->topLevelItemCount()) + QLatin1Char('/') + rowsText(r.RefList));
    pick("BooksWordBox", rowsText(w.BooksWordBox));
    pick("wordsBox", QString::number(w.wordsBox->topLevelItemCount()));
    pick("filterWordMenu", QString::number(w.filterWordMenu->currentIndex()));
    pick("RefOtherList", QString::number(w.RefOtherList->model()->rowCount()) + QLatin1Char('/') + rowsText(w.RefOtherList));
    pick("TopicsMenuBox", rowsText(t.TopicsMenuBox));
    pick("topicsBox", rowsText(t.topicsBox));
    pick("BooksBoxMulti", rowsText(c.BooksBoxMulti));
    pick("BooksBoxMultiBis", rowsText(c.BooksBoxMultiBis));
    pick("synMenu", QString::number(s.synMenu->currentIndex()));
    pick("synopsisLBox", rowsText(s.synopsisLBox));
    pick("BooksConcMenu", rowsText(k.BooksConcMenu));
    for (int b = 0; b < 6; ++b) {
        if (i.OtherBtn[b]->isChecked())
            pick("OtherBtn", QString::number(b));
    }
    pick("introListBox", rowsText(i.introListBox));
    state.texts << r.bibleFld->toPlainText() << w.bibleOtherFld->toPlainText() << t.topicsFld->toPlainText()
                << c.parallelFld[0]->toPlainText() << c.parallelFld[1]->toPlainText() << i.introFld->toPlainText();
    for (QTextEdit *column : s.synopsisFld)
        state.texts << column->toPlainText();
    return state;
}

// Each test starts from the English interface, whatever the one before left.
bool toEnglish();

using MainWindowFixture::switchLanguage;

bool toEnglish()
{
    return !Titbits::banglaInterface || switchLanguage();
}

// A word of Latin letters, as an English caption has; the names that are the
// same in every language are no such leftover.
bool looksEnglish(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    static const QStringList sameEverywhere = {QStringLiteral("LXX"), QStringLiteral("Versilo"),
                                               QStringLiteral("Bible Hub"), QStringLiteral("Return/Enter")};
    QString rest = text;
    for (const QString &name : sameEverywhere)
        rest.remove(name);
    return word.match(rest).hasMatch();
}

} // namespace

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Titbits::banglaInterface = false;
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        // The start-up chain's own steps: every text and book list in the
        // interface language, the first book of each list chosen.
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1100, 760), .page = 0, .startUpSteps = true}, &error),
                 qPrintable(error));
        mainWin &win = window();
        QCOMPARE(win.arrayBooks.size(), Titbits::bookCount);
    }

    // At start-up the six book lists hold their rows with the first one
    // chosen; the two lists of several books begin with the group rows.
    void startUpLists()
    {
        mainWin &win = window();
        const QList<ListBox *> single = {win.reading().BooksBox, win.topics().TopicsMenuBox,
                                         win.compare().BooksBoxMulti, win.compare().BooksBoxMultiBis};
        for (ListBox *list : single) {
            QCOMPARE(list->topLevelItemCount(), Titbits::bookCount);
            QCOMPARE(selectedRows(list), QList<int>{0});
            QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Genesis"));
        }
        ListBox *words = win.word().BooksWordBox;
        QCOMPARE(words->topLevelItemCount(), Titbits::bookCount + 3);
        QCOMPARE(selectedRows(words), QList<int>{0});
        QCOMPARE(words->topLevelItem(0)->text(0), QStringLiteral("All books"));
        QCOMPARE(words->topLevelItem(2)->text(0), QStringLiteral("New Testament"));
        QCOMPARE(words->topLevelItem(3)->text(0), QStringLiteral("Genesis"));
    }

    // Choosing the first row as a user would is heard once, also when that
    // row is already the only one selected (a selected row becomes the
    // current one, so Qt has no change left to announce).
    void selectFirstHeardOnce_data()
    {
        QTest::addColumn<bool>("preselected");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("first already selected") << true;
    }

    void selectFirstHeardOnce()
    {
        QFETCH(bool, preselected);
        ListBox list;
        BookListBox::fill(&list, window().arrayBooks, false, QString());
        QVERIFY(list.topLevelItemCount() > 1);
        if (preselected)
            list.topLevelItem(0)->setSelected(true);
        QCOMPARE(list.currentItem(), preselected ? list.topLevelItem(0) : nullptr);
        int heard = 0;
        const auto hear = [&heard] { ++heard; };
        QObject::connect(&list, &QTreeWidget::itemSelectionChanged, &list, hear);
        BookListBox::selectFirst(&list, hear);
        QCOMPARE(heard, 1);
        QCOMPARE(list.currentItem(), list.topLevelItem(0));
        QCOMPARE(selectedRows(&list), QList<int>{0});
    }

    // Every page with a choice of its own, a switch to Bangla and one back:
    // the choices survive both, the captions follow the language, and the
    // panes show in English again what they showed before.
    void switchKeepsEveryPage()
    {
        mainWin &win = window();
        ReadingPage &r = win.reading();
        WordPage &w = win.word();
        TopicsPage &t = win.topics();
        ComparePage &c = win.compare();
        SynopsisPage &s = win.synopsis();
        IntroPage &i = win.intro();

        // Reading: Psalm 23:1-6, the third verse chosen.
        QVERIFY(r.selectBook(psalms));
        QVERIFY(QTest::qWaitFor([&r] { return r.booksReady; }, 2000));
        r.selectChapterRow(0, 22);
        r.selectVerseRow(0, 0);
        r.selectChapterRow(1, 22);
        r.selectVerseRow(1, 5);
        QTest::mouseClick(r.searchBtn, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !win.TimerSearchNormal.isActive() && r.RefList->topLevelItemCount() == 6; }, 3000));
        r.RefList->setCurrentItem(r.RefList->topLevelItem(2));

        // Word search: a word of Ruth 1:1, Ruth and Jonah chosen, the second hit chosen.
        const ScriptureStore &store = ScriptureStore::instance();
        const qsizetype ruthFirst = store.findKey(Titbits::banglaBooksTags.at(ruth) + QStringLiteral(",১,১"));
        QVERIFY(ruthFirst >= 0);
        QString word;
        for (const QString &part : store.arrayPair.at(ruthFirst).Right.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (part.size() >= 3 && part.at(0).script() == QChar::Script_Bengali) {
                word = part;
                break;
            }
        }
        QVERIFY(!word.isEmpty());
        typeText(w.VerseFld, word);
        pressReturn(w.VerseFld);
        QCOMPARE(w.wordsBox->topLevelItemCount(), 1);
        w.BooksWordBox->clearSelection();
        w.BooksWordBox->setCurrentItem(w.BooksWordBox->topLevelItem(rowOfBook(w.BooksWordBox, ruth)));
        w.BooksWordBox->topLevelItem(rowOfBook(w.BooksWordBox, jonah))->setSelected(true);
        w.filterWordMenu->setCurrentIndex(1);
        w.searchWordBtn->setEnabled(true);
        QTest::mouseClick(w.searchWordBtn, Qt::LeftButton);
        QVERIFY(w.RefOtherList->model()->rowCount() > 1);
        w.RefOtherList->setCurrentIndex(w.RefOtherList->model()->index(1, 0));

        // Topics: Ruth's second topic.
        t.TopicsMenuBox->setCurrentItem(t.TopicsMenuBox->topLevelItem(rowOfBook(t.TopicsMenuBox, ruth)));
        QVERIFY(t.topicsBox->topLevelItemCount() > 1);
        t.topicsBox->setCurrentItem(t.topicsBox->topLevelItem(1));
        QVERIFY(!t.topicsFld->toPlainText().isEmpty());

        // Comparison: Ruth 2:3 to 3:5 on the left, the right pane empty.
        c.BooksBoxMulti->setCurrentItem(c.BooksBoxMulti->topLevelItem(rowOfBook(c.BooksBoxMulti, ruth)));
        c.ChapterMulti[0]->setCurrentIndex(1);
        c.VerseMulti[0]->setCurrentIndex(2);
        c.ChapterMulti[1]->setCurrentIndex(2);
        c.VerseMulti[1]->setCurrentIndex(4);
        QTest::mouseClick(c.paralBtn[0], Qt::LeftButton);
        QVERIFY(!c.parallelFld[0]->toPlainText().isEmpty());

        // Synopsis: the second section, its fourth row.
        s.synMenu->setCurrentIndex(1);
        QVERIFY(s.synopsisLBox->topLevelItemCount() > 3);
        s.synopsisLBox->setCurrentItem(s.synopsisLBox->topLevelItem(3));
        QVERIFY(QTest::qWaitFor([&win] { return !win.TimerSyn.isActive(); }, 3000));

        // Concordance: two books chosen, Ruth and Jonah.
        ConcordancePage &k = win.concordance();
        k.BooksConcMenu->clearSelection();
        k.BooksConcMenu->setCurrentItem(k.BooksConcMenu->topLevelItem(rowOfBook(k.BooksConcMenu, ruth)));
        k.BooksConcMenu->topLevelItem(rowOfBook(k.BooksConcMenu, jonah))->setSelected(true);
        QCOMPARE(k.BooksConcMenu->selectedItems().size(), 2);

        // Introductions: the biblical notes, the fifth entry.
        i.OtherBtn[2]->setChecked(true);
        QVERIFY(i.introListBox->topLevelItemCount() > 4);
        i.introListBox->setCurrentItem(i.introListBox->topLevelItem(4));
        QVERIFY(!i.introFld->toPlainText().isEmpty());

        win.SetToolBar(1);
        QTest::qWait(50);
        const PageState before = pageState();
        const QFont listFont = r.BooksBox->font();
        const QFont headingFont = r.Label19->font();

        QVERIFY(switchLanguage());
        QVERIFY(Titbits::banglaInterface);
        const PageState bangla = pageState();
        QCOMPARE(bangla.selections, before.selections);
        for (int n = 0; n < before.texts.size(); ++n)
            QCOMPARE(bangla.texts.at(n).isEmpty(), before.texts.at(n).isEmpty());
        const QString bn = QStringLiteral("bn");
        QCOMPARE(r.searchBtn->text(), txt::mainWin::kSearch(bn));
        QCOMPARE(w.searchWordBtn->text(), txt::mainWin::kSearchW(bn));
        QCOMPARE(c.paralBtn[0]->text(), txt::mainWin::kPartSearch(bn));
        QCOMPARE(i.OtherBtn[2]->text(), txt::mainWin::kBiblNotes(bn));
        QCOMPARE(win.Toolbar11->ToolItem2->text(), txt::Titbits::kSearchByWord(bn));
        QCOMPARE(r.BooksBox->topLevelItem(0)->text(0), win.arrayBooks.at(0));
        QCOMPARE(win.arrayBooks.at(0), txt::mainWin::booksTitle(bn).split(QLatin1Char('*')).at(0));
        QCOMPARE(w.BooksWordBox->topLevelItem(0)->text(0), txt::mainWin::kAllBooks(bn));
        QCOMPARE(MenuBar1::instance().item(MenuItem::ViewMenu)->text(), txt::Titbits::kView(bn));
        QVERIFY(!r.Label4->isVisibleTo(&r) && r.Label62->isVisibleTo(&r));
        QVERIFY(win.windowTitle().endsWith(txt::Titbits::kSearchByWord(bn)));
        QVERIFY(!looksEnglish(r.RefList->topLevelItem(0)->text(0)));
        // Bangla script is set larger.
        QCOMPARE(r.BooksBox->font().pixelSize(), 18);
        QCOMPARE(r.ChapterPop[0]->font().pixelSize(), 16);
        QCOMPARE(r.Label19->font().pixelSize(), 16);

        QVERIFY(switchLanguage());
        QVERIFY(!Titbits::banglaInterface);
        const PageState after = pageState();
        QCOMPARE(after.selections, before.selections);
        QCOMPARE(after.texts, before.texts);
        QCOMPARE(r.searchBtn->text(), txt::mainWin::kSearch());
        QCOMPARE(r.BooksBox->topLevelItem(0)->text(0), QStringLiteral("Genesis"));
        QCOMPARE(MenuBar1::instance().item(MenuItem::subLang)->text(), txt::Titbits::kBanglaInterf());
        QVERIFY(r.Label4->isVisibleTo(&r) && !r.Label62->isVisibleTo(&r));
        QCOMPARE(r.BooksBox->font(), listFont);
        QCOMPARE(r.Label19->font(), headingFont);
    }

    // The entry of the user's terms is found again by what identifies it, not
    // by its row: here the built-in terms, whose order follows the names of
    // the language, keep the chosen term across the switch.
    // The silent update check belongs to the start of the program alone.
    void noUpdateCheckAfterASwitch()
    {
        int updateChecks = 0;
        WindowRequests::serve<WindowRequest::StartupUpdateCheck>([&updateChecks] { ++updateChecks; });
        const auto withdraw = qScopeGuard([] { WindowRequests::withdraw(WindowRequest::StartupUpdateCheck); });
        Settings::set<PrefsField::checkUpdatesAtLaunch>(true);
        QVERIFY(switchLanguage());
        QVERIFY(toEnglish());
        QTest::qWait(3500);
        QCOMPARE(updateChecks, 0);
        QVERIFY(!window().TimerCheckUpdatesWin.isActive());
    }

    void termKeptByTag()
    {
        QVERIFY(toEnglish());
        mainWin &win = window();
        IntroPage &i = win.intro();
        i.OtherBtn[4]->setChecked(true);
        QVERIFY(i.introListBox->topLevelItemCount() > 10);
        i.introListBox->setCurrentItem(i.introListBox->topLevelItem(7));
        const IntroRow chosen = i.rowAt(7);
        const QString shown = i.introFld->toPlainText();
        QVERIFY(switchLanguage());
        const QList<QTreeWidgetItem *> bangla = i.introListBox->selectedItems();
        QCOMPARE(bangla.size(), 1);
        QCOMPARE(i.rowAt(i.introListBox->indexOfTopLevelItem(bangla.constFirst())).cellTag0.toString(),
                 chosen.cellTag0.toString());
        QVERIFY(switchLanguage());
        const QList<QTreeWidgetItem *> english = i.introListBox->selectedItems();
        QCOMPARE(english.size(), 1);
        QCOMPARE(i.introListBox->indexOfTopLevelItem(english.constFirst()), 7);
        QCOMPARE(i.introFld->toPlainText(), shown);
    }

    // With no book chosen on the reading page nothing is loaded again, yet
    // the switch ends: the window shows and the guards are down.
    void switchWithoutBook()
    {
        QVERIFY(toEnglish());
        mainWin &win = window();
        ReadingPage &r = win.reading();
        r.BooksBox->clearSelection();
        QVERIFY(switchLanguage());
        QVERIFY(win.isVisible());
        QVERIFY(!win.initingStart);
        QVERIFY(!win.dontAllow);
        QVERIFY(r.BooksBox->selectedItems().isEmpty());
        QVERIFY(switchLanguage());
        QVERIFY(win.isVisible());
    }

    // A whole book on the reading page, hidden behind another page while the
    // language switches, is laid out again there at the width its pane will
    // have, the pane sharing the page with the apparatus as the shown page
    // does: back on the reading page, nothing is laid out anew.
    void hiddenPassageReadyForItsReturn()
    {
        QVERIFY(toEnglish());
        mainWin &win = window();
        ReadingPage &r = win.reading();
        win.SetToolBar(0);
        r.extraNotes->setChecked(true);
        QVERIFY(r.selectBook(22));
        QTRY_VERIFY(r.booksReady);
        r.entireBtn->click();
        QTRY_VERIFY_WITH_TIMEOUT(r.passage.lines.size() > 2000 && r.passageLayout.isComplete(), 20000);
        win.SetToolBar(1);
        QVERIFY(switchLanguage());
        QTRY_VERIFY_WITH_TIMEOUT(!win.TimerRestore.isActive() && !win.TimerSubRestore.isActive()
                                     && r.passage.lines.size() > 2000 && r.passageLayout.isComplete(),
                                 20000);
        QVERIFY(!r.isVisible());
        const QTextDocument *document = r.bibleFld->document();
        const qreal laidOutAt = document->pageSize().width();

        QTest::mouseClick(win.Toolbar11->widgetForAction(win.Toolbar11->ToolItem1), Qt::LeftButton);
        QCOMPARE(win.PagePanel1->currentWidget(), &r);
        QVERIFY(r.NotesFld->isVisible());
        QCOMPARE(r.bibleFld->document(), document);
        QVERIFY(r.passageLayout.isComplete());
        QCOMPARE(document->pageSize().width(), laidOutAt);
        QCOMPARE(qRound(laidOutAt), r.bibleFld->viewport()->width());
        QVERIFY(toEnglish());
    }

    // After a switch to Bangla no caption, tool tip, pop-up row, book row or
    // menu item of the main window is left in English.
    void nothingLeftInEnglish()
    {
        QVERIFY(toEnglish());
        mainWin &win = window();
        QVERIFY(switchLanguage());
        QVERIFY(Titbits::banglaInterface);
        QStringList english;
        auto check = [&english](const QObject *owner, const QString &what, const QString &text) {
            if (looksEnglish(Localization::plainCaption(text)))
                english << owner->objectName() + QLatin1Char(' ') + what + QStringLiteral(": ") + text;
        };
        for (const QWidget *widget : win.findChildren<QWidget *>()) {
            if (!widget->toolTip().isEmpty())
                check(widget, QStringLiteral("tool tip"), widget->toolTip());
            if (auto *label = qobject_cast<const QLabel *>(widget))
                check(label, QStringLiteral("caption"), label->text());
            else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
                check(button, QStringLiteral("caption"), button->text());
            else if (auto *field = qobject_cast<const QLineEdit *>(widget))
                check(field, QStringLiteral("cue"), field->placeholderText());
            else if (auto *pop = qobject_cast<const QComboBox *>(widget)) {
                for (int n = 0; n < pop->count(); ++n)
                    check(pop, QStringLiteral("row"), pop->itemText(n));
            } else if (auto *list = qobject_cast<const ListBox *>(widget)) {
                for (int n = 0; n < list->topLevelItemCount(); ++n)
                    check(list, QStringLiteral("row"), list->topLevelItem(n)->text(0));
            }
        }
        for (QAction *item : {win.Toolbar11->ToolItem1, win.Toolbar11->ToolItem2, win.Toolbar11->ToolItem3,
                              win.Toolbar11->ToolItem4, win.Toolbar11->ToolItem5, win.Toolbar11->ToolItem6,
                              win.Toolbar11->ToolItem7})
            check(item, QStringLiteral("tool item"), item->text());
        for (MenuItem item : MenuItems::all) {
            // Exit keeps the system's language, and the Undo item takes its
            // Bangla text only when the menus are opened.
            if (item == MenuItem::FileQuit || item == MenuItem::EditUndo)
                continue;
            // Items the application removes at start-up.
            using enum MenuItem;
            if (item == FileClose || item == createAudioMenu || item == WindowMenu || item == windowMinimize
                || item == windowzoom || item == appleSep)
                continue;
            if (QAction *action = MenuBar1::instance().item(item); action && !action->isSeparator())
                check(action, QLatin1String(MenuItems::name(item)), action->text());
        }
        for (const QString &line : std::as_const(english))
            qWarning("left in English: %s", qPrintable(line));
        QVERIFY2(english.isEmpty(), qPrintable(QString::number(english.size()) + QStringLiteral(" texts left in English")));
        QVERIFY(switchLanguage());
    }

    // The interface speaks Bangla when chosen, else the system's language:
    // Italian on an Italian system.
    void languageOfTheSystem_data() { languages(); }
    void languageOfTheSystem()
    {
        QFETCH(QString, system);
        QFETCH(bool, bangla);
        switchTo(system, bangla);
        backToEnglish(system);
    }

    // Pictures of the pages in each language, for whoever
    // looks at them.
    void screenshots_data() { languages(); }
    void screenshots()
    {
        QFETCH(QString, system);
        QFETCH(bool, bangla);
        switchTo(system, bangla);
        if (!QTest::currentTestFailed())
            savePages(QString::fromLatin1(QTest::currentDataTag()).toLower());
        backToEnglish(system);
    }

private:
    static void languages()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("bangla");
        QTest::newRow("English") << QStringLiteral("en") << false;
        QTest::newRow("Bangla") << QStringLiteral("en") << true;
        QTest::newRow("Italian") << QStringLiteral("it") << false;
    }

    // Psalm 23 on the reading page, then the interface switched to the
    // language the system and the choice of Bangla make.
    void switchTo(const QString &system, bool bangla)
    {
        mainWin &win = window();
        ReadingPage &r = win.reading();
        if (r.RefList->topLevelItemCount() == 0 || r.BooksBox->selectedItems().isEmpty()) {
            win.SetToolBar(0);
            QVERIFY(r.selectBook(psalms));
            QVERIFY(QTest::qWaitFor([&r] { return r.booksReady; }, 2000));
            r.selectChapterRow(0, 22);
            r.selectVerseRow(0, 0);
            r.selectChapterRow(1, 22);
            r.selectVerseRow(1, 5);
            QTest::mouseClick(r.searchBtn, Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return !win.TimerSearchNormal.isActive() && r.RefList->topLevelItemCount() == 6; }, 3000));
            r.RefList->setCurrentItem(r.RefList->topLevelItem(2));
            r.extraRefs->setChecked(true);
        }
        Localization::setSystemLanguage(system);
        Titbits::systemIsItalian = system == QLatin1String("it");
        Titbits::banglaInterface = !bangla;
        QVERIFY(switchLanguage());
        QCOMPARE(Titbits::banglaInterface, bangla);
        const QString lang = bangla ? QStringLiteral("bn") : QString();
        QCOMPARE(r.searchBtn->text(), txt::mainWin::kSearch(lang));
        QCOMPARE(win.word().filterWordMenu->itemText(1), txt::mainWin::kFilterStart(lang));
        const QString genesis = bangla ? QStringLiteral("আদিপুস্তক")
                                       : (system == QLatin1String("it") ? QStringLiteral("Genesi") : QStringLiteral("Genesis"));
        QCOMPARE(win.arrayBooks.at(0), genesis);
    }

    void savePages(const QString &name)
    {
        mainWin &win = window();
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        for (int page = 0; page < 7; ++page) {
            win.SetToolBar(page);
            QTest::qWait(100);
            QVERIFY(win.grab().save(QStringLiteral(SCREENSHOT_DIR "/language-%1-page%2.png").arg(name).arg(page)));
        }
    }

    void backToEnglish(const QString &system)
    {
        if (system != QLatin1String("en")) {
            Localization::setSystemLanguage(QStringLiteral("en"));
            Titbits::systemIsItalian = false;
        }
        if (Titbits::banglaInterface)
            QVERIFY(switchLanguage());
    }
};

MAINWINDOW_TEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
