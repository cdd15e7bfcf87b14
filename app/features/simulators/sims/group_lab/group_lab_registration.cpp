#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_preview.h"
#include "app/features/simulators/sims/group_lab/view/group_lab_screen.h"
#include "app/features/simulators/sims/sim_kits.h"

namespace zirvel {

// The four group rows share one screen and one preview, each built with the row's group.
void registerGroupLab(SimRegistrar& registrar)
{
    registrar.view("GroupLabSimulator", [](const SimViewRequest& request) {
        return new gl::GroupLabSimulator(request.group.value_or(GlGroup::g1a));
    });
    registrar.preview("GroupLabPreview", [](std::optional<GlGroup> group) {
        return new gl::GroupLabPreview(group.value_or(GlGroup::g1a));
    });
}

}  // namespace zirvel
