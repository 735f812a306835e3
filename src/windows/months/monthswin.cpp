#include "monthswin.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "refwindows/referencelinks.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "windowkit/screens.h"
#include "windowkit/windowrequests.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int designWidth = 650;
constexpr int designHeight = 480;

} // namespace

monthsWin::monthsWin()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("monthsWin"));
    setMinimumSize(designWidth, designHeight);
    resize(designWidth, designHeight);
    TextArea1 = new QTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setReadOnly(true);
    TextArea1->setFrameStyle(QFrame::NoFrame);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setTabChangesFocus(true);
    ReferenceLinks::install(TextArea1, ScriptureStore::instance());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TextArea1);
    // Centred on the main screen before it is measured, so that a Bangla
    // window's margin counts from where it will stand.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    move(screen.center() - QPoint(designWidth / 2, designHeight / 2));
    TextArea1_Open();
    Event_Open();
    // The text made the window taller than its design: centred again for the
    // size it has now, so that it stays on the screen, title bar included.
    QRect bounds(QPoint(0, 0), size());
    bounds.moveCenter(screen.center());
    setGeometry(bounds);
    Titbits::keepFrameOnScreen(this);
}

void monthsWin::serve()
{
    WindowRequests::serve<WindowRequest::Months>(&monthsWin::open);
}

void monthsWin::open()
{
    Titbits::bringForward(&instance());
}

void monthsWin::TextArea1_Open()
{
    const int top = geometry().top();
    int margin = 26;
    QFont font = QApplication::font();
    QString text = txt::monthsWin::kMonthsExpl();
    if (Titbits::banglaInUse()) {
        font = QFont(Titbits::banglaFamily());
        font.setPointSize(mainWinState().fontsizeLB);
        font.setBold(Titbits::textBold);
        text = txt::monthsWin::kMonthsExpl(QStringLiteral("bn"));
        margin = top + 10;
    }
    TextArea1->setFont(font);
    TextArea1->setPlainText(text);
    Titbits::createRefs(TextArea1);
    // Measured at the design width, which the text area has until it shows.
    const QString fontName = Titbits::banglaInUse() ? font.family() : QStringLiteral("System");
    const int size = Titbits::banglaInUse() ? font.pointSize() : 0;
    int height = Titbits::ReturnHeight(text, fontName, size, designWidth) + margin;
    height = std::max(height, designHeight);
    const int available = Titbits::availableArea().height();
    if (available <= height)
        height = available - margin;
    resize(width(), height);
}

void monthsWin::Event_Open()
{
    if (Titbits::banglaInterface) {
        setWindowTitle(txt::Titbits::kMonthsTitle(QStringLiteral("bn")));
        resize(width() + 100, height());
    } else {
        setWindowTitle(txt::Titbits::kMonthsTitle());
    }
    // The table has no heading but the window's title.
    TextArea1->setAccessibleName(windowTitle());
}
