#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/food_plate/view/fp_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerFoodPlate(SimRegistrar& registrar)
{
    registrar.view("BioFoodPlateSimulator", [](const SimViewRequest& request) {
        return new BioFoodPlateSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioFoodPlatePreview", [](std::optional<GlGroup>) { return bioFoodPlatePreview(); });
}

}  // namespace zirvel
