#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/senses/view/sn_preview.h"
#include "app/features/simulators/sims/senses/view/sn_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerSenses(SimRegistrar& registrar)
{
    registrar.view("BioSensesSimulator", [](const SimViewRequest& request) {
        return new BioSensesSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioSensesPreview", [](std::optional<GlGroup>) { return senses::bioSensesPreview(); });
}

}  // namespace zirvel
