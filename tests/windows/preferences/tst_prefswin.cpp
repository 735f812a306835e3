#include "mainwindow/mainwindowfixture.h"
#include "mainwindow/genesisoneone.h"
#include "speech/fakespeechengine.h"

#include "controls/speechcanvas.h"
#include "controls/toolbars.h"
#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "pagekit/listbox.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "search/wordentry.h"
#include "settings/settings.h"
#include "speech/speaker.h"
#include "speech/voices.h"
#include "windowkit/windowrequests.h"
#include "windows/preferences/prefschoices.h"
#include "windows/preferences/prefswin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

prefsWin &openPrefs(int pane = WindowRequests::lastPane)
{
    WindowRequests::ask<WindowRequest::Preferences>(pane);
    prefsWin *w = prefsWin::existing();
    Q_ASSERT(w);
    return *w;
}

void closePrefs()
{
    if (prefsWin *w = prefsWin::existing())
        w->close();
    QCoreApplication::processEvents();
}

void clickToolbar(prefsWin &w, QAction *item)
{
    QTest::mouseClick(w.Toolbar21->widgetForAction(item), Qt::LeftButton);
}

QList<QAction *> pressedButtons(prefsWin &w)
{
    QList<QAction *> pressed;
    for (QAction *item : {w.Toolbar21->ToolItem1, w.Toolbar21->ToolItem2, w.Toolbar21->ToolItem3, w.windowsBtn})
        if (item->isChecked())
            pressed.append(item);
    return pressed;
}

QColor colourAt(const QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

bool hasHebrewPoints(const QString &text)
{
    // Vowel points, dagesh and accents; not the verse's closing sof pasuq.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c.unicode() >= 0x0591 && c.unicode() <= 0x05BD) || c.unicode() == 0x05C1 || c.unicode() == 0x05C2;
    });
}

bool hasHebrewLetters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA; });
}

QString rowText(const QTreeWidget *list, int row)
{
    const QTreeWidgetItem *item = list->topLevelItem(row);
    return item ? item->text(0) : QString();
}

void setDark(bool dark)
{
    QPalette palette = QApplication::style()->standardPalette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(0x2D2D2D));
        palette.setColor(QPalette::Base, QColor(0x1E1E1E));
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::Button, QColor(0x3A3A3A));
        palette.setColor(QPalette::ButtonText, Qt::white);
    }
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

// The colour of the drawing in an icon: its most opaque pixel.
QColor inkOf(const QIcon &icon)
{
    const QImage image = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    QColor ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return QColor(image.pixel(x, y));
    return ink;
}

// The columns of a control, in its parent's coordinates, where dark ink is
// drawn: the first and the last; an empty range when none is.
std::pair<int, int> inkColumns(QWidget *control)
{
    const QImage image = control->grab().toImage();
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (QColor(image.pixel(x, y)).lightness() < 100) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    const qreal scale = image.width() > 0 ? qreal(control->width()) / image.width() : 1;
    return {control->x() + int(first * scale), control->x() + int(last * scale)};
}

} // namespace

class TestPrefsWin : public QObject
{
    Q_OBJECT

