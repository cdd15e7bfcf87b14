#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/density/view/density_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerDensity(SimRegistrar& registrar)
{
    registrar.view("DensitySimulator", [](const SimViewRequest& request) {
        return new dn::DensitySimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("DensityPreview", [](std::optional<GlGroup>) { return dn::densityPreview(); });
}

}  // namespace zirvel
