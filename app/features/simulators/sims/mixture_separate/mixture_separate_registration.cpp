#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/mixture_separate/view/mx_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerMixtureSeparate(SimRegistrar& registrar)
{
    registrar.view("MixtureSeparateSimulator", [](const SimViewRequest&) { return new mx::MixtureSeparateSimulator; });
    registrar.preview("MixtureSeparatePreview", [](std::optional<GlGroup>) { return mx::mixtureSeparatePreview(); });
}

}  // namespace zirvel
