#include "app/features/simulators/sims/color_vision/model/cv_standard.h"

#include "app/features/simulators/sims/color_vision/model/cv_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::colorvision {

double cvGamma(double x)
{
    if (!(x > 0))
        return 0;
    const double v = std::clamp(x, 0.0, 1.0);
    if (v == 1)
        return 1;
    return std::pow(v, 0.45454545454545453);
}

namespace {

int channel(quint32 argb, int shift)
{
    return int((argb >> shift) & 0xFF);
}

int byte(double v)
{
    return int(std::clamp(std::round(v), 0.0, 255.0));
}

}  // namespace

quint32 cvMixColor(double r, double g, double b)
{
    const double gr = cvGamma(r);
    const double gg = cvGamma(g);
    const double gb = cvGamma(b);
    quint32 out = 0xFF000000u;
    for (int shift : {16, 8, 0}) {
        const double sum = channel(kCvRedColor, shift) / 255.0 * gr +
                           channel(kCvGreenColor, shift) / 255.0 * gg +
                           channel(kCvBlueColor, shift) / 255.0 * gb;
        out |= quint32(byte(sum * 255)) << shift;
    }
    return out;
}

quint32 cvGreyColor(double x)
{
    const quint32 v = quint32(byte(cvGamma(x) * 141.78));
    return 0xFF000000u | (v << 16) | (v << 8) | v;
}

}  // namespace zirvel::colorvision
