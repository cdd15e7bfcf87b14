#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/energy_forms/view/energy_forms_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerEnergyForms(SimRegistrar& registrar)
{
    registrar.view("EnergyFormsSimulator", [](const SimViewRequest& request) {
        return new ef::EnergyFormsSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("EnergyFormsPreview",
                      [](std::optional<GlGroup>) { return ef::energyFormsPreview(); });
}

}  // namespace zirvel
