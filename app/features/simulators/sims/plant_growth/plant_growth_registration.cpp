#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/plant_growth/view/pg_preview.h"
#include "app/features/simulators/sims/plant_growth/view/pg_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerPlantGrowth(SimRegistrar& registrar)
{
    registrar.view("BioPlantGrowthSimulator", [](const SimViewRequest& request) {
        return new BioPlantGrowthSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioPlantGrowthPreview",
                      [](std::optional<GlGroup>) { return plant_growth::bioPlantGrowthPreview(); });
}

}  // namespace zirvel
