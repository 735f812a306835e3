#include "mainwindowfixture.h"
#include "zoomwindow.h"
#include "controls/iconbuttons.h"
#include "introductions/generalintro.h"
#include "introductions/introentry.h"
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "pagekit/listbox.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "refwindows/referencelinks.h"
#include "refwindows/refswindows.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "shell/menubar.h"
#include "settings/settings.h"
#include "settings/folders.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

IntroPage &page()
{
    return window().intro();
}

// Clicks a radio button as the user does.
void choose(int button)
{
    QTest::mouseClick(page().OtherBtn[button], Qt::LeftButton, {}, QPoint(6, page().OtherBtn[button]->height() / 2));
    QCoreApplication::processEvents();
}

void selectRow(int row)
{
    ListBox *list = page().introListBox;
    list->setCurrentItem(list->topLevelItem(row));
}

QString selectedText()
{
    const QList<QTreeWidgetItem *> selected = page().introListBox->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

// The area's text as it holds it: no-break spaces kept, line ends as "\n".
QString areaText(const QTextEdit *area)
{
    return area->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

quint32 colourAt(const QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color().rgb() & 0xFFFFFF;
}

void clickAt(QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(position);
    area->setTextCursor(cursor);
    area->ensureCursorVisible();
    const QPoint point = area->cursorRect(cursor).center();
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, point);
}

void closePopup()
{
    if (refsWin::exists())
        refsWin::instance().close();
}

QPalette darkPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(0x202020));
    palette.setColor(QPalette::Base, QColor(0x181818));
    palette.setColor(QPalette::Text, QColor(0xEEEEEE));
    palette.setColor(QPalette::WindowText, QColor(0xEEEEEE));
    return palette;
}

// Answers every message box that opens with OK, counting them; a message that
// opens while another is up is counted too, which is the fault looked for.
class MessageCounter : public QObject
{
public:
    int count = 0;
    std::function<void()> whileOpen;

    MessageCounter()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const auto boxes = QApplication::topLevelWidgets();
            for (QWidget *widget : boxes) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible() || m_seen.contains(box))
                    continue;
                m_seen.append(box);
                ++count;
                texts << box->text();
                // Run apart from this timer, which must stay free to answer a
                // message that the events open.
                if (whileOpen)
                    QTimer::singleShot(0, this, std::exchange(whileOpen, nullptr));
                QTimer::singleShot(100, box, [box] { box->accept(); });
            }
        });
        m_timer.start(20);
    }

    QStringList texts;

private:
    QTimer m_timer;
    QList<QPointer<QMessageBox>> m_seen;
};

} // namespace

// The introductions page in the main window built from the sample data, with
// a few entries of the user's own in the window's database.
class TestIntroPage : public QObject
{
    Q_OBJECT

