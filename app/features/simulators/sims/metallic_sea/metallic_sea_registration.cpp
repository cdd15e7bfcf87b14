#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/metallic_sea/view/metallic_sea_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerMetallicSea(SimRegistrar& registrar)
{
    registrar.view("MetallicSeaSimulator",
                   [](const SimViewRequest&) { return new sea::MetallicSeaSimulator; });
}

}  // namespace zirvel
