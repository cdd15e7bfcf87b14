#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/precip_lab/view/precip_lab_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji. Only the record's title is read.
void registerPrecipLab(SimRegistrar& registrar)
{
    registrar.view("PrecipLabSimulator", [](const SimViewRequest& request) {
        return new pl::PrecipLabSimulator(request.record.value_or(Simulator{}));
    });
}

}  // namespace zirvel
