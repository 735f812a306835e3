#include "menubar.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "menubarwatch.h"
#include "pagekit/searchfield.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace {

// The text areas share their editing calls; a line field deletes instead.
template <typename Area>
void editTextArea(Area *area, MenuItem item)
{
    switch (item) {
    case MenuItem::EditUndo: area->undo(); break;
    case MenuItem::EditCut: area->cut(); break;
    case MenuItem::EditCopy: area->copy(); break;
    case MenuItem::EditPaste: area->paste(); break;
    case MenuItem::EditClear: area->textCursor().removeSelectedText(); break;
    case MenuItem::EditSelectAll: area->selectAll(); break;
    default: break;
    }
}

void editLine(QLineEdit *line, MenuItem item)
{
    switch (item) {
    case MenuItem::EditUndo: line->undo(); break;
    case MenuItem::EditCut: line->cut(); break;
    case MenuItem::EditCopy: line->copy(); break;
    case MenuItem::EditPaste: SearchField::paste(line); break;
    case MenuItem::EditClear: line->del(); break;
    case MenuItem::EditSelectAll: line->selectAll(); break;
    default: break;
    }
}

// A line field drops its selection when the keyboard leaves it for anything
// but a pop-up or another window, a bar taken to be walked by keys among
// them: the Edit menu the keys open would find nothing to copy, cut or
// delete. Told that a pop-up took the keyboard, the field keeps its
// selection, as it keeps it when the mouse opens the menu and the keyboard
// stays where it was. An object of its own: a menu bar installs and removes
// itself as the application's filter for its Alt key.
class SelectionKeeper : public QObject
{
public:
    explicit SelectionKeeper(QObject *parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut || static_cast<QFocusEvent *>(event)->reason() != Qt::MenuBarFocusReason
            || !qobject_cast<QLineEdit *>(watched))
            return false;
        QFocusEvent keeping(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(watched, &keeping);
        return true;
    }
};

// Undo keeps the caption Qt gives its own text fields' Undo, in the language
// of Qt's texts, from the catalogue installed for it: no text of the program
// names it.
QString undoCaption()
{
    return QCoreApplication::translate("QLineEdit", "&Undo");
}

QList<QPointer<MenuBar1>> &liveBars()
{
    static QList<QPointer<MenuBar1>> bars;
    return bars;
}

QPointer<MenuBar1> &currentBar()
{
    static QPointer<MenuBar1> bar;
    return bar;
}

} // namespace

// The bar that the enable-menus events and the handlers reach through
// MenuBar1::current() for one preparation or one command.
class MenuBar1::CurrentBar
{
public:
    explicit CurrentBar(MenuBar1 *bar)
        : m_before(currentBar())
    {
        currentBar() = bar;
    }
    ~CurrentBar() { currentBar() = m_before; }
    CurrentBar(const CurrentBar &) = delete;
    CurrentBar &operator=(const CurrentBar &) = delete;

private:
    QPointer<MenuBar1> m_before;
};

MenuBar1 &MenuBar1::instance()
{
    // Owned by the main window once it installs the bar; never deleted before.
    static MenuBar1 *bar = new MenuBar1;
    return *bar;
}

MenuBar1::MenuBar1()
{
    setObjectName(QStringLiteral("MenuBar1"));
    build();
    liveBars().append(this);
    MenuBarWatch::start(*this);
    new SelectionKeeper(this);
    followKeyboardField();
}

MenuBar1::MenuBar1(Kind kind, QWidget *window)
    : QMenuBar(window)
    , m_kind(kind)
    , m_original(&instance())
{
    setObjectName(QStringLiteral("MenuBar1"));
    build();
    followOriginal();
    if (kind == Kind::Copy) {
        liveBars().append(this);
        followKeyboardField();
    }
}

void MenuBar1::followKeyboardField()
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *before, QWidget *now) {
        if (now == this && before != this)
            m_fieldBeforeKeys = before && before->window() == window() ? before : nullptr;
    });
}

MenuBar1::~MenuBar1()
{
    delete m_workbench;
}

MenuBar1 *MenuBar1::copyFor(QWidget *window)
{
    return new MenuBar1(Kind::Copy, window);
}

