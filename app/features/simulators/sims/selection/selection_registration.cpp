#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/selection/view/sl_preview.h"
#include "app/features/simulators/sims/selection/view/sl_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerSelection(SimRegistrar& registrar)
{
    registrar.view("BioSelectionSimulator", [](const SimViewRequest& request) {
        return new BioSelectionSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioSelectionPreview", [](std::optional<GlGroup>) {
        return selection::bioSelectionPreview();
    });
}

}  // namespace zirvel
