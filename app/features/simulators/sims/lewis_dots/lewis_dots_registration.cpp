#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/lewis_dots/view/lewis_dots_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerLewisDots(SimRegistrar& registrar)
{
    registrar.view("LewisDotsSimulator", [](const SimViewRequest& request) {
        return new LewisDotsSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("LewisDotsPreview", [](std::optional<GlGroup>) { return lewisDotsPreview(); });
}

}  // namespace zirvel
