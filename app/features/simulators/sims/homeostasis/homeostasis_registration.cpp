#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/homeostasis/view/hs_preview.h"
#include "app/features/simulators/sims/homeostasis/view/hs_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerHomeostasis(SimRegistrar& registrar)
{
    registrar.view("BioHomeostasisSimulator", [](const SimViewRequest& request) {
        return new BioHomeostasisSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioHomeostasisPreview", [](std::optional<GlGroup>) { return bioHomeostasisPreview(); });
}

}  // namespace zirvel
