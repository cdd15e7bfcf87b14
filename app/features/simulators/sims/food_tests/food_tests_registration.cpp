#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/food_tests/view/ft_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerFoodTests(SimRegistrar& registrar)
{
    registrar.view("BioFoodTestsSimulator", [](const SimViewRequest& request) {
        return new BioFoodTestsSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioFoodTestsPreview", [](std::optional<GlGroup>) { return bioFoodTestsPreview(); });
}

}  // namespace zirvel
