#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/kidney/view/kd_preview.h"
#include "app/features/simulators/sims/kidney/view/kd_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerKidney(SimRegistrar& registrar)
{
    registrar.view("BioKidneySimulator", [](const SimViewRequest& request) {
        return new BioKidneySimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioKidneyPreview", [](std::optional<GlGroup>) { return kidney::bioKidneyPreview(); });
}

}  // namespace zirvel
