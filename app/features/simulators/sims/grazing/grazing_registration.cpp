#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/grazing/view/gr_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerGrazing(SimRegistrar& registrar)
{
    registrar.view("BioGrazingSimulator", [](const SimViewRequest& request) {
        return new BioGrazingSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioGrazingPreview", [](std::optional<GlGroup>) { return bioGrazingPreview(); });
}

}  // namespace zirvel
