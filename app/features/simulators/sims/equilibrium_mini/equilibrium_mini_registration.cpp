#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/equilibrium_mini/view/equilibrium_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerEquilibriumMini(SimRegistrar& registrar)
{
    registrar.view("EquilibriumMiniSimulator",
                   [](const SimViewRequest&) { return new eqm::EquilibriumMiniSimulator; });
}

}  // namespace zirvel
