#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/chromosome_lab/view/cl_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerChromosomeLab(SimRegistrar& registrar)
{
    registrar.view("BioChromosomeLabSimulator", [](const SimViewRequest& request) {
        return new BioChromosomeLabSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioChromosomeLabPreview",
                      [](std::optional<GlGroup>) { return bioChromosomeLabPreview(); });
}

}  // namespace zirvel
