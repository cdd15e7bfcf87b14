#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The lab's screen ("VirtualLabSimulator") and preview ("VirtualLabPreview") register here once
// its view is written; until then the kind opens the coming-soon view.
void registerVirtualLab(SimRegistrar& registrar)
{
    (void)registrar;
}

}  // namespace zirvel
