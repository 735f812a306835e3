#include "menubar.h"

#include "menucommands.h"

#include "localization/catalogue.h"
#include "localization/language.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const char captionProperty[] = "versiloCaption";   // index into captionConstants()
const char autoEnableProperty[] = "versiloAutoEnable";

// Commands that the platform serves when no handler of the program takes them.
const QStringList &editCommands()
{
    static const QStringList names{QStringLiteral("editundo"), QStringLiteral("editcut"), QStringLiteral("editcopy"),
                                   QStringLiteral("editpaste"), QStringLiteral("editclear"),
                                   QStringLiteral("editselectall")};
    return names;
}

QList<const LocalizedConstant *> &captionConstants()
{
    static QList<const LocalizedConstant *> constants;
    return constants;
}

void setCaption(QAction *action, const LocalizedConstant *caption)
{
    captionConstants().append(caption);
    action->setProperty(captionProperty, int(captionConstants().size() - 1));
}

const LocalizedConstant *captionOf(const QAction *action)
{
    const QVariant index = action->property(captionProperty);
    return index.isValid() ? captionConstants().at(index.toInt()) : nullptr;
}

void collect(const QList<QAction *> &actions, QList<QAction *> *out)
{
    for (QAction *action : actions) {
        out->append(action);
        if (QMenu *menu = action->menu())
            collect(menu->actions(), out);
    }
}

} // namespace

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
}

QMenu *MenuBar1::addMenu(QMenu *parent, const char *name, const LocalizedConstant *caption, bool autoEnable)
{
    auto *menu = new QMenu(caption ? (*caption)() : QString(), this);
    QAction *action = menu->menuAction();
    action->setObjectName(QLatin1String(name));
    action->setProperty(autoEnableProperty, autoEnable);
    if (caption)
        setCaption(action, caption);
    if (parent)
        parent->addMenu(menu);
    else
        QMenuBar::addMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &MenuBar1::prepareMenus);
    return menu;
}

QAction *MenuBar1::addEntry(QMenu *menu, const char *name, const LocalizedConstant *caption, const char *fixedCaption,
                            const QString &shortcut, bool autoEnable, QAction::MenuRole role)
{
    auto *action = new QAction(caption ? (*caption)() : QString::fromUtf8(fixedCaption), menu);
    action->setObjectName(QLatin1String(name));
    action->setMenuRole(role);
    action->setProperty(autoEnableProperty, autoEnable);
    if (caption)
        setCaption(action, caption);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcutFromText(shortcut));
        // Other windows bind handlers to the bar's items too.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    const QString itemName = action->objectName();
    connect(action, &QAction::triggered, this, [this, itemName] { route(itemName); });
    menu->addAction(action);
    return action;
}

void MenuBar1::addSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    separator->setProperty(autoEnableProperty, true);
}

