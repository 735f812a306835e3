#include "aboutdialog.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "pagekit/anchorlayout.h"
#include "typefaces/families.h"
#include "windowkit/screens.h"
#include "windowkit/windowrequests.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QUrl>

namespace {

// The size the child rectangles are laid out against; Event_Open later changes the height but
// keeps the width.
constexpr int designWidth = 344;
constexpr int designHeight = 338;

// Draws the icon at device resolution and then marks the pixmap with the ratio, so it still takes
// up 66 by 66 logical pixels: at ratio 2 the bitmap is 132 by 132.
QPixmap appIcon(qreal ratio)
{
    QSvgRenderer renderer(QStringLiteral(":/about/app66win.svg"));
    QPixmap pixmap(QSize(66, 66) * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QFont smallSystem()
{
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, so only the title bar and the close
// button asked for here remain.
aboutDialog::aboutDialog()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(QString());
    resize(designWidth, designHeight);
    m_layout = new AnchorLayout(this, QPoint(0, 0), QSize(designWidth, designHeight));
    const QRect places[3] = {QRect(0, 83, 344, 21), QRect(0, 109, 344, 16), QRect(0, 304, 344, 34)};
    const unsigned locks[3] = {Anchor::locks("LR"), Anchor::locks("LR"), Anchor::locks("LRB")};
    for (int i = 0; i < 3; ++i) {
        Statics[i] = new QLabel(this);
        Statics[i]->setAlignment(Qt::AlignCenter);
        Statics[i]->setWordWrap(i == 2);
        m_layout->add(Statics[i], "Statics", i, nullptr, places[i], locks[i]);
    }
    // This font stays for the Latin names; for Bangla, Statics_Open replaces it with an 18 point
    // one.
    QFont name = QApplication::font();
    name.setPointSize(14);
    name.setBold(true);
    Statics[0]->setFont(name);
    Statics[1]->setFont(smallSystem());
    Statics[2]->setFont(smallSystem());

    Canvas1 = new QLabel(this);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    m_layout->add(Canvas1, "Canvas1", -1, nullptr, QRect(142, 8, 66, 66), Anchor::NoLocks);

    Rectangle1 = new QFrame(this);
    Rectangle1->setAutoFillBackground(true);
    QPalette black = Rectangle1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Rectangle1->setPalette(black);
    m_layout->add(Rectangle1, "Rectangle1", -1, nullptr, QRect(-1, 294, 347, 1), Anchor::locks("LRB"));

    HTMLViewer1 = new QTextBrowser(this);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    // The browser must not follow links itself; a click only emits anchorClicked, which leads to
    // the scheme check in HTMLViewer1_CancelLoad.
    HTMLViewer1->setOpenLinks(false);
    HTMLViewer1->setFrameStyle(QFrame::NoFrame);
    connect(HTMLViewer1, &QTextBrowser::anchorClicked, this, [](const QUrl &url) { HTMLViewer1_CancelLoad(url); });
    m_layout->add(HTMLViewer1, "HTMLViewer1", -1, nullptr, QRect(-3, 133, 348, 160), Anchor::locks("LTRB"));

    // Filling starts once all the widgets exist and are in the layout, since these methods use
    // both. Event_Open comes last because it fixes the size and lays everything out again.
    for (int i = 0; i < 3; ++i)
        Statics_Open(i);
    Canvas1_Open();
    HTMLViewer1_Open();
    Event_Open();
}

void aboutDialog::serve()
{
    WindowRequests::serve<WindowRequest::About>(&aboutDialog::open);
}

void aboutDialog::open()
{
    aboutDialog &window = instance();
    // Only a window not yet showing is centred on the primary screen; one already open stays where
    // the user moved it and is just brought forward.
    if (!window.isVisible()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame = window.frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window.move(frame.topLeft());
        }
    }
    Titbits::bringForward(&window);
}

void aboutDialog::Statics_Open(int index)
{
    QLabel *label = Statics.at(index);
    switch (index) {
    case 0:
        if (Titbits::banglaInUse()) {
            label->setText(QStringLiteral("ভার্সিলো"));
            QFont font(Titbits::banglaFamily());
            font.setPointSize(18);
            font.setBold(true);
            label->setFont(font);
        } else {
            label->setText(Titbits::systemIsItalian ? QStringLiteral("Versilina LB") : QStringLiteral("Versilo LB"));
        }
        break;
    case 1:
        // The version reads in the system's language, whatever the interface.
        label->setText(txt::aboutDialog::kvVersion() + QCoreApplication::applicationVersion());
        break;
    case 2:
        label->setText(txt::aboutDialog::kCopyright(Titbits::interfaceLanguage()));
        break;
    }
    // Set after the switch, so that a screen reader gets the text chosen above.
    label->setAccessibleName(label->text());
}

void aboutDialog::Canvas1_Open()
{
    Canvas1->setPixmap(appIcon(devicePixelRatioF()));
    // A 66 wide icon is centred in 344 with its left edge at 139; measured from the 142 it was
    // placed at, that is a shift of -3.
    m_layout->adjust(Canvas1, (designWidth - 66) / 2 - 142, 0);
}

void aboutDialog::HTMLViewer1_Open()
{
    const QString lang = Titbits::banglaInterface ? QStringLiteral("bn") : QString();
    HTMLViewer1->setHtml(txt::App::kOrvelTxt(lang));
    HTMLViewer1->setAccessibleName(Localization::plainCaption(txt::Titbits::kAboutApp(Titbits::interfaceLanguage())));
    // The window shows no title; a screen reader still hears what it is.
    setAccessibleName(HTMLViewer1->accessibleName());
}

// Fixes the height by language: 328 when Bangla is in use, 352 on an Italian system, otherwise
// 338. Bangla is tested first, so it wins on an Italian system too. The relayout has to follow the
// resize to work with the new height.
void aboutDialog::Event_Open()
{
    int height = designHeight;
    if (Titbits::banglaInUse())
        height -= 10;
    else if (Titbits::systemIsItalian)
        height += 14;
    setFixedSize(designWidth, height);
    m_layout->relayout();
}

// Hands only http and https links to the desktop. Any other scheme, or a link with none, gives
// false and opens nothing; otherwise the result tells whether the desktop accepted the link.
bool aboutDialog::HTMLViewer1_CancelLoad(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return QDesktopServices::openUrl(url);
}

// Sees the keys that the focused child has not used up. Each one first takes the focus from that
// child; Escape then closes the window, and other keys go on to the default handling.
void aboutDialog::keyPressEvent(QKeyEvent *event)
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
