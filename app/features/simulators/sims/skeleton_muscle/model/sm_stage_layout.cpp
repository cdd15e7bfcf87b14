#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::sm {

SmArmLayout SmArmLayout::of(QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    const double k = std::min(w / 46, h / 73);
    return {QPointF((w - 46 * k) / 2 + 13 * k, (h - 73 * k) / 2 + 7 * k), k};
}

SmArmLayout SmArmLayout::stage(QSizeF card)
{
    SmArmLayout l = of(QSizeF(card.width(), card.height() - kSmArmTop));
    l.origin += QPointF(0, kSmArmTop);
    return l;
}

double smBellyThickness(double width, double restBelly, double length, double originTendon, double insertionTendon)
{
    const double belly = length - originTendon - insertionTendon;
    if (!(belly > 0))
        return width;
    return width * std::sqrt(restBelly / belly);
}

std::optional<double> smArmPanTarget(QPointF finger, QPointF elbow)
{
    if (QLineF(elbow, finger).length() < kSmArmDeadZone)
        return std::nullopt;
    const double degrees = std::atan2(finger.x() - elbow.x(), finger.y() - elbow.y()) * 180 / std::numbers::pi;
    return std::clamp(degrees, -10.0, 170.0);
}

SmLeverLayout SmLeverLayout::of(QSizeF size)
{
    const double k = std::min((size.width() - 40) / 33.5, size.height() / 12);
    return {QPointF(0.9 * k + 18, 0.6 * size.height()), k};
}

SmStandLayout SmStandLayout::of(QSizeF size)
{
    const double foot = footOf(size);
    const double w = size.width();
    const double b = std::min((foot - 40) / 80, w / 520);
    return {QPointF(w / 2 - 91 * b, foot - 79.8 * b), QPointF(w / 2 + 91 * b, foot - 79.8 * b), 16.9 * b, 1.3 * b};
}

QPointF SmBoneWarp::map(QPointF p) const
{
    const double s = layout.scale;
    const double y = p.y() * s;
    const double h = half();
    const double q = y / h;
    const double slope = -2 * sag * q / h;
    const double c = 1 / std::sqrt(slope * slope + 1);
    const QPointF mid = layout.middle();
    return {mid.x() + y - slope * c * p.x() * s, layout.left.y() + (1 - q * q) * sag + c * p.x() * s};
}

double smStandDragScale(double standHeight)
{
    return std::max(0.45 * standHeight, 60.0);
}

namespace {

QRgb blend(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

}  // namespace

QRgb smBoneColor(const SmBone& bone)
{
    constexpr QRgb white = 0xFFF2EBCE;
    constexpr QRgb yellow = 0xFFF5E7B5;
    constexpr QRgb brown = 0xFF9C7B57;
    constexpr QRgb ash = 0xFFE3E3E0;
    if (bone.collagen >= 1)
        return blend(yellow, white, bone.mineral);
    const double heat = 1 - bone.collagen;
    if (heat < 0.5)
        return blend(white, brown, 2 * heat);
    return blend(brown, ash, 2 * (heat - 0.5));
}

}  // namespace zirvel::sm
