#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/hydrocarbon_chain/view/hydrocarbon_chain_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerHydrocarbonChain(SimRegistrar& registrar)
{
    registrar.view("HydrocarbonChainSimulator",
                   [](const SimViewRequest&) { return new hc::HydrocarbonChainSimulator; });
}

}  // namespace zirvel
