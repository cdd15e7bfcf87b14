#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/element_atoms/view/element_atoms_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerElementAtoms(SimRegistrar& registrar)
{
    registrar.view("ElementAtomsSimulator",
                   [](const SimViewRequest&) { return new ea::ElementAtomsSimulator; });
}

}  // namespace zirvel
