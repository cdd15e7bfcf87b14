#include "app/features/simulators/simulator_run_screen.h"

#include "app/core/services/presence.h"
#include "app/features/simulators/sim_dispatcher.h"
#include "app/state/repository_providers.h"
#include "platform/state/consumer.h"

namespace zirvel {

SimulatorRunScreen::SimulatorRunScreen(SimShell shell, QString id, QGraphicsItem* parent)
    : SimShellPage(shell, SimBlobs::blueTopLeftPinkBottomRight, parent)
    , m_id(std::move(id))
{
    setObjectName(QStringLiteral("simulator-run"));
    Presence::set(m_id, QStringLiteral("simulator"));
    m_presence = shell.container->listen(
        simulatorByIdProvider(m_id),
        [id = m_id](const auto&, const auto& value) {
            if (const auto* record = value.valueOrNull(); record && *record && !value.isLoading())
                Presence::set(id, QStringLiteral("simulator"), (*record)->title);
        },
        true);
    startConsumer([this](platform::state::Consumer& consumer) { build(consumer); });
}

SimulatorRunScreen::~SimulatorRunScreen()
{
    m_presence = {};
    // Home again, unless the page that follows (another run page replacing this one) has told
    // its own screen already.
    Presence::leave(m_id, QStringLiteral("simulator"));
}

void SimulatorRunScreen::build(platform::state::Consumer& consumer)
{
    const auto record = consumer.watch(simulatorByIdProvider(m_id));
    record.when(
        [&](const std::optional<Simulator>& sim) {
            if (!sim) {
                m_view = nullptr;
                m_viewKind.clear();
                setContent(simNotFoundView([this] { go(QStringLiteral("/simulators")); }));
                return;
            }
            // The same kind keeps its running view, so a new value does not restart it.
            if (m_view && m_viewKind == sim->kind && content() == m_view)
                return;
            m_view = simulatorWidgetFor(*sim);
            m_viewKind = sim->kind;
            setContent(m_view);
        },
        [&](const platform::state::AsyncError& e) {
            m_view = nullptr;
            setContent(simErrorView(e.message));
        },
        [&] {
            m_view = nullptr;
            setContent(simLoadingView());
        });
}

QGraphicsWidget* makeSimulatorRunScreen(SimShell shell, const QString& id)
{
    return new SimulatorRunScreen(shell, id);
}

}  // namespace zirvel
