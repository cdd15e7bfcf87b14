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
    const auto food = [](const std::optional<McCurveRun>& run) -> std::optional<McFood> {
        if (!run)
            return std::nullopt;
        return run->params.food;
    };
    return linMax(food(lab.run), food(lab.prev));
}

double linMax(std::optional<McFood> run, std::optional<McFood> prev)
{
    double m = 0;
    bool any = false;
    for (const auto& food : {run, prev}) {
        if (food) {
            m = std::max(m, mcFoodLevel(*food));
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
