#include "genesisoneone.h"
#include "mainwindowfixture.h"
#include "appwindows.h"

#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "pagekit/fieldtools.h"
#include "pagekit/inserterlist.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "userdata/entrykind.h"
#include "windowkit/windowrequests.h"
#include "windows/about/aboutdialog.h"
#include "windows/ancientinserter/inserterwinother.h"
#include "windows/books/abbrevwin.h"
#include "windows/editor/delallcanvas.h"
#include "windows/editor/editorwin.h"
#include "windows/exchange/exportimportwin.h"
#include "windows/inserter/inserterwin.h"
#include "windows/keywords/hebrewwin.h"
#include "windows/maps/pctwin.h"
#include "windows/months/monthswin.h"
#include "windows/preferences/prefswin.h"
#include "windows/statistics/statisticwin.h"
#include "windows/versions/versionswin.h"
#include "windows/zoom/zoomerwin.h"

#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

// Every window the keyboard must work in: the main window's seven pages and
// each secondary window, on the page or pane that matters.
enum Target {
    ReadingPage0,
    WordPage1,
    TopicsPage2,
    ComparePage3,
    SynopsisPage4,
    ConcordancePage5,
    IntroPage6,
    VersionsTexts,
    VersionsSearch,
    Editor,
    Export,
    PrefsGeneral,
    PrefsVersions,
    PrefsSpeech,
    PrefsUpdates,
    StatisticsWord,
    StatisticsCounts,
    Zoom,
    About,
    Books,
    Months,
    KeyWords,
    Maps,
    Inserter,
    AncientInserter,
};

const char *const targetNames[] = {
    "reading page", "word page", "topics page", "comparison page", "synopsis page", "concordance page",
    "introductions page", "versions Texts", "versions Search", "editor", "export", "preferences General",
    "preferences Ancient Versions", "preferences Text Reading", "preferences Updates", "statistics words",
    "statistics counts", "zoom", "about", "books", "months", "key words", "maps", "Bangla word list",
    "ancient word list",
};

// The system language the run was started on; empty before.
QString madeOn;

bool bringUp(const QString &system, QString *error)
{
    if (!madeOn.isEmpty())
        return true;
    Titbits::banglaInterface = false;
    MainWindowFixture::Options options{.page = 0, .startUpSteps = true};
    options.systemLanguage = system;
    options.windowSize = QSize(1100, 760);
    if (!MainWindowFixture::prepare(options, error))
        return false;
    // The windows the program itself offers, served as it serves them.
    registerWindows();
    if (!MainWindowFixture::show(options, error))
        return false;
    madeOn = system;
    return true;
}

void closeSecondaryWindows()
{
    // The word lists go before the windows they serve: a host closed under
    // its open list hands the list back to the main window a moment later,
    // into whatever the next case has opened, and takes the activation from it.
    Titbits::closeInserterWin();
    Titbits::closeInserterWinOther();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != &window() && top->isVisible())
            top->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool shown(QWidget *top)
{
    top->raise();
    top->activateWindow();
    // A window that closes itself meanwhile is a failure to report, not a
    // window to go on waiting for.
    const QPointer<QWidget> watched(top);
    return QTest::qWaitFor([&watched] { return !watched || (watched->isVisible() && watched->isActiveWindow()); },
                           60000)
        && watched && QTest::qWaitForWindowExposed(watched);
}

QToolButton *toolButton(QToolBar *bar, QAction *item)
{
    return qobject_cast<QToolButton *>(bar->widgetForAction(item));
}

