#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_arm_painter.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_screen.h"

namespace zirvel {

void registerSkeletonMuscle(SimRegistrar& registrar)
{
    registrar.view("BioSkeletonMuscleSimulator", [](const SimViewRequest& request) {
        return new BioSkeletonMuscleSimulator(request.record.value_or(Simulator{}));
    });
    registrar.preview("BioSkeletonMusclePreview",
                      [](std::optional<GlGroup>) { return sm::bioSkeletonMusclePreview(); });
}

}  // namespace zirvel
