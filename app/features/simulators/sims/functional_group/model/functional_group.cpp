#include "app/features/simulators/sims/functional_group/model/functional_group.h"

#include <algorithm>

namespace zirvel::fg {

GroupPicture groupPicture(QSizeF size)
{
    const double w = size.width(), h = size.height();
    GroupPicture p;
    p.scale = std::max(1.0, h / 190);
    p.carbon1 = {0.3 * w, 0.5 * h};
    p.carbon2 = {0.52 * w, 0.5 * h};
    p.group = {0.76 * w, 0.5 * h};
    p.carbonRadius = 20 * p.scale;
    p.groupRadius = 30 * p.scale;
    return p;
}

}  // namespace zirvel::fg
