#include "app/features/labs/soda/model/soda_stage_geo.h"

#include "app/features/labs/kit/lab_floor.h"

#include <algorithm>

namespace zirvel::labs::soda {

SodaStageGeo::SodaStageGeo(QSizeF s, SodaStep st)
    : size(s)
    , step(st)
{
    const double w = s.width();
    const double h = s.height();
    floorH = labFloorHeight(h);
    floorTop = h - floorH;
    zoomR = std::clamp(std::min(0.21 * h, 0.13 * w), 30.0, 66.0);
    double unit = std::min((floorTop - 6) / 340, 0.3 * w / 130);
    if (step == SodaStep::gas)
        unit = std::min(unit, (w - 44 - 2 * zoomR) / 234);
    u = std::max(unit, kMinUnit);
    switch (step) {
    case SodaStep::water:
        cx = std::max(0.4 * w, 65 * u + 24);
        break;
    case SodaStep::gas: {
        const double cylRight = 16 + 64 * u;
        const double zoomLeft = w - 16 - 2 * zoomR;
        cx = std::max((cylRight + zoomLeft) / 2, 16 + 64 * u + 24 * u + 65 * u);
        break;
    }
    case SodaStep::flavor:
        cx = std::max(0.27 * w, 65 * u + 28);
        break;
    case SodaStep::open:
    case SodaStep::result:
        cx = w / 2;
        break;
    }
}

double SodaStageGeo::thermoW() const
{
    return std::clamp(12 * u, 9.0, 16.0);
}

QRectF SodaStageGeo::thermoTube() const
{
    const double w = thermoW();
    const double b = floorTop - 10 - 34 - 10 - 1.3 * w;
    const double h = std::max(30.0, std::min(0.62 * 186 * u, b - 20));
    return {thermoCx() - w / 2, b - h, w, h};
}

double SodaStageGeo::recipeW() const
{
    return std::clamp(0.42 * size.width(), 150.0, 230.0);
}

}  // namespace zirvel::labs::soda
