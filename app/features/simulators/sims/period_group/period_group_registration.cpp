#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/period_group/view/period_group_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerPeriodGroup(SimRegistrar& registrar)
{
    registrar.view("PeriodGroupSimulator", [](const SimViewRequest& request) {
        return new PeriodGroupSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("PeriodGroupPreview",
                      [](std::optional<GlGroup>) { return periodGroupPreview(); });
}

}  // namespace zirvel
