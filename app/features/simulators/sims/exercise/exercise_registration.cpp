#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/exercise/view/ex_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

void registerExercise(SimRegistrar& registrar)
{
    registrar.view("BioExerciseSimulator", [](const SimViewRequest& request) {
        return new BioExerciseSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioExercisePreview", [](std::optional<GlGroup>) { return bioExercisePreview(); });
}

}  // namespace zirvel
