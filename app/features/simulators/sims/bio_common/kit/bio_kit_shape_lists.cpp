#include "app/features/simulators/sims/bio_common/kit/bio_kit_shape_lists.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"

namespace zirvel::bio {

std::vector<const BkShapes*> bkEveryShapeList()
{
    std::vector<const BkShapes*> out;
    for (auto* const files : {&bkDefsShapeLists, &bkCellsShapeLists, &bkMicrobesShapeLists,
                              &bkPlantsShapeLists, &bkSceneryShapeLists}) {
        const auto lists = files();
        out.insert(out.end(), lists.begin(), lists.end());
    }
    return out;
}

}  // namespace zirvel::bio
