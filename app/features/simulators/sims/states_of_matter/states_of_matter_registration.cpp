#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/states_of_matter/view/states_of_matter_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerStatesOfMatter(SimRegistrar& registrar)
{
    registrar.view("StatesOfMatterSimulator", [](const SimViewRequest& request) {
        return new som::StatesOfMatterSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("StatesOfMatterPreview",
                      [](std::optional<GlGroup>) { return som::statesOfMatterPreview(); });
}

}  // namespace zirvel
