#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/separation/view/sep_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerSeparation(SimRegistrar& registrar)
{
    registrar.view("SeparationSimulator", [](const SimViewRequest&) { return new sep::SeparationSimulator; });
}

}  // namespace zirvel
