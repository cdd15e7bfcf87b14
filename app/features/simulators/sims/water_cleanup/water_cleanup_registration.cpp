#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/sims/water_cleanup/view/water_cleanup_screen.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerWaterCleanup(SimRegistrar& registrar)
{
    registrar.view("WaterCleanupSimulator",
                   [](const SimViewRequest& request) {
                       return new wc::WaterCleanupSimulator(request.record ? request.record->title : QString());
                   });
}

}  // namespace zirvel
