#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/fermentation/view/fm_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerFermentation(SimRegistrar& registrar)
{
    registrar.view("BioFermentationSimulator", [](const SimViewRequest& request) {
        return new BioFermentationSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioFermentationPreview", [](std::optional<GlGroup>) { return bioFermentationPreview(); });
}

}  // namespace zirvel
