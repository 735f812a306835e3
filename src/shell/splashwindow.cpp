#include "splashwindow.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "typefaces/families.h"
#include "settings/folders.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <future>
#include <system_error>

namespace {

QString picturePath()
{
    return QDir(Folders::resourceFolder()).filePath(QStringLiteral("splashPctMacWin.png"));
}

// Read by the PNG reader built into Qt, named outright: a reader left to find
// the format loads every image plugin installed to ask each of them, which
// takes longer than decoding the picture.
QImage readPicture(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

std::future<QImage> &pictureAhead()
{
    static std::future<QImage> reading;
    return reading;
}

const QImage &splashPicture()
{
    // Read once for the run; a missing picture leaves a dark square on which
    // the lines of text still show.
    static const QImage picture = pictureAhead().valid() ? pictureAhead().get() : readPicture(picturePath());
    return picture;
}

QFont systemFont(int points)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    return font;
}

} // namespace

void refreshWin::readPictureAhead()
{
    if (pictureAhead().valid())
        return;
    try {
        pictureAhead() = std::async(std::launch::async, readPicture, picturePath());
    } catch (const std::system_error &) {
        // No thread to be had: the first paint reads it.
    }
}

void refreshWin::waitForPictureAhead()
{
    if (pictureAhead().valid())
        pictureAhead().wait();
}

refreshWin::refreshWin() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Versilo LB"));
    setFixedSize(576, 576);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void refreshWin::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    if (splashPicture().isNull())
        g.fillRect(rect(), QColor(0x0d1b3e));
    else
        g.drawImage(QRect(0, 0, width(), width()), splashPicture());
    addAds(g);
}

void refreshWin::addAds(QPainter &g)
{
    if (mmTxt.isEmpty())
        return;
    const bool bangla = Titbits::banglaInUse();
    g.setPen(QColor(0xFFFF00));
    QFont font = bangla ? QFont(Titbits::banglaFamily()) : systemFont(14);
    if (bangla)
        font.setPointSize(20);
    // The language-switch line keeps the plain system face in every language.
    if (mmTxt.compare(txt::Titbits::kRefresh(Titbits::interfaceLanguage()), Qt::CaseInsensitive) == 0) {
        font = systemFont(14);
        font.setBold(false);
    }
    int y = height() - 34;
    if (isDoubleLine) {
        font.setBold(!bangla);
        if (bangla)
            y += 1;
    } else {
        y = height() - 27;
        font.setItalic(true);
    }
    g.setFont(font);
    g.drawText(QPointF((width() - g.fontMetrics().horizontalAdvance(mmTxt)) / 2.0, y), mmTxt);
    if (!isDoubleLine)
        return;
    QFont small = QApplication::font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    small.setBold(false);
    g.setFont(small);
    g.drawText(QPointF((width() - g.fontMetrics().horizontalAdvance(secondStr)) / 2.0, y + 18), secondStr);
}

winMessage::winMessage() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint)
{
    // It takes no input: the keys stay with the window that shows it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(298, 92);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(33, 34, 232, 20);
    label->setAlignment(Qt::AlignCenter);
    QFont font = systemFont(14);
    font.setBold(true);
    QString text = txt::winMessage::kWait(Titbits::interfaceLanguage());
    if (Titbits::banglaInUse()) {
        font.setFamily(Titbits::banglaFamily());
        font.setPointSize(16);
        text = txt::winMessage::kWait(QStringLiteral("bn"));
    }
    label->setFont(font);
    label->setText(text);
}
