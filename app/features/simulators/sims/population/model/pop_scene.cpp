#include "app/features/simulators/sims/population/model/pop_scene.h"

#include "app/features/simulators/sims/population/model/pop_controller.h"

#include <algorithm>
#include <cmath>

namespace zirvel::population {

double popHash(int i, int seed)
{
    const double v = std::sin(double(i) * 12.9898 + double(seed) * 78.233) * 43758.5453;
    return v - std::floor(v);
}

PopFigureCount popFigureCount(double count)
{
    if (!(count > 0))
        return {0, 1};
    const double whole = std::floor(count);
    const double rest = count - whole;
    if (rest > 0.02)
        return {int(whole) + 1, rest};
    return {int(whole), 1};
}

std::vector<PopTuft> popTufts(double grass, double pond, double width, double height)
{
    const double g = std::clamp(grass, 0.0, 1.0);
    const int n = int(popRound(g * 28));
    // The pond's keep-out ellipse.
    const double hw = (0.2 * pond + 0.16) * width / 2;
    const double hh = 0.3 * hw;
    const QPointF centre(0.8 * width, 0.84 * height + 1);
    const double ax = hw + 12;
    const double ay = hh + 8;
    std::vector<PopTuft> out;
    for (int i = 0; i < n; ++i) {
        const double x = (0.03 + 0.94 * popHash(i, 31)) * width;
        const double yf = 0.46 + 0.51 * popHash(i + 977, 31);
        const double y = yf * height;
        if (pond > 0) {
            const double dx = (x - centre.x()) / ax;
            const double dy = (y - centre.y()) / ay;
            if (dx * dx + dy * dy <= 1)
                continue;
        }
        out.push_back({QPointF(x, y), 1 + (520 * yf - 213) / 1000});
    }
    return out;
}

const std::vector<PopYear>& popPreviewYears()
{
    static const std::vector<PopYear> years = popGrowthSeries(PopGrowthConfig{}, 20);
    return years;
}

PopScene popPreviewScene()
{
    return {PopSceneKind::steppe,
            0.8,
            0.66,
            {{PopFigure::pika, double(popPreviewYears()[12].count) / 50, QRectF(QPointF(0.1, 0.5), QPointF(0.64, 0.94)),
              0.13, 3}}};
}

namespace {

QRectF area(double l, double t, double r, double b)
{
    return QRectF(QPointF(l, t), QPointF(r, b));
}

}  // namespace

PopScene popSceneFor(const PopController& c)
{
    switch (c.mode()) {
    case PopMode::growth: {
        const std::optional<int> k = c.growth().capacity;
        const double u = !k || *k > 1000 ? 50 : 25;
        return {PopSceneKind::steppe,
                k ? 0.35 + 0.65 * *k / 1500 : 1,
                k ? *k / 1500.0 : 1,
                {{PopFigure::pika, std::min(double(c.years().back().count) / u, 40.0), area(0.08, 0.52, 0.62, 0.92),
                  0.09, 3}}};
    }
    case PopMode::predator: {
        const PopPredPoint& p = c.pred().points().back();
        return {PopSceneKind::steppe,
                p.grass,
                0,
                {{PopFigure::vole, std::min(p.voles * 1000 / 50, 40.0), area(0.06, 0.5, 0.94, 0.95), 0.07, 5},
                 {PopFigure::buzzard, std::min(p.buzzards / 5, 12.0), area(0.08, 0.06, 0.92, 0.3), 0.1, 9}}};
    }
    case PopMode::compete: {
        const PopDay& d = c.days().back();
        const bool together = c.compete().together;
        const QRectF one = area(0.27, 0.32, 0.73, 0.86);
        return {together ? PopSceneKind::jarOne : PopSceneKind::jarTwo,
                1,
                0,
                {{PopFigure::aurelia, d.aurelia / 5, together ? one : area(0.1, 0.32, 0.42, 0.86), 0.085, 11},
                 {PopFigure::caudatum, d.caudatum / 5, together ? one : area(0.58, 0.32, 0.9, 0.86), 0.1, 13}}};
    }
    case PopMode::harvest:
        if (c.harvest().takhi)
            return {PopSceneKind::steppe,
                    0.8,
                    0,
                    {{PopFigure::takhi, std::min(c.harvest().now() / 10, 40.0), area(0.08, 0.5, 0.92, 0.94), 0.11, 17}}};
        return {PopSceneKind::lake, 1, 0,
                {{PopFigure::fish, c.harvest().now() / 50, area(0.06, 0.48, 0.94, 0.95), 0.1, 19}}};
    }
    return {};
}

}  // namespace zirvel::population
