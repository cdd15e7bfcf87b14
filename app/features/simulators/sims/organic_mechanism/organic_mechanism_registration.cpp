#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/organic_mechanism/view/om_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerOrganicMechanism(SimRegistrar& registrar)
{
    registrar.view("OrganicMechanismSimulator", [](const SimViewRequest& request) {
        return new om::OrganicMechanismSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("OrganicMechanismPreview",
                      [](std::optional<GlGroup>) { return om::organicMechanismPreview(); });
}

}  // namespace zirvel
