#include "app/features/simulators/sims/bio_common/kit/bio_kit_shape_lists.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_eye_ear.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_fossils.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"

namespace zirvel::bio {

std::vector<const BkShapes*> bkEveryShapeList()
{
    std::vector<const BkShapes*> out;
    for (auto* const files :
         {&bkDefsShapeLists, &bkToolsShapeLists, &bkOrgansShapeLists, &bkApparatusShapeLists,
          &bkTissuesShapeLists, &bkEyeEarShapeLists, &baShapeLists, &bgShapeLists, &bhShapeLists,
          &bkCellsShapeLists, &bkMicrobesShapeLists, &bkPlantsShapeLists, &bkSceneryShapeLists, &bkFossilShapeLists}) {
        const auto lists = files();
        out.insert(out.end(), lists.begin(), lists.end());
    }
    return out;
}

}  // namespace zirvel::bio
