#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/gas_properties/view/gas_properties_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerGasProperties(SimRegistrar& registrar)
{
    registrar.view("GasPropertiesSimulator", [](const SimViewRequest& request) {
        return new gp::GasPropertiesSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("GasPropertiesPreview",
                      [](std::optional<GlGroup>) { return gp::gasPropertiesPreview(); });
}

}  // namespace zirvel