// The text the zoom window is asked to show.
QTextEdit &zoomSource()
{
    static QTextEdit source;
    if (source.document()->isEmpty())
        source.setPlainText(QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।"));
    return source;
}

// Opens the target as a user does and answers its window, active.
QWidget *open(Target target)
{
    mainWin &win = window();
    if (target <= IntroPage6) {
        win.SetToolBar(int(target));
        if (!QTest::qWaitFor([&win, target] { return win.PagePanel1->currentIndex() == int(target); }, 3000))
            return nullptr;
        // The passage panes hold the first verse of the Bible and its cross
        // references, so that the buttons above them are there to reach (the
        // helpers' check of the reference reads it in English only).
        if (target == ReadingPage0) {
            win.reading().extraRefs->setChecked(true);
            chooseOnReadingPage();
            if (!QTest::qWaitFor([&win] { return win.reading().helpTika->isEnabled(); }, 10000))
                return nullptr;
        } else if (target == WordPage1) {
            win.word().extraRefsWords->setChecked(true);
            chooseOnWordPage();
            if (!QTest::qWaitFor([&win] { return win.word().helpTikaWord->isEnabled(); }, 10000))
                return nullptr;
        }
        return shown(&win) ? &win : nullptr;
    }
    QWidget *top = nullptr;
    switch (target) {
    case VersionsTexts:
    case VersionsSearch: {
        WindowRequests::ask<WindowRequest::Versions>();
        versionsWin &versions = versionsWin::instance();
        QAction *page = target == VersionsTexts ? versions.Toolbar31->ToolItem1 : versions.Toolbar31->ToolItem2;
        if (!shown(&versions))
            return nullptr;
        QTest::mouseClick(toolButton(versions.Toolbar31, page), Qt::LeftButton);
        const int wanted = target == VersionsTexts ? 0 : 1;
        if (!QTest::qWaitFor([&versions, wanted] { return versions.PagePanel2->currentIndex() == wanted; }))
            return nullptr;
        top = &versions;
        break;
    }
    case Editor:
        WindowRequests::ask<WindowRequest::Editor>(EntryKind::Notes, QString());
        top = &editorWin::instance();
        break;
    case Export:
        WindowRequests::ask<WindowRequest::ExportImport>(ExchangeRows{});
        top = &ExportImportWin::instance();
        break;
    case PrefsGeneral:
    case PrefsVersions:
    case PrefsSpeech:
    case PrefsUpdates:
        WindowRequests::ask<WindowRequest::Preferences>(int(target - PrefsGeneral));
        top = &prefsWin::instance();
        break;
    case StatisticsWord:
    case StatisticsCounts: {
        WindowRequests::ask<WindowRequest::Statistics>();
        statisticWin &statistics = statisticWin::instance();
        if (!shown(&statistics))
            return nullptr;
        QTest::mouseClick(statistics.statisticPanel[target == StatisticsWord ? 0 : 1], Qt::LeftButton);
        top = &statistics;
        break;
    }
    case Zoom:
        WindowRequests::ask<WindowRequest::Zoom>(&zoomSource());
        if (!QTest::qWaitFor([] { return zoomerWin::exists() && zoomerWin::instance().isVisible(); },
                             zoomerWin::showDelayMs + 3000))
            return nullptr;
        top = &zoomerWin::instance();
        break;
    case About:
        WindowRequests::ask<WindowRequest::About>();
        top = &aboutDialog::instance();
        break;
    case Books:
        WindowRequests::ask<WindowRequest::Books>();
        top = &abbrevWin::instance();
        break;
    case Months:
        WindowRequests::ask<WindowRequest::Months>();
        top = &monthsWin::instance();
        break;
    case KeyWords:
        WindowRequests::ask<WindowRequest::KeyWords>();
        top = &hebrewWin::instance();
        break;
    case Maps:
        WindowRequests::ask<WindowRequest::Maps>(QString());
        top = &pctWin::instance();
        break;
    case Inserter: {
        WindowRequests::ask<WindowRequest::Statistics>();
        statisticWin &statistics = statisticWin::instance();
        if (!shown(&statistics))
            return nullptr;
        QTest::mouseClick(statistics.statisticPanel[0], Qt::LeftButton);
        Titbits::toggleInserter(statistics.countFld, true);
        top = &InserterWin::instance();
        break;
    }
    case AncientInserter: {
        WindowRequests::ask<WindowRequest::Versions>();
        versionsWin &versions = versionsWin::instance();
        if (!shown(&versions))
            return nullptr;
        Titbits::toggleInserterOther(&versions, true);
        top = &InserterWinOther::instance();
        // It closes itself once a second when its host is not the window
        // last active besides it; here the test, not a user, moves the
        // activation, which a busy machine may deliver late. What is
        // checked here is the keyboard's road through it.
        InserterWinOther::instance().Timer1.stop();
        break;
    }
    default:
        break;
    }
    return top && shown(top) ? top : nullptr;
}

// The controls of the target in the order of its Part's tab indexes (or,
// where the Part gives none, the controls that must be reached at all). The
// buttons above a page's panes whose action no menu item or key offers come
// each after its pane.
QList<QWidget *> partOrder(Target target)
{
    mainWin &win = window();
    switch (target) {
    case ReadingPage0: {
        ReadingPage &r = win.reading();
        return {r.BooksBox, r.ChapterPop[0], r.versePop[0], r.entireBtn, r.AudioBtn, r.ChapterPop[1], r.versePop[1],
                r.extraLang, r.extraRefs, r.extraNotes, r.extraTheo, r.searchBtn, r.RefList, r.bibleFld, r.Canvas22,
                r.NotesFld, r.helpTika, r.Canvas21};
    }
    case WordPage1: {
        WordPage &w = win.word();
        return {w.BooksWordBox, w.extraLangWord, w.AndOrBox, w.extraRefsWords, w.extraNotesWord, w.extraTheoWord,
                w.filterWordMenu, w.searchWordBtn, w.VerseFld, w.RefOtherList, w.bibleOtherFld, w.Canvas23,
                w.notesOtherFld, w.helpTikaWord, w.speechCanvas1};
    }
    case VersionsTexts: {
        versionsWin &v = versionsWin::instance();
        QList<QWidget *> order{toolButton(v.Toolbar31, v.Toolbar31->ToolItem1),
                               toolButton(v.Toolbar31, v.Toolbar31->ToolItem2),
                               v.RadioButton1[0],
                               v.RadioButton1[1],
                               v.PopupMenu1,
                               v.PopupMenu2};
        for (QWidget *speak : v.speechCanvases)
            order << speak;
        order << v.SyriacPop << v.Listbox1;
        for (QTextEdit *column : v.columnsOf(v.PagePanel1->currentIndex()))
            order << column;
        return order;
    }
    case VersionsSearch: {
        versionsWin &v = versionsWin::instance();
        return {toolButton(v.Toolbar31, v.Toolbar31->ToolItem1), toolButton(v.Toolbar31, v.Toolbar31->ToolItem2),
                v.versionPop, v.RadioButton2[0], v.RadioButton2[1], v.CheckBox2, v.Listbox2, v.speechCanvas6,
                v.TextArea1, v.infoSpelling, v.findField, v.Canvas5, v.wordInsertBtn, v.Canvas4};
    }
    case Editor: {
        editorWin &e = editorWin::instance();
        return {e.editorIdx[0], e.editorIdx[1], e.editorIdx[2], e.helpBibleBtn, e.BookNotesMenu, e.alphaAdd,
                e.ChapterPop, e.VersePop, e.alphaAddTheo, e.TextField1, e.cursorBtn, e.PopupMenu1, e.RefBtn,
                e.Listbox1, e.TextArea2, e.TextArea1, e.Canvas5, e.alphaRemove};
    }
    case Export: {
        ExportImportWin &x = ExportImportWin::instance();
        return {x.Listbox1, x.TextArea1, x.TextArea2, x.TextArea3, x.PushButton1, x.PushButton2, x.PushButton3};
    }
    case PrefsGeneral:
    case PrefsVersions:
    case PrefsSpeech:
    case PrefsUpdates: {
        prefsWin &p = prefsWin::instance();
        QList<QWidget *> order;
        for (QAction *item : {p.Toolbar21->ToolItem1, p.Toolbar21->ToolItem2, p.Toolbar21->ToolItem3, p.windowsBtn})
            order << toolButton(p.Toolbar21, item);
        if (target == PrefsGeneral) {
            order << p.interfBox << p.paneBox << p.masoraBox << p.RadioButton1[0] << p.RadioButton1[1] << p.Listbox1;
            for (int i = 0; i < 5; ++i)
                order << p.TextArea1[i] << p.clrBtn[i];
        } else if (target == PrefsVersions) {
            for (QCheckBox *box : p.BibleBox)
                order << box;
        } else if (target == PrefsSpeech) {
            order << p.PushButton3;
            for (int i = 0; i < 5; ++i)
                order << p.VoicePop[i] << p.speechTestBtn[i];
            order << p.speechNmbBox;
        } else {
            order << p.updateBox << p.PushButton4;
        }
        return order;
    }
    case StatisticsWord:
    case StatisticsCounts: {
        statisticWin &s = statisticWin::instance();
        QList<QWidget *> order{s.statisticPanel[0], s.statisticPanel[1]};
        if (target == StatisticsWord)
            order << s.BooksOtherMenu << s.countFld << s.filterMenu;
        else
            order << s.statisticBtn[0] << s.statisticBtn[1] << s.statisticBtn[2] << s.PushButton1 << s.Listbox1;
        return order;
    }
    case Zoom:
        return {zoomerWin::instance().TextArea1};
    case Months:
        return {monthsWin::instance().TextArea1};
    case Inserter:
        return {InserterWin::instance().alphaMenu, InserterWin::instance().Listbox1};
    case AncientInserter:
        return {InserterWinOther::instance().alphaMenu, InserterWinOther::instance().Listbox1};
    default:
        return {};
    }
}

// The order is the Part's where it gives one; the others only need reaching.
bool orderMatters(Target target)
{
    switch (target) {
    case ReadingPage0:
    case WordPage1:
    case VersionsTexts:
    case VersionsSearch:
    case Editor:
    case Export:
    case PrefsGeneral:
    case PrefsVersions:
    case PrefsSpeech:
    case PrefsUpdates:
    case StatisticsWord:
    case StatisticsCounts:
        return true;
    default:
        return false;
    }
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

// The controls Tab (or Shift+Tab) stops at, from the first one, once round.
QList<QWidget *> walk(QWidget *top, bool forward)
{
    if (!focused() || focused()->window() != top)
        QTest::keyClick(top, Qt::Key_Tab);
    QList<QWidget *> stops;
    for (QWidget *now = focused(); now && now->window() == top && !stops.contains(now); now = focused()) {
        stops << now;
        if (stops.size() > 300)
            break;
        if (forward)
            QTest::keyClick(now, Qt::Key_Tab);
        else
            QTest::keyClick(now, Qt::Key_Backtab, Qt::ShiftModifier);
    }
    return stops;
}

// A group of radio buttons is one stop of Tab, at whichever of them had the
// focus last (Qt's rule); the arrows move between them. The group stands for
// its buttons.
const QObject *radioGroup(const QWidget *widget)
{
    const auto *radio = qobject_cast<const QRadioButton *>(widget);
    if (!radio)
        return nullptr;
    if (radio->group())
        return radio->group();
    return radio->autoExclusive() ? radio->parentWidget() : nullptr;
}

// Whatever the keyboard should reach: shown, enabled, a tab stop, and not the
// inner part of another tab stop.
bool meantForTab(const QWidget *widget, const QWidget *top)
{
    if (widget->window() != top || !widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
        return false;
    for (const QWidget *up = widget->parentWidget(); up && up != top; up = up->parentWidget()) {
        if (up->focusPolicy() & Qt::TabFocus)
            return false;
    }
    return true;
}

QString label(const QWidget *widget)
{
    if (const QObject *group = radioGroup(widget))
        return QStringLiteral("radio buttons of %1").arg(group->objectName().isEmpty() ? QString::number(quintptr(group), 16) : group->objectName());
    QString name = widget->objectName();
    if (const auto *tool = qobject_cast<const QToolButton *>(widget); tool && tool->defaultAction())
        name = tool->defaultAction()->objectName();
    return QStringLiteral("%1 (%2)").arg(name, QLatin1String(widget->metaObject()->className()));
}

// The labels in order, a group of radio buttons said once.
QStringList labels(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *widget : widgets) {
        const QString said = label(widget);
        if (!radioGroup(widget) || !out.contains(said))
            out << said;
    }
    return out;
}

QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

// A caption as it is said: no accelerator marks, no colon after it, one line.
QString normal(const QString &text)
{
    QString said = Localization::plainCaption(text).simplified();
    while (said.endsWith(QLatin1Char(':')))
        said.chop(1);
    return said.trimmed();
}

// The texts a name may be made of: every localized text in the interface
// language, and every caption, heading and help tag the window shows now.
QSet<QString> namesAllowed(QWidget *top)
{
    QSet<QString> allowed;
    const QString lang = Titbits::interfaceLanguage();
    for (const LocalizedConstant *constant : txt::all())
        allowed << normal((*constant)(lang));
    allowed << normal(top->windowTitle().remove(QStringLiteral("[*]")));
    for (QWidget *widget : top->findChildren<QWidget *>()) {
        allowed << normal(widget->toolTip());
        if (auto *caption = qobject_cast<QLabel *>(widget))
            allowed << normal(caption->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            allowed << normal(button->text());
        else if (auto *field = qobject_cast<QLineEdit *>(widget))
            allowed << normal(field->placeholderText());
        // A sample that stands for a colour is its own caption.
        else if (auto *area = qobject_cast<QTextEdit *>(widget); area && area->toPlainText().size() < 40)
            allowed << normal(area->toPlainText());
    }
    allowed.remove(QString());
    return allowed;
}

// The name is one allowed text, or several said one after the other.
bool madeOfAllowed(const QString &name, const QSet<QString> &allowed)
{
    // The name is said as it stands: its marks are no accelerators.
    QString said = name.simplified();
    while (said.endsWith(QLatin1Char(':')))
        said.chop(1);
    const QStringList words = said.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    QList<bool> reachable(words.size() + 1, false);
    reachable[0] = true;
    for (int start = 0; start < words.size(); ++start) {
        if (!reachable[start])
            continue;
        for (int end = start + 1; end <= words.size(); ++end) {
            if (allowed.contains(words.mid(start, end - start).join(QLatin1Char(' '))))
                reachable[end] = true;
        }
    }
    return reachable.last();
}

bool onlyNumber(const QString &name)
{
    static const QRegularExpression number(QStringLiteral("^[\\d\\s:.,-]*$"), QRegularExpression::UseUnicodePropertiesOption);
    return number.match(name).hasMatch();
}

void addTargets(const char *language, bool bangla)
{
    for (int target = ReadingPage0; target <= AncientInserter; ++target)
        QTest::addRow("%s, %s", language, targetNames[target]) << bangla << target;
}

bool speakBangla(bool bangla)
{
    if (Titbits::banglaInterface == bangla)
        return true;
    closeSecondaryWindows();
    return MainWindowFixture::switchLanguage() && Titbits::banglaInterface == bangla;
}

} // namespace

// Every window works by keyboard alone and with a screen reader, in each
// interface language: Tab and Shift+Tab go round every control that takes
// the focus, in the Part's order where it gives one; each control has a name
// taken from what the window shows or says in that language; each pop-up
// tells its entry besides its name. An Italian system wants a window made on
// it: that function runs apart.
class TestKeyboardReach : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        closeSecondaryWindows();
        // Nothing the case opened may come back into the next one.
        QVERIFY2(madeOn.isEmpty() || !window().TimerInserter.isActive(),
                 "a word list is on its way back to the main window");
    }

    void englishSystem_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<int>("target");
        addTargets("English", false);
        addTargets("Bangla", true);
    }
    void englishSystem() { everyControl(QStringLiteral("en")); }

    void italianSystem_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<int>("target");
        addTargets("Italian", false);
    }
    void italianSystem() { everyControl(QStringLiteral("it")); }

    // A page or pane button of the versions and preferences windows reached by
    // Tab switches its page on Space and on Return.
    void pageButtonsByKeyboard_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("versions Search by Space") << int(VersionsTexts) << 1 << int(Qt::Key_Space);
        QTest::newRow("versions Texts by Return") << int(VersionsSearch) << 0 << int(Qt::Key_Return);
        QTest::newRow("preferences Ancient Versions by Space") << int(PrefsGeneral) << 1 << int(Qt::Key_Space);
        QTest::newRow("preferences Text Reading by Return") << int(PrefsGeneral) << 2 << int(Qt::Key_Return);
        QTest::newRow("preferences Updates by Space") << int(PrefsSpeech) << 3 << int(Qt::Key_Space);
        QTest::newRow("preferences General by Space") << int(PrefsUpdates) << 0 << int(Qt::Key_Space);
    }

    void pageButtonsByKeyboard()
    {
        QFETCH(int, target);
        QFETCH(int, button);
        QFETCH(int, key);
        QString error;
        QVERIFY2(bringUp(QStringLiteral("en"), &error), qPrintable(error));
        QVERIFY(speakBangla(false));
        QWidget *top = open(Target(target));
        QVERIFY(top);
        const bool versions = target == VersionsTexts || target == VersionsSearch;
        QToolButton *wanted = nullptr;
        QStackedWidget *pages = nullptr;
        if (versions) {
            versionsWin &v = versionsWin::instance();
            wanted = toolButton(v.Toolbar31, v.Toolbar31->items().at(button));
            pages = v.PagePanel2;
        } else {
            prefsWin &p = prefsWin::instance();
            QAction *const items[] = {p.Toolbar21->ToolItem1, p.Toolbar21->ToolItem2, p.Toolbar21->ToolItem3, p.windowsBtn};
            wanted = toolButton(p.Toolbar21, items[button]);
            pages = p.PagePanel1;
        }
        QVERIFY(wanted);
        QVERIFY(pages->currentIndex() != button);
        QVERIFY2(walk(top, true).contains(wanted), "Tab never reaches the button");
        for (int tabs = 0; focused() != wanted && tabs < 100; ++tabs)
            QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), wanted);
        QTest::keyClick(wanted, Qt::Key(key));
        QTRY_COMPARE(pages->currentIndex(), button);
        QVERIFY(wanted->isChecked());
        // A focus mark shows where the keyboard is: the button looks otherwise
        // than with the focus elsewhere.
        top->setAttribute(Qt::WA_KeyboardFocusChange);
        const QImage withFocus = wanted->grab().toImage();
        QTest::keyClick(wanted, Qt::Key_Tab);
        QVERIFY(focused() != wanted);
        QVERIFY(wanted->grab().toImage() != withFocus);
    }

    // Pictures of where the keyboard is, for whoever looks at them: a page
    // button of each toolbar, a colour sample and a word of the word list.
    void focusPictures()
    {
        QString error;
        QVERIFY2(bringUp(QStringLiteral("en"), &error), qPrintable(error));
        QVERIFY(speakBangla(false));
        const QString folder = QStringLiteral(SCREENSHOT_DIR);
        QDir().mkpath(folder);
        const auto shoot = [&folder](QWidget *top, QWidget *focus, const char *name) {
            top->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(top));
            // As after Tab: the keyboard's focus marks show.
            for (int tabs = 0; focused() != focus && tabs < 100; ++tabs)
                QTest::keyClick(focused() ? focused() : top, Qt::Key_Tab);
            QCOMPARE(focused(), focus);
            QTest::qWait(50);
            QVERIFY(top->grab().save(folder + QStringLiteral("/keyboard-%1.png").arg(QLatin1String(name))));
        };
        QWidget *prefs = open(PrefsGeneral);
        QVERIFY(prefs);
        prefsWin &p = prefsWin::instance();
        shoot(prefs, toolButton(p.Toolbar21, p.Toolbar21->ToolItem2), "preferences-toolbar");
        shoot(prefs, p.TextArea1[1], "preferences-colour");
        closeSecondaryWindows();
        QWidget *versions = open(VersionsTexts);
        QVERIFY(versions);
        versionsWin &v = versionsWin::instance();
        shoot(versions, toolButton(v.Toolbar31, v.Toolbar31->ToolItem2), "versions-toolbar");
        closeSecondaryWindows();
        QWidget *words = open(Inserter);
        QVERIFY(words);
        InserterList *list = InserterWin::instance().Listbox1;
        shoot(words, list, "word-list");
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Right);
        QVERIFY(words->grab().save(folder + QStringLiteral("/keyboard-word-list-moved.png")));
    }

