#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/bond_assembler/view/bond_assembler_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerBondAssembler(SimRegistrar& registrar)
{
    registrar.view("BondAssemblerSimulator", [](const SimViewRequest& request) {
        return new ba::BondAssemblerSimulator(request.record.value_or(Simulator{}));
    });
}

}  // namespace zirvel
