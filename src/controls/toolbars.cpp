/*
 * Builds rows of toggle buttons and spaces as actions, and makes mouse, keyboard and screen reader
 * end in the same signal. The constructors call appendButton for each item, which records its
 * style and adds it to the bar. A click triggers the button's action, and the toolbar's
 * actionTriggered is passed on as Action. Return, caught by the event filter, and a screen
 * reader's request both call click(), so they take that same path. Keyboard access is off until
 * reachByKeyboard is called.
 */
#include "toolbars.h"

#include "localization/catalogue.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QActionEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// Key under which appendButton keeps the style on the action; an action without it reads as 0 in
// styleOf, which is no ButtonStyle.
const char *const styleProperty = "versiloButtonStyle";

// An item that takes room in the row and cannot be clicked.
class SpaceItem : public QWidgetAction
{
public:
    explicit SpaceItem(QObject *parent)
        : QWidgetAction(parent)
    {
    }

protected:
    QWidget *createWidget(QWidget *parent) override
    {
        auto *space = new QWidget(parent);
        space->setFixedWidth(16);
        return space;
    }
};

QString untitled()
{
    return QStringLiteral("Untitled");
}

// A button of these toolbars as a screen reader finds it. Qt's own toggle of
// a tool button checks the button and its action without triggering the
// action, so the owner never hears of it and two buttons stay pressed: here
// both of the button's actions are a click.
class ToolbarButtonInterface : public QAccessibleWidget
{
public:
    explicit ToolbarButtonInterface(QToolButton *button)
        : QAccessibleWidget(button, QAccessible::PushButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        // Without a name from the base class the caption serves, less its mnemonic marks: "&Other"
        // is read as "Other".
        if (kind == QAccessible::Name && text.isEmpty())
            text = button()->text().remove(QLatin1Char('&'));
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        if (!button()->isEnabled())
            return {};
        return {button()->isCheckable() ? toggleAction() : pressAction()};
    }

    void doAction(const QString &action) override
    {
        if (button()->isEnabled() && (action == toggleAction() || action == pressAction()))
            button()->click();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QToolButton *button() const { return static_cast<QToolButton *>(widget()); }
};

QAccessibleInterface *toolbarButtonFactory(const QString &className, QObject *object)
{
    // A null answer leaves the object to Qt's other factories. The class name is tested first,
    // which is what makes the static cast below valid.
    if (className != QLatin1String("QToolButton") || !object || !qobject_cast<DesignerToolbar *>(object->parent()))
        return nullptr;
    return new ToolbarButtonInterface(static_cast<QToolButton *>(object));
}

} // namespace

DesignerToolbar::DesignerToolbar(QWidget *parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(this, &QToolBar::actionTriggered, this, &DesignerToolbar::Action);
    // A static local is initialised once, so the first toolbar installs the factory for the whole
    // process and later ones skip it.
    static const bool screenReadersClick = [] {
        QAccessible::installFactory(toolbarButtonFactory);
        return true;
    }();
    Q_UNUSED(screenReadersClick);
}

DesignerToolbar::ButtonStyle DesignerToolbar::styleOf(const QAction *item)
{
    return ButtonStyle(item->property(styleProperty).toInt());
}

QAction *DesignerToolbar::appendButton(const char *name, const QString &caption, ButtonStyle style)
{
    QAction *item = style == Space ? new SpaceItem(this) : new QAction(this);
    item->setObjectName(QLatin1String(name));
    item->setText(caption);
    item->setEnabled(true);
    // No action group ties the toggles together: a click flips its own button and leaves the
    // others as they were, for the owner to set.
    item->setCheckable(style == ToggleButton);
    item->setProperty(styleProperty, int(style));
    item->setToolTip(QString());
    // Added after its style and text are set, because addAction sends ActionAdded at once and the
    // bar makes the item's widget while handling it.
    addAction(item);
    m_items.append(item);
    return item;
}

void DesignerToolbar::reachByKeyboard()
{
    m_keyboard = true;
    for (QAction *item : actions())
        letKeyboardIn(item);
}

void DesignerToolbar::letKeyboardIn(QAction *item)
{
    // A space's widget is no QToolButton, so the cast gives null and Tab passes it by.
    auto *button = qobject_cast<QToolButton *>(widgetForAction(item));
    if (!button || button->focusPolicy() == Qt::TabFocus)
        return;
    // The toolbar makes its buttons untouchable by the keyboard.
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(this);
}

void DesignerToolbar::actionEvent(QActionEvent *event)
{
    // The base class goes first: it creates the button that letKeyboardIn looks up.
    QToolBar::actionEvent(event);
    if (m_keyboard && event->type() == QEvent::ActionAdded)
        letKeyboardIn(event->action());
}

bool DesignerToolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto *button = qobject_cast<QToolButton *>(watched);
        // Keypad Enter carries KeypadModifier, which is masked out, so it counts as plain;
        // Ctrl+Return goes on to the base class. A held key clicks once, and its repeats are
        // swallowed too, so that they don't reach the window.
        if (enter && button && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                button->click();
            return true;
        }
    }
    return QToolBar::eventFilter(watched, event);
}

// Members are initialised in the order the class declares them, whatever the order here, so the
// declarations decide the order of the buttons. ToolItem13 must stay declared before ToolItem7 to
// stand in front of it.
Toolbar1::Toolbar1(QWidget *parent)
    : DesignerToolbar(parent)
    , ToolItem1(appendButton("ToolItem1", untitled(), ToggleButton))
    , ToolItem2(appendButton("ToolItem2", untitled(), ToggleButton))
    , ToolItem3(appendButton("ToolItem3", untitled(), ToggleButton))
    , ToolItem4(appendButton("ToolItem4", untitled(), ToggleButton))
    , ToolItem5(appendButton("ToolItem5", untitled(), ToggleButton))
    , ToolItem6(appendButton("ToolItem6", untitled(), ToggleButton))
    , ToolItem13(appendButton("ToolItem13", untitled(), Space))
    , ToolItem7(appendButton("ToolItem7", txt::Titbits::kOther(), ToggleButton))
{
}

Toolbar2::Toolbar2(QWidget *parent)
    : DesignerToolbar(parent)
    , ToolItem1(appendButton("ToolItem1", txt::Titbits::kGeneral(), ToggleButton))
    , ToolItem2(appendButton("ToolItem2", txt::Titbits::kBibleVersions(), ToggleButton))
    , ToolItem3(appendButton("ToolItem3", txt::Titbits::kSpeech(), ToggleButton))
{
    // Covers the three buttons above; one added later is picked up by actionEvent.
    reachByKeyboard();
}

Toolbar3::Toolbar3(QWidget *parent)
    : DesignerToolbar(parent)
    , ToolItem1(appendButton("ToolItem1", untitled(), ToggleButton))
    , ToolItem2(appendButton("ToolItem2", untitled(), ToggleButton))
{
    reachByKeyboard();
}
