#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/chromatography/view/chromatography_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerChromatography(SimRegistrar& registrar)
{
    registrar.view("ChromatographySimulator",
                   [](const SimViewRequest&) { return new chroma::ChromatographySimulator; });
}

}  // namespace zirvel
