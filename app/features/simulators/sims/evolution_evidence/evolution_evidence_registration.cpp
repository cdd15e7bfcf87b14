#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerEvolutionEvidence(SimRegistrar& registrar)
{
    registrar.view("BioEvolutionEvidenceSimulator", [](const SimViewRequest& request) {
        return new BioEvolutionEvidenceSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioEvolutionEvidencePreview",
                      [](std::optional<GlGroup>) { return bioEvolutionEvidencePreview(); });
}

}  // namespace zirvel