MenuBar1 *MenuBar1::barOf(const QWidget *window)
{
    if (!window)
        return nullptr;
    for (const QPointer<MenuBar1> &bar : liveBars()) {
        if (bar && !bar->isWindow() && bar->window() == window)
            return bar;
    }
    return nullptr;
}

MenuBar1 &MenuBar1::current()
{
    return currentBar() ? *currentBar() : instance();
}

MenuBar1 &MenuBar1::application()
{
    return m_original ? *m_original : *this;
}

MenuBar1 &MenuBar1::workbench()
{
    MenuBar1 &app = application();
    if (!app.m_workbench)
        app.m_workbench = new MenuBar1(Kind::Workbench, nullptr);
    return *app.m_workbench;
}

void MenuBar1::followOriginal()
{
    for (MenuItem item : MenuItems::all) {
        QAction *mine = m_entries[int(item)].action;
        const QAction *theirs = m_original->m_entries[int(item)].action;
        // What the start-up took out of the application's bar stays out here.
        if (theirs->associatedObjects().isEmpty()) {
            for (QObject *owner : mine->associatedObjects()) {
                if (auto *widget = qobject_cast<QWidget *>(owner))
                    widget->removeAction(mine);
            }
        }
    }
    takeStates(*m_original);
}

void MenuBar1::takeStates(const MenuBar1 &from)
{
    // Qt's setters leave an unchanged state alone, so that neither the
    // shortcuts nor a screen reader hear of a change that is none.
    for (MenuItem item : MenuItems::all) {
        QAction *mine = m_entries[int(item)].action;
        const QAction *theirs = from.m_entries[int(item)].action;
        mine->setText(theirs->text());
        mine->setEnabled(theirs->isEnabled());
        mine->setChecked(theirs->isChecked());
        mine->setData(theirs->data());
    }
}

QWidget *MenuBar1::ownWindow() const
{
    // A bar that no window holds serves whichever window is active.
    return isWindow() ? QApplication::activeWindow() : window();
}

void MenuBar1::chosen(MenuItem item)
{
    application().route(item, ownWindow());
}

void MenuBar1::menuAboutToShow()
{
    prepareMenus();
}

void MenuBar1::keep(MenuItem item, QAction *action, const LocalizedConstant *caption, bool autoEnable)
{
    // The name is for people reading the object tree; nothing looks it up.
    action->setObjectName(QLatin1String(MenuItems::name(item)));
    m_entries[int(item)] = {action, caption, autoEnable};
}

QMenu *MenuBar1::addMenu(QMenu *parent, MenuItem item, const LocalizedConstant *caption)
{
    auto *menu = new QMenu(caption ? (*caption)() : QString(), this);
    keep(item, menu->menuAction(), caption, true);
    if (parent)
        parent->addMenu(menu);
    else
        QMenuBar::addMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &MenuBar1::menuAboutToShow);
    return menu;
}

QAction *MenuBar1::addEntry(QMenu *menu, MenuItem item, const LocalizedConstant *caption, const char *fixedCaption,
                            const QString &shortcut, bool autoEnable, QAction::MenuRole role)
{
    auto *action = new QAction(caption ? (*caption)() : QString::fromUtf8(fixedCaption), menu);
    keep(item, action, caption, autoEnable);
    action->setMenuRole(role);
    if (!shortcut.isEmpty())
        setKeys(action, {shortcutFromText(shortcut)});
    connect(action, &QAction::triggered, this, [this, item] { chosen(item); });
    menu->addAction(action);
    return action;
}

void MenuBar1::setKeys(QAction *action, const QList<QKeySequence> &keys)
{
    action->setShortcuts(keys);
    // Each window that shows the bar has its own copy, so a key acts
    // through the bar of the window it is pressed in, and only there.
    action->setShortcutContext(Qt::WindowShortcut);
}

void MenuBar1::addSeparator(QMenu *menu, MenuItem item)
{
    keep(item, menu->addSeparator(), nullptr, true);
}