private:
    void everyControl(const QString &system)
    {
        QFETCH(bool, bangla);
        QFETCH(int, target);
        QString error;
        QVERIFY2(bringUp(system, &error), qPrintable(error));
        if (madeOn != system)
            QSKIP("the window was made on another system's language: run this function alone");
        QVERIFY(speakBangla(bangla));
        QWidget *top = open(Target(target));
        QVERIFY2(top, "the window did not open");

        const QList<QWidget *> forward = walk(top, true);
        QVERIFY(!forward.isEmpty());
        // Shift+Tab goes the same way back.
        const QList<QWidget *> backward = walk(top, false);
        QList<QWidget *> reversed{forward.first()};
        for (qsizetype i = forward.size() - 1; i > 0; --i)
            reversed << forward.at(i);
        QCOMPARE(labels(backward).join(QLatin1Char('\n')), labels(reversed).join(QLatin1Char('\n')));

        QStringList missed;
        const QStringList stops = labels(forward);
        for (QWidget *widget : top->findChildren<QWidget *>()) {
            const bool reachedHere = radioGroup(widget) ? stops.contains(label(widget)) : forward.contains(widget);
            if (meantForTab(widget, top) && !reachedHere)
                missed << label(widget);
        }
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("not reached by Tab: ") + missed.join(QStringLiteral(", "))));

        // The controls of the Part, those shown and enabled now, in its order.
        QList<QWidget *> expected;
        for (QWidget *widget : partOrder(Target(target))) {
            QVERIFY(widget);
            if (widget->isVisible() && widget->isEnabled())
                expected << widget;
        }
        QList<QWidget *> reached;
        for (QWidget *widget : forward) {
            const bool ofGroup = radioGroup(widget) && std::any_of(expected.cbegin(), expected.cend(), [widget](QWidget *e) {
                return radioGroup(e) == radioGroup(widget);
            });
            if (expected.contains(widget) || ofGroup)
                reached << widget;
        }
        if (orderMatters(Target(target))) {
            // The walk starts anywhere in the round: begin it at the Part's first.
            QStringList got = labels(reached);
            const QStringList want = labels(expected);
            const qsizetype first = got.indexOf(want.value(0));
            if (first > 0)
                got = got.mid(first) + got.mid(0, first);
            QCOMPARE(got.join(QLatin1Char('\n')), want.join(QLatin1Char('\n')));
        } else {
            QCOMPARE(labels(reached).size(), labels(expected).size());
        }

        const QSet<QString> allowed = namesAllowed(top);
        QStringList badNames;
        for (QWidget *widget : forward) {
            const QString name = accessibleText(widget, QAccessible::Name);
            if (onlyNumber(name) || !madeOfAllowed(name, allowed))
                badNames << QStringLiteral("%1 \"%2\"").arg(label(widget), name);
            // A text area or list has the focus alone, not its viewport beside it.
            if (auto *area = qobject_cast<QAbstractScrollArea *>(widget)) {
                widget->setFocus(Qt::TabFocusReason);
                QAccessibleInterface *viewport = QAccessible::queryAccessibleInterface(area->viewport());
                QVERIFY(QAccessible::queryAccessibleInterface(area)->state().focused);
                QVERIFY2(!viewport || !viewport->state().focused, qPrintable(label(widget) + QStringLiteral(": its viewport says it has the focus")));
            }
            auto *pop = qobject_cast<QComboBox *>(widget);
            if (!pop)
                continue;
            // The pop-up says its caption by its name and its entry by its
            // value and its text, which the screen reader's bridge carries.
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(pop);
            QCOMPARE(face->text(QAccessible::Value), pop->currentText());
            QVERIFY2(face->textInterface(), qPrintable(label(pop)));
            QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()), pop->currentText());
            if (!pop->currentText().isEmpty())
                QVERIFY2(name != pop->currentText(), qPrintable(label(pop) + QStringLiteral(" is named after its entry")));
        }
        QVERIFY2(badNames.isEmpty(), qPrintable(QStringLiteral("names not in the interface language: ")
                                                + badNames.join(QStringLiteral(", "))));
    }
};

MAINWINDOW_TEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"
