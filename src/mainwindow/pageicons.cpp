// The page toolbar's icons and the outside links of the introductions page.

#include "pageicons.h"
#include "mainwin.h"

#include "controls/appearance.h"
#include "controls/iconbuttons.h"
#include "controls/orvelcocoa.h"
#include "controls/projectpicture.h"
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "mainwindow/pages/introductions/intropage.h"

#include <QDesktopServices>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

namespace {

// Rendered for 1x, 2x and 3x screens, so the toolbar picks a sharp one.
QIcon renderIcon(const QByteArray &svg)
{
    QSvgRenderer renderer(svg);
    QIcon icon;
    for (int scale = 1; scale <= 3; ++scale) {
        QImage image(32 * scale, 32 * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter g(&image);
        g.setRenderHint(QPainter::Antialiasing);
        g.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&g);
        g.end();
        image.setDevicePixelRatio(scale);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QByteArray pictureSource(const char *name)
{
    QFile file(QStringLiteral(":/controls/icons/%1.svg").arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

namespace PageIcons {

// On a dark toolbar the word page's two words take lighter colours; the
// other drawings read well on both.
QByteArray source(int page, bool dark)
{
    static const char *const names[] = {"pageRef", "pageWord", "pageTopics", "pageCompare", "pageSynopsis", "pageConc"};
    if (page < 0 || page >= 6)
        return {};
    QByteArray svg = pictureSource(names[page]);
    if (page == 1 && dark)
        svg.replace("#321eea", "#0ab1ff").replace("#008000", "#94ff0a");
    return svg;
}

} // namespace PageIcons

void mainWin::returnMyIcon(bool dark)
{
    // The drawings depend on the appearance alone: the start asks for them
    // twice, and a new palette of the same appearance needs none drawn again.
    if (m_iconsDark == dark)
        return;
    m_iconsDark = dark;
    QAction *const buttons[] = {Toolbar11->ToolItem1, Toolbar11->ToolItem2, Toolbar11->ToolItem3,
                                Toolbar11->ToolItem4, Toolbar11->ToolItem5, Toolbar11->ToolItem6};
    for (int page = 0; page < 6; ++page)
        buttons[page]->setIcon(renderIcon(PageIcons::source(page, dark)));
    const ProjectPicture torah = ProjectPicture::named(QStringLiteral("torahWin"));
    QIcon icon;
    for (int scale = 1; scale <= 3; ++scale)
        icon.addPixmap(OrvelCocoa::NSIconTemplateSetColor(torah.pixmap(scale), QColor(0xFF00FF)));
    Toolbar11->ToolItem7->setIcon(icon);
}

// Only web pages are opened, never a local file or a program.
void mainWin::openLink(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    if (address.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")))
        QDesktopServices::openUrl(address);
    else
        qWarning("not a web address: %s", qPrintable(address.toString()));
}
