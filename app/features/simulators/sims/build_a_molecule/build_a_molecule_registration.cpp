#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/build_a_molecule/view/build_a_molecule_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerBuildAMolecule(SimRegistrar& registrar)
{
    registrar.view("BuildAMoleculeSimulator", [](const SimViewRequest& request) {
        return new bam::BuildAMoleculeSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BuildAMoleculePreview",
                      [](std::optional<GlGroup>) { return bam::buildAMoleculePreview(); });
}

}  // namespace zirvel