    FakeSpeechEngine engine;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({.privateFonts = true}, &error), qPrintable(error));
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1000, 760), .startUpSteps = true}, &error),
                 qPrintable(error));
        Speech::setEngine(&engine);
        prefsWin::serve();
        mainWin &win = window();
        win.initingStart = false;
        for (QCheckBox *box : {win.reading().extraRefs, win.reading().extraNotes, win.reading().extraTheo,
                               win.word().extraRefsWords, win.word().extraNotesWord, win.word().extraTheoWord})
            box->setChecked(false);
        win.reading().extraLang->setChecked(true);
        win.word().extraLangWord->setChecked(true);
    }

    void cleanup()
    {
        closePrefs();
        setDark(false);
    }

    void cleanupTestCase()
    {
        Speech::setEngine(nullptr);
    }

    // Opened by the Preferences command the first time, the window shows the
    // General pane with its button pressed and its title, though the pane
    // was the one shown already.
    void firstOpening()
    {
        QCOMPARE(prefsWin::lastPrefPane, 0);
        QVERIFY(WindowRequests::available(WindowRequest::Preferences));
        prefsWin &w = openPrefs();
        QVERIFY(w.isVisible());
        QCOMPARE(w.PagePanel1->currentIndex(), 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("General"));
        QCOMPARE(pressedButtons(w), QList<QAction *>{w.Toolbar21->ToolItem1});
    }

    // On a screen with room for it the window has the size its panes were
    // drawn for, fixed, and shows them whole: nothing scrolls.
    void wholeWhereTheScreenHasRoom()
    {
        prefsWin &w = openPrefs();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QWidget *panes = w.PagePanel1->parentWidget();
        const auto *body = qobject_cast<const QScrollArea *>(panes->parentWidget()->parentWidget());
        QVERIFY(body);
        QCOMPARE(panes->size(), QSize(660, 600));
        QCOMPARE(body->viewport()->size(), panes->size());
        QVERIFY(!body->verticalScrollBar()->isVisible() && !body->horizontalScrollBar()->isVisible());
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.size(), w.maximumSize());
    }

    void toolbarAndRequests()
    {
        prefsWin &w = openPrefs();
        clickToolbar(w, w.windowsBtn);
        QCOMPARE(w.PagePanel1->currentIndex(), 3);
        QCOMPARE(w.windowTitle(), QStringLiteral("Updates"));
        QCOMPARE(pressedButtons(w), QList<QAction *>{w.windowsBtn});
        QCOMPARE(prefsWin::lastPrefPane, 3);
        // The General button, clicked once and then again on its own pane,
        // ends pressed alone.
        for (int click = 0; click < 2; ++click) {
            clickToolbar(w, w.Toolbar21->ToolItem1);
            QCOMPARE(w.PagePanel1->currentIndex(), 0);
            QCOMPARE(pressedButtons(w), QList<QAction *>{w.Toolbar21->ToolItem1});
            QCOMPARE(w.windowTitle(), QStringLiteral("General"));
        }
        clickToolbar(w, w.Toolbar21->ToolItem3);
        QCOMPARE(w.windowTitle(), QStringLiteral("Text Reading"));
        QCOMPARE(prefsWin::lastPrefPane, 2);
        clickToolbar(w, w.Toolbar21->ToolItem1);

        // The synopsis asks for the versions pane and leaves the pane the
        // user chose; a speaker button asks for the Speech pane, which the
        // command then opens too.
        openPrefs(1);
        QCOMPARE(w.PagePanel1->currentIndex(), 1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Ancient Versions"));
        QCOMPARE(prefsWin::lastPrefPane, 0);
        closePrefs();
        QCOMPARE(openPrefs().PagePanel1->currentIndex(), 0);
        speechCanvas::host->showSpeechPreferences();
        QCOMPARE(prefsWin::existing()->PagePanel1->currentIndex(), 2);
        QCOMPARE(pressedButtons(*prefsWin::existing()), QList<QAction *>{prefsWin::existing()->Toolbar21->ToolItem3});
        closePrefs();
        prefsWin &again = openPrefs();
        QCOMPARE(again.PagePanel1->currentIndex(), 2);
        QCOMPARE(again.windowTitle(), QStringLiteral("Text Reading"));
        QCOMPARE(pressedButtons(again), QList<QAction *>{again.Toolbar21->ToolItem3});
        prefsWin::lastPrefPane = 0;
    }

    // Ticking the Septuagint shows it under the chosen verse at once;
    // unticking takes it away.
    void septuagintUnderVerse()
    {
        Settings::set<PrefsField::pVersions>(std::array<bool, 8>{});
        QVERIFY(chooseOnReadingPage());
        const QTextEdit *notes = window().reading().NotesFld;
        QVERIFY(!notes->toPlainText().contains(QStringLiteral("[LXX 1:1]")));
        prefsWin &w = openPrefs(1);
        QVERIFY(!w.BibleBox[0]->isChecked());
        w.BibleBox[0]->click();
        QVERIFY(Titbits::pVersions[0]);
        QVERIFY2(notes->toPlainText().contains(QStringLiteral("[LXX 1:1]")), qPrintable(notes->toPlainText()));
        QCOMPARE(window().reading().RefList->currentItem()->text(0), QStringLiteral("Genesis 1:1"));
        w.BibleBox[0]->click();
        QVERIFY(!Titbits::pVersions[0]);
        QVERIFY(!notes->toPlainText().contains(QStringLiteral("[LXX 1:1]")));
    }

    // The synopsis shows its row again for a version its kind can show: a
    // New Testament version beside the gospels, not the Septuagint.
    void synopsisFollowsItsVersions_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("extraVersions");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("Peshitta") << 6 << true << true;
        QTest::newRow("Septuagint") << 0 << true << false;
        QTest::newRow("versions not shown") << 6 << false << false;
    }
    void synopsisFollowsItsVersions()
    {
        QFETCH(int, box);
        QFETCH(bool, extraVersions);
        QFETCH(bool, rebuilt);
        Settings::set<PrefsField::pVersions>(std::array<bool, 8>{true});
        SynopsisPage &p = window().synopsis();
        window().PagePanel1->setCurrentIndex(4);
        p.synMenu->setCurrentIndex(6);
        QCoreApplication::processEvents();
        if (!p.extraLangSyn->isChecked())
            p.extraLangSyn->click();
        if (p.extraLangSynAltern->isChecked() != extraVersions)
            p.extraLangSynAltern->click();
        QVERIFY(p.synopsisLBox->topLevelItemCount() > 0);
        p.synopsisLBox->setCurrentItem(p.synopsisLBox->topLevelItem(0));
        QVERIFY(QTest::qWaitFor([] { return !window().TimerSyn.isActive(); }));
        prefsWin &w = openPrefs(1);
        w.BibleBox[box]->click();
        QCOMPARE(window().TimerSyn.isActive(), rebuilt);
        QVERIFY(QTest::qWaitFor([] { return !window().TimerSyn.isActive(); }));
        Settings::set<PrefsField::pVersions>(std::array<bool, 8>{});
    }

    // The Hebrew form without points replaces the pointed Hebrew under the
    // chosen verse, and the sample beside the box follows.
    void hebrewForm()
    {
        Settings::set<PrefsField::hebrewUnpointed>(false);
        QVERIFY(chooseOnReadingPage());
        const QTextEdit *notes = window().reading().NotesFld;
        QVERIFY(hasHebrewLetters(notes->toPlainText()));
        QVERIFY(hasHebrewPoints(notes->toPlainText()));
        prefsWin &w = openPrefs(0);
        QCOMPARE(w.Label44->text(), PrefsChoices::hebrewSample(false));
        w.masoraBox->click();
        QVERIFY(Titbits::hebrewUnpointed);
        QCOMPARE(w.Label44->text(), PrefsChoices::hebrewSample(true));
        QVERIFY(hasHebrewLetters(notes->toPlainText()));
        QVERIFY2(!hasHebrewPoints(notes->toPlainText()), qPrintable(notes->toPlainText()));
        w.masoraBox->click();
        QVERIFY(hasHebrewPoints(notes->toPlainText()));
    }

    // The Hebrew Bible order re-sorts the main window's book lists and the
    // pane's own list at once; the conventional order puts them back.
    void bookOrder()
    {
        Settings::set<PrefsField::sortByBookOrder>(false);
        mainWin &win = window();
        const ListBox *reading = win.reading().BooksBox;
        const ListBox *topics = win.topics().TopicsMenuBox;
        const ListBox *compare = win.compare().BooksBoxMulti;
        QCOMPARE(rowText(reading, 7), QStringLiteral("Ruth"));
        QCOMPARE(rowText(topics, 7), QStringLiteral("Ruth"));
        QCOMPARE(rowText(compare, 7), QStringLiteral("Ruth"));
        prefsWin &w = openPrefs(0);
        QVERIFY(w.RadioButton1[0]->isChecked());
        QVERIFY(w.Label18->isHidden());
        QCOMPARE(rowText(w.Listbox1, 7), QStringLiteral("Ruth"));
        QCOMPARE(w.Listbox1->topLevelItemCount(), 46);

        w.RadioButton1[1]->click();
        QVERIFY(Titbits::sortByBookOrder);
        QVERIFY(!w.Label18->isHidden());
        for (const ListBox *list : {reading, topics})
            QCOMPARE(rowText(list, 7), QStringLiteral("1 Samuel"));
        QCOMPARE(rowText(compare, 7), QStringLiteral("1 Samuel"));
        QCOMPARE(rowText(w.Listbox1, 5), QStringLiteral("Joshua"));
        QCOMPARE(rowText(w.Listbox1, 11), QStringLiteral("Isaiah"));
        QCOMPARE(rowText(w.Listbox1, 26), QStringLiteral("Psalms"));
        QCOMPARE(rowText(w.Listbox1, 39), QStringLiteral("Judith"));
        QCOMPARE(rowText(w.Listbox1, 45), QStringLiteral("Baruch"));

        w.RadioButton1[0]->click();
        QVERIFY(!Titbits::sortByBookOrder);
        QVERIFY(w.Label18->isHidden());
        QCOMPARE(rowText(reading, 7), QStringLiteral("Ruth"));
        QCOMPARE(rowText(w.Listbox1, 26), QStringLiteral("Wisdom"));
    }

    // A click on a group label of the order chosen brings the group's first
    // book to the top; the labels of the other order, and a release on the
    // label's edge, do nothing.
    void groupLabels_data()
    {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<int>("label");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("top");
        QTest::newRow("Wisdom") << false << 2 << QPoint(5, 5) << QStringLiteral("Job");
        QTest::newRow("Writings while conventional") << false << 6 << QPoint(5, 5) << QStringLiteral("Genesis");
        QTest::newRow("Writings") << true << 6 << QPoint(5, 5) << QStringLiteral("Psalms");
        QTest::newRow("Wisdom while Hebrew") << true << 2 << QPoint(5, 5) << QStringLiteral("Genesis");
        QTest::newRow("left edge") << false << 2 << QPoint(0, 5) << QStringLiteral("Genesis");
    }
    void groupLabels()
    {
        QFETCH(bool, hebrew);
        QFETCH(int, label);
        QFETCH(QPoint, at);
        QFETCH(QString, top);
        Settings::set<PrefsField::sortByBookOrder>(hebrew);
        prefsWin &w = openPrefs(0);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Listbox1->scrollToTop();
        QTest::mouseClick(w.groupLabels[label], Qt::LeftButton, {}, at);
        QCOMPARE(w.Listbox1->itemAt(QPoint(5, 2))->text(0), top);
        Settings::set<PrefsField::sortByBookOrder>(false);
    }

    // A colour chosen for a word recolours the chosen hit at once; the reset
    // button puts the default back; a cancelled picker changes nothing.
    void wordColour()
    {
        const QString word = chooseOnWordPage();
        QVERIFY(!word.isEmpty());
        const QTextEdit *text = window().word().bibleOtherFld;
        const int at = int(text->toPlainText().indexOf(word));
        QVERIFY(at > 0);
        const QColor first(QRgb(PrefsFirstRun::colours[0]));
        QCOMPARE(colourAt(text, at), first);

        prefsWin &w = openPrefs(0);
        QVERIFY(!w.clrBtn[0]->isEnabled());
        QColor offered;
        prefsWin::pickColour = [&offered](const QColor &start, QWidget *) {
            offered = start;
            return QColor(0x123456);
        };
        QTest::mouseClick(w.TextArea1[0]->viewport(), Qt::LeftButton);
        QCOMPARE(offered, first);
        QCOMPARE(mainWinState().mColors[0], PrefsColor(0x123456));
        QCOMPARE(colourAt(text, at), QColor(0x123456));
        QVERIFY(w.clrBtn[0]->isEnabled());
        QVERIFY(!w.clrBtn[1]->isEnabled());
        // Only the ordinal word of the sample takes the colour.
        QCOMPARE(colourAt(w.TextArea1[0], 6), QColor(0x123456));
        QVERIFY(colourAt(w.TextArea1[0], 0) != QColor(0x123456));

        prefsWin::pickColour = [](const QColor &, QWidget *) { return QColor(); };
        QTest::mouseClick(w.TextArea1[0]->viewport(), Qt::LeftButton);
        QCOMPARE(mainWinState().mColors[0], PrefsColor(0x123456));

        w.clrBtn[0]->click();
        QCOMPARE(mainWinState().mColors[0], PrefsFirstRun::colours[0]);
        QCOMPARE(colourAt(text, at), first);
        QVERIFY(!w.clrBtn[0]->isEnabled());
        prefsWin::pickColour = nullptr;
    }

    // A colour sample reached by Tab opens the picker on Space, as a click
    // does; a ring shows the focus on it.
    void colourByKeyboard()
    {
        prefsWin &w = openPrefs(0);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTextEdit *sample = w.TextArea1[2];
        // The design's colour, so that the ring alone tells the pictures apart.
        if (w.clrBtn[2]->isEnabled())
            w.clrBtn[2]->click();
        for (int tabs = 0; QApplication::focusWidget() != sample && tabs < 60; ++tabs)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sample);
        const QImage withFocus = sample->grab().toImage();
        int asked = 0;
        prefsWin::pickColour = [&asked](const QColor &, QWidget *) {
            ++asked;
            return QColor(0x204060);
        };
        const auto restore = qScopeGuard([] { prefsWin::pickColour = nullptr; });
        QTest::keyClick(sample, Qt::Key_Space);
        QCOMPARE(asked, 1);
        QCOMPARE(mainWinState().mColors[2], PrefsColor(0x204060));
        w.clrBtn[2]->click();
        QTest::keyClick(sample, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != sample);
        QVERIFY(sample->grab().toImage() != withFocus);
    }

    // The voice rows: each script's voices, the stored one chosen; a stored
    // voice that is not installed leaves its row unchosen and is kept.
    void voices()
    {
        engine.installed = {{QStringLiteral("Dalia"), QStringLiteral("he")},
                            {QStringLiteral("Avri"), QStringLiteral("he_IL")},
                            {QStringLiteral("Nikos"), QStringLiteral("el")},
                            {QStringLiteral("Sami"), QStringLiteral("syr")}};
        Titbits::mVoices = Speech::listedVoices(engine.installed);
        const QString avri = describeVoice(engine.installed.at(1));
        Titbits::voiceHebrew = avri;
        Titbits::voiceLatin = QStringLiteral("gone - it");
        Titbits::voiceGreek.clear();
        Titbits::voiceSyriac = describeVoice(engine.installed.at(3));
        Settings::set<PrefsField::speechNoNumbers>(false);

        prefsWin &w = openPrefs(2);
        QCOMPARE(w.VoicePop[0]->count(), 2);
        QCOMPARE(w.VoicePop[0]->currentText(), QStringLiteral("Avri"));
        QVERIFY(w.VoicePop[0]->isEnabled() && w.speechTestBtn[0]->isEnabled());
        // No Greek voice stored: the row offers Nikos, chosen by nobody yet.
        QCOMPARE(w.VoicePop[1]->count(), 1);
        QCOMPARE(w.VoicePop[1]->currentIndex(), -1);
        QVERIFY(w.VoicePop[1]->isEnabled());
        for (int row : {2, 3, 4}) {
            QCOMPARE(w.VoicePop[row]->count(), 1);
            QCOMPARE(w.VoicePop[row]->currentText(), QStringLiteral("no voice available"));
            QVERIFY(!w.VoicePop[row]->isEnabled());
            QVERIFY(!w.speechTestBtn[row]->isEnabled());
        }
        // Filling chose rows but stored nothing.
        QCOMPARE(Titbits::voiceLatin, QStringLiteral("gone - it"));
        QCOMPARE(Titbits::voiceHebrew, avri);

        w.VoicePop[0]->setCurrentIndex(0);
        QCOMPARE(Titbits::voiceHebrew, describeVoice(engine.installed.at(0)));
        engine.said.clear();
        w.speechTestBtn[0]->click();
        QCOMPARE(engine.said.size(), 1);
        QCOMPARE(engine.said.at(0).voice, Titbits::voiceHebrew);
        QCOMPARE(engine.said.at(0).text, PrefsChoices::voiceSample(0, false));
        QVERIFY(engine.said.at(0).text.startsWith(QStringLiteral("1: 1: ")));
        w.speechNmbBox->click();
        QVERIFY(Titbits::speechNoNumbers);
        w.speechTestBtn[0]->click();
        QCOMPARE(engine.said.constLast().text, PrefsChoices::voiceSample(0, true));

        // The chosen voice is removed from the system: Update Voices lists
        // the rest, twice the same, and keeps the stored description.
        engine.installed.removeFirst();
        w.PushButton3->click();
        w.PushButton3->click();
        QCOMPARE(w.VoicePop[0]->count(), 1);
        QCOMPARE(w.VoicePop[0]->currentIndex(), -1);
        QCOMPARE(Titbits::voiceHebrew, QStringLiteral("Dalia - he"));
        // The Greek voice goes too: its row and its test button are disabled.
        engine.installed.removeAt(1);
        w.PushButton3->click();
        QVERIFY(!w.VoicePop[1]->isEnabled());
        QVERIFY(!w.speechTestBtn[1]->isEnabled());
        Settings::set<PrefsField::speechNoNumbers>(false);
    }

    // Closing writes every value; a fresh start reads them back and the
    // window shows them.
    void closeWritesAndFreshStartShows()
    {
        PrefsRecord firstRun;
        applyPrefs(firstRun);
        prefsWin &w = openPrefs(0);
        w.interfBox->click();
        w.paneBox->click();
        w.masoraBox->click();
        w.RadioButton1[1]->click();
        w.BibleBox[5]->click();
        w.speechNmbBox->click();
        w.updateBox->click();
        closePrefs();
        QVERIFY(!prefsWin::exists());

        const PrefsFileResult file = readPrefsFile(prefsFilePath());
        QCOMPARE(file.state, PrefsFileResult::Read);
        const PrefsRecord &saved = file.record;
        QVERIFY(saved.startWithEnglish && saved.startOnReferencePage && saved.hebrewUnpointed);
        QVERIFY(saved.sortByBookOrder && saved.speechNoNumbers && !saved.checkUpdatesAtLaunch);
        QCOMPARE(saved.pVersions, (std::array<bool, 8>{false, false, false, false, false, true, false, false}));

        applyPrefs(firstRun);
        QVERIFY(!Titbits::sortByBookOrder);
        applyPrefs(saved);
        prefsWin &again = openPrefs(0);
        QVERIFY(again.interfBox->isChecked() && again.paneBox->isChecked() && again.masoraBox->isChecked());
        QVERIFY(again.RadioButton1[1]->isChecked() && again.BibleBox[5]->isChecked() && !again.BibleBox[0]->isChecked());
        QVERIFY(again.speechNmbBox->isChecked() && !again.updateBox->isChecked());
        QCOMPARE(again.Label44->text(), PrefsChoices::hebrewSample(true));
        QCOMPARE(rowText(again.Listbox1, 39), QStringLiteral("Judith"));
        closePrefs();
        applyPrefs(firstRun);
    }

    // A preferences folder that cannot be written: the user is told, and the
    // file saved before stays as it was.
    void readOnlyFolderKeepsTheFile()
    {
        closePrefs(); // writes a file to keep
        openPrefs();
        closePrefs();
        const QString path = prefsFilePath();
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray kept = before.readAll();
        before.close();
        const QString folder = QFileInfo(path).absolutePath();
        const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                  | QFileDevice::ExeOther));
        // The superuser writes anywhere: its file checks are made as nobody's.
        const bool root = geteuid() == 0;
        if (root)
            setfsuid(65534);
        prefsWin &w = openPrefs(0);
        w.paneBox->click();
        w.close();
        if (root)
            setfsuid(0);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QMessageBox *box = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("prefsNotSaved") && top->isVisible())
                box = qobject_cast<QMessageBox *>(top);
        QVERIFY(box);
        QVERIFY(box->informativeText().contains(QDir::toNativeSeparators(path)));
        box->close();
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), kept);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), filesBefore);
        Settings::set<PrefsField::startOnReferencePage>(false);
    }

    // "Check Now" waits for a window that checks for updates, then asks it
    // once per click; the box is the launch setting.
    void checkNow()
    {
        prefsWin &w = openPrefs(3);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!WindowRequests::available(WindowRequest::CheckUpdates));
        QVERIFY(!w.PushButton4->isEnabled());
        int asked = 0;
        WindowRequests::serve<WindowRequest::CheckUpdates>([&asked] { ++asked; });
        QVERIFY(w.PushButton4->isEnabled());
        QTest::mouseClick(w.PushButton4, Qt::LeftButton);
        QCOMPARE(asked, 1);
        WindowRequests::withdraw(WindowRequest::CheckUpdates);
        QVERIFY(!w.PushButton4->isEnabled());
        const bool before = Titbits::checkUpdatesAtLaunch;
        w.updateBox->click();
        QCOMPARE(bool(Titbits::checkUpdatesAtLaunch), !before);
        w.updateBox->click();
    }

    // Every one-line caption of the four panes fits its control, in each
    // interface language.
    void captionsFit_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("system");
        QTest::newRow("English") << false << QStringLiteral("en");
        QTest::newRow("Bangla") << true << QStringLiteral("en");
        QTest::newRow("Italian") << false << QStringLiteral("it");
    }
    void captionsFit()
    {
        QFETCH(bool, bangla);
        QFETCH(QString, system);
        Titbits::banglaInterface = bangla;
        Localization::setSystemLanguage(system);
        prefsWin &w = openPrefs(0);
        QStringList cut;
        for (QAbstractButton *button : w.PagePanel1->findChildren<QAbstractButton *>())
            if (button->sizeHint().width() > button->width())
                cut << button->text();
        for (QLabel *label : w.PagePanel1->findChildren<QLabel *>())
            if (!label->wordWrap() && label != w.Label44 && label->sizeHint().width() > label->width())
                cut << label->text();
        for (QLabel *label : w.PagePanel1->findChildren<QLabel *>())
            if (label->wordWrap() && label->heightForWidth(label->width()) > label->height())
                cut << label->text().left(40);
        closePrefs();
        Titbits::banglaInterface = false;
        Localization::setSystemLanguage(QString());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
    }

    // The caption of the Hebrew box stays as far from the Hebrew sample in
    // Bangla as in English, whichever form the sample shows.
    void hebrewCaptionKeepsItsGap()
    {
        const auto gap = [](bool bangla, bool unpointed) {
            Titbits::banglaInterface = bangla;
            prefsWin &w = openPrefs(0);
            w.masoraBox->setChecked(unpointed);
            const int between = inkColumns(w.Label44).first - inkColumns(w.masoraBox).second;
            w.masoraBox->setChecked(false);
            closePrefs();
            return between;
        };
        const auto restore = qScopeGuard([] { Titbits::banglaInterface = false; });
        for (bool unpointed : {false, true}) {
            const int english = gap(false, unpointed);
            const int bangla = gap(true, unpointed);
            QVERIFY2(english > 0, qPrintable(QString::number(english)));
            QVERIFY2(bangla >= english, qPrintable(QStringLiteral("%1 in Bangla, %2 in English").arg(bangla).arg(english)));
        }
    }

    // In Bangla the reset buttons write their caption at its design size of
    // 17 pixels, or, where their row will not take it, at the largest that
    // fits: nothing stands to their right as far as the book list reaches.
    void resetCaptionsAtTheirSize()
    {
        Titbits::banglaInterface = true;
        const auto restore = qScopeGuard([] { Titbits::banglaInterface = false; });
        prefsWin &w = openPrefs(0);
        for (QPushButton *reset : w.clrBtn) {
            const int size = reset->font().pixelSize();
            QVERIFY(reset->sizeHint().width() <= reset->width());
            if (size == 17)
                continue;
            QPushButton larger(reset->text());
            QFont font = reset->font();
            font.setPixelSize(size + 1);
            larger.setFont(font);
            const int room = w.Listbox1->geometry().right() + 1 - reset->x();
            QVERIFY2(larger.sizeHint().width() > room, qPrintable(QStringLiteral("%1 px").arg(size)));
        }
    }

    // The toolbar icons turn white in the dark appearance and back.
    void iconsFollowTheAppearance()
    {
        prefsWin &w = openPrefs();
        QCOMPARE(inkOf(w.windowsBtn->icon()).lightness(), 0);
        setDark(true);
        QCOMPARE(inkOf(w.windowsBtn->icon()), QColor(Qt::white));
        QCOMPARE(inkOf(w.Toolbar21->ToolItem1->icon()), QColor(Qt::white));
        setDark(false);
        QCOMPARE(inkOf(w.windowsBtn->icon()).lightness(), 0);
    }

    // The four panes in English, Bangla, Italian and the dark appearance.
    void screenshots()
    {
        const QString folder = QStringLiteral(SCREENSHOT_DIR);
        QDir().mkpath(folder);
        engine.installed = {{QStringLiteral("Dalia"), QStringLiteral("he")},
                            {QStringLiteral("Nikos"), QStringLiteral("el")},
                            {QStringLiteral("Rupa"), QStringLiteral("bn_BD")}};
        Titbits::mVoices = Speech::listedVoices(engine.installed);
        Titbits::voiceHebrew = describeVoice(engine.installed.at(0));
        Titbits::voiceGreek = describeVoice(engine.installed.at(1));
        Titbits::voiceBangla = describeVoice(engine.installed.at(2));
        struct Look
        {
            const char *name;
            bool bangla;
            const char *system;
            bool dark;
        };
        for (const Look &look : {Look{"en", false, "en", false}, Look{"bn", true, "en", false},
                                 Look{"it", false, "it", false}, Look{"dark", false, "en", true}}) {
            Titbits::banglaInterface = look.bangla;
            Localization::setSystemLanguage(QLatin1String(look.system));
            Titbits::systemIsItalian = QLatin1String(look.system) == QLatin1String("it");
            setDark(look.dark);
            for (int pane = 0; pane < 4; ++pane) {
                prefsWin &w = openPrefs(pane);
                QVERIFY(QTest::qWaitForWindowExposed(&w));
                QTest::qWait(50);
                QVERIFY(w.grab().save(QStringLiteral("%1/prefs-%2-%3.png").arg(folder, QLatin1String(look.name)).arg(pane)));
                closePrefs();
            }
        }
        Titbits::banglaInterface = false;
        Titbits::systemIsItalian = false;
        Localization::setSystemLanguage(QString());
        prefsWin::lastPrefPane = 0;
    }
};

MAINWINDOW_TEST_MAIN(TestPrefsWin)
#include "tst_prefswin.moc"
