#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/flame_test/view/flame_test_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerFlameTest(SimRegistrar& registrar)
{
    registrar.view("FlameTestSimulator",
                   [](const SimViewRequest&) { return new ft::FlameTestSimulator; });
}

}  // namespace zirvel
