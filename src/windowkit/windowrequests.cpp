#include "windowrequests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Holds a control disabled while its request has no window. The page's own
// choice is the control's forced-disabled flag, which the page's setEnabled
// sets; the gate sets only the effective flag, so the page's choice survives
// it and comes back as soon as the request is served. Meant for controls
// without children of their own, such as the panes' zoom buttons.
class RequestGate : public QObject
{
public:
    RequestGate(QWidget *control, WindowRequest request) : QObject(control), m_control(control), m_request(request)
    {
        control->installEventFilter(this);
        connect(&WindowRequests::instance(), &WindowRequests::availabilityChanged, this,
                [this](WindowRequest changed) {
                    if (changed == m_request)
                        apply();
                });
        apply();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        const QWidget *parent = m_control->parentWidget();
        const bool wanted = !m_control->testAttribute(Qt::WA_ForceDisabled)
            && (m_control->isWindow() || !parent || parent->isEnabled());
        const bool enabled = wanted && WindowRequests::available(m_request);
        if (m_control->isEnabled() == enabled)
            return;
        if (enabled) {
            // The page wanted it enabled all along: Qt clears the effective flag.
            m_control->setEnabled(true);
            return;
        }
        m_control->setAttribute(Qt::WA_Disabled, true);
        QEvent changed(QEvent::EnabledChange);
        QCoreApplication::sendEvent(m_control, &changed);
        m_control->update();
    }

    QWidget *m_control;
    WindowRequest m_request;
};

} // namespace

WindowRequests &WindowRequests::instance()
{
    static WindowRequests requests;
    return requests;
}

bool WindowRequests::keep(WindowRequest request, std::any handler)
{
    std::any &slot = m_handlers[int(request)];
    if (slot.has_value()) {
        qCritical("Window request %d is served already; the second handler is refused.", int(request));
        return false;
    }
    if (!handler.has_value())
        return false;
    slot = std::move(handler);
    Q_EMIT availabilityChanged(request);
    return true;
}

void WindowRequests::withdraw(WindowRequest request)
{
    std::any &slot = instance().m_handlers[int(request)];
    if (!slot.has_value())
        return;
    slot.reset();
    Q_EMIT instance().availabilityChanged(request);
}

bool WindowRequests::available(WindowRequest request)
{
    return instance().m_handlers[int(request)].has_value();
}

void WindowRequests::gate(QWidget *control, WindowRequest request)
{
    new RequestGate(control, request);
}
