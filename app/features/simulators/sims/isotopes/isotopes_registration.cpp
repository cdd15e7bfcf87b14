#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/isotopes/view/isotopes_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerIsotopes(SimRegistrar& registrar)
{
    registrar.view("IsotopesSimulator", [](const SimViewRequest& request) {
        return new IsotopesSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("IsotopesPreview", [](std::optional<GlGroup>) { return isotopesPreview(); });
}

}  // namespace zirvel
