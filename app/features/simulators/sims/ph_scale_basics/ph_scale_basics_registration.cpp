#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/ph_scale_basics/view/ph_scale_basics_screen.h"
#include "app/features/simulators/sims/ph_scale_basics/view/phb_painter.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerPhScaleBasics(SimRegistrar& registrar)
{
    registrar.view("PhScaleBasicsSimulator", [](const SimViewRequest& request) {
        return new phb::PhScaleBasicsSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("PhScaleBasicsPreview",
                      [](std::optional<GlGroup>) { return phb::phScaleBasicsPreview(); });
}

}  // namespace zirvel
