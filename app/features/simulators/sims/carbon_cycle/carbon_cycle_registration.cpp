#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/carbon_cycle/view/cc_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerCarbonCycle(SimRegistrar& registrar)
{
    registrar.view("BioCarbonSimulator", [](const SimViewRequest& request) {
        return new BioCarbonSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioCarbonPreview", [](std::optional<GlGroup>) { return bioCarbonPreview(); });
}

}  // namespace zirvel
