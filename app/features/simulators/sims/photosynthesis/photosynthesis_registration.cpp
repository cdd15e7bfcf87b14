#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/photosynthesis/view/ps_preview.h"
#include "app/features/simulators/sims/photosynthesis/view/ps_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerPhotosynthesis(SimRegistrar& registrar)
{
    registrar.view("BioPhotosynthesisSimulator", [](const SimViewRequest& request) {
        return new BioPhotosynthesisSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioPhotosynthesisPreview",
                      [](std::optional<GlGroup>) { return photosynthesis::bioPhotosynthesisPreview(); });
}

}  // namespace zirvel
