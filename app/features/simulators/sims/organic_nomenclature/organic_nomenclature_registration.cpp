#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/organic_nomenclature/view/on_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerOrganicNomenclature(SimRegistrar& registrar)
{
    registrar.view("OrganicNomenclatureSimulator", [](const SimViewRequest& request) {
        return new on::OrganicNomenclatureSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("OrganicNomenclaturePreview",
                      [](std::optional<GlGroup>) { return on::organicNomenclaturePreview(); });
}

}  // namespace zirvel
