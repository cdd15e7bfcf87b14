#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/microscope/view/ms_preview.h"
#include "app/features/simulators/sims/microscope/view/ms_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerMicroscope(SimRegistrar& registrar)
{
    registrar.view("BioMicroscopeSimulator", [](const SimViewRequest& request) {
        return new BioMicroscopeSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioMicroscopePreview",
                      [](std::optional<GlGroup>) { return microscope::bioMicroscopePreview(); });
}

}  // namespace zirvel
