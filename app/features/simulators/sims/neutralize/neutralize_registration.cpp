#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/neutralize/view/neutralize_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// Built bare; the kind has no drawn preview, its card shows the emoji.
void registerNeutralize(SimRegistrar& registrar)
{
    registrar.view("NeutralizeSimulator",
                   [](const SimViewRequest&) { return new neutralize::NeutralizeSimulator; });
}

}  // namespace zirvel
