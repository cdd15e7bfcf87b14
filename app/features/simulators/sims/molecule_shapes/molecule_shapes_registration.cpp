#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/molecule_shapes/view/molecule_shapes_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerMoleculeShapes(SimRegistrar& registrar)
{
    registrar.view("MoleculeShapesSimulator", [](const SimViewRequest& request) {
        return new ms::MoleculeShapesSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("MoleculeShapesPreview",
                      [](std::optional<GlGroup>) { return ms::moleculeShapesPreview(); });
}

}  // namespace zirvel
