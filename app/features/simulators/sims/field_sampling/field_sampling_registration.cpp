#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/field_sampling/view/fs_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerFieldSampling(SimRegistrar& registrar)
{
    registrar.view("BioFieldSamplingSimulator", [](const SimViewRequest& request) {
        return new BioFieldSamplingSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioFieldSamplingPreview",
                      [](std::optional<GlGroup>) { return bioFieldSamplingPreview(); });
}

}  // namespace zirvel
