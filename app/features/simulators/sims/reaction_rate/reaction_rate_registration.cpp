#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/reaction_rate/view/reaction_rate_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerReactionRate(SimRegistrar& registrar)
{
    registrar.view("ReactionRateSimulator",
                   [](const SimViewRequest&) { return new rr::ReactionRateSimulator; });
}

}  // namespace zirvel
