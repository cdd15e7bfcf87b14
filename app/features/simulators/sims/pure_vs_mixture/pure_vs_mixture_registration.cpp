#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/pure_vs_mixture/view/pure_vs_mixture_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerPureVsMixture(SimRegistrar& registrar)
{
    registrar.view("PureVsMixtureSimulator",
                   [](const SimViewRequest&) { return new pm::PureVsMixtureSimulator; });
}

}  // namespace zirvel
