#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/hormones/view/hm_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerHormones(SimRegistrar& registrar)
{
    registrar.view("BioHormonesSimulator", [](const SimViewRequest& request) {
        return new BioHormonesSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioHormonesPreview", [](std::optional<GlGroup>) { return bioHormonesPreview(); });
}

}  // namespace zirvel
