#include "app/features/simulators/sims/microbe_culture/model/mc_geom.h"

#include <algorithm>

namespace zirvel::microbe {

double mcAgarRadiusPx(QSizeF size)
{
    return (std::min(size.width(), size.height()) / 2 - 2) * 0.89;
}

QPointF slotCenter(QSizeF size, int i)
{
    static const QPointF spots[] = {
        {0.0, -0.62}, {0.6, -0.18}, {0.38, 0.52}, {-0.38, 0.52}, {-0.6, -0.18}};
    const double a = mcAgarRadiusPx(size);
    const QPointF c(size.width() / 2, size.height() / 2);
    return c + spots[std::clamp(i, 0, 4)] * a;
}

double mmToPx(QSizeF size, double mm)
{
    return mm * mcAgarRadiusPx(size) / 45;
}

double linMax(const McCurveLab& lab)
{
    double m = 0;
    bool any = false;
    for (const auto* run : {&lab.run, &lab.prev}) {
        if (*run) {
            m = std::max(m, mcFoodLevel((*run)->params.food));
            any = true;
        }
    }
    if (!any)
        m = 400;
    if (m <= 200)
        return 250;
    if (m <= 400)
        return 500;
    return 1000;
}

}  // namespace zirvel::microbe
