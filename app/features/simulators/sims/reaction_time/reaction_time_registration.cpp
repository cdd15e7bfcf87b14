#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/reaction_time/view/rt_preview.h"
#include "app/features/simulators/sims/reaction_time/view/rt_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerReactionTime(SimRegistrar& registrar)
{
    registrar.view("BioReactionTimeSimulator", [](const SimViewRequest& request) {
        return new BioReactionTimeSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioReactionTimePreview",
                      [](std::optional<GlGroup>) { return reaction_time::bioReactionTimePreview(); });
}

}  // namespace zirvel
