#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/industrial_process/view/ip_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerIndustrialProcess(SimRegistrar& registrar)
{
    registrar.view("IndustrialProcessSimulator", [](const SimViewRequest& request) {
        return new ip::IndustrialProcessSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("IndustrialProcessPreview",
                      [](std::optional<GlGroup>) { return ip::industrialProcessPreview(); });
}

}  // namespace zirvel
