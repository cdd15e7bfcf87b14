#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/nomenclature_lab/view/nomenclature_lab_simulator.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerNomenclatureLab(SimRegistrar& registrar)
{
    registrar.view("NomenclatureLabSimulator", [](const SimViewRequest& request) {
        return new nomen::NomenclatureLabSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("NomenclatureLabPreview",
                      [](std::optional<GlGroup>) { return nomen::nomenclatureLabPreview(); });
}

}  // namespace zirvel
