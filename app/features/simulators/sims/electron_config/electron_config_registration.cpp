#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/electron_config/view/electron_config_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerElectronConfig(SimRegistrar& registrar)
{
    registrar.view("ElectronConfigSimulator", [](const SimViewRequest& request) {
        return new ec::ElectronConfigSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("ElectronConfigPreview",
                      [](std::optional<GlGroup>) { return ec::electronConfigPreview(); });
}

}  // namespace zirvel
