#include "app/features/simulators/sims/density/model/density_model.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace zirvel::dn {

const std::array<DensityMaterial, kDensityMaterialCount>& densityMaterials()
{
    static const std::array<DensityMaterial, kDensityMaterialCount> table = {{
        {QStringLiteral("Өөрийн"), 0.0, 0xFF8E7CC3, true},
        {QStringLiteral("Мод"), 0.5, 0xFF9C6636, false},
        {QStringLiteral("Мөс"), 0.92, 0xFFAEDCEC, false},
        {QStringLiteral("Хуванцар"), 1.3, 0xFFE0556E, false},
        {QStringLiteral("Шил"), 2.5, 0xFF88C0B8, false},
        {QStringLiteral("Хөнгөн цагаан"), 2.7, 0xFFBFC4CB, false},
        {QStringLiteral("Төмөр"), 7.87, 0xFF6E7178, false},
        {QStringLiteral("Зэс"), 8.96, 0xFFC0733B, false},
        {QStringLiteral("Алт"), 19.3, 0xFFE9C23A, false},
    }};
    return table;
}

double submergedFraction(double density)
{
    return std::clamp(density / 1.0, 0.0, 1.0);
}

double DensityState::density() const
{
    const DensityMaterial& m = densityMaterials()[size_t(materialIndex)];
    if (!m.isCustom)
        return m.density;
    return volumeL > 0 ? customMassKg / volumeL : 0;
}

double DensityState::massKg() const
{
    const DensityMaterial& m = densityMaterials()[size_t(materialIndex)];
    return m.isCustom ? customMassKg : m.density * volumeL;
}

quint32 DensityState::cubeColor() const
{
    const DensityMaterial& m = densityMaterials()[size_t(materialIndex)];
    return m.isCustom ? customDensityColor(density()) : m.color;
}

void DensityState::select(int index)
{
    materialIndex = std::clamp(index, 0, kDensityMaterialCount - 1);
    volumeL = 5;
    customMassKg = 3;
}

quint32 customDensityColor(double density)
{
    const double t = std::clamp(density / 6, 0.0, 1.0);
    const QColor a = QColor::fromRgba(0xFFB7A6E0), b = QColor::fromRgba(0xFF4A3C7A);
    auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), 255);
}

DensityTank densityTank(QSizeF size, double volumeL, double fraction, bool sinks, const QRectF& keepClear)
{
    const double w = size.width(), h = size.height();
    const double left = 0.16 * w, right = 0.84 * w, bottom = 0.9 * h;
    double top = 0.12 * h;
    if (!keepClear.isEmpty() && keepClear.right() > left - 4 && keepClear.bottom() > top - 4)
        top = std::min(keepClear.bottom() + 8, 0.5 * h);
    DensityTank t;
    t.tank = QRectF(QPointF(left, top), QPointF(right, bottom));
    const double c = std::clamp(volumeL / 10, 0.05, 1.0);
    const double edge = 0.5 * (bottom - top) * std::cbrt(c);
    // Without the cube the water stands at 0.26 of the tank from its rim. The cube pushes aside
    // its whole volume when it sinks and the part under water when it floats, which lifts the
    // level by that volume over the tank's floor: the drawn width, and 3 dm front to back, in the
    // scale the cube is drawn in (a 10-litre cube's edge is half the tank's height).
    const double pxPerDm = 0.5 * (bottom - top) / std::cbrt(10.0);
    const double displacedL = (sinks ? 1.0 : std::clamp(fraction, 0.0, 1.0)) * 10 * c;
    const double floorDm2 = (right - left) / pxPerDm * kDensityTankDepthDm;
    t.surfaceY = top + 0.26 * (bottom - top) - displacedL / floorDm2 * pxPerDm;
    const double cubeBottom = sinks ? bottom - 6 : t.surfaceY + fraction * edge;
    const double cx = left + 0.42 * (right - left);
    t.cube = QRectF(cx - edge / 2, cubeBottom - edge, edge, edge);
    t.depth = 0.34 * edge;
    // The middle of the dry part when floating; in the water above the cube when sunk.
    t.tagCentre = QPointF(cx, (t.cube.top() + std::min(t.surfaceY, cubeBottom)) / 2);
    return t;
}

}  // namespace zirvel::dn
