#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_preview.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerMicrobeCulture(SimRegistrar& registrar)
{
    registrar.view("BioMicrobeCultureSimulator", [](const SimViewRequest& request) {
        return new BioMicrobeCultureSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioMicrobeCulturePreview", [](std::optional<GlGroup>) {
        return microbe::bioMicrobeCulturePreview();
    });
}

}  // namespace zirvel
