#include "appearance.h"

#include <QPalette>
#include <QWidget>

namespace Appearance {

bool isDark(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window).lightness() < 128;
}

QColor lightDark(const QWidget *widget, QColor light, QColor dark)
{
    return isDark(widget) ? dark : light;
}

QColor textColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

QColor disabledTextColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::Disabled, QPalette::WindowText);
}

QColor darkTingeColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Dark);
}

QColor lightTingeColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Light);
}

QColor buttonHighlight(const QWidget *widget)
{
    return lightDark(widget, QColor(0x008080), QColor(0x00FF00));
}

QColor fromTransparencyArgb(quint32 value)
{
    QColor colour(QRgb(value & 0xFFFFFF));
    colour.setAlpha(255 - int(value >> 24));
    return colour;
}

int transparencyOf(const QColor &colour)
{
    return 255 - colour.alpha();
}

} // namespace Appearance
