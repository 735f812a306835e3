#pragma once

#include "userdata/exchangelisting.h"
#include "windowkit/sharedwindow.h"
#include "windowkit/windowrequests.h"

#include <QList>
#include <QWidget>

#include <functional>

class AnchorLayout;
class ListBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QPlainTextEdit;
class QTreeWidgetItem;
class UserDatabase;

// What the window works on: the window it is modal over and the database an
// import writes to. Either may be null while the program starts or ends.
struct ExchangeHost
{
    QWidget *owner = nullptr;
    UserDatabase *database = nullptr;
};

// The window through which the user's entries of one kind leave the program
// as an exchange file, or enter it from one: a list of entries with tick
// boxes, the selected entry's text (in an import the registered and the
// incoming text side by side), and two action buttons. It never fills itself:
// the main window's export and import commands hand it the rows.
class ExportImportWin : public QWidget, public SharedWindow<ExportImportWin>
{
    Q_OBJECT
    friend SharedWindow<ExportImportWin>;

public:
    static constexpr int designWidth = 704;
    static constexpr int designHeight = 400;
    static constexpr int minimumHeight = 260;

    // Fills the window with the rows, in the mode and of the kind they carry,
    // and shows it modal over the owner.
    void open(const ExchangeRows &rows, const ExchangeHost &host);

    bool isExport = false;
    int impExpIdx = 0;
    bool adding = false;

    ListBox *Listbox1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QPushButton *PushButton3 = nullptr;
    QStackedWidget *PagePanel1 = nullptr;
    QPlainTextEdit *TextArea1 = nullptr;
    QPlainTextEdit *TextArea2 = nullptr;
    QPlainTextEdit *TextArea3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;

    void Listbox1_Change();
    void Listbox1_CellAction();
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void DoResizing();

    // The listed entries in the list's order, each with its tick.
    QList<ListedEntry> rows(bool tickedOnly) const;

    // Tests answer the save dialog and the messages; the program asks the user.
    std::function<QString(const QString &suggested)> chooseDestination;
    std::function<void(const QString &message, const QString &explanation)> tell;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    ExportImportWin();
    void createControls();
    void applyInterfaceLanguage();
    void nameControls();
    void setCaptions();
    void widenToCaptions();
    void addRows(const QList<ListedEntry> &rows);
    void exportRows(bool tickedOnly);
    void importRows(bool merge);
    QString askDestination(const QString &suggested);
    void message(const QString &text, const QString &explanation);
    QTreeWidgetItem *rowItem(int row) const;

    AnchorLayout *m_anchors = nullptr;
    QList<ListedEntry> m_entries; // by the index each row's item carries
    UserDatabase *m_database = nullptr;
};

// Offers the window under WindowRequest::ExportImport; host is asked each time.
void serveExportImportWin(std::function<ExchangeHost()> host);
