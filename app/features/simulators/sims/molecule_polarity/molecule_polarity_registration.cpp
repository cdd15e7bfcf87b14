#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/molecule_polarity/view/mp_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerMoleculePolarity(SimRegistrar& registrar)
{
    registrar.view("MoleculePolaritySimulator", [](const SimViewRequest& request) {
        return new mp::MoleculePolaritySimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("MoleculePolarityPreview",
                      [](std::optional<GlGroup>) { return mp::moleculePolarityPreview(); });
}

}  // namespace zirvel
