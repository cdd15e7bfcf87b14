#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/air_cycle/view/air_cycle_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerAirCycle(SimRegistrar& registrar)
{
    registrar.view("AirCycleSimulator",
                   [](const SimViewRequest&) { return new eco::AirCycleSimulator; });
}

}  // namespace zirvel
