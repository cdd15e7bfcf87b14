#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/neuron/view/ne_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerNeuron(SimRegistrar& registrar)
{
    registrar.view("BioNeuronSimulator", [](const SimViewRequest& request) {
        return new BioNeuronSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioNeuronPreview", [](std::optional<GlGroup>) { return bioNeuronPreview(); });
}

}  // namespace zirvel
