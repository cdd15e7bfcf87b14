#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/gas_test/view/gt_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerGasTest(SimRegistrar& registrar)
{
    registrar.view("GasTestSimulator", [](const SimViewRequest&) { return new gt::GasTestSimulator; });
    registrar.preview("GasTestPreview", [](std::optional<GlGroup>) { return gt::gasTestPreview(); });
}

}  // namespace zirvel
