#include "app/features/simulators/sims/diffusion_lab/view/dl_stage_geom.h"

#include "app/features/simulators/sims/diffusion_lab/model/dl_rate.h"
#include "app/features/simulators/sims/diffusion_lab/view/dl_field_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::dl {

QPointF DlGeom::cell(double x, double y) const
{
    return dlCellPoint(inner, x, y);
}

DlGeom dlStageGeom(QSizeF size, DlMedium medium, double volL)
{
    const double w = size.width(), h = size.height();
    DlGeom g;
    g.size = size;
    g.floorY = 0.9 * h;
    const double width = 0.7 * w * dlLengthScale(volL) / dlLengthScale(2);
    g.vessel = QRectF(w / 2 - width / 2, 0.255 * h, width, 0.6 * h);
    if (medium == DlMedium::water)
        g.inner = QRectF(QPointF(g.vessel.left() + 3, g.vessel.top() + 0.048 * h),
                         QPointF(g.vessel.right() - 3, g.vessel.bottom() - 3));
    else
        g.inner = g.vessel.adjusted(3, 3, -3, -3);
    g.gaugeR = std::min(0.075 * h, 20.0);
    g.gauge = QPointF(g.vessel.left() + 0.22 * g.vessel.width(),
                      g.vessel.top() - g.gaugeR - 7);
    g.nose = QPointF(std::min(g.vessel.right() + 20, w - 18), g.vessel.top() + 0.252 * h);
    return g;
}

double dlPlateHeat(double tempC)
{
    return std::clamp((tempC - 30) / 70, 0.0, 1.0);
}

double dlThermometerShare(double tempC)
{
    return std::clamp((tempC + 20) / 120, 0.05, 1.0);
}

double dlThermometerX(const DlGeom& geom)
{
    const double x = geom.vessel.left() - 15;
    return x < 8 ? -1.0 : x;
}

double dlGaugeAngle(double pAtm)
{
    const double n = std::clamp((pAtm - 0.5) / 2.5, 0.0, 1.0);
    return (0.75 + 1.5 * n) * std::numbers::pi;
}

int dlLitmusColumn(double share)
{
    return int(std::lround(kDlCols * share));
}

double dlLitmusLevel(const DlField* field, double share)
{
    if (!field)
        return 0;
    return std::clamp((field->normAt(dlLitmusColumn(share), 6) - 0.15) / 0.45, 0.0, 1.0);
}

double dlCrystalSize(double remaining)
{
    return 7 * std::cbrt(std::max(remaining, 0.0)) + (remaining > 0.01 ? 1.5 : 0.0);
}

}  // namespace zirvel::dl
