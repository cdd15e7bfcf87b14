#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/balloons/view/balloons_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerBalloons(SimRegistrar& registrar)
{
    registrar.view("BalloonsSimulator", [](const SimViewRequest& request) {
        return new bal::BalloonsSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BalloonsPreview", [](std::optional<GlGroup>) { return bal::balloonsPreview(); });
}

}  // namespace zirvel
