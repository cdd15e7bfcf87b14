#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/beers_law/view/beers_law_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerBeersLaw(SimRegistrar& registrar)
{
    registrar.view("BeersLawSimulator", [](const SimViewRequest& request) {
        return new beer::BeersLawSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BeersLawPreview",
                      [](std::optional<GlGroup>) { return beer::beersLawPreview(); });
}

}  // namespace zirvel
