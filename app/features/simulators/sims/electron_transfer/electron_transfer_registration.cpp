#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/electron_transfer/view/electron_transfer_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerElectronTransfer(SimRegistrar& registrar)
{
    registrar.view("ElectronTransferSimulator", [](const SimViewRequest& request) {
        return new et::ElectronTransferSimulator(request.record.value_or(Simulator{}));
    });
}

}  // namespace zirvel
