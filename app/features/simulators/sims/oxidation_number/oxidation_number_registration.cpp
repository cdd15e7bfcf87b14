#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/oxidation_number/view/oxidation_number_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind opens without its record and has no drawn preview: its card shows the emoji.
void registerOxidationNumber(SimRegistrar& registrar)
{
    registrar.view("OxidationNumberSimulator",
                   [](const SimViewRequest&) { return new ox::OxidationNumberSimulator; });
}

}  // namespace zirvel
