#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/gas_pressure/view/gas_pressure_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji.
void registerGasPressure(SimRegistrar& registrar)
{
    registrar.view("GasPressureSimulator",
                   [](const SimViewRequest&) { return new gpr::GasPressureSimulator; });
}

}  // namespace zirvel
