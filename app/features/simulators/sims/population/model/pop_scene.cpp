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

namespace zirvel::population {

const PopFigureKit& popFigureKit(PopFigure figure)
{
    static const PopFigureKit kits[] = {
        {56.0 / 9 / 348, 0.3, QRectF(QPointF(-39, -48), QPointF(33.28, 8)), true, false},
        {5.0 / 348, 0.2, QRectF(QPointF(-44, -34.1406), QPointF(46, 8)), true, false},
        {1.7 / 348, 0, QRectF(QPointF(-118, -39), QPointF(118, 44.5)), false, false},
        {2.0 / 348, 0, QRectF(QPointF(-105.5, -39.6), QPointF(108.2, 35.8)), false, true},
        {2.1 / 348, 0, QRectF(QPointF(-105.5, -39.6), QPointF(108.2, 35.8)), false, true},
        {3.3 / 348, 0, QRectF(QPointF(-80, -52.625), QPointF(76.5, 23.9375)), true, false},
        {27.0 / 11 / 348, 0.45, QRectF(QPointF(-121.4531, -174), QPointF(103.2, 8.8)), true, false},
    };
    return kits[int(figure)];
}

std::vector<PopPlacedFigure> popPlaceFigures(const std::vector<PopFlock>& flocks, double width, double height,
                                             const std::optional<QRectF>& inside)
{
    std::vector<PopPlacedFigure> out;
    for (const PopFlock& flock : flocks) {
        const PopFigureCount n = popFigureCount(flock.count);
        if (n.figures <= 0)
            continue;
        const int whole = int(std::floor(flock.count));
        const PopFigureKit& kit = popFigureKit(flock.figure);
        const double side = flock.size * 348;
        const double reachX = std::max(-kit.bounds.left(), kit.bounds.right());
        const double reachY = std::max(-kit.bounds.top(), kit.bounds.bottom());
        std::vector<QPointF> at;
        for (int j = 0; j < n.figures; ++j) {
            double x = (flock.area.left() + popHash(j, flock.seed) * flock.area.width()) * width;
            double y = (flock.area.top() + popHash(j + 977, flock.seed) * flock.area.height()) * height;
            if (inside) {
                const double mx = kit.scale * side * reachX + 5;
                x = inside->width() > 2 * mx ? std::clamp(x, inside->left() + mx, inside->right() - mx)
                                             : inside->center().x();
                const double my = kit.scale * side * reachY + 4;
                y = inside->height() > 2 * my ? std::clamp(y, inside->top() + my, inside->bottom() - my)
                                              : inside->center().y();
            }
            at.emplace_back(x, y);
        }
        std::vector<int> order(std::size_t(n.figures));
        for (int j = 0; j < n.figures; ++j)
            order[std::size_t(j)] = j;
        // Figures higher in the picture first, so the nearer ones overlap them.
        if (kit.depthSort)
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return at[std::size_t(a)].y() < at[std::size_t(b)].y(); });
        for (int o : order) {
            const QPointF centre = at[std::size_t(o)];
            out.push_back({flock.figure, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side),
                           kit.isCell && o % 3 == 1, o < whole ? 1.0 : flock.count - whole});
        }
    }
    return out;
}

}  // namespace zirvel::population
