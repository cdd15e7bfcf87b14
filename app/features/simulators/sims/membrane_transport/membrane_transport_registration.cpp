#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_preview.h"
#include "app/features/simulators/sims/membrane_transport/view/mt_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerMembraneTransport(SimRegistrar& registrar)
{
    registrar.view("BioMembraneTransportSimulator", [](const SimViewRequest& request) {
        return new BioMembraneTransportSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioMembraneTransportPreview", [](std::optional<GlGroup>) {
        return membrane_transport::bioMembraneTransportPreview();
    });
}

}  // namespace zirvel
