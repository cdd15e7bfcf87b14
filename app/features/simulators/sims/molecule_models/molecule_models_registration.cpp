#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/molecule_models/view/molecule_models_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerMoleculeModels(SimRegistrar& registrar)
{
    registrar.view("MoleculeModelsSimulator", [](const SimViewRequest& request) {
        return new mm::MoleculeModelsSimulator(request.record.value_or(Simulator{}));
    });
}

}  // namespace zirvel
