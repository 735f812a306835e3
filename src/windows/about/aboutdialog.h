#pragma once

#include "windowkit/sharedwindow.h"

#include <QWidget>

#include <array>

class AnchorLayout;
class QFrame;
class QLabel;
class QTextBrowser;
class QUrl;

// The product's name, version, icon and copyright, and the credits of what
// the program ships, whose web links open in the system browser.
class aboutDialog : public QWidget, public SharedWindow<aboutDialog>
{
    Q_OBJECT

public:
    static void serve();
    // Shows the shared window, making it first when there is none.
    static void open();

    std::array<QLabel *, 3> Statics{};
    QLabel *Canvas1 = nullptr;
    QFrame *Rectangle1 = nullptr;
    QTextBrowser *HTMLViewer1 = nullptr;

    // A link of the credits: only web addresses, and only in the system
    // browser; the credits stay in the viewer either way. True when opened.
    static bool HTMLViewer1_CancelLoad(const QUrl &url);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend SharedWindow<aboutDialog>;
    aboutDialog();
    void Statics_Open(int index);
    void Canvas1_Open();
    void HTMLViewer1_Open();
    void Event_Open();

    AnchorLayout *m_layout = nullptr;
};
