#include "app/features/simulators/sims/senses/model/sn_eye.h"

#include <algorithm>
#include <cmath>

namespace zirvel::senses {

double snGlassesPower(SnGlasses glasses)
{
    switch (glasses) {
    case SnGlasses::diverging:
        return -4.0;
    case SnGlasses::converging:
        return 4.0;
    case SnGlasses::none:
        break;
    }
    return 0.0;
}

double snFarAtEye(SnGlasses glasses)
{
    const double p = snGlassesPower(glasses);
    return p / (1.0 - kSnGlassesGapMm / 1000.0 * p);
}

double snRetinaLen(SnEyeball eyeball)
{
    switch (eyeball) {
    case SnEyeball::long_:
        return 1000.0 / (kSnEyePower + snFarAtEye(SnGlasses::diverging));
    case SnEyeball::short_:
        return 1000.0 / (kSnEyePower + snFarAtEye(SnGlasses::converging));
    case SnEyeball::normal:
        break;
    }
    return kSnNormalRetina;
}

SnEye SnEye::withDistance(double metres) const
{
    SnEye e = *this;
    e.distance = metres;
    return e;
}

SnEye SnEye::withAcc(double dioptres) const
{
    SnEye e = *this;
    e.acc = dioptres;
    return e;
}

SnEye SnEye::withEyeball(SnEyeball kind) const
{
    SnEye e = *this;
    e.eyeball = kind;
    return e;
}

SnEye SnEye::withGlasses(SnGlasses kind) const
{
    SnEye e = *this;
    e.glasses = kind;
    return e;
}

bool SnEye::sameAs(const SnEye& other) const
{
    return distance == other.distance && acc == other.acc && eyeball == other.eyeball &&
           glasses == other.glasses;
}

double SnEye::vergenceAtEye() const
{
    if (glasses == SnGlasses::none)
        return -1000.0 / (1000.0 * distance);
    const double l = -1000.0 / (1000.0 * distance - kSnGlassesGapMm) + glassesPower();
    return l / (1.0 - kSnGlassesGapMm / 1000.0 * l);
}

double SnEye::vergenceAfter() const
{
    return vergenceAtEye() + acc + kSnEyePower;
}

double SnEye::defocus() const
{
    return vergenceAfter() - 1000.0 / retinaLen();
}

bool SnEye::sharp() const
{
    return std::abs(defocus()) <= kSnSharpTolerance;
}

SnFocus SnEye::focus() const
{
    const double d = defocus();
    if (std::abs(d) <= kSnSharpTolerance)
        return SnFocus::on;
    return d > 0 ? SnFocus::front : SnFocus::behind;
}

double SnEye::neededAcc() const
{
    return 1000.0 / retinaLen() - kSnEyePower - vergenceAtEye();
}

bool SnEye::cannotFocus() const
{
    const double need = neededAcc();
    return need > kSnAccMost || need < kSnAccLeast;
}

double SnEye::imageDist() const
{
    return 1000.0 / vergenceAfter();
}

double SnEye::blur() const
{
    const double v = imageDist();
    return std::abs(v - retinaLen()) * kSnAperture / v;
}

double SnEye::contraction() const
{
    return std::clamp(acc / kSnFullAcc, 0.0, 1.0);
}

SnRay SnEye::ray(double h) const
{
    const double top = objTop();
    const double lens = (acc + kSnEyePower) / 1000.0;
    SnRay r;
    r.atEye = h;
    if (glasses == SnGlasses::none) {
        r.slopeToEye = (h - top) / (1000.0 * distance);
    } else {
        const double p = glassesPower();
        const double a = 1000.0 * distance - kSnGlassesGapMm;
        const double gap = kSnGlassesGapMm;
        const double g = (gap * top / a + h) / (gap / a + 1.0 - gap * p / 1000.0);
        r.atGlasses = g;
        r.slopeToGlasses = (g - top) / a;
        r.slopeToEye = *r.slopeToGlasses - p / 1000.0 * g;
    }
    r.slopeInEye = r.slopeToEye - lens * h;
    return r;
}

std::array<SnRay, 3> SnEye::rays() const
{
    return {ray(kSnRayHeights[0]), ray(kSnRayHeights[1]), ray(kSnRayHeights[2])};
}

QPointF SnEye::imagePoint() const
{
    const double v = imageDist();
    return {v, ray(0).slopeInEye * v};
}

double snDrawRetina(const SnEye& eye)
{
    return kSnNormalRetina + kSnDrawStretch * (eye.retinaLen() - kSnNormalRetina);
}

double snDrawTreeHeight(double distance)
{
    return std::clamp(6 * std::cbrt(0.5 / std::max(distance, 0.02)), 3.0, 9.0);
}

QPointF snDrawImage(const SnEye& eye)
{
    const QPointF p = eye.imagePoint();
    const double x = std::max(kSnNormalRetina + kSnDrawStretch * (p.x() - kSnNormalRetina), kSnDrawLeast);
    return {x, p.y() * x / p.x()};
}

double snLensThickness(double c)
{
    return 3.6 + 0.9 * c;
}

double snLensHalfHeight(double c)
{
    return 4.6 - 0.35 * c;
}

double snCiliaryInner(double c)
{
    return 6.1 - 0.7 * c;
}

}  // namespace zirvel::senses
