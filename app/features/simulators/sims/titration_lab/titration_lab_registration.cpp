#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/sims/titration_lab/view/titration_lab_screen.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerTitrationLab(SimRegistrar& registrar)
{
    registrar.view("TitrationLabSimulator",
                   [](const SimViewRequest&) { return new tl::TitrationLabSimulator; });
}

}  // namespace zirvel
