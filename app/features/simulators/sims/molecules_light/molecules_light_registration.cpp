#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/molecules_light/view/ml_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerMoleculesLight(SimRegistrar& registrar)
{
    registrar.view("MoleculesLightSimulator", [](const SimViewRequest& request) {
        return new ml::MoleculesLightSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("MoleculesLightPreview",
                      [](std::optional<GlGroup>) { return ml::moleculesLightPreview(); });
}

}  // namespace zirvel
