#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/property_tester/view/property_tester_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerPropertyTester(SimRegistrar& registrar)
{
    registrar.view("PropertyTesterSimulator",
                   [](const SimViewRequest&) { return new pt::PropertyTesterSimulator; });
}

}  // namespace zirvel