void MenuBar1::build()
{
    using namespace txt::Titbits;
    using enum MenuItem;
    const QString none;

    QMenu *file = addMenu(nullptr, FileMenu, &kFile);
    addEntry(file, FileClose, &kClose, nullptr, QStringLiteral("Ctrl+W"), false);
    addSeparator(file, UntitledSeparator0);
    addEntry(file, fileSave, &kSave, nullptr, QStringLiteral("Ctrl+S"), false);
    addSeparator(file, UntitledSeparator1);
    QMenu *import = addMenu(file, fileImpNotes, &kImport);
    addEntry(import, subImportIntro, &kImpIntro, nullptr, none, true);
    addEntry(import, subImportNotes, &kImpNotes, nullptr, none, true);
    addEntry(import, subImportTheo, &kImpTheo, nullptr, none, true);
    QMenu *exportMenu = addMenu(file, fileExpNotes, &kExport);
    addEntry(exportMenu, subExpIntro, &kImpIntro, nullptr, none, true);
    addEntry(exportMenu, subExpNotes, &kImpNotes, nullptr, none, true);
    addEntry(exportMenu, subExpTheo, &kImpTheo, nullptr, none, true);
    addSeparator(file, win32Separator);
    QAction *quit = addEntry(file, FileQuit, &kFileQuit, nullptr, none, true, QAction::QuitRole);
    // The desktop's own keys for quitting a program (Ctrl+Q on Linux), which
    // a system with an application menu gives its quit item by itself.
    setKeys(quit, QKeySequence::keyBindings(QKeySequence::Quit));

    QMenu *edit = addMenu(nullptr, EditMenu, &kEdit);
    addEntry(edit, EditUndo, nullptr, nullptr, QStringLiteral("Ctrl+Z"), true)->setText(undoCaption());
    addSeparator(edit, UntitledMenu1);
    addEntry(edit, EditCut, &kCut, nullptr, QStringLiteral("Ctrl+X"), true);
    addEntry(edit, EditCopy, &kCopy, nullptr, QStringLiteral("Ctrl+C"), true);
    addEntry(edit, EditPaste, &kPaste, nullptr, QStringLiteral("Ctrl+V"), true);
    addEntry(edit, EditClear, &kEditClear, nullptr, none, true);
    addSeparator(edit, UntitledMenu0);
    addEntry(edit, EditSelectAll, &kSelAll, nullptr, QStringLiteral("Ctrl+A"), true);
    addSeparator(edit, UntitledSeparator3);
    QMenu *speech = addMenu(edit, editSpeech, &kSpeechMenu);
    addEntry(speech, StartSpeechMenu, &kStartSpeech, nullptr, none, false);
    addEntry(speech, stopSpeechMenu, &kStopSpeech, nullptr, none, false);
    addSeparator(speech, UntitledSeparator11);
    addEntry(speech, createAudioMenu, &kStartSpeechSave, nullptr, none, true);
    addSeparator(edit, UntitledSeparator10);
    addEntry(edit, editCreateNote, &kCreateNote, nullptr, none, false);
    addSeparator(edit, UntitledSeparator6);
    addEntry(edit, menuPreferences, &kPrefs, nullptr, none, false, QAction::PreferencesRole);

    QMenu *font = addMenu(nullptr, fontMenu, &kFont);
    const QString plus = txt::App::kkPlus();
    const QString minus = kkMinus();
    addEntry(font, fontBigger, &kBigger, nullptr, plus.isEmpty() ? none : QStringLiteral("Ctrl-") + plus, true);
    addEntry(font, fontSmaller, &kSmaller, nullptr, minus.isEmpty() ? none : QStringLiteral("Ctrl-") + minus, true);
    addSeparator(font, UntitledSeparator9);
    addEntry(font, FontsBold, &kBold, nullptr, QStringLiteral("Ctrl+B"), true)->setCheckable(true);

    QMenu *view = addMenu(nullptr, ViewMenu, &kView);
    addEntry(view, subLang, &kBanglaInterf, nullptr, QStringLiteral("Ctrl+Y"), true);
    addSeparator(view, viewSeparator);
    addEntry(view, viewToolbar, &kHideBar, nullptr, none, true);
    addSeparator(view, UntitledSeparator12);
    const std::pair<MenuItem, const LocalizedConstant *> pages[] = {
        {viewRef, &kSearchByRef}, {viewWord, &kSearchByWord}, {viewTopic, &kSearchByTopics},
        {viewCompare, &kSearchComp}, {viewGospel, &kSynopsis}, {viewConc, &kConc}, {viewOther, &kOther}};
    for (const auto &[page, caption] : pages)
        addEntry(view, page, caption, nullptr, none, true)->setCheckable(true);

    QMenu *utility = addMenu(nullptr, UtilityMenu, &kUtility);
    addEntry(utility, utilAbbrev, &kBooksName, nullptr, QStringLiteral("Ctrl+Shift+A"), true);
    addEntry(utility, utilInserter, &kInserter, nullptr, QStringLiteral("Ctrl+Shift+L"), false);
    addEntry(utility, utilAlpha, &kAlphaShow, nullptr, QStringLiteral("Ctrl+Shift+B"), false);
    addSeparator(utility, UntitledSeparator2);
    addEntry(utility, utilIntro, &kIntroEditor, nullptr, none, true);
    addEntry(utility, utilNotes, &kEditorNotes, nullptr, none, true);
    addEntry(utility, utilEditor, &kEditors, nullptr, none, true);
    addSeparator(utility, UntitledSeparator4);
    addEntry(utility, utilPict, &kPict, nullptr, none, true);
    addEntry(utility, utilVersion, &kBibleVersions, nullptr, none, true);
    addEntry(utility, utilStatistics, &kStatistics, nullptr, none, true);
    addSeparator(utility, UntitledSeparator);
    addEntry(utility, utilHebrew, &kHebrewMenu, nullptr, none, true);
    addEntry(utility, utilMonths, &kMonthsTitle, nullptr, none, true);

    QMenu *window = addMenu(nullptr, WindowMenu, &kWindow);
    addEntry(window, windowMinimize, nullptr, "Untitled", QStringLiteral("Ctrl+M"), true);
    addEntry(window, windowzoom, nullptr, "Untitled", none, true);

    QMenu *help = addMenu(nullptr, HelpMenu, &kHelp);
    addEntry(help, appleAbout, &kAboutApp, nullptr, none, true, QAction::AboutRole);
    addSeparator(help, winHelpSeparator);
    addEntry(help, appleUpdate, &kCheckUp, nullptr, none, true);
    addSeparator(help, appleSep);
}

