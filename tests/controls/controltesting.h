#pragma once

// Helpers the control tests share: the two appearances, a window to hold a
// control, and reading what a control painted.

#include "controls/orvelcocoa.h"
#include "controls/projectpicture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QWidget>

namespace ControlTesting {

inline QPalette lightPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xEFEFEF));
    p.setColor(QPalette::WindowText, QColor(Qt::black));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xA0A0A0));
    p.setColor(QPalette::Dark, QColor(0x9F9F9F));
    p.setColor(QPalette::Light, QColor(0xFFFFFF));
    p.setColor(QPalette::Base, QColor(0xFFFFFF));
    p.setColor(QPalette::Text, QColor(Qt::black));
    return p;
}

inline QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x323232));
    p.setColor(QPalette::WindowText, QColor(0xFFFFFF));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6E6E6E));
    p.setColor(QPalette::Dark, QColor(0x1A1A1A));
    p.setColor(QPalette::Light, QColor(0x5A5A5A));
    p.setColor(QPalette::Base, QColor(0x1E1E1E));
    p.setColor(QPalette::Text, QColor(0xFFFFFF));
    p.setColor(QPalette::Button, QColor(0x3C3C3C));
    p.setColor(QPalette::ButtonText, QColor(0xFFFFFF));
    p.setColor(QPalette::Mid, QColor(0x2A2A2A));
    p.setColor(QPalette::Midlight, QColor(0x4A4A4A));
    return p;
}

inline void useAppearance(bool dark)
{
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    // Widgets take up the new palette from a posted event, as on a real
    // change of the desktop's appearance.
    QApplication::processEvents();
}

// A shown window holding the control at (20, 20), so that presses, drags and
// releases travel as they do on screen.
struct Host
{
    QWidget window;

    template<typename Control>
    Control *place(QSize size)
    {
        window.resize(200, 120);
        auto *control = new Control(&window);
        control->setGeometry(QRect(QPoint(20, 20), size));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
        return control;
    }
};

inline QImage shot(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the control should show: its background with the picture drawn at
// `at`, tinted when a colour is given.
inline QImage expectedPicture(QSize size, const QColor &background, const char *picture, QPoint at,
                              const QColor &tint = QColor())
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPixmap pixmap = ProjectPicture::named(QLatin1String(picture)).pixmap(1);
    if (tint.isValid())
        pixmap = OrvelCocoa::NSIconTemplateSetColor(pixmap, tint);
    QPainter painter(&image);
    painter.drawPixmap(at, pixmap);
    return image;
}

// Largest difference of one colour channel between two images over a rect.
inline int largestDifference(const QImage &a, const QImage &b, const QRect &area)
{
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// Points where the picture is fully opaque black: there a tinted picture
// shows exactly its tint.
inline QList<QPoint> solidPoints(const char *picture)
{
    const QImage image = ProjectPicture::named(QLatin1String(picture)).pixmap(1).toImage().convertToFormat(
        QImage::Format_ARGB32);
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255 && qGray(image.pixel(x, y)) == 0)
                points.append(QPoint(x, y));
    return points;
}

inline void enter(QWidget *widget)
{
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &event);
}

inline void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

} // namespace ControlTesting
