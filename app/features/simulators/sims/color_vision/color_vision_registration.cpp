#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/color_vision/view/cv_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerColorVision(SimRegistrar& registrar)
{
    registrar.view("BioColorVisionSimulator", [](const SimViewRequest& request) {
        return new BioColorVisionSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioColorVisionPreview", [](std::optional<GlGroup>) { return bioColorVisionPreview(); });
}

}  // namespace zirvel