QAction *MenuBar1::item(MenuItem item) const
{
    QAction *action = m_entries[int(item)].action;
    if (!action)
        qCritical("The menu bar has no item \"%s\".", MenuItems::name(item));
    return action;
}

bool MenuBar1::removeItem(MenuItem item)
{
    QAction *action = this->item(item);
    bool removed = false;
    const QList<QObject *> owners = action ? action->associatedObjects() : QList<QObject *>();
    for (QObject *owner : owners) {
        if (auto *widget = qobject_cast<QWidget *>(owner)) {
            widget->removeAction(action);
            removed = true;
        }
    }
    if (!removed)
        qWarning("The menu item \"%s\" is in no menu to be removed from.", MenuItems::name(item));
    return removed;
}

bool MenuBar1::closeMenu(MenuItem menu)
{
    QAction *action = item(menu);
    if (!action || !action->menu() || !actions().contains(action)) {
        qWarning("\"%s\" is no menu of the bar to be closed.", MenuItems::name(menu));
        return false;
    }
    removeAction(action);
    return true;
}

QKeySequence MenuBar1::shortcutFromText(const QString &text)
{
    // "Ctrl-" before a translated key text composes a shortcut, and the
    // translations write Control as "Cntl".
    QString keys = text.trimmed();
    if (keys.startsWith(QLatin1String("Ctrl-"), Qt::CaseInsensitive))
        keys.remove(0, 5);
    QStringList parts = keys.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    for (QString &part : parts) {
        const QString lower = part.trimmed().toLower();
        if (lower == QLatin1String("cntl") || lower == QLatin1String("ctrl") || lower == QLatin1String("cmd"))
            part = QStringLiteral("Ctrl");
        else if (lower == QLatin1String("shift"))
            part = QStringLiteral("Shift");
        else if (lower == QLatin1String("alt") || lower == QLatin1String("option"))
            part = QStringLiteral("Alt");
        else
            part = part.trimmed().toUpper();
    }
    return QKeySequence::fromString(parts.join(QLatin1Char('+')), QKeySequence::PortableText);
}

