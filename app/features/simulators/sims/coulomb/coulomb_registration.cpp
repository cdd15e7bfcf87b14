#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/coulomb/view/coulomb_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerCoulomb(SimRegistrar& registrar)
{
    registrar.view("CoulombSimulator", [](const SimViewRequest& request) {
        return new coul::CoulombSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("CoulombPreview", [](std::optional<GlGroup>) { return coul::coulombPreview(); });
}

}  // namespace zirvel
