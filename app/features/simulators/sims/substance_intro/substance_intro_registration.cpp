#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/sims/substance_intro/view/lens_screen.h"

namespace zirvel {

void registerSubstanceIntro(SimRegistrar& registrar)
{
    registrar.view("SubstanceIntroSimulator", [](const SimViewRequest&) { return new si::SubstanceIntroSimulator; });
}

}  // namespace zirvel
