#include "app/features/simulators/sims/beers_law/model/beer_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::beer {

namespace {
constexpr double kPeakAbsorbance = 1.3;
constexpr double kBandWidth = 50;
}  // namespace

const std::array<BeerSolute, 8>& beerSolutes()
{
    static const std::array<BeerSolute, 8> solutes = {{
        {0, 508, 400, true},
        {1, 620, 200, true},
        {2, 540, 100, true},
        {3, 450, 200, true},
        {4, 430, 300, true},
        {5, 435, 400, true},
        {6, 510, 400, true},
        {7, 500, 400, false},
    }};
    return solutes;
}

double absorbance(const BeerSolute& solute, double conc, double width, double wavelength)
{
    if (!solute.absorbs || !(conc > 0) || solute.maxConc <= 0)
        return 0;
    const double e = (wavelength - solute.lambdaMax) / kBandWidth;
    const double a = conc / solute.maxConc * kPeakAbsorbance * width * std::exp(-e * e);
    return std::clamp(a, 0.0, 4.0);
}

double transmittance(double a)
{
    return std::pow(10.0, -a);
}

QColor wavelengthColor(double x)
{
    double r = 0, g = 0, b = 0;
    if (x >= 380 && x < 440) {
        r = (440 - x) / 60;
        b = 1;
    } else if (x < 490) {
        g = (x - 440) / 50;
        b = 1;
    } else if (x < 510) {
        g = 1;
        b = (510 - x) / 20;
    } else if (x < 580) {
        r = (x - 510) / 70;
        g = 1;
    } else if (x < 645) {
        r = 1;
        g = (645 - x) / 65;
    } else {
        r = 1;
    }
    double d = 1;
    if (x < 420)
        d = 0.3 + 0.7 * (x - 380) / 40;
    else if (x > 645)
        d = 0.3 + 0.7 * (700 - x) / 55;
    const auto byte = [d](double f) {
        return int(std::clamp(std::round(f * d * 255), 0.0, 255.0));
    };
    return QColor(byte(r), byte(g), byte(b));
}

}  // namespace zirvel::beer
