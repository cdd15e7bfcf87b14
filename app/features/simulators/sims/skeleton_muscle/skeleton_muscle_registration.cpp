#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_screen.h"

namespace zirvel {

// The catalogue shows the record's emoji for this lab until its drawn picture exists.
void registerSkeletonMuscle(SimRegistrar& registrar)
{
    registrar.view("BioSkeletonMuscleSimulator", [](const SimViewRequest& request) {
        return new BioSkeletonMuscleSimulator(request.record.value_or(Simulator{}));
    });
}

}  // namespace zirvel
