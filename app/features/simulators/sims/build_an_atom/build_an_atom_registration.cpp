#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/build_an_atom/view/build_an_atom_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerBuildAnAtom(SimRegistrar& registrar)
{
    registrar.view("BuildAnAtomSimulator", [](const SimViewRequest& request) {
        return new baa::BuildAnAtomSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BuildAnAtomPreview",
                      [](std::optional<GlGroup>) { return baa::buildAnAtomPreview(); });
}

}  // namespace zirvel
