#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/food_web/view/fw_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerFoodWeb(SimRegistrar& registrar)
{
    registrar.view("BioFoodWebSimulator", [](const SimViewRequest& request) {
        return new BioFoodWebSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioFoodWebPreview", [](std::optional<GlGroup>) { return bioFoodWebPreview(); });
}

}  // namespace zirvel
