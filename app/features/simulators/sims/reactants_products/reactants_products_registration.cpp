#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/reactants_products/view/rpl_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerReactantsProducts(SimRegistrar& registrar)
{
    registrar.view("ReactantsProductsSimulator", [](const SimViewRequest& request) {
        return new rpl::ReactantsProductsSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("ReactantsProductsPreview",
                      [](std::optional<GlGroup>) { return rpl::reactantsProductsPreview(); });
}

}  // namespace zirvel
