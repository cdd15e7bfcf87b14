#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/ionic_lattice/view/ionic_lattice_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerIonicLattice(SimRegistrar& registrar)
{
    registrar.view("IonicLatticeSimulator", [](const SimViewRequest& request) {
        return new lat::IonicLatticeSimulator(request.record.value_or(Simulator{}));
    });
}

}  // namespace zirvel
