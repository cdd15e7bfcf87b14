#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/acid_base_test/view/acid_base_test_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerAcidBaseTest(SimRegistrar& registrar)
{
    registrar.view("AcidBaseTestSimulator",
                   [](const SimViewRequest&) { return new abt::AcidBaseTestSimulator; });
}

}  // namespace zirvel
