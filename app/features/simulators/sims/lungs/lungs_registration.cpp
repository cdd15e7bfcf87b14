#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/lungs/view/ln_preview.h"
#include "app/features/simulators/sims/lungs/view/ln_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerLungs(SimRegistrar& registrar)
{
    registrar.view("BioLungsSimulator", [](const SimViewRequest& request) {
        return new BioLungsSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioLungsPreview", [](std::optional<GlGroup>) { return lungs::bioLungsPreview(); });
}

}  // namespace zirvel
