#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/plant_transport/view/pt_preview.h"
#include "app/features/simulators/sims/plant_transport/view/pt_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerPlantTransport(SimRegistrar& registrar)
{
    registrar.view("BioPlantTransportSimulator", [](const SimViewRequest& request) {
        return new BioPlantTransportSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioPlantTransportPreview",
                      [](std::optional<GlGroup>) { return plant::bioPlantTransportPreview(); });
}

}  // namespace zirvel
