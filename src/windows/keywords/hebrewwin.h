#pragma once

#include "keywords.h"

#include "windowkit/sharedwindow.h"

#include <QWidget>

class ListBox;
class QTextEdit;

// Where the texts come from, with links to their sites, beside a list of
// Hebrew and Greek key words with their Bangla transliteration and rendering.
class hebrewWin : public QWidget, public SharedWindow<hebrewWin>
{
    Q_OBJECT

public:
    static void serve();
    static void open();

    QTextEdit *TextArea1 = nullptr;
    ListBox *Listbox1 = nullptr;
    // The links as they stand in the text shown.
    QList<KeyWords::PlacedLink> links;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend SharedWindow<hebrewWin>;
    hebrewWin();
    void Listbox1_Open();
    void TextArea1_Open();
    void Event_Open();
    void styleLinks();
    int characterAt(const QPoint &point) const;
};