std::optional<MenuItem> MenuBar1::itemForKeys(QKeyCombination keys) const
{
    const QKeySequence pressed(keys);
    for (MenuItem item : MenuItems::all) {
        if (m_entries[int(item)].action->shortcuts().contains(pressed))
            return item;
    }
    return std::nullopt;
}

MenuCommandTarget *MenuBar1::frontTarget() const
{
    const MenuBar1 &app = m_original ? *m_original : *this;
    QWidget *front = app.m_front ? app.m_front.data() : QApplication::activeWindow();
    auto *target = dynamic_cast<MenuCommandTarget *>(front);
    return target == app.m_application ? nullptr : target;
}

namespace {

// The front window of one preparation or one command.
class FrontFor
{
public:
    FrontFor(QPointer<QWidget> &front, QWidget *window)
        : m_front(front)
        , m_before(front)
    {
        m_front = window;
    }
    ~FrontFor() { m_front = m_before; }
    FrontFor(const FrontFor &) = delete;
    FrontFor &operator=(const FrontFor &) = delete;

private:
    QPointer<QWidget> &m_front;
    QPointer<QWidget> m_before;
};

} // namespace

void MenuBar1::route(MenuItem item)
{
    route(item, QApplication::activeWindow());
}

void MenuBar1::route(MenuItem item, QWidget *frontWindow)
{
    MenuBar1 &app = application();
    MenuBar1 *bar = barOf(frontWindow);
    const FrontFor front(app.m_front, frontWindow);
    const CurrentBar current(bar ? bar : this);
    app.routeToFront(item);
    // A command changes what the items show more often than not.
    prepareEveryBarSoon();
}

void MenuBar1::routeToFront(MenuItem item)
{
    if (MenuCommandTarget *front = frontTarget(); front && front->menuBindings().run(item))
        return;
    if (m_application && m_application->menuBindings().run(item))
        return;
    if (item == MenuItem::FileQuit) {
        // Closing the windows first lets each save what it keeps (the main
        // window writes the preferences); the last one closed ends the run.
        QApplication::closeAllWindows();
        return;
    }
    if (MenuItems::servedByPlatform(item))
        runEditCommand(item);
}

void MenuBar1::prepareMenus()
{
    prepareMenus(ownWindow());
}

void MenuBar1::prepareMenus(QWidget *frontWindow)
{
    if (m_kind == Kind::Workbench)
        return;
    application().prepareBar(*this, frontWindow);
}

void MenuBar1::prepareEveryBar()
{
    liveBars().removeAll(nullptr);
    const QList<QPointer<MenuBar1>> bars = liveBars();
    for (const QPointer<MenuBar1> &bar : bars) {
        // A hidden window's bar is prepared when it shows.
        if (bar && (bar->isWindow() || bar->window()->isVisible()))
            bar->prepareMenus();
    }
}

void MenuBar1::prepareEveryBarSoon()
{
    MenuBarWatch::prepareSoon();
}

bool MenuBar1::preparationPending()
{
    return MenuBarWatch::preparationPending();
}

void MenuBar1::prepareBar(MenuBar1 &bar, QWidget *frontWindow)
{
    MenuBar1 &bench = workbench();
    // What the events leave alone keeps what the bar showed.
    bench.takeStates(bar);
    {
        const FrontFor front(m_front, frontWindow);
        const CurrentBar current(&bench);
        prepareForFront(bench, frontWindow);
    }
    bar.takeStates(bench);
}

void MenuBar1::prepareForFront(MenuBar1 &bench, QWidget *frontWindow)
{
    for (const Entry &entry : bench.m_entries)
        entry.action->setEnabled(entry.autoEnable);
    bench.prepareEditCommands(frontWindow);
    if (m_application)
        m_application->Event_EnableMenuItems();
    MenuCommandTarget *front = frontTarget();
    if (front)
        front->Event_EnableMenuItems();
    // A command whose window is not there to serve it is shown, but not offered.
    for (MenuItem item : MenuItems::all) {
        QAction *action = bench.m_entries[int(item)].action;
        if (action->isSeparator() || action->menu() || item == MenuItem::FileQuit || MenuItems::servedByPlatform(item))
            continue;
        const bool served = (front && front->menuBindings().binds(item))
            || (m_application && m_application->menuBindings().binds(item));
        if (!served)
            action->setEnabled(false);
    }
}

