#pragma once
// One simulator over the whole page, "/simulator/:id/run". Tells friends through presence that
// the user is in this simulator while the page lives.
#include "app/features/simulators/sim_shell.h"

#include "platform/state/subscription.h"

namespace zirvel {

class SimulatorRunScreen : public SimShellPage {
    Q_OBJECT
public:
    SimulatorRunScreen(SimShell shell, QString id, QGraphicsItem* parent = nullptr);
    ~SimulatorRunScreen() override;
    const QString& simulatorId() const { return m_id; }
    // The simulator view shown, or nullptr while there is none.
    QGraphicsWidget* simulatorView() const { return m_view; }

private:
    void build(platform::state::Consumer& consumer);

    QString m_id;
    platform::state::Subscription m_presence;
    QGraphicsWidget* m_view = nullptr;
    QString m_viewKind;
};

QGraphicsWidget* makeSimulatorRunScreen(SimShell shell, const QString& id);

}  // namespace zirvel
