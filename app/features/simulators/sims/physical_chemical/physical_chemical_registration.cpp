#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/physical_chemical/view/physical_chemical_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerPhysicalChemical(SimRegistrar& registrar)
{
    registrar.view("PhysicalChemicalSimulator",
                   [](const SimViewRequest&) { return new pc::PhysicalChemicalSimulator; });
}

}  // namespace zirvel
