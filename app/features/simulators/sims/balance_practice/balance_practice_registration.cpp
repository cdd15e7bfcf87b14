#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/balance_practice/view/balance_practice_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerBalancePractice(SimRegistrar& registrar)
{
    registrar.view("BalancePracticeSimulator", [](const SimViewRequest& request) {
        if (request.args == SimArgs::redox)
            return new BalancePracticeSimulator(kBpRedoxTasks, request.taskGroupNames,
                                                request.title);
        return new BalancePracticeSimulator();
    });
    registrar.preview("BalancePracticePreview",
                      [](std::optional<GlGroup>) { return balancePracticePreview(); });
}

}  // namespace zirvel
