#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/concentration/view/concentration_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerConcentration(SimRegistrar& registrar)
{
    registrar.view("ConcentrationSimulator", [](const SimViewRequest& request) {
        return new conc::ConcentrationSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("ConcentrationPreview",
                      [](std::optional<GlGroup>) { return conc::concentrationPreview(); });
}

}  // namespace zirvel
