#pragma once

#include "shell/menucommands.h"
#include "windowkit/sharedwindow.h"
#include "windowkit/windowroles.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class AncientInserterHost;
class InserterList;
class QComboBox;
class QLabel;
class QLineEdit;

// The words of one letter, in one column, aligned as the text's script reads.
class WordColumnModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setWords(QStringList words, Qt::Alignment alignment);
    const QStringList &words() const { return m_words; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QStringList m_words;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

// The word inserter of an ancient text: every word form of the text that its
// host searches, one initial letter at a time; a click writes the word into
// the host's search field and searches.
class InserterWinOther : public QWidget,
                         public SharedWindow<InserterWinOther>,
                         public AncientInserterWindow,
                         public MenuKeysForwarder
{
    Q_OBJECT
    friend SharedWindow<InserterWinOther>;

public:
    // Offers the window to the hosts' word-list buttons and menu items.
    static void serveRequests();
    // The window for a host, made on first use; the caller shows it.
    static InserterWinOther &instanceFor(AncientInserterHost *host);

    // The window's title, also the host's menu item: "Hebrew Word List" and so on.
    static QString returnInserterTxt(int textId);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *sampleLabel = nullptr;
    QComboBox *alphaMenu = nullptr;
    InserterList *Listbox1 = nullptr;
    WordColumnModel model;
    QTimer Timer1;

    int vPopup = 0;
    int tempHeightIns = 0;
    bool isMax = false;
    bool loadingWords = false;

    void initMe() override;
    // The host's window: its menu keys work there.
    QWidget *servedWindow() const override { return hostWindow(); }
    void alphaMenu_Change();
    void fillBox(int letterRow, int textId);
    bool Listbox1_CellClick(int row, bool alt);
    void Listbox1_DoubleClick();
    void Timer1_Action();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    InserterWinOther();
    void Event_Open();
    void placeControls();
    QWidget *hostWindow() const;
    // The host while it lives, else null.
    AncientInserterHost *host() const { return m_hostObject ? m_host : nullptr; }
    // Runs a click's work with the window kept alive: a close asked for
    // meanwhile (the host's search, the watch) waits until the work is done.
    template <typename Work>
    void whileHandling(Work work);

    AncientInserterHost *m_host = nullptr;
    // Follows the host's life: the host is a window of its own, which may go
    // before this one does.
    QPointer<QObject> m_hostObject;
    // The host's field; gone when the host is, and the window closes then.
    QPointer<QLineEdit> m_field;
    int m_shift = 0;
    int m_handling = 0;
    bool m_closeWhenHandled = false;
};