QWidget *MenuBar1::keyboardField(QWidget *window)
{
    // The field the window's keys go to, whether or not it is in front.
    QWidget *focus = window ? window->focusWidget() : QApplication::focusWidget();
    // A bar opened by the keys (Alt, Alt and a letter, Escape from a menu)
    // holds the keyboard while its menus are used, and gives it back to the
    // field it took it from once they close: that field is the one the
    // editing items are about.
    if (auto *bar = qobject_cast<MenuBar1 *>(focus))
        return bar->m_fieldBeforeKeys;
    return focus;
}

void MenuBar1::prepareEditCommands(QWidget *frontWindow)
{
    QWidget *focus = keyboardField(frontWindow);
    auto *line = qobject_cast<QLineEdit *>(focus);
    auto *text = qobject_cast<QTextEdit *>(focus);
    auto *plain = qobject_cast<QPlainTextEdit *>(focus);
    bool selection = false, readOnly = true, undo = false;
    if (line) {
        selection = line->hasSelectedText();
        readOnly = line->isReadOnly();
        undo = line->isUndoAvailable();
    } else if (text) {
        selection = text->textCursor().hasSelection();
        readOnly = text->isReadOnly();
        undo = text->document()->isUndoAvailable();
    } else if (plain) {
        selection = plain->textCursor().hasSelection();
        readOnly = plain->isReadOnly();
        undo = plain->document()->isUndoAvailable();
    }
    const bool field = line || text || plain;
    const std::pair<MenuItem, bool> states[] = {
        {MenuItem::EditUndo, undo && !readOnly}, {MenuItem::EditCut, selection && !readOnly},
        {MenuItem::EditCopy, selection}, {MenuItem::EditPaste, field && !readOnly},
        {MenuItem::EditClear, selection && !readOnly}, {MenuItem::EditSelectAll, field}};
    for (const auto &[edit, enabled] : states)
        m_entries[int(edit)].action->setEnabled(enabled);
}

bool MenuBar1::runEditCommand(MenuItem item)
{
    QWidget *focus = keyboardField(m_front);
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        editLine(line, item);
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        editTextArea(text, item);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        editTextArea(plain, item);
    else
        return false;
    return true;
}

void MenuBar1::loadMenuNames(const QString &prefsCaption)
{
    const QString lang = Titbits::interfaceLanguage();
    const QList<QPointer<MenuBar1>> bars = liveBars();
    for (const QPointer<MenuBar1> &bar : bars) {
        if (!bar)
            continue;
        for (MenuItem item : MenuItems::all) {
            QAction *action = bar->m_entries[int(item)].action;
            const LocalizedConstant *caption = bar->m_entries[int(item)].caption;
            switch (item) {
            case MenuItem::FileQuit:
                break;
            case MenuItem::EditUndo:
                action->setText(undoCaption());
                break;
            case MenuItem::subLang:
                if (!Titbits::systemIsBangla)
                    action->setText((*caption)(lang));
                break;
            case MenuItem::menuPreferences:
                action->setText(lang.isEmpty() ? prefsCaption : (*caption)(lang));
                break;
            default:
                if (caption)
                    action->setText((*caption)(lang));
                break;
            }
        }
    }
    prepareEveryBarSoon();
}

void MenuBar1::changeEvent(QEvent *event)
{
    // Qt's catalogue changes after the names were loaded in a switch of
    // language; the interface's renaming of the item comes with the
    // preparation after it.
    if (event->type() == QEvent::LanguageChange) {
        m_entries[int(MenuItem::EditUndo)].action->setText(undoCaption());
        prepareEveryBarSoon();
    }
    QMenuBar::changeEvent(event);
}

bool MenuBar1::openFirstMenu()
{
    const QList<QAction *> menus = actions();
    for (QAction *menu : menus) {
        if (menu->menu() && menu->isVisible() && menu->isEnabled()) {
            setActiveAction(menu);
            return true;
        }
    }
    return false;
}
