#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/reaction_lab/view/reaction_lab_preview.h"
#include "app/features/simulators/sims/reaction_lab/view/reaction_lab_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerReactionLab(SimRegistrar& registrar)
{
    registrar.view("ReactionLabSimulator",
                   [](const SimViewRequest&) { return new rl::ReactionLabSimulator; });
    registrar.preview("ReactionLabPreview",
                      [](std::optional<GlGroup>) { return new rl::ReactionLabPreview; });
}

}  // namespace zirvel
