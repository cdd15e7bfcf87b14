#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/digestion/view/dg_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerDigestion(SimRegistrar& registrar)
{
    registrar.view("BioDigestionSimulator", [](const SimViewRequest& request) {
        return new BioDigestionSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioDigestionPreview",
                      [](std::optional<GlGroup>) { return bioDigestionPreview(); });
}

}  // namespace zirvel
