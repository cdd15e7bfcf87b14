#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/heart_circulation/view/hc_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerHeartCirculation(SimRegistrar& registrar)
{
    registrar.view("BioHeartCirculationSimulator", [](const SimViewRequest& request) {
        return new BioHeartCirculationSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioHeartCirculationPreview", [](std::optional<GlGroup>) { return bioHeartCirculationPreview(); });
}

}  // namespace zirvel
