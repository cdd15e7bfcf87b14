#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/enzyme_lab/view/el_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerEnzymeLab(SimRegistrar& registrar)
{
    registrar.view("BioEnzymeLabSimulator", [](const SimViewRequest& request) {
        return new BioEnzymeLabSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioEnzymeLabPreview", [](std::optional<GlGroup>) { return bioEnzymeLabPreview(); });
}

}  // namespace zirvel
