#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/build_a_nucleus/view/build_a_nucleus_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerBuildANucleus(SimRegistrar& registrar)
{
    registrar.view("BuildANucleusSimulator", [](const SimViewRequest& request) {
        return new ban::BuildANucleusSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BuildANucleusPreview",
                      [](std::optional<GlGroup>) { return ban::buildANucleusPreview(); });
}

}  // namespace zirvel