void MenuBar1::build()
{
    using namespace txt::Titbits;
    const QString none;

    QMenu *file = addMenu(nullptr, "FileMenu", &kFile);
    addEntry(file, "FileClose", &kClose, nullptr, QStringLiteral("Ctrl+W"), false);
    addSeparator(file, "UntitledSeparator0");
    addEntry(file, "fileSave", &kSave, nullptr, QStringLiteral("Ctrl+S"), false);
    addSeparator(file, "UntitledSeparator1");
    QMenu *import = addMenu(file, "fileImpNotes", &kImport);
    addEntry(import, "subImportIntro", &kImpIntro, nullptr, none, true);
    addEntry(import, "subImportNotes", &kImpNotes, nullptr, none, true);
    addEntry(import, "subImportTheo", &kImpTheo, nullptr, none, true);
    QMenu *exportMenu = addMenu(file, "fileExpNotes", &kExport);
    addEntry(exportMenu, "subExpIntro", &kImpIntro, nullptr, none, true);
    addEntry(exportMenu, "subExpNotes", &kImpNotes, nullptr, none, true);
    addEntry(exportMenu, "subExpTheo", &kImpTheo, nullptr, none, true);
    addSeparator(file, "win32Separator");
    addEntry(file, "FileQuit", &kFileQuit, nullptr, none, true, QAction::QuitRole);

    QMenu *edit = addMenu(nullptr, "EditMenu", &kEdit);
    addEntry(edit, "EditUndo", nullptr, "&Undo", QStringLiteral("Ctrl+Z"), true);
    addSeparator(edit, "UntitledMenu1");
    addEntry(edit, "EditCut", &kCut, nullptr, QStringLiteral("Ctrl+X"), true);
    addEntry(edit, "EditCopy", &kCopy, nullptr, QStringLiteral("Ctrl+C"), true);
    addEntry(edit, "EditPaste", &kPaste, nullptr, QStringLiteral("Ctrl+V"), true);
    addEntry(edit, "EditClear", &kEditClear, nullptr, none, true);
    addSeparator(edit, "UntitledMenu0");
    addEntry(edit, "EditSelectAll", &kSelAll, nullptr, QStringLiteral("Ctrl+A"), true);
    addSeparator(edit, "UntitledSeparator3");
    QMenu *speech = addMenu(edit, "editSpeech", &kSpeechMenu);
    addEntry(speech, "StartSpeechMenu", &kStartSpeech, nullptr, none, false);
    addEntry(speech, "stopSpeechMenu", &kStopSpeech, nullptr, none, false);
    addSeparator(speech, "UntitledSeparator11");
    addEntry(speech, "createAudioMenu", &kStartSpeechSave, nullptr, none, true);
    addSeparator(edit, "UntitledSeparator10");
    addEntry(edit, "editCreateNote", &kCreateNote, nullptr, none, false);
    addSeparator(edit, "UntitledSeparator6");
    addEntry(edit, "menuPreferences", &kPrefs, nullptr, none, false, QAction::PreferencesRole);

    QMenu *font = addMenu(nullptr, "fontMenu", &kFont);
    const QString plus = txt::App::kkPlus();
    const QString minus = kkMinus();
    addEntry(font, "fontBigger", &kBigger, nullptr, plus.isEmpty() ? none : QStringLiteral("Ctrl-") + plus, true);
    addEntry(font, "fontSmaller", &kSmaller, nullptr, minus.isEmpty() ? none : QStringLiteral("Ctrl-") + minus, true);
    addSeparator(font, "UntitledSeparator9");
    addEntry(font, "FontsBold", &kBold, nullptr, QStringLiteral("Ctrl+B"), true)->setCheckable(true);

    QMenu *view = addMenu(nullptr, "ViewMenu", &kView);
    addEntry(view, "subLang", &kBanglaInterf, nullptr, QStringLiteral("Ctrl+Y"), true);
    addSeparator(view, "viewSeparator");
    addEntry(view, "viewToolbar", &kHideBar, nullptr, none, true);
    addSeparator(view, "UntitledSeparator12");
    const std::pair<const char *, const LocalizedConstant *> pages[] = {
        {"viewRef", &kSearchByRef}, {"viewWord", &kSearchByWord}, {"viewTopic", &kSearchByTopics},
        {"viewCompare", &kSearchComp}, {"viewGospel", &kSynopsis}, {"viewConc", &kConc}, {"viewOther", &kOther}};
    for (const auto &[name, caption] : pages)
        addEntry(view, name, caption, nullptr, none, true)->setCheckable(true);

    QMenu *utility = addMenu(nullptr, "UtilityMenu", &kUtility);
    addEntry(utility, "utilAbbrev", &kBooksName, nullptr, QStringLiteral("Ctrl+Shift+A"), true);
    addEntry(utility, "utilInserter", &kInserter, nullptr, QStringLiteral("Ctrl+Shift+L"), false);
    addEntry(utility, "utilAlpha", &kAlphaShow, nullptr, QStringLiteral("Ctrl+Shift+B"), false);
    addSeparator(utility, "UntitledSeparator2");
    addEntry(utility, "utilIntro", &kIntroEditor, nullptr, none, true);
    addEntry(utility, "utilNotes", &kEditorNotes, nullptr, none, true);
    addEntry(utility, "utilEditor", &kEditors, nullptr, none, true);
    addSeparator(utility, "UntitledSeparator4");
    addEntry(utility, "utilPict", &kPict, nullptr, none, true);
    addEntry(utility, "utilVersion", &kBibleVersions, nullptr, none, true);
    addEntry(utility, "utilStatistics", &kStatistics, nullptr, none, true);
    addSeparator(utility, "UntitledSeparator");
    addEntry(utility, "utilHebrew", &kHebrewMenu, nullptr, none, true);
    addEntry(utility, "utilMonths", &kMonthsTitle, nullptr, none, true);

    QMenu *window = addMenu(nullptr, "WindowMenu", &kWindow);
    addEntry(window, "windowMinimize", nullptr, "Untitled", QStringLiteral("Ctrl+M"), true);
    addEntry(window, "windowzoom", nullptr, "Untitled", none, true);

    QMenu *help = addMenu(nullptr, "HelpMenu", &kHelp);
    addEntry(help, "appleAbout", &kAboutApp, nullptr, none, true, QAction::AboutRole);
    addSeparator(help, "winHelpSeparator");
    addEntry(help, "appleUpdate", &kCheckUp, nullptr, none, true);
    addSeparator(help, "appleSep");
}

