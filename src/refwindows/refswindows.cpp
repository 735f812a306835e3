#include "refswindows.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "typefaces/families.h"
#include "settings/settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr QRgb popupColour = 0xFEFFC7;

// The available height of the screen of the last placement; a number that
// names no screen counts as the main screen.
int availableHeight()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    const int index = Titbits::currentScreenIndex;
    const QScreen *screen = index >= 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 768;
}

void paintBackgrounds(QWidget *window, QTextEdit *area)
{
    const QPalette system = QApplication::palette();
    QPalette windowPalette = window->palette();
    QPalette areaPalette = area->palette();
    if (Titbits::darkAppearance()) {
        windowPalette.setColor(QPalette::Window, system.color(QPalette::Window));
        areaPalette.setColor(QPalette::Base, system.color(QPalette::Mid));
    } else {
        windowPalette.setColor(QPalette::Window, QColor(popupColour));
        areaPalette.setColor(QPalette::Base, QColor(popupColour));
        areaPalette.setColor(QPalette::Text, Qt::black);
    }
    window->setAutoFillBackground(true);
    window->setPalette(windowPalette);
    area->setPalette(areaPalette);
}

QTextEdit *readOnlyArea(QWidget *parent)
{
    auto *area = new QTextEdit(parent);
    area->setObjectName(QStringLiteral("TextArea1"));
    area->setReadOnly(true);
    area->setFrameStyle(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setTabChangesFocus(true);
    return area;
}

} // namespace

namespace Titbits {

bool darkAppearance()
{
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

} // namespace Titbits

refsWin::refsWin()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("refsWin"));
    setMinimumSize(200, 80);
    resize(414, 80);
    TextArea1 = readOnlyArea(this);
    QFont font(Titbits::banglaFamily());
    font.setPointSize(18);
    font.setBold(true);
    TextArea1->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TextArea1);
    if (x() < 3)
        move(3, y());
    applyColours();
}

void refsWin::applyColours()
{
    paintBackgrounds(this, TextArea1);
}

void refsWin::SetTxt(const QString &text, QWidget *parent, QWidget *source)
{
    QRect bounds = geometry();
    if (Titbits::refsWinWidth != 0)
        bounds.setWidth(Titbits::refsWinWidth);
    if (Titbits::refsWinLeft != 0)
        bounds.moveLeft(Titbits::refsWinLeft);
    else
        bounds.moveLeft(parent->geometry().left() + source->mapTo(parent, QPoint(0, 0)).x());
    int height = Titbits::ReturnHeight(text, Titbits::banglaFamily(), 18, bounds.width());
    height = std::max(height, minimumHeight());
    const int available = availableHeight();
    if (height >= available)
        height = available - 30;
    int top = Titbits::refsWinTop >= 32 ? Titbits::refsWinTop : parent->geometry().top() + parent->height() - height;
    if (top + height > available)
        top = available - height;
    setGeometry(bounds.left(), top, bounds.width(), height);
    openedUp = true;
    TextArea1->setPlainText(text);
    show();
    raise();
    TextArea1->verticalScrollBar()->setValue(0);
    TextArea1->viewport()->update();
}

void refsWin::storeBounds()
{
    Settings::set<PrefsField::refsWinTop>(geometry().top());
    Settings::set<PrefsField::refsWinLeft>(geometry().left());
    Settings::set<PrefsField::refsWinWidth>(width());
}

void refsWin::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (openedUp)
        storeBounds();
}

void refsWin::closeEvent(QCloseEvent *event)
{
    storeBounds();
    event->accept();
}

bool refsWin::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::Show)
        applyColours();
    return QWidget::event(event);
}

refsHelpWin::refsHelpWin()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("refsHelpWin"));
    setMinimumSize(200, 120);
    resize(414, 200);
    QFont small = QApplication::font();
    small.setPointSize(11);
    const QString captions[2] = {txt::refsHelpWin::introd(), txt::refsHelpWin::kRefsAbout()};
    const QRect places[2] = {QRect(7, 2, 70, 20), QRect(82, 2, 100, 20)};
    for (int i = 0; i < 2; ++i) {
        RadioButton1[i] = new QRadioButton(captions[i], this);
        RadioButton1[i]->setGeometry(places[i]);
        RadioButton1[i]->setFont(small);
        connect(RadioButton1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                RadioButton1_Action(i);
        });
    }
    TextArea1 = readOnlyArea(this);
    TextArea1->setFont(small);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 24, 0, 0);
    layout->addWidget(TextArea1);
    applyColours();
    Event_Open();
}

void refsHelpWin::Event_Open()
{
    QRect bounds = geometry();
    if (Titbits::refsHelpWinTop >= 32)
        bounds.moveTop(Titbits::refsHelpWinTop);
    const int available = availableHeight();
    if (bounds.top() + bounds.height() > available)
        bounds.moveTop(available - bounds.height());
    if (Titbits::refsHelpWinLeft < 3)
        Settings::set<PrefsField::refsHelpWinLeft>(3);
    bounds.moveLeft(Titbits::refsHelpWinLeft);
    setGeometry(bounds);
    if (Titbits::refsHelpWinPane != 0 && Titbits::refsHelpWinPane != 1)
        Settings::set<PrefsField::refsHelpWinPane>(0);
    RadioButton1[Titbits::refsHelpWinPane]->setChecked(true);
}

void refsHelpWin::RadioButton1_Action(int index)
{
    Settings::set<PrefsField::refsHelpWinPane>(index);
    setWindowTitle(RadioButton1[index]->text());
    loadTxt(index);
    // A screen reader names the text by its pane, in the language the text is in.
    const QString lang = Titbits::banglaInterface ? QStringLiteral("bn") : QString();
    TextArea1->setAccessibleName(index == 0 ? txt::refsHelpWin::introd(lang) : txt::refsHelpWin::kRefsAbout(lang));
}

void refsHelpWin::loadTxt(int pane)
{
    if (Titbits::banglaInterface) {
        QFont font(Titbits::banglaFamily());
        font.setPointSize(17);
        font.setBold(true);
        TextArea1->setFont(font);
    }
    const QString lang = Titbits::banglaInterface ? QStringLiteral("bn") : QString();
    TextArea1->clear();
    TextArea1->setPlainText(pane == 0 ? txt::refsHelpWin::kExplFull(lang) : txt::refsHelpWin::kRefsHelp(lang));
    TextArea1->verticalScrollBar()->setValue(0);
}

void refsHelpWin::closeEvent(QCloseEvent *event)
{
    Settings::set<PrefsField::refsHelpWinTop>(geometry().top());
    Settings::set<PrefsField::refsHelpWinLeft>(geometry().left());
    event->accept();
}

void refsHelpWin::keyPressEvent(QKeyEvent *event)
{
    // A help window is left by Escape, as a dialog is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool refsHelpWin::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyColours();
    return QWidget::event(event);
}

void refsHelpWin::applyColours()
{
    paintBackgrounds(this, TextArea1);
}
