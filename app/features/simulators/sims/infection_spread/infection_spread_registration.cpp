#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/infection_spread/view/inf_preview.h"
#include "app/features/simulators/sims/infection_spread/view/inf_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerInfection(SimRegistrar& registrar)
{
    registrar.view("BioInfectionSpreadSimulator", [](const SimViewRequest& request) {
        return new BioInfectionSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioInfectionSpreadPreview",
                      [](std::optional<GlGroup>) { return infection::bioInfectionPreview(); });
}

}  // namespace zirvel
