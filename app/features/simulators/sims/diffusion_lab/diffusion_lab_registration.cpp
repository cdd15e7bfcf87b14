#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_preview.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// Both lab kinds open this screen; the record's kind picks the starting mode.
void registerDiffusionLab(SimRegistrar& registrar)
{
    registrar.view("DiffusionLabSimulator", [](const SimViewRequest& request) {
        return new dl::DiffusionLabSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("DiffusionLabPreview",
                      [](std::optional<GlGroup>) { return dl::diffusionLabPreview(); });
}

}  // namespace zirvel
