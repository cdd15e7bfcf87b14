#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/ion_test/view/ion_test_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerIonTest(SimRegistrar& registrar)
{
    registrar.view("IonTestSimulator", [](const SimViewRequest&) { return new ion::IonTestSimulator; });
}

}  // namespace zirvel
