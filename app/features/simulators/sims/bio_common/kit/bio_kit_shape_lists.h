#pragma once
// Every shape list of the kit's figure files, so one test can parse every shape string. A new
// figure file adds its lists here.
#include <vector>

namespace zirvel::bio {

class BkShapes;

std::vector<const BkShapes*> bkEveryShapeList();

}  // namespace zirvel::bio
