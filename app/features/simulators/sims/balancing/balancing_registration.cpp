#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/balancing/view/balancing_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerBalancing(SimRegistrar& registrar)
{
    registrar.view("BalancingEquationsSimulator", [](const SimViewRequest& request) {
        return new BalancingEquationsSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BalancingEquationsPreview",
                      [](std::optional<GlGroup>) { return balancingEquationsPreview(); });
}

}  // namespace zirvel
