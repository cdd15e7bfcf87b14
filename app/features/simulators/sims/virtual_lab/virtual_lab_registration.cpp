#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/sims/virtual_lab/view/virtual_lab_preview.h"
#include "app/features/simulators/sims/virtual_lab/view/virtual_lab_simulator.h"

namespace zirvel {

void registerVirtualLab(SimRegistrar& registrar)
{
    registrar.view("VirtualLabSimulator",
                   [](const SimViewRequest&) { return new vl::VirtualLabSimulator; });
    registrar.preview("VirtualLabPreview",
                      [](std::optional<GlGroup>) { return new vl::VirtualLabPreview; });
}

}  // namespace zirvel