QAction *MenuBar1::item(const QString &name) const
{
    QList<QAction *> all;
    collect(actions(), &all);
    for (QAction *action : std::as_const(all)) {
        if (action->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return action;
    }
    return nullptr;
}

bool MenuBar1::removeItem(const QString &name)
{
    QAction *action = item(name);
    if (!action)
        return false;
    const QList<QObject *> owners = action->associatedObjects();
    for (QObject *owner : owners) {
        if (auto *widget = qobject_cast<QWidget *>(owner))
            widget->removeAction(action);
    }
    return true;
}

bool MenuBar1::closeMenu(const QString &name)
{
    QAction *action = item(name);
    if (!action || !action->menu() || !actions().contains(action))
        return false;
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

MenuCommandTarget *MenuBar1::frontTarget() const
{
    QWidget *front = QApplication::activeWindow();
    auto *target = dynamic_cast<MenuCommandTarget *>(front);
    return target == m_application ? nullptr : target;
}

bool MenuBar1::servedByPlatform(const QString &name) const
{
    return editCommands().contains(name.toLower());
}

void MenuBar1::route(const QString &name)
{
    if (MenuCommandTarget *front = frontTarget(); front && front->menuBindings().run(name))
        return;
    if (m_application && m_application->menuBindings().run(name))
        return;
    if (QAction *action = item(name); action && action->menuRole() == QAction::QuitRole) {
        // Closing the windows first lets each save what it keeps (the main
        // window writes the preferences); the last one closed ends the run.
        QApplication::closeAllWindows();
        return;
    }
    if (servedByPlatform(name))
        runEditCommand(name);
}

void MenuBar1::prepareMenus()
{
    QList<QAction *> all;
    collect(actions(), &all);
    for (QAction *action : std::as_const(all))
        action->setEnabled(action->property(autoEnableProperty).toBool());
    prepareEditCommands();
    if (m_application)
        m_application->Event_EnableMenuItems();
    MenuCommandTarget *front = frontTarget();
    if (front)
        front->Event_EnableMenuItems();
    // A command whose window is not there to serve it is shown, but not offered.
    for (QAction *action : std::as_const(all)) {
        if (action->isSeparator() || action->menu() || action->menuRole() == QAction::QuitRole
            || servedByPlatform(action->objectName()))
            continue;
        const QString name = action->objectName();
        const bool served = (front && front->menuBindings().binds(name))
            || (m_application && m_application->menuBindings().binds(name));
        if (!served)
            action->setEnabled(false);
    }
}

void MenuBar1::prepareEditCommands()
{
    QWidget *focus = QApplication::focusWidget();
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
    const std::pair<const char *, bool> states[] = {
        {"EditUndo", undo && !readOnly}, {"EditCut", selection && !readOnly}, {"EditCopy", selection},
        {"EditPaste", field && !readOnly}, {"EditClear", selection && !readOnly}, {"EditSelectAll", field}};
    for (const auto &[name, enabled] : states) {
        if (QAction *action = item(QLatin1String(name)))
            action->setEnabled(enabled);
    }
}

bool MenuBar1::runEditCommand(const QString &name)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    const QString command = name.toLower();
    if (command == QLatin1String("editclear")) {
        if (auto *line = qobject_cast<QLineEdit *>(focus))
            line->del();
        else if (auto *text = qobject_cast<QTextEdit *>(focus))
            text->textCursor().removeSelectedText();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
            plain->textCursor().removeSelectedText();
        return true;
    }
    static const QHash<QString, const char *> slots{{QStringLiteral("editundo"), "undo"},
                                                    {QStringLiteral("editcut"), "cut"},
                                                    {QStringLiteral("editcopy"), "copy"},
                                                    {QStringLiteral("editpaste"), "paste"},
                                                    {QStringLiteral("editselectall"), "selectAll"}};
    return QMetaObject::invokeMethod(focus, slots.value(command));
}

void MenuBar1::loadMenuNames(const QString &prefsCaption)
{
    const QString lang = Titbits::interfaceLanguage();
    QList<QAction *> all;
    collect(actions(), &all);
    for (QAction *action : std::as_const(all)) {
        const QString name = action->objectName();
        if (name == QLatin1String("FileQuit"))
            continue;
        if (name == QLatin1String("EditUndo")) {
            action->setText(QStringLiteral("&Undo"));
            continue;
        }
        if (name == QLatin1String("subLang") && Titbits::systemIsBangla)
            continue;
        if (name == QLatin1String("menuPreferences") && lang.isEmpty()) {
            action->setText(prefsCaption);
            continue;
        }
        if (const LocalizedConstant *caption = captionOf(action))
            action->setText((*caption)(lang));
    }
}
