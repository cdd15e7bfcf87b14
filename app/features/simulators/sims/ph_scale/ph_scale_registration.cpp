#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/ph_scale/view/ph_painter.h"
#include "app/features/simulators/sims/ph_scale/view/ph_scale_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerPhScale(SimRegistrar& registrar)
{
    registrar.view("PhScaleSimulator", [](const SimViewRequest& request) {
        return new ph::PhScaleSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("PhScalePreview", [](std::optional<GlGroup>) { return ph::phScalePreview(); });
}

}  // namespace zirvel