    // The zoom buttons show the page's own state while a zoom window serves them.
    ZoomWindowServed zoomWindow;
    QString genesisTag;

private Q_SLOTS:
    void initTestCase()
    {
        // The fixture's home holds no database of an earlier run: the user's
        // entries are these alone.
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        mainWin &win = window();
        QVERIFY(win.userDatabase.isOpen());
        genesisTag = Titbits::banglaBooksTags.at(0);
        UserDatabase &db = win.userDatabase;
        QVERIFY(db.writeDBintros(1, QStringLiteral("আমার আদিপুস্তকের ভূমিকা (যোহন ১:১)")));
        QVERIFY(db.writeDBnotes(genesisTag + QStringLiteral(",১,১"), QStringLiteral("প্রথম টীকা")));
        QVERIFY(db.writeDBnotes(genesisTag + QStringLiteral(",০,২"), QStringLiteral("শূন্য অধ্যায়")));
        QVERIFY(db.writeDBtheo(QStringLiteral("বিশ্বাস"), QStringLiteral("আমার ব্যাখ্যা")));
        QVERIFY(db.writeDBtheo(QStringLiteral("অনুগ্রহ"), QStringLiteral("দয়ার ব্যাখ্যা")));
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(900, 620)}, &error), qPrintable(error));
        win.PagePanel1->setCurrentIndex(6);
        // Shown with nothing chosen yet, the page lists the kind chosen last.
        QTRY_COMPARE(page().introListBox->topLevelItemCount(), 75);
        QVERIFY(page().OtherBtn[0]->isChecked());
    }

    void cleanup()
    {
        closePopup();
        // A test that stopped half-way leaves the canonical order to the next.
        Settings::set<PrefsField::sortByBookOrder>(false);
        QApplication::setPalette(QPalette());
        QCoreApplication::processEvents();
    }

    // Each kind lists its rows and shows its first entry.
    void firstEntry_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstRow");
        // The whole text, or its start when it ends with "…"; empty: the entry
        // the core makes of row 0 (the sample data's notes and terms).
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<quint32>("colour");
        const QString ot = QStringLiteral("OT Introduction");
        QTest::newRow("built-in introductions") << 0 << 75 << ot << "[" + ot + "]\n…" << true << 0u;
        QTest::newRow("user's introductions: prompt") << 1 << 75 << ot << txt::mainWin::kClickIntro() + ot + "."
                                                      << false << 0x8B8B8Bu;
        QTest::newRow("built-in notes") << 2 << 73 << QStringLiteral("Genesis") << QString() << true << 0u;
        // Notes in the database's order, each headed by its place.
        QTest::newRow("user's notes") << 3 << 73 << QStringLiteral("Genesis")
                                      << "[" + Titbits::banglaBooksTags.at(0) + " ০:২] শূন্য অধ্যায়\n[" + Titbits::banglaBooksTags.at(0)
                                             + " ১:১] প্রথম টীকা\n"
                                      << true << 0u;
        QTest::newRow("built-in terms") << 4 << 121 << QStringLiteral("Abba ") << QString() << true << 0u;
        QTest::newRow("user's terms, sorted") << 5 << 2 << QStringLiteral("অনুগ্রহ") << QStringLiteral(" দয়ার ব্যাখ্যা")
                                              << true << 0u;
    }

    void firstEntry()
    {
        QFETCH(int, button);
        QFETCH(int, rows);
        QFETCH(QString, firstRow);
        QFETCH(QString, shown);
        QFETCH(bool, buttons);
        QFETCH(quint32, colour);
        choose(button == 0 ? 4 : 0); // from another kind, so that the click changes it
        choose(button);
        IntroPage &p = page();
        QVERIFY(p.OtherBtn[button]->isChecked());
        QCOMPARE(int(mainWinState().otherVal), button);
        QCOMPARE(p.introListBox->topLevelItemCount(), rows);
        QCOMPARE(p.introListBox->topLevelItem(0)->text(0), firstRow);
        QCOMPARE(selectedText(), firstRow);
        const QString text = areaText(p.introFld);
        if (shown.isEmpty()) {
            const IntroEntry entry = IntroEntries::build(IntroKind(button), p.rowAt(0), 0, ScriptureStore::instance(),
                                                         &window().userDatabase, false);
            QCOMPARE(entry.form, IntroEntry::Text);
            QCOMPARE(text, entry.text);
            if (button == 4)
                QVERIFY(text.startsWith(QStringLiteral("[Abba - ")));
        } else if (shown.endsWith(QChar(0x2026)))
            QVERIFY2(text.startsWith(shown.chopped(1)), qPrintable(text.left(80)));
        else
            QCOMPARE(text, shown);
        QCOMPARE(colourAt(p.introFld, 1), colour);
        QCOMPARE(p.canvas36->isEnabled(), buttons);
        QCOMPARE(p.helpTikaIntro->isEnabled(), buttons);
        QCOMPARE(p.introFld->textCursor().position(), 0);
        QVERIFY(!p.populatingIntro);
    }

    // A reference in an introduction is a link; a click on it shows its verses.
    void referenceOpensItsVerses()
    {
        choose(4);
        choose(0);
        selectRow(47);
        IntroPage &p = page();
        const QString text = p.introFld->toPlainText();
        const QString reference = QStringLiteral("যোহন ২০:৩০-৩১");
        const int at = int(text.indexOf(reference));
        QVERIFY(at > 0);
        QVERIFY(ReferenceLinks::isLinkAt(p.introFld, at + 2));
        QCOMPARE(colourAt(p.introFld, at + 2), quint32(Titbits::referenceLinkColor));
        QVERIFY(!refsWin::exists() || !refsWin::instance().isVisible());
        clickAt(p.introFld, at + 3);
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        refsWin &popup = refsWin::instance();
        QCOMPARE(popup.windowTitle(), reference);
        const QStringList lines = popup.TextArea1->toPlainText().split(QLatin1Char('\n'));
        const ScriptureStore &store = ScriptureStore::instance();
        const qsizetype verse30 = store.findVerse(QStringLiteral("যোহন,২০,৩০"));
        QVERIFY(verse30 >= 0);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QStringLiteral("[[যোহন ২০:৩০]] ") + store.arrayPair.at(verse30).Right);
        QCOMPARE(lines.at(1), QStringLiteral("[[যোহন ২০:৩১]] ") + store.arrayPair.at(verse30 + 1).Right);
        // Choosing another entry closes the pop-up.
        selectRow(1);
        QTRY_VERIFY(!refsWin::exists() || !refsWin::instance().isVisible());
    }

    // The general introductions, run by run: each line a block, each run in its
    // colour, the body in the appearance's colour; references are links.
    void generalIntroduction_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("dark");
        QTest::newRow("Old Testament, light") << 0 << false;
        QTest::newRow("Old Testament, dark") << 0 << true;
        QTest::newRow("New Testament, light") << 47 << false;
        QTest::newRow("New Testament, dark") << 47 << true;
    }

    void generalIntroduction()
    {
        QFETCH(int, row);
        QFETCH(bool, dark);
        if (dark) {
            QApplication::setPalette(darkPalette());
            QCoreApplication::processEvents();
        }
        choose(4);
        choose(0);
        selectRow(row);
        IntroPage &p = page();
        const QString title = row == 0 ? QStringLiteral("OT Introduction") : QStringLiteral("NT Introduction");
        QCOMPARE(selectedText(), title);
        const auto lines = GeneralIntro::lines(row == 0 ? GeneralIntro::Testament::Old : GeneralIntro::Testament::New, title);
        QCOMPARE(areaText(p.introFld), GeneralIntro::plainText(lines));
        const quint32 body = dark ? 0xFFFFFF : 0x000000;
        const quint32 link = dark ? Titbits::referenceLinkColorDark : Titbits::referenceLinkColor;
        QTextBlock block = p.introFld->document()->begin();
        int links = 0;
        for (const GeneralIntro::Line &line : lines) {
            QVERIFY(block.isValid());
            int position = block.position();
            for (const GeneralIntro::Run &run : line) {
                const quint32 expected = GeneralIntro::color(run.role, dark).value_or(body);
                for (int i = 0; i < run.text.size(); ++i, ++position) {
                    const quint32 colour = colourAt(p.introFld, position);
                    if (ReferenceLinks::isLinkAt(p.introFld, position)) {
                        QCOMPARE(colour, link);
                        ++links;
                    } else if (colour != expected) {
                        QFAIL(qPrintable(QStringLiteral("line %1, \"%2\": colour %3 at %4, %5 expected")
                                             .arg(block.blockNumber() + 1).arg(run.text.left(20))
                                             .arg(colour, 6, 16, QLatin1Char('0')).arg(i).arg(expected, 6, 16, QLatin1Char('0'))));
                    }
                }
            }
            block = block.next();
        }
        QVERIFY(links > 0);
        // A few lines checked by hand: the first heading is red, the Hebrew name
        // of the Law in the key word colour, the note line green.
        const QStringList shown = p.introFld->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(shown.at(0), "[" + title + "]");
        QCOMPARE(colourAt(p.introFld, int(shown.at(0).size()) + 1), quint32(GeneralIntro::introHeadingColor));
        if (row == 0) {
            const int torah = int(p.introFld->toPlainText().indexOf(QStringLiteral("תורה")));
            QVERIFY(torah > 0);
            QCOMPARE(colourAt(p.introFld, torah), quint32(GeneralIntro::introKeywordColor));
            QCOMPARE(colourAt(p.introFld, torah - 2), body); // the list number "১। "
            const int genesis = int(p.introFld->toPlainText().indexOf(QStringLiteral("בְּרֵאשִׁית")));
            QCOMPARE(colourAt(p.introFld, genesis), quint32(GeneralIntro::introNoteColor));
            QCOMPARE(p.introFld->font().bold(), bool(Titbits::textBold));
            QCOMPARE(p.introFld->font().pointSize(), int(mainWinState().fontsizeLB));
        }
        QVERIFY(!p.populatingIntro);
        QCOMPARE(p.introFld->textCursor().position(), 0);
        QVERIFY(!p.introFld->textCursor().hasSelection());

        // Shown again: the same text, nothing appended.
        const QString first = p.introFld->toHtml();
        p.reshowEntry();
        QCOMPARE(areaText(p.introFld), GeneralIntro::plainText(lines));
        QCOMPARE(p.introFld->toHtml(), first);
    }

    // Switching the appearance lays the shown entry out again in the new body colour.
    void appearanceSwitchRecolours()
    {
        choose(4);
        choose(0);
        selectRow(0);
        IntroPage &p = page();
        const QStringList lines = p.introFld->toPlainText().split(QLatin1Char('\n'));
        const int body = int(lines.at(0).size() + lines.at(1).size()) + 2; // line 3, body text
        QCOMPARE(colourAt(p.introFld, body), 0x000000u);
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
        QTRY_COMPARE(colourAt(p.introFld, body), 0xFFFFFFu);
        QCOMPARE(selectedText(), QStringLiteral("OT Introduction"));
    }

    // A change of book order reorders the list under the reader: the entry
    // chosen stays chosen at its new row, and it is what the area shows.
    void bookOrderKeepsTheEntry_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("book");
        QTest::newRow("introductions: Ruth") << 0 << QStringLiteral("Ruth");
        QTest::newRow("notes: Ruth") << 2 << QStringLiteral("Ruth");
        QTest::newRow("introductions: Daniel") << 0 << QStringLiteral("Daniel");
        QTest::newRow("notes: Isaiah") << 2 << QStringLiteral("Isaiah");
    }

    void bookOrderKeepsTheEntry()
    {
        QFETCH(int, button);
        QFETCH(QString, book);
        QVERIFY(!Titbits::sortByBookOrder);
        choose(button == 0 ? 4 : 0);
        choose(button);
        IntroPage &p = page();
        ListBox *list = p.introListBox;
        const QList<QTreeWidgetItem *> found = list->findItems(book, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        const int before = list->indexOfTopLevelItem(found.first());
        QVERIFY(before > 0);
        const QVariant number = p.rowAt(before).cellTag1;
        selectRow(before);
        for (const bool hebrew : {true, false}) {
            Settings::set<PrefsField::sortByBookOrder>(hebrew);
            QCoreApplication::processEvents();
            QCOMPARE(selectedText(), book);
            const int now = list->indexOfTopLevelItem(list->selectedItems().first());
            if (hebrew)
                QVERIFY2(now != before, "the book keeps its row in both orders: it tests nothing");
            else
                QCOMPARE(now, before);
            QCOMPARE(p.rowAt(now).cellTag1, number);
            const IntroEntry entry = IntroEntries::build(IntroKind(button), p.rowAt(now), now,
                                                         ScriptureStore::instance(), &window().userDatabase, false);
            QCOMPARE(areaText(p.introFld), entry.text);
        }
    }

    // Once a row is chosen the list keeps one: a Ctrl-click on it, which
    // would take it away, leaves it chosen and its entry shown.
    void ctrlClickKeepsTheRow_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("row");
        QTest::newRow("introductions") << 0 << 3;
        QTest::newRow("built-in terms") << 4 << 2;
        QTest::newRow("user's terms") << 5 << 1;
    }

    void ctrlClickKeepsTheRow()
    {
        QFETCH(int, button);
        QFETCH(int, row);
        choose(button == 0 ? 4 : 0);
        choose(button);
        IntroPage &p = page();
        ListBox *list = p.introListBox;
        selectRow(row);
        const QString chosen = selectedText();
        const QString shown = areaText(p.introFld);
        QVERIFY(!chosen.isEmpty());
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        QVERIFY(list->viewport()->rect().contains(rect.center()));
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
        QCoreApplication::processEvents();
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(selectedText(), chosen);
        QCOMPARE(areaText(p.introFld), shown);
        // A Ctrl-click on another row still chooses that one.
        const QRect other = list->visualItemRect(list->topLevelItem(row - 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, other.center());
        QCoreApplication::processEvents();
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(selectedText(), list->topLevelItem(row - 1)->text(0));
    }

    // The user's entries follow the database: a stored introduction replaces
    // the prompt, a new term appears in the list.
    void followsTheDatabase()
    {
        choose(1);
        IntroPage &p = page();
        selectRow(1);
        QCOMPARE(p.introFld->toPlainText(), QStringLiteral("আমার আদিপুস্তকের ভূমিকা (যোহন ১:১)"));
        selectRow(2);
        QVERIFY(p.introFld->toPlainText().startsWith(txt::mainWin::kClickIntro()));
        QVERIFY(window().userDatabase.writeDBintros(2, QStringLiteral("যাত্রাপুস্তক (যাত্রা ৩:১৪)")));
        QCOMPARE(p.introFld->toPlainText(), QStringLiteral("যাত্রাপুস্তক (যাত্রা ৩:১৪)"));
        QCOMPARE(colourAt(p.introFld, 1), 0x000000u);
        QVERIFY(ReferenceLinks::isLinkAt(p.introFld, 14));

        choose(5);
        selectRow(1);
        QCOMPARE(selectedText(), QStringLiteral("বিশ্বাস"));
        QVERIFY(window().userDatabase.writeDBtheo(QStringLiteral("আশা"), QStringLiteral("আশার কথা")));
        QCOMPARE(p.introListBox->topLevelItemCount(), 3);
        QCOMPARE(selectedText(), QStringLiteral("বিশ্বাস"));
        QCOMPARE(p.introFld->toPlainText(), QStringLiteral(" আমার ব্যাখ্যা"));
        QVERIFY(window().userDatabase.deleteDBtheo(QStringLiteral("আশা")));
        QCOMPARE(p.introListBox->topLevelItemCount(), 2);
    }

    // Without terms of the user's own, the message shows once, however many
    // events come while it is open; the built-in terms take their place.
    void noUserTermsMessageOnce()
    {
        UserDatabase &db = window().userDatabase;
        const QMap<QString, QString> saved = db.theolDict();
        QVERIFY(db.clearDBtheo());
        choose(0);
        IntroPage &p = page();
        MessageCounter counter;
        counter.whileOpen = [&p, &db] {
            // What the open message lets through: another choice of the user's
            // terms and a change in the database.
            p.OtherBtn_Action(5);
            Q_EMIT db.entriesChanged(EntryKind::Theo);
        };
        choose(5);
        QTRY_VERIFY(p.OtherBtn[4]->isChecked());
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 1);
        QCOMPARE(counter.texts.value(0), txt::mainWin::kNoMsg());
        QCOMPARE(int(mainWinState().otherVal), 4);
        QCOMPARE(p.introListBox->topLevelItemCount(), 121);
        QCOMPARE(selectedText(), QStringLiteral("Abba "));
        QVERIFY(p.introFld->toPlainText().startsWith(QStringLiteral("[Abba - ")));
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            QVERIFY(db.writeDBtheo(it.key(), it.value()));
    }

    // With the database closed the user's lists are empty and say why.
    void databaseClosed_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("introductions") << 1;
        QTest::newRow("notes") << 3;
        QTest::newRow("terms") << 5;
    }

    void databaseClosed()
    {
        QFETCH(int, button);
        UserDatabase &db = window().userDatabase;
        const QString path = db.path();
        db.close();
        choose(button == 5 ? 4 : 0);
        MessageCounter counter;
        choose(button);
        IntroPage &p = page();
        QCOMPARE(p.introListBox->topLevelItemCount(), 0);
        QCOMPARE(p.introFld->toPlainText(), txt::mainWin::kNoUserEntries());
        QCOMPARE(colourAt(p.introFld, 1), quint32(IntroEntry::promptColor));
        QVERIFY(!p.canvas36->isEnabled());
        QCOMPARE(counter.count, 0);
        QVERIFY(db.open(path));
    }

    // The prompts point at the editors, which this build does not have yet:
    // their commands are shown but not offered.
    void editorCommandsDisabled()
    {
        choose(1);
        MenuBar1 &bar = MenuBar1::instance();
        bar.prepareMenus();
        for (MenuItem item : {MenuItem::utilIntro, MenuItem::utilNotes, MenuItem::utilEditor})
            QVERIFY2(!bar.item(item)->isEnabled(), MenuItems::name(item));
    }

    // The pictures of the Old Testament introduction and of a term.
    void screenshots()
    {
        const QDir folder(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        choose(4);
        choose(0);
        selectRow(0);
        QVERIFY(window().grab().save(folder.filePath(QStringLiteral("intro-oldtestament.png"))));
        choose(4);
        selectRow(3);
        QVERIFY(window().grab().save(folder.filePath(QStringLiteral("intro-term.png"))));
        QVERIFY(page().introFld->toPlainText().startsWith("[" + selectedText() + "- "));
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestIntroPage>(argc, argv, QSize(1600, 1000));
}

#include "tst_intropage.moc"
