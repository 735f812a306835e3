#include "splashwindow.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "typefaces/families.h"
#include "settings/folders.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

const QPixmap &splashPicture()
{
    // Loaded once for the run; a missing picture leaves a dark square on which
    // the lines of text still show.
    static const QPixmap picture(QDir(Folders::resourceFolder()).filePath(QStringLiteral("splashPctMacWin.png")));
    return picture;
}

QFont systemFont(int points)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    return font;
}

} // namespace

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
        g.drawPixmap(QRect(0, 0, width(), width()), splashPicture());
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
