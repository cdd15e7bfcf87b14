#include "app/features/simulators/sims/pollination/model/po_meadow_geom.h"

#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::pollination {

QPointF poSourcePoint(QSizeF size)
{
    return poAt(size, {kPoOwnBase.x(), kPoOwnBase.y() - kPoOwnSize});
}

QPointF poStigmaAt(QPointF base, PoFlower flower, double size)
{
    const double k = flower.isWind(PoTrait::stigma) ? 22 : 14;
    return base - QPointF(0, size + k * size / 100);
}

int poVisitPlace(int spot)
{
    return int(std::find(kPoVisitOrder.begin(), kPoVisitOrder.end(), spot) - kPoVisitOrder.begin());
}

bool poSpotMarked(int spot, int pollinated, double progress)
{
    const int j = poVisitPlace(spot);
    return j < pollinated && progress >= double(j + 1) / (pollinated + 1);
}

std::vector<QPointF> poBeeKnots(QSizeF size, int pollinated)
{
    const double w = size.width();
    const double h = size.height();
    if (pollinated <= 0) {
        return {{0.3 * w, 0.18 * h},
                {0.49 * w, 0.7 * h - 1.1 * kPoSpotSize * h},
                {0.79 * w, 0.7 * h - 1.1 * kPoSpotSize * h},
                {1.05 * w, 0.2 * h}};
    }
    std::vector<QPointF> knots{poSourcePoint(size) - QPointF(0, 0.12 * h)};
    for (int j = 0; j < std::min(pollinated, 10); ++j) {
        const QPointF spot = kPoSpots[size_t(kPoVisitOrder[size_t(j)])];
        knots.emplace_back(spot.x() * w, spot.y() * h - 1.15 * kPoSpotSize * h);
    }
    knots.emplace_back(1.05 * w, 0.25 * h);
    return knots;
}

PoAlong poAlongKnots(const std::vector<QPointF>& knots, double t)
{
    if (knots.empty())
        return {};
    if (knots.size() == 1)
        return {knots.front(), 0};
    const int m = int(knots.size());
    const double c = std::clamp(t, 0.0, 1.0) * (m - 1);
    const int d = std::min(int(std::floor(c)), m - 2);
    const double e = platform::time::curves::easeInOut(std::clamp(c - d, 0.0, 1.0));
    const QPointF a = knots[size_t(d)];
    const QPointF b = knots[size_t(d + 1)];
    return {a + (b - a) * e, b.x() - a.x()};
}

bool poBeeCarriesPollen(PoFlower flower)
{
    return !flower.isWind(PoTrait::pollen) && !flower.isWind(PoTrait::anthers);
}

PoWindPollen poWindPollen(QSizeF size, PoFlower flower)
{
    const bool light = flower.isWind(PoTrait::pollen);
    const bool hanging = flower.isWind(PoTrait::anthers);
    PoWindPollen out;
    out.start = poSourcePoint(size) + QPointF(0, (hanging ? 0.13 : -0.06) * size.height());
    out.count = light && hanging ? 40 : light ? 14 : hanging ? 6 : 2;
    out.radius = light ? 1.8 : 2.4;
    out.light = light;
    return out;
}

std::vector<QPointF> poWindCloud(QSizeF size, PoFlower flower, double progress)
{
    const PoWindPollen cloud = poWindPollen(size, flower);
    const double w = size.width();
    const double h = size.height();
    std::vector<QPointF> grains;
    for (int i = 0; i < cloud.count; ++i) {
        const double f = std::clamp(1.4 * progress - 0.6 * i / cloud.count, 0.0, 1.0);
        if (f <= 0)
            continue;
        const double x = cloud.start.x() + (1.02 * w - cloud.start.x()) * f * (cloud.light ? 1 : 0.25);
        double y = cloud.start.y() + std::sin((6 * f + i) * 1.3) * 0.06 * h;
        y += cloud.light ? (i % 5) * 0.035 * h * f : 0.5 * h * f * f;
        grains.emplace_back(x, std::clamp(y, 0.0, 0.95 * h));
    }
    return grains;
}

std::vector<QPointF> poWindFlights(QSizeF size, const PoRun& run, double progress)
{
    const int n = run.pollinated();
    const QPointF start = poWindPollen(size, run.flower()).start;
    const double h = size.height();
    std::vector<QPointF> grains;
    for (int k = 0; k < n; ++k) {
        const double e = double(k + 1) / (n + 1);
        const double s = std::max(e - 0.35, 0.0);
        if (progress < s || progress >= e)
            continue;
        const QPointF base = poAt(size, kPoSpots[size_t(kPoVisitOrder[size_t(k)])]);
        const QPointF target = poStigmaAt(base, run.flower(), kPoSpotSize * h);
        const double q = (progress - s) / (e - s);
        grains.push_back(start + (target - start) * q - QPointF(0, std::sin(q * std::numbers::pi) * 0.08 * h));
    }
    return grains;
}

}  // namespace zirvel::pollination
