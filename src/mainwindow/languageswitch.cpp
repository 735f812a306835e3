// The switch of the interface language: the View menu's command, the applying
// of the language to every control and book list, and the snapshot of the
// window's selections that the switch puts back. The restore chain
// (restorechain.cpp) and the closing step of the start-up chain finish it.

#include "mainwin.h"

#include "controls/canvasbutton.h"
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/qttexts.h"
#include "pagekit/booklistbox.h"
#include "pagekit/designpage.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "pagekit/pagecontrols.h"
#include "settings/settings.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "shell/splashwindow.h"
#include "windowkit/windowroles.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

int selectedRow(const QTreeWidget *list)
{
    QTreeWidgetItem *item = list->currentItem();
    if (item && item->isSelected())
        return list->indexOfTopLevelItem(item);
    const QList<QTreeWidgetItem *> rows = list->selectedItems();
    return rows.isEmpty() ? -1 : list->indexOfTopLevelItem(rows.constFirst());
}

// Every selected row of a list in which several can be chosen, in list order.
QList<int> selectedRows(const QTreeWidget *list)
{
    QList<int> rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        if (list->topLevelItem(r)->isSelected())
            rows.append(r);
    }
    return rows;
}

// Puts one row back as a user's choice would: the handler runs, also for the
// row that is already chosen. A row the refill does not hold gives row 0.
void putBackRow(QTreeWidget *list, int row, const std::function<void()> &handler)
{
    const int count = list->topLevelItemCount();
    if (row < 0 || count == 0)
        return;
    const int wanted = row < count ? row : 0;
    PageControls::selectRow(list, wanted, handler);
    list->scrollToItem(list->topLevelItem(wanted));
}

// Puts several rows back at once; the list's handler runs once, for the
// whole choice. Rows the refill does not hold are left out; when none is left
// the first row is chosen.
template<typename Handler>
void putBackRows(QTreeWidget *list, const QList<int> &rows, Handler handler)
{
    if (rows.isEmpty() || list->topLevelItemCount() == 0)
        return;
    QList<int> valid;
    for (int r : rows) {
        if (r >= 0 && r < list->topLevelItemCount())
            valid.append(r);
    }
    if (valid.isEmpty())
        valid.append(0);
    {
        const QSignalBlocker quiet(list);
        list->clearSelection();
        list->setCurrentItem(list->topLevelItem(valid.constFirst()));
        for (int r : std::as_const(valid))
            list->topLevelItem(r)->setSelected(true);
    }
    list->scrollToItem(list->topLevelItem(valid.constFirst()));
    handler();
}

template<typename Handler>
void putBackPop(QComboBox *pop, int row, Handler handler)
{
    if (row < 0 || pop->count() == 0)
        return;
    const int wanted = row < pop->count() ? row : 0;
    if (pop->currentIndex() == wanted)
        handler();
    else
        pop->setCurrentIndex(wanted);
}

// Bangla script is set larger than the design's text; the system-language
// form gets the design's size back, which the control keeps from the first
// change on.
void setTextSize(QWidget *control, int pixels)
{
    static const char designSize[] = "versiloDesignFont";
    if (!control->property(designSize).isValid())
        control->setProperty(designSize, control->font());
    const QFont design = control->property(designSize).value<QFont>();
    QFont font = control->font();
    if (pixels > 0)
        font.setPixelSize(pixels);
    else if (design.pixelSize() > 0)
        font.setPixelSize(design.pixelSize());
    else
        font.setPointSizeF(design.pointSizeF());
    if (font != control->font())
        control->setFont(font);
}

// The keys typed while a switch of language has the window away: the splash
// takes the keyboard for the length of the switch (the desktop gives a splash
// no focus, and with the window hidden the keys would go nowhere), the keys
// that come are held, and once the window is back they go
// to its focus as typed, in their order: a second Ctrl+Y switches back,
// letters land in the list that has the focus. They go before any key typed
// after the switch, and only while the window is active: a shortcut acts in
// the active window alone, and a Ctrl+Y handed to another would be a plain Y.
// They wait for the window to be active, which the desktop makes it a moment
// after it shows, or for the first key typed after the switch; a window still
// without the keyboard after a while asks the desktop for it.
class KeysHeldForSwitch : public QObject
{
public:
    static constexpr const char *name = "keysHeldForSwitch";

