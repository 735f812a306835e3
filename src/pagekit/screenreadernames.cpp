/*
 * Gives widgets their accessible names in two passes: the tied controls first, from a caption
 * constant or their labels' present text, then the silent widgets under root, from their tooltips.
 * The names do not follow later changes by themselves, so apply has to run again after a caption,
 * a tooltip or the language changes.
 */
#include "screenreadernames.h"

#include "localization/localizedtext.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

QString joined(const std::vector<QPointer<const QLabel>> &labels)
{
    QStringList parts;
    for (const QLabel *label : labels) {
        // A deleted label reads as null. isHidden tells of the label's own hiding, so labels whose
        // whole page is hidden still count.
        if (!label || label->isHidden())
            continue;
        if (const QString text = ScreenReaderNames::spoken(label->text()); !text.isEmpty())
            parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

// Marks a widget named from its tooltip. Without it, a picture named once would no longer look
// silent at the next apply and would keep the old tooltip's words.
const char *const namedAfterTip = "versiloNamedAfterTip";

// The controls that have no caption of their own to be named by: a list, a
// text area, a field, a pop-up, a picture.
bool saysNothingOfItself(QWidget *widget)
{
    // Silent by class, even if an accessible name was set elsewhere: with a tooltip, an untied one
    // has that name replaced.
    if (qobject_cast<const QAbstractScrollArea *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QLineEdit *>(widget))
        return true;
    const QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face && face->text(QAccessible::Name).trimmed().isEmpty();
}

} // namespace

QString ScreenReaderNames::spoken(const QString &caption)
{
    QString text = Localization::plainCaption(caption).simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    // "Book :" has a blank left once its colon is gone.
    return text.trimmed();
}

void ScreenReaderNames::add(QWidget *control, std::initializer_list<const QLabel *> captions)
{
    Entry entry{control, {}, nullptr};
    for (const QLabel *label : captions)
        entry.labels.emplace_back(label);
    m_entries.push_back(std::move(entry));
}

void ScreenReaderNames::add(QWidget *control, const LocalizedConstant &caption)
{
    // The constant's address is kept, so it must outlive this object.
    m_entries.push_back({control, {}, &caption});
}

void ScreenReaderNames::apply(QWidget *root, const QString &lang) const
{
    for (const Entry &entry : m_entries) {
        if (!entry.control)
            continue;
        QString name = entry.caption ? spoken((*entry.caption)(lang)) : joined(entry.labels);
        if (name.isEmpty())
            name = entry.control->toolTip();
        entry.control->setAccessibleName(name);
    }
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus || widget->toolTip().isEmpty())
            continue;
        const bool tied = std::any_of(m_entries.cbegin(), m_entries.cend(),
                                      [widget](const Entry &entry) { return entry.control == widget; });
        // Named here before, the control takes its help tag of now.
        if (tied || (!widget->property(namedAfterTip).toBool() && !saysNothingOfItself(widget)))
            continue;
        widget->setAccessibleName(widget->toolTip());
        widget->setProperty(namedAfterTip, true);
    }
}
