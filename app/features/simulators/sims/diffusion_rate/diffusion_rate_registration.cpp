#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/diffusion_rate/view/ink_race_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerDiffusionRate(SimRegistrar& registrar)
{
    registrar.view("DiffusionRateSimulator",
                   [](const SimViewRequest&) { return new dr::DiffusionRateSimulator; });
}

}  // namespace zirvel
