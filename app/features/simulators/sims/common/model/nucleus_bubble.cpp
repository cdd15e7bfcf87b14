#include "app/features/simulators/sims/common/model/nucleus_bubble.h"

#include <algorithm>

namespace zirvel {

NucleusBubbleLayout nucleusBubbleLayout(int protons, int neutrons, QSizeF size)
{
    NucleusBubbleLayout out;
    out.centre = {size.width() / 2, size.height() / 2};
    out.haloRadius = 0.46 * std::min(size.width(), size.height());
    const double r = std::clamp(0.13 * out.haloRadius, 4.0, 20.0);
    const std::vector<bool> order = nucleonOrder(protons, neutrons);
    for (int i = 0; i < int(order.size()); ++i)
        out.balls.push_back({out.centre + sunflowerOffset(i, r), r, order[size_t(i)]});
    return out;
}

}  // namespace zirvel
