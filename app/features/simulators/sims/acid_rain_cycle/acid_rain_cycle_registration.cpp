#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/acid_rain_cycle/view/acid_rain_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji. The view reads the record's title.
void registerAcidRainCycle(SimRegistrar& registrar)
{
    registrar.view("AcidRainCycleSimulator", [](const SimViewRequest& request) {
        return new eco::AcidRainCycleSimulator(request.record.value_or(Simulator{}));
    });
}

}  // namespace zirvel
