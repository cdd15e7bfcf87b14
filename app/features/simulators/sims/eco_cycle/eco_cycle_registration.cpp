#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/eco_cycle/view/eco_cycle_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerEcoCycle(SimRegistrar& registrar)
{
    registrar.view("EcoCycleSimulator",
                   [](const SimViewRequest&) { return new eco::EcoCycleSimulator; });
}

}  // namespace zirvel
