#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/electro_cell/view/electro_cell_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerElectroCell(SimRegistrar& registrar)
{
    registrar.view("ElectroCellSimulator", [](const SimViewRequest&) { return new ec::ElectroCellSimulator; });
}

}  // namespace zirvel
