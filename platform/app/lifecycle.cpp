#include "platform/app/lifecycle.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace platform::app {

Lifecycle& Lifecycle::instance()
{
    static Lifecycle* lifecycle = new Lifecycle;  // lives as long as the process
    return *lifecycle;
}

Lifecycle::Lifecycle()
{
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            switch (s) {
            case Qt::ApplicationActive:
                setState(LifecycleState::Resumed);
                break;
            case Qt::ApplicationInactive:
                setState(LifecycleState::Inactive);
                break;
            case Qt::ApplicationHidden:
                setState(LifecycleState::Hidden);
                break;
            case Qt::ApplicationSuspended:
                setState(LifecycleState::Paused);
                break;
            }
        });
        connect(gui, &QCoreApplication::aboutToQuit, this,
                [this] { setState(LifecycleState::Detached); });
    }
}

void Lifecycle::setState(LifecycleState state)
{
    if (state == m_state)
        return;
    const LifecycleState previous = m_state;
    m_state = state;
    Q_EMIT stateChanged(state);
    if (state == LifecycleState::Resumed)
        Q_EMIT resumed();
    else if (state == LifecycleState::Paused && previous != LifecycleState::Paused)
        Q_EMIT paused();
}

}  // namespace platform::app
