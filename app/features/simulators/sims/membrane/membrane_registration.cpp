#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/membrane/view/bm_preview.h"
#include "app/features/simulators/sims/membrane/view/bm_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerMembrane(SimRegistrar& registrar)
{
    registrar.view("BioMembraneSimulator", [](const SimViewRequest& request) {
        return new BioMembraneSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioMembranePreview",
                      [](std::optional<GlGroup>) { return membrane::bioMembranePreview(); });
}

}  // namespace zirvel
