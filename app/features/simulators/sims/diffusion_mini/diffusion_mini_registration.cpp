#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/diffusion_mini/view/dye_drop_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerDiffusionMini(SimRegistrar& registrar)
{
    registrar.view("DiffusionMiniSimulator",
                   [](const SimViewRequest&) { return new dm::DiffusionMiniSimulator; });
}

}  // namespace zirvel
