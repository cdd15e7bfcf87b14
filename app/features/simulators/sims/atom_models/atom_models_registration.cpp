#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/atom_models/view/atom_models_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerAtomModels(SimRegistrar& registrar)
{
    registrar.view("AtomModelsSimulator",
                   [](const SimViewRequest&) { return new am::AtomModelsSimulator; });
}

}  // namespace zirvel
