#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/indicator_color/view/indicator_color_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerIndicatorColor(SimRegistrar& registrar)
{
    registrar.view("IndicatorColorSimulator",
                   [](const SimViewRequest&) { return new ic::IndicatorColorSimulator; });
}

}  // namespace zirvel
