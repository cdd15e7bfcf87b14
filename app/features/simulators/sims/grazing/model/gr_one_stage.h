#pragma once
// What the one-year stage shows at the current phase of the year: the herd (losses from
// mid-winter, young from mid-spring), its icons, and the steppe picture's values as the grass is
// eaten down, yellows, snows under and thaws.
#include "app/features/simulators/sims/grazing/model/gr_scene.h"
#include "app/features/simulators/sims/grazing/model/gr_year.h"

namespace zirvel::grazing {

class GrController;

struct GrOneStage {
    int season = -1;   // −1 this spring, 0 summer, 1 autumn, 2 winter, 3 next spring
    int herd = 0;      // animals shown
    int sheep = 0;     // animals, by the goat share
    int goats = 0;
    GrStage stage = GrStage::medium;
    GrSceneInput picture;  // icons and looks for the steppe painter
};

GrOneStage grOneStage(const GrController& lab);

}  // namespace zirvel::grazing
