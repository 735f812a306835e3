#pragma once

#include "windowkit/sharedwindow.h"

#include <QImage>
#include <QWidget>

#include <functional>

class addCanvas;
class ListBox;
class QLabel;

// The built-in maps and pictures and the user's own, one shown at a time
// beside their list; the window takes the size of the picture shown.
class pctWin : public QWidget, public SharedWindow<pctWin>
{
    Q_OBJECT

public:
    static void serve();
    // From the menu (no map named): an open window only comes forward. From a
    // map thumbnail: the list is built again with that map chosen.
    static void open(const QString &mapName);

    // The folder of the user's pictures, made when missing.
    static QString userFolder();

    // Rebuilds the list and selects the row, which shows its picture.
    void AddCustom(int row);
    // Copies the file into the user's folder; false, with the message given,
    // when it could not be copied.
    bool addPicture(const QString &path);
    // Deletes the file of a user's row, once confirmed; a failed deletion is
    // reported and the row stays.
    void deleteItem(int row);

    // A picture as the window shows it, and the size of its own that the
    // window fits to the screen.
    struct Picture
    {
        QImage image; // null when the row's picture cannot be shown
        QSize own;
    };
    // The picture of a row: a built-in one drawn straight at the size it is
    // shown at, a user's as its file holds it.
    Picture pictureOf(int row) const;

    ListBox *Listbox1 = nullptr;
    QLabel *Canvas1 = nullptr;
    QWidget *Canvas3 = nullptr;
    addCanvas *pctAdd = nullptr;
    addCanvas *pctRemove = nullptr;
    int utmostTop = 0;
    int newW = 0;
    int newH = 0;

    // Answers for the dialogs, so that tests can stand in for the user.
    static inline std::function<QString(QWidget *)> chooseFile;
    static inline std::function<bool(QWidget *)> confirmDelete;
    static inline std::function<void(QWidget *, const QString &)> tell;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend SharedWindow<pctWin>;
    pctWin();
    void Event_Open(bool fromMenu);
    void Listbox1_Change();
    void selectRow(int row);
    void showPicture(const Picture &picture);
    // Gives the window and its parts the size a picture of this own size is
    // shown at; returns that size.
    QSize fitTo(QSize own);
    // Draws a built-in picture on another thread, then shows it if its row
    // is still chosen.
    void drawAside(int row);
    void pctAdd_MouseUp();
    void pctRemove_MouseUp();
    void message(const QString &text);

    bool deleting = false;
    bool showingFallback = false;
};
