#pragma once

#include "windowkit/sharedwindow.h"

#include <QWidget>

class QRadioButton;
class QTextEdit;

// The pale-yellow floating window that shows the verses of a clicked
// reference or group, sized to them and placed beside the text clicked in.
class refsWin : public QWidget, public SharedWindow<refsWin>
{
    Q_OBJECT

public:
    // Fills, sizes, places and shows the window.
    void SetTxt(const QString &text, QWidget *parent, QWidget *source);

    QTextEdit *TextArea1 = nullptr;
    bool openedUp = false;

protected:
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend SharedWindow<refsWin>;
    refsWin();
    void applyColours();
    void storeBounds();
};

// The help window on the user's own entries and on writing references.
class refsHelpWin : public QWidget, public SharedWindow<refsHelpWin>
{
    Q_OBJECT

public:
    void loadTxt(int pane);
    QTextEdit *TextArea1 = nullptr;
    QRadioButton *RadioButton1[2] = {nullptr, nullptr};

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend SharedWindow<refsHelpWin>;
    refsHelpWin();
    void Event_Open();
    void RadioButton1_Action(int index);
    void applyColours();
};

namespace Titbits {
// The colour of a reference link in the light and in the dark appearance.
inline constexpr unsigned referenceLinkColor = 0x321DF4;
inline constexpr unsigned referenceLinkColorDark = 0x9BC3FE;
bool darkAppearance();
} // namespace Titbits
