#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/gas_collect/view/gas_collect_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerGasCollect(SimRegistrar& registrar)
{
    registrar.view("GasCollectSimulator",
                   [](const SimViewRequest&) { return new gc::GasCollectSimulator; });
}

}  // namespace zirvel
