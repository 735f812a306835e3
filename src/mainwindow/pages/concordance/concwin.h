#pragma once

#include "shell/menucommands.h"
#include "windowkit/sharedwindow.h"
#include "windowkit/windowroles.h"

#include <QWidget>

#include <functional>

class QMenuBar;

class QPushButton;
class QTextEdit;

// The concordance of several words as text the user may edit, strip of the
// blank after its commas, enlarge and save as a UTF-8 file. One shared
// window, made hidden by the first block written into it.
class concWin : public QWidget,
                public ConcordanceOutputWindow,
                public MenuCommandTarget,
                public SharedWindow<concWin>
{
    Q_OBJECT
    friend SharedWindow<concWin>;

public:
    QTextEdit *TextArea1 = nullptr;
    QPushButton *PushButton1 = nullptr;

    // The text was written to a file and not changed since.
    bool pSaved = false;
    bool isMax = false;

    // The save dialog's file type, named in the window's language: "Text files (*.txt)".
    static QString textFilter();

    // The save dialog: the chosen path, or empty when the user cancelled.
    // Tests put their own in its place, so that no modal dialog runs.
    std::function<QString(QWidget *parent, const QString &folder, const QString &suggestedName)> chooseSaveFile;
    // The close question of an unsaved text: Yes, No or Cancel.
    std::function<int(QWidget *parent)> askSave;
    // Tells the user that the file could not be written.
    std::function<void(QWidget *parent, const QString &message)> reportFailure;

    // Saves the text and closes the window; a cancelled dialog or a failed
    // write leaves it open with its text.
    void SaveTheFile();
    // Writes the text to a file the user picks; true only once the file is
    // written whole.
    bool writeTheFile();

    bool _fileSave_Action();
    bool _fontbigger_Action();
    bool _fontSmaller_Action();
    void PushButton1_Action();
    void TextArea1_TextChange();

    void setSpaceButtonEnabled(bool enabled) override;
    const MenuBindings &menuBindings() const override { return m_bindings; }
    void Event_EnableMenuItems() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    concWin();
    void TextArea1_Open();
    void PushButton1_Open();
    void Event_Open();
    bool Event_CancelClose();
    void keepBounds();
    bool changeTextSize(int step);
    void placeControls();

    MenuBindings m_bindings;
    QMenuBar *m_menuBar = nullptr;
    // The height of the application's menu bar above the design.
    int m_bar = 0;
};
