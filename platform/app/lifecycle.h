#pragma once
// App life-cycle notifications, derived from the application's state and the host window.
#include <QObject>

namespace platform::app {

enum class LifecycleState { Resumed, Inactive, Hidden, Paused, Detached };

class Lifecycle : public QObject {
    Q_OBJECT
public:
    static Lifecycle& instance();
    LifecycleState state() const { return m_state; }
    // Hosts and tests report a state the application object cannot see (a minimised window).
    void setState(LifecycleState state);

Q_SIGNALS:
    void stateChanged(platform::app::LifecycleState state);
    void resumed();
    void paused();

private:
    Lifecycle();
    LifecycleState m_state = LifecycleState::Resumed;
};

}  // namespace platform::app
