#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/atomic_interactions/view/atomic_interactions_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerAtomicInteractions(SimRegistrar& registrar)
{
    registrar.view("AtomicInteractionsSimulator", [](const SimViewRequest& request) {
        return new ai::AtomicInteractionsSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("AtomicInteractionsPreview",
                      [](std::optional<GlGroup>) { return ai::atomicInteractionsPreview(); });
}

}  // namespace zirvel
