#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/genetic_cross/view/gc_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerGeneticCross(SimRegistrar& registrar)
{
    registrar.view("BioGeneticCrossSimulator", [](const SimViewRequest& request) {
        return new BioGeneticCrossSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioGeneticCrossPreview",
                      [](std::optional<GlGroup>) { return bioGeneticCrossPreview(); });
}

}  // namespace zirvel
