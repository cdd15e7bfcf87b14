#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/molecule_shapes_basics/view/basic_shapes_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerMoleculeShapesBasics(SimRegistrar& registrar)
{
    registrar.view("MoleculeShapesBasicsSimulator", [](const SimViewRequest& request) {
        return new msb::MoleculeShapesBasicsSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("MoleculeShapesBasicsPreview",
                      [](std::optional<GlGroup>) { return msb::moleculeShapesBasicsPreview(); });
}

}  // namespace zirvel
