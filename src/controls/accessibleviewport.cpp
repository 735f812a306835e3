#include "accessibleviewport.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>

namespace {

class ViewportInterface : public QAccessibleWidget
{
public:
    explicit ViewportInterface(QWidget *viewport)
        : QAccessibleWidget(viewport, QAccessible::Client)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface *viewportFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    const auto *area = qobject_cast<QAbstractScrollArea *>(object->parent());
    if (!area || area->viewport() != object)
        return nullptr;
    return new ViewportInterface(static_cast<QWidget *>(object));
}

} // namespace

namespace AccessibleViewport {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(viewportFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace AccessibleViewport
