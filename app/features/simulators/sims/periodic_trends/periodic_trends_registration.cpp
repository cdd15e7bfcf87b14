#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/periodic_trends/view/periodic_trends_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerPeriodicTrends(SimRegistrar& registrar)
{
    registrar.view("PeriodicTrendsSimulator", [](const SimViewRequest& request) {
        return new PeriodicTrendsSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("PeriodicTrendsPreview",
                      [](std::optional<GlGroup>) { return periodicTrendsPreview(); });
}

}  // namespace zirvel
