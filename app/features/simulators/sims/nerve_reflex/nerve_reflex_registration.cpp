#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerNerveReflex(SimRegistrar& registrar)
{
    registrar.view("BioNerveReflexSimulator", [](const SimViewRequest& request) {
        return new BioNerveReflexSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioNerveReflexPreview", [](std::optional<GlGroup>) { return bioNerveReflexPreview(); });
}

}  // namespace zirvel
