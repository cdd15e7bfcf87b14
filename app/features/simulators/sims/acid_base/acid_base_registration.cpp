#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/acid_base/view/acid_base_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerAcidBase(SimRegistrar& registrar)
{
    registrar.view("AcidBaseSimulator", [](const SimViewRequest& request) {
        return new ab::AcidBaseSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("AcidBasePreview", [](std::optional<GlGroup>) { return ab::acidBasePreview(); });
}

}  // namespace zirvel