    static void hold(mainWin &window)
    {
        auto *held = window.findChild<KeysHeldForSwitch *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (!held)
            held = new KeysHeldForSwitch(window);
        held->start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_holding)
            return false;
        if (!switched() && !m_grabbed && (event->type() == QEvent::Expose || event->type() == QEvent::Paint))
            grabWithSplash(watched);
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
            || event->type() == QEvent::ShortcutOverride;
        if (key && watched->isWidgetType()) {
            // A box that asks something during the switch gets its answer.
            const QWidget *window = static_cast<QWidget *>(watched)->window();
            if (window != &m_window && window != refreshWin::existing())
                return false;
            // A key typed after the switch comes after the ones typed during
            // it, also when it is a shortcut's, which acts before any key
            // press reaches a control.
            if (switched())
                handBack();
            // A Ctrl+Y among them starts the next switch, which holds this
            // key too.
            if (!m_holding || switched())
                return false;
            // Taken as the window's own key, a shortcut's key is held with the
            // others instead of acting in the middle of the switch.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            const auto *typed = static_cast<const QKeyEvent *>(event);
            m_keys.push_back(std::make_unique<QKeyEvent>(
                typed->type(), typed->key(), typed->modifiers(), typed->nativeScanCode(), typed->nativeVirtualKey(),
                typed->nativeModifiers(), typed->text(), typed->isAutoRepeat(), typed->count()));
            return true;
        }
        if (switched() && !m_handBackDue) {
            m_handBackDue = true;
            m_deadline.start();
        }
        if (m_handBackDue && !m_handBackQueued && m_window.isActiveWindow()) {
            m_handBackQueued = true;
            QMetaObject::invokeMethod(this, &KeysHeldForSwitch::handBackWhenActive, Qt::QueuedConnection);
        }
        return false;
    }

private:
    explicit KeysHeldForSwitch(mainWin &window)
        : QObject(&window)
        , m_window(window)
    {
        setObjectName(QLatin1String(name));
        m_deadline.setSingleShot(true);
        m_deadline.setInterval(3000);
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            if (!m_holding || !switched())
                return;
            if (m_keys.empty() || m_window.isActiveWindow())
                handBack();
            // The desktop gave the keyboard to none of the program's windows
            // (or to one that has closed since, whose activation a platform
            // may keep); one of them on the screen that has it (a box the
            // switch raised) keeps it, and the window looks again later: once
            // that one closes, the keys would otherwise wait for good.
            else if (const QWidget *active = QApplication::activeWindow(); !active || !active->isVisible())
                m_window.activateWindow();
            else
                m_deadline.start();
        });
    }

    bool switched() const { return !m_window.switchingLanguage && m_window.isVisible(); }

    // Once on the screen, the splash takes every key typed on the display
    // until it closes, and the window can go.
    void grabWithSplash(QObject *watched)
    {
        refreshWin *splash = refreshWin::existing();
        if (!splash || !splash->isVisible() || !splash->windowHandle())
            return;
        if (watched != splash && watched != splash->windowHandle())
            return;
        m_grabbed = splash->windowHandle()->setKeyboardGrabEnabled(true);
        // Until then the window keeps the keyboard's focus, and the keys
        // typed come to it; a display without grabs leaves that to the
        // splash showing.
        m_window.hide();
    }

    void start()
    {
        if (!m_holding)
            qApp->installEventFilter(this);
        m_holding = true;
        m_handBackDue = false;
        m_deadline.stop();
    }

    // The window became active a moment ago; it may have lost the keyboard
    // again since, and then the keys wait for its next activation.
    void handBackWhenActive()
    {
        m_handBackQueued = false;
        if (m_holding && switched() && m_window.isActiveWindow())
            handBack();
    }

    void handBack()
    {
        m_holding = false;
        m_handBackDue = false;
        m_deadline.stop();
        qApp->removeEventFilter(this);
        if (m_grabbed) {
            if (refreshWin *splash = refreshWin::existing(); splash && splash->windowHandle())
                splash->windowHandle()->setKeyboardGrabEnabled(false);
            m_grabbed = false;
        }
        std::vector<std::unique_ptr<QKeyEvent>> keys = std::exchange(m_keys, {});
        for (std::unique_ptr<QKeyEvent> &key : keys) {
            QWidget *focus = QApplication::focusWidget();
            QWidget *target = focus && focus->window() == &m_window ? focus : &m_window;
            // Sent as the program's own, the key meets the shortcuts first as
            // a typed one does. A Ctrl+Y among them starts the next switch at
            // once, which holds the keys after it again.
            QCoreApplication::sendEvent(target, key.get());
        }
    }

    mainWin &m_window;
    QTimer m_deadline;
    bool m_holding = false;
    // The switch has ended: the keys go at the first chance.
    bool m_handBackDue = false;
    bool m_handBackQueued = false;
    bool m_grabbed = false;
    std::vector<std::unique_ptr<QKeyEvent>> m_keys;
};

} // namespace

