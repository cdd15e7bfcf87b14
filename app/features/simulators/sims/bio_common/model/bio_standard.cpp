#include "app/features/simulators/sims/bio_common/model/bio_standard.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {
QColor mix(QRgb a, QRgb b, double t)
{
    const auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(qRed(a), qRed(b)), lerp(qGreen(a), qGreen(b)), lerp(qBlue(a), qBlue(b)),
                  lerp(qAlpha(a), qAlpha(b)));
}
}  // namespace

QColor bioIndicatorColor(double shift)
{
    const double s = std::isnan(shift) ? 0.0 : std::clamp(shift, -1.0, 1.0);
    constexpr QRgb red = 0xFFE4573D, yellow = 0xFFF2C12E, purple = 0xFF8E5CD4;
    return s >= 0 ? mix(red, yellow, s) : mix(red, purple, -s);
}

}  // namespace zirvel
