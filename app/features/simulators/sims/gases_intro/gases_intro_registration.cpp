#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/gases_intro/view/gases_intro_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerGasesIntro(SimRegistrar& registrar)
{
    registrar.view("GasesIntroSimulator", [](const SimViewRequest& request) {
        return new gi::GasesIntroSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("GasesIntroPreview",
                      [](std::optional<GlGroup>) { return gi::gasesIntroPreview(); });
}

}  // namespace zirvel
