#pragma once

#include <QColor>

class QWidget;

// The light or dark look of the desktop and the system colours the controls
// draw with. Qt 6.4 cannot tell the colour scheme, so a palette whose window
// colour is dark counts as the dark appearance; the controls repaint when the
// application palette changes.
namespace Appearance {

bool isDark(const QWidget *widget);

// Picks the colour of a light/dark pair for the appearance the widget shows.
QColor lightDark(const QWidget *widget, QColor light, QColor dark);

QColor textColor(const QWidget *widget);
QColor disabledTextColor(const QWidget *widget);
QColor darkTingeColor(const QWidget *widget);
QColor lightTingeColor(const QWidget *widget);

// The field of the pages' lists in the dark appearance.
inline QColor darkListBase()
{
    return QColor(0x24292F);
}

// The highlight of a hovered or pressed zoom, help or speech button.
QColor buttonHighlight(const QWidget *widget);

// A colour written &hAARRGGBB, whose top byte is the transparency
// (0 opaque, 255 invisible), as a QColor.
QColor fromTransparencyArgb(quint32 value);
// The transparency byte of a colour: 0 opaque, 255 invisible.
int transparencyOf(const QColor &colour);

} // namespace Appearance
