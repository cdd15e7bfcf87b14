#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/displacement_lab/view/displacement_lab_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerDisplacementLab(SimRegistrar& registrar)
{
    registrar.view("DisplacementLabSimulator",
                   [](const SimViewRequest&) { return new disp::DisplacementLabSimulator; });
}

}  // namespace zirvel
