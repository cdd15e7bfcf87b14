#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/pollination/view/po_preview.h"
#include "app/features/simulators/sims/pollination/view/po_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerPollination(SimRegistrar& registrar)
{
    registrar.view("BioPollinationSimulator", [](const SimViewRequest& request) {
        return new BioPollinationSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioPollinationPreview", [](std::optional<GlGroup>) {
        return pollination::bioPollinationPreview();
    });
}

}  // namespace zirvel
