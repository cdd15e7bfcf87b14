#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/states_of_matter_full/view/states_of_matter_full_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerStatesOfMatterFull(SimRegistrar& registrar)
{
    registrar.view("StatesOfMatterFullSimulator", [](const SimViewRequest& request) {
        return new somf::StatesOfMatterFullSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("StatesOfMatterFullPreview",
                      [](std::optional<GlGroup>) { return somf::statesOfMatterFullPreview(); });
}

}  // namespace zirvel
