#pragma once

#include "localization/language.h"
#include "localization/localizedtext.h"
#include "pagekit/designrows.h"
#include "pagekit/pagecontrols.h"
#include "typefaces/families.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

// The small steps every pane of the preferences window takes with its
// controls: place them at their design rectangle, and dress them for the
// Bangla interface.
namespace PrefsDress {

template<class T>
T *make(QWidget *pane, const char *name, QRect rect)
{
    auto *control = new T(pane);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(rect);
    return control;
}

inline void moveBy(QWidget *control, int dx, int dy)
{
    control->move(control->pos() + QPoint(dx, dy));
}

inline void setCaption(QWidget *control, const QString &text)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    control->setAccessibleName(Localization::plainCaption(text));
}

// The Bangla text of the constant in the program's Bangla font, at a size in
// pixels.
inline void bangla(QWidget *control, const LocalizedConstant &caption, int size, bool bold)
{
    setCaption(control, caption(QStringLiteral("bn")));
    QFont font = control->font();
    font.setFamily(Titbits::banglaFamily());
    control->setFont(font);
    PageControls::setPixelSize(control, size);
    PageControls::setBold(control, bold);
}

// The system font's small variant, as the design rows make it.
inline void small(QWidget *control, bool bold = false)
{
    control->setFont(smallFont(bold).font());
}

// A label of several lines keeps its text inside its rectangle: its font
// steps down from the size the design gives while the wrapped text would
// run past its foot. The Bangla face needs more room than the design's font.
inline void fitLines(QLabel *label)
{
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = label->font();
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    while (size > 10 && label->heightForWidth(label->width()) > label->height()) {
        font.setPixelSize(--size);
        label->setFont(font);
    }
}

// A one-line text that keeps inside its width, the same way.
inline void fitWidth(QWidget *control, const QString &text, int room)
{
    QFont font = control->font();
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    while (size > 10 && QFontMetrics(font).horizontalAdvance(text) > room) {
        font.setPixelSize(--size);
        control->setFont(font);
    }
}

// A one-line caption (a label, a box or a button) whose text would run past
// its control's width takes a smaller font, down to a size still read.
inline void fitCaption(QWidget *control)
{
    QFont font = control->font();
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    while (size > 10 && control->sizeHint().width() > control->width()) {
        font.setPixelSize(--size);
        control->setFont(font);
    }
}

} // namespace PrefsDress
