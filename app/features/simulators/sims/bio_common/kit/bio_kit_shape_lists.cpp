#include "app/features/simulators/sims/bio_common/kit/bio_kit_shape_lists.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"

namespace zirvel::bio {

std::vector<const BkShapes*> bkEveryShapeList()
{
    std::vector<const BkShapes*> out;
    for (auto* const files : {&bkDefsShapeLists, &baShapeLists, &bgShapeLists, &bhShapeLists}) {
        const auto lists = files();
        out.insert(out.end(), lists.begin(), lists.end());
    }
    return out;
}

}  // namespace zirvel::bio
