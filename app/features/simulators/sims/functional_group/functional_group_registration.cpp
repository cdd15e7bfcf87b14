#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/functional_group/view/functional_group_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerFunctionalGroup(SimRegistrar& registrar)
{
    registrar.view("FunctionalGroupSimulator",
                   [](const SimViewRequest&) { return new fg::FunctionalGroupSimulator; });
}

}  // namespace zirvel
