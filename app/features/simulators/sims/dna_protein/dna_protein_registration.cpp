#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/dna_protein/view/dp_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerDnaProtein(SimRegistrar& registrar)
{
    registrar.view("BioDnaProteinSimulator", [](const SimViewRequest& request) {
        return new dp::BioDnaProteinSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioDnaProteinPreview",
                      [](std::optional<GlGroup>) { return dp::bioDnaProteinPreview(); });
}

}  // namespace zirvel
