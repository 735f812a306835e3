#pragma once

#include "windowkit/sharedwindow.h"

#include <QWidget>

class QTextEdit;

// A short article on the months and days of the Old Testament, whose
// references open the verses in the reference pop-up.
class monthsWin : public QWidget, public SharedWindow<monthsWin>
{
    Q_OBJECT

public:
    static void serve();
    static void open();

    QTextEdit *TextArea1 = nullptr;

private:
    friend SharedWindow<monthsWin>;
    monthsWin();
    void TextArea1_Open();
    void Event_Open();
};
