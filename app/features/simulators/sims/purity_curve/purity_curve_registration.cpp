#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/purity_curve/view/purity_curve_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The kind has no drawn preview: its card shows the emoji. Only the record's title is read.
void registerPurityCurve(SimRegistrar& registrar)
{
    registrar.view("PurityCurveSimulator", [](const SimViewRequest& request) {
        return new pc::PurityCurveSimulator(request.record.value_or(Simulator{}));
    });
}

}  // namespace zirvel