// What a switch remembers beyond the window's own properties, for the length
// of performRestoreLang.
struct HeldSelections
{
    int book = -1;
    QList<int> wordBooks;
    int filterWord = -1;
    QList<int> concBooks;
    int topicBook = -1;
    int topic = -1;
    int synKind = -1;
    int synRow = -1;
    int otherBtn = 5;
    // The entry of the introductions page: its row for the built-in
    // introductions, else what identifies it in every language. The user's
    // terms carry no tag, so their text and number identify them.
    int introRow = -1;
    IntroRow introEntry;
};

namespace {

HeldSelections takeSnapshot(mainWin &win)
{
    ReadingPage &r = win.reading();
    WordPage &w = win.word();
    ComparePage &c = win.compare();
    TopicsPage &t = win.topics();
    SynopsisPage &s = win.synopsis();
    ConcordancePage &k = win.concordance();
    IntroPage &i = win.intro();
    HeldSelections held;
    win.prevRef = r.RefList->topLevelItemCount() > 0 ? selectedRow(r.RefList) : -1;
    held.book = selectedRow(r.BooksBox);
    win.bibleDirty = !r.bibleFld->document()->isEmpty();
    win.prevCh = r.ChapterPop[0]->currentIndex();
    win.prevCh2 = r.ChapterPop[1]->currentIndex();
    win.prevVrs = r.versePop[0]->currentIndex();
    win.prevVrs2 = r.versePop[1]->currentIndex();
    win.prevParall = selectedRow(c.BooksBoxMulti);
    win.parallOneDirty = !c.parallelFld[0]->document()->isEmpty();
    win.prevChOneMulti = c.ChapterMulti[0]->currentIndex();
    win.prevChTwoMulti = c.ChapterMulti[1]->currentIndex();
    win.prevVsOneMulti = c.VerseMulti[0]->currentIndex();
    win.prevVsTwoMulti = c.VerseMulti[1]->currentIndex();
    win.prevParallBis = selectedRow(c.BooksBoxMultiBis);
    win.parallTwoDirty = !c.parallelFld[1]->document()->isEmpty();
    win.prevChOneMultiBis = c.ChapterMultiBis[0]->currentIndex();
    win.prevChTwoMultiBis = c.ChapterMultiBis[1]->currentIndex();
    win.prevVsOneMultiBis = c.VerseMultiBis[0]->currentIndex();
    win.prevVsTwoMultiBis = c.VerseMultiBis[1]->currentIndex();
    win.prevOtherRef = w.RefOtherList->rowCount() > 0 ? w.RefOtherList->currentSelectedRow() : -1;
    win.BibleWordDirty = !w.bibleOtherFld->document()->isEmpty();
    held.wordBooks = selectedRows(w.BooksWordBox);
    held.filterWord = w.filterWordMenu->currentIndex();
    held.concBooks = selectedRows(k.BooksConcMenu);
    win.prevConcDirty = k.concBox->topLevelItemCount() > 0;
    held.topicBook = selectedRow(t.TopicsMenuBox);
    held.topic = selectedRow(t.topicsBox);
    held.synKind = s.synMenu->currentIndex();
    held.synRow = s.synopsisLBox->topLevelItemCount() > 0 ? selectedRow(s.synopsisLBox) : -1;
    held.otherBtn = 5;
    for (int b = 0; b < 5; ++b) {
        if (i.OtherBtn[b]->isChecked()) {
            held.otherBtn = b;
            break;
        }
    }
    held.introRow = selectedRow(i.introListBox);
    if (held.introRow >= 0)
        held.introEntry = i.rowAt(held.introRow);
    return held;
}

// The row of the remembered entry in the refilled list: the same tag of the
// first cell (an introduction or book tag, or a term's place in the
// dictionary, the same in every language), the row with the same text first
// where several share the tag; without a tag (the user's terms) the same
// text. -1 when no row has it.
int findEntry(const IntroPage &page, const IntroRow &kept)
{
    const int count = page.introListBox->topLevelItemCount();
    const QString tag = kept.cellTag0.toString();
    const std::function<bool(const IntroRow &)> tests[] = {
        [&](const IntroRow &row) { return !tag.isEmpty() && row.cellTag0.toString() == tag && row.text == kept.text; },
        [&](const IntroRow &row) { return !tag.isEmpty() && row.cellTag0.toString() == tag; },
        [&](const IntroRow &row) { return tag.isEmpty() && row.text == kept.text; },
    };
    for (const auto &test : tests) {
        for (int r = 0; r < count; ++r) {
            if (test(page.rowAt(r)))
                return r;
        }
    }
    return -1;
}

} // namespace

