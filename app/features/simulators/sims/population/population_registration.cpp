#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/population/view/pop_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerPopulation(SimRegistrar& registrar)
{
    registrar.view("BioPopulationSimulator", [](const SimViewRequest& request) {
        return new BioPopulationSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioPopulationPreview", [](std::optional<GlGroup>) {
        return population::bioPopulationPreview();
    });
}

}  // namespace zirvel
