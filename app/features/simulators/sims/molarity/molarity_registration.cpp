#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/molarity/view/molarity_painter.h"
#include "app/features/simulators/sims/molarity/view/molarity_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerMolarity(SimRegistrar& registrar)
{
    registrar.view("MolaritySimulator", [](const SimViewRequest& request) {
        return new molarity::MolaritySimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("MolarityPreview", [](std::optional<GlGroup>) { return molarity::molarityPreview(); });
}

}  // namespace zirvel
