#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/matter_states/view/matter_screens.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// Neither kind has a drawn preview: their cards show the emoji.
void registerMatterStates(SimRegistrar& registrar)
{
    registrar.view("MatterStatesSimulator",
                   [](const SimViewRequest&) { return new ms::MatterStatesSimulator; });
    registrar.view("PhaseChangeSimulator",
                   [](const SimViewRequest&) { return new ms::PhaseChangeSimulator; });
}

}  // namespace zirvel
