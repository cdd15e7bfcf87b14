#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/metal_nonmetal/view/metal_nonmetal_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerMetalNonmetal(SimRegistrar& registrar)
{
    registrar.view("MetalNonmetalSimulator",
                   [](const SimViewRequest&) { return new mnm::MetalNonmetalSimulator; });
}

}  // namespace zirvel
