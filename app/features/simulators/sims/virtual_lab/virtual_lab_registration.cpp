#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/sims/virtual_lab/view/virtual_lab_preview.h"

namespace zirvel {

// The screen ("VirtualLabSimulator") registers here once it is written; until then the kind
// opens the coming-soon view behind its drawn tile.
void registerVirtualLab(SimRegistrar& registrar)
{
    registrar.preview("VirtualLabPreview",
                      [](std::optional<GlGroup>) { return new vl::VirtualLabPreview; });
}

}  // namespace zirvel
