#include "app/features/labs/cabbage/model/cabbage_stage_geo.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::cabbage {

namespace {

using platform::time::CubicBezier;
namespace curves = platform::time::curves;

constexpr double kDesignW = 480;
constexpr double kDesignH = 272;

}  // namespace

CabbageStageGeo::CabbageStageGeo(QSizeF s, Bounds b)
    : size(s)
{
    const double W = s.width();
    const double H = s.height();
    floorH = labFloorHeight(H);
    floorTop = H - floorH;
    base = floorTop + 2;
    const double tall = kDesignH - b.top;
    const double byHeight = (base - 8) / tall;
    const double byWidth = (W - 20) / (b.right - b.left);
    const double byChip = std::max((base - kChipBottom) / tall, (W - kChipRight - 10) / (b.right - b.chip));
    u = std::max(kMinUnit, std::min({byHeight, byWidth, byChip}));
    const double top = base - tall * u;
    const double half = kDesignW / 2;
    double lowest = 10 + (half - b.left) * u;
    if (top < kChipBottom)
        lowest = std::max(lowest, kChipRight + (half - b.chip) * u);
    const double highest = std::max(lowest, W - 10 - (b.right - half) * u);
    cx = std::clamp(W / 2, lowest, highest);
}

QPointF CabbageStageGeo::toStage(QPointF d) const
{
    return {cx + (d.x() - kDesignW / 2) * u, base + (d.y() - kDesignH) * u};
}

double cabbageStrokeWidth(double w, double s)
{
    return std::max(w, 0.75 * w / s);
}

double cabbageSurface(double lemonMl)
{
    return std::max(176 - 0.8 * lemonMl, 150.0);
}

double cabbageThere(double x)
{
    return x < 0.5 ? curves::easeInOut(2 * x) : 1 - curves::easeInOut(2 * x - 1);
}

const std::array<CabbageBubble, 14>& cabbagePlume()
{
    static const std::array<CabbageBubble, 14> plume = [] {
        std::array<CabbageBubble, 14> out{};
        for (int i = 0; i < 14; ++i) {
            const int k = i % 3;
            out[i] = {240 + std::round(48 * (fractSinHash(i, 78.233) - 0.5)),
                      k == 0 ? 34.0 : k == 1 ? 58.0 : 82.0,
                      2 + 2.5 * fractSinHash(i, 156.466),
                      k == 0 ? 1.0 : k == 1 ? 1.3 : 1.6,
                      std::round(140 * fractSinHash(i, 234.699)) / 100};
        }
        return out;
    }();
    return plume;
}

std::optional<CabbageDropFall> cabbageDropFall(double t)
{
    if (t >= 0.36)
        return std::nullopt;
    const double p = std::clamp(t / 0.36, 0.0, 1.0);
    return CabbageDropFall{std::clamp(p / 0.12, 0.0, 1.0), 24 * (1 - CubicBezier(0.5, 0.0, 0.9, 0.4)(p))};
}

std::optional<CabbageSplash> cabbageSplash(double t)
{
    const double a = (t - 0.34) / 0.5;
    if (!(a > 0 && a < 1))
        return std::nullopt;
    const double eased = curves::easeOut(a);
    return CabbageSplash{eased, 0.3 + 1.7 * eased};
}

double cabbageBloomDisc(double t)
{
    const double p = std::clamp((t - 0.33) / 0.95, 0.0, 1.0);
    return p > 0 ? CubicBezier(0.2, 0.7, 0.2, 1.0)(p) : 0;
}

std::optional<double> cabbageBloomRing(double t)
{
    const double q = (t - 0.33) / 1.1;
    if (!(q > 0 && q < 1))
        return std::nullopt;
    return CubicBezier(0.2, 0.7, 0.2, 1.0)(q);
}

}  // namespace zirvel::labs::cabbage
