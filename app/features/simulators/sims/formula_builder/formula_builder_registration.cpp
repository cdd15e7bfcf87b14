#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/formula_builder/view/formula_builder_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerFormulaBuilder(SimRegistrar& registrar)
{
    registrar.view("FormulaBuilderSimulator", [](const SimViewRequest& request) {
        return new FormulaBuilderSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("FormulaBuilderPreview",
                      [](std::optional<GlGroup>) { return formulaBuilderPreview(); });
}

}  // namespace zirvel
