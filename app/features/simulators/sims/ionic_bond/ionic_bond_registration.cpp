#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/ionic_bond/view/ionic_bond_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerIonicBond(SimRegistrar& registrar)
{
    registrar.view("IonicBondSimulator", [](const SimViewRequest& request) {
        return new ib::IonicBondSimulator(request.record.value_or(Simulator{}));
    });
}

}  // namespace zirvel
