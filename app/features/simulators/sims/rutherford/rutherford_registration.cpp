#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/rutherford/view/rutherford_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerRutherfordScattering(SimRegistrar& registrar)
{
    registrar.view("RutherfordScatteringSimulator", [](const SimViewRequest& request) {
        return new ras::RutherfordScatteringSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("RutherfordScatteringPreview",
                      [](std::optional<GlGroup>) { return ras::rutherfordPreview(); });
}

}  // namespace zirvel
