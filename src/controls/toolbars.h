#pragma once

#include <QToolBar>

class QAction;

// The designer toolbars of the main window, the preferences window and the
// versions window. Each creates its buttons in a fixed order; the owning
// window captions them for the interface language, gives them icons, presses
// the button of the page on show and handles Action.
class DesignerToolbar : public QToolBar
{
    Q_OBJECT

public:
    // How a button is made: a toggle that stays pressed, or an empty space.
    enum ButtonStyle { ToggleButton = 2, Space = 5 };

    // The toolbar's buttons and spaces, in the order they were appended.
    QList<QAction *> items() const { return m_items; }
    static ButtonStyle styleOf(const QAction *item);

    // Tab reaches the buttons, which show a focus mark and act on Space or
    // Return as on a click: for toolbars whose pages have no other key.
    void reachByKeyboard();

Q_SIGNALS:
    // A button was clicked.
    void Action(QAction *item);

protected:
    explicit DesignerToolbar(QWidget *parent);
    QAction *appendButton(const char *name, const QString &caption, ButtonStyle style);
    void actionEvent(QActionEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void letKeyboardIn(QAction *item);

    QList<QAction *> m_items;
    bool m_keyboard = false;
};

// The main window's page buttons; ToolItem1 to ToolItem7 select the pages.
class Toolbar1 : public DesignerToolbar
{
    Q_OBJECT

public:
    explicit Toolbar1(QWidget *parent = nullptr);

    QAction *ToolItem1;
    QAction *ToolItem2;
    QAction *ToolItem3;
    QAction *ToolItem4;
    QAction *ToolItem5;
    QAction *ToolItem6;
    QAction *ToolItem13; // the space before the last button
    QAction *ToolItem7;
};

// The preferences window's panes; the window adds a fourth button itself.
class Toolbar2 : public DesignerToolbar
{
    Q_OBJECT

public:
    explicit Toolbar2(QWidget *parent = nullptr);

    QAction *ToolItem1;
    QAction *ToolItem2;
    QAction *ToolItem3;
};

// The versions window's Texts and Search pages.
class Toolbar3 : public DesignerToolbar
{
    Q_OBJECT

public:
    explicit Toolbar3(QWidget *parent = nullptr);

    QAction *ToolItem1;
    QAction *ToolItem2;
};