bool mainWin::_subLang_Action()
{
    auto *inserter = dynamic_cast<WordInserterWindow *>(WordInserterWindow::lastOpen());
    inserterOpen = inserter != nullptr;
    alphaIdx = inserter ? inserter->letterRow() : 0;
    // The last opened first; a window whose own close handling keeps it open
    // stays, and the switch goes on without it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (*it != this && (*it)->isVisible() && !qobject_cast<QMenu *>(*it))
            (*it)->close();
    }
    Settings::set<PrefsField::banglaInterface>(!Titbits::banglaInterface);
    MenuBar1::instance().loadMenuNames(Titbits::prefsCaption);
    switchingLanguage = true;
    // The window goes once the splash holds the keyboard.
    KeysHeldForSwitch::hold(*this);
    refreshWin &refresh = refreshWin::instance();
    refresh.isDoubleLine = false;
    // In the system's language: the one text both interfaces can read.
    refresh.mmTxt = txt::Titbits::kRefresh();
    refresh.show();
    refresh.update();
    // A window without the program's application object (a test) goes on
    // by a timer of its own, with the same delay.
    if (auto *app = qobject_cast<App *>(QCoreApplication::instance()); app && app->initerSplash)
        app->initerSplash->arm(false);
    else
        QTimer::singleShot(100, this, &mainWin::performRestoreLang);
    return true;
}

void mainWin::SetLanguage()
{
    Localization::followInterfaceLanguage();
    setBolds();
    setToolbarCaptions(Titbits::interfaceLanguage());
    // Each page gives its controls their texts.
    reading().SetLanguage();
    word().SetLanguage();
    topics().SetLanguage();
    compare().SetLanguage();
    synopsis().SetLanguage();
    intro().SetLanguage();
    concordance().SetLanguage();
    // The icon buttons' names and help tags.
    for (CanvasButton *button : findChildren<CanvasButton *>())
        button->refreshTexts();
    SetLabels();
    // Last, from the captions as they now read.
    for (int page = 0; page < PagePanel1->count(); ++page) {
        if (auto *designPage = qobject_cast<DesignPage *>(PagePanel1->widget(page)))
            designPage->applyScreenReaderNames();
    }
}

void mainWin::SetMenusLanguage(bool restoring)
{
    setFontLB();
    setFontsBold();
    arrayBooks = BookListBox::arrayBooks(Titbits::interfaceLanguage());
    applyTextSizes();
    reading().SetMenusLanguage(restoring);
    word().SetMenusLanguage(restoring);
    topics().SetMenusLanguage(restoring);
    compare().SetMenusLanguage(restoring);
    synopsis().SetMenusLanguage(restoring);
    intro().SetMenusLanguage(restoring);
    concordance().SetMenusLanguage(restoring);
}

