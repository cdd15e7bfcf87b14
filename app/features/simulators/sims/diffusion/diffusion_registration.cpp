#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/diffusion/view/diffusion_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerDiffusion(SimRegistrar& registrar)
{
    registrar.view("DiffusionSimulator", [](const SimViewRequest& request) {
        return new df::DiffusionSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("DiffusionPreview",
                      [](std::optional<GlGroup>) { return df::diffusionPreview(); });
}

}  // namespace zirvel