void mainWin::applyTextSizes()
{
    const bool bangla = Titbits::banglaInUse();
    const int listSize = bangla ? 18 : 0;
    const int popSize = bangla ? 16 : 0;
    const int labelSize = bangla ? 16 : 0;
    ReadingPage &r = reading();
    WordPage &w = word();
    ComparePage &c = compare();
    SynopsisPage &s = synopsis();
    ConcordancePage &k = concordance();
    for (QWidget *list : std::initializer_list<QWidget *>{r.BooksBox, c.BooksBoxMulti, c.BooksBoxMultiBis, w.BooksWordBox,
                                                          topics().TopicsMenuBox, s.synopsisLBox, r.RefList, w.RefOtherList,
                                                          k.BooksConcMenu, k.RefConcList})
        setTextSize(list, listSize);
    for (int n = 0; n < 2; ++n) {
        for (QComboBox *pop : {r.ChapterPop[n], r.versePop[n], c.ChapterMulti[n], c.VerseMulti[n], c.ChapterMultiBis[n],
                             c.VerseMultiBis[n]})
            setTextSize(pop, popSize);
    }
    setTextSize(w.filterWordMenu, popSize);
    setTextSize(s.synMenu, popSize);
    for (QComboBox *pop : {k.filterConcMenu, k.concBeforeMenu, k.concAfterMenu})
        setTextSize(pop, popSize);
    for (QLabel *label : {r.Label1, r.Label19, w.Label20, r.Label21, r.Label22, w.Label23, w.Label24, w.Label25,
                          k.Label29, k.Label30, k.Label31})
        setTextSize(label, labelSize);
}

void mainWin::performRestoreLang()
{
    ReadingPage &r = reading();
    WordPage &w = word();
    TopicsPage &t = topics();
    SynopsisPage &s = synopsis();
    ConcordancePage &k = concordance();
    IntroPage &i = intro();

    // Hidden by now, unless the splash never came on the screen.
    hide();
    prevRef = -1;
    prevOtherRef = -1;
    const HeldSelections held = takeSnapshot(*this);

    initingStart = true;
    dontAllow = true;
    r.dontAllow = true;
    w.dontAllow = true;
    s.dontAllow = true;
    for (QTextEdit *column : s.synopsisFld)
        column->clear();
    for (QPushButton *button : {r.searchBtn, w.searchWordBtn, compare().parallFullBtn, k.searchConcBtn})
        button->setEnabled(true);

    SetLanguage();
    SetMenusLanguage(true);
    setTitleLB();

    dontAllow = false;
    r.dontAllow = false;
    w.dontAllow = false;
    s.dontAllow = false;
    enableDisableSearchBtn();

    putBackRow(r.BooksBox, held.book, [&r] { r.BooksBox_Change(); });
    putBackRows(w.BooksWordBox, held.wordBooks, [&w] { w.BooksWordBox_Change(); });
    putBackPop(w.filterWordMenu, held.filterWord, [&w] { w.filterWordMenu_Change(); });
    putBackRow(t.TopicsMenuBox, held.topicBook, [&t] { t.TopicsMenuBox_Change(); });
    putBackRow(t.topicsBox, held.topic, [&t] { t.topicsBox_Change(); });
    if (held.synKind >= 0 && s.synMenu->currentIndex() != held.synKind && held.synKind < s.synMenu->count())
        s.synMenu->setCurrentIndex(held.synKind);
    putBackRow(s.synopsisLBox, held.synRow, [&s] { s.synopsisLBox_Change(); });
    putBackRows(k.BooksConcMenu, held.concBooks, [&k] { k.BooksConcMenu_Change(); });

    i.populatingIntro = true;
    i.introFld->clear();
    i.populatingIntro = false;
    if (!i.OtherBtn[held.otherBtn]->isChecked())
        i.OtherBtn[held.otherBtn]->setChecked(true);
    if (held.introRow >= 0) {
        const int row = held.otherBtn == 0 ? held.introRow : findEntry(i, held.introEntry);
        putBackRow(i.introListBox, row, [&i] { i.introListBox_Change(); });
    }
    TimerRestore.start();
}
