#include "app/features/simulators/sims/beers_law/model/beer_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::beer {

const std::array<BeerSolute, 8>& beerSolutes()
{
    using U = BeerUnit;
    // Peaks and heights of the aqueous spectra: Allura Red AC (the red drink mix's dye, A 1 %
    // 1 cm = 540 at 504 nm), [Cu(H₂O)₆]²⁺ 800 nm, MnO₄⁻ 525 nm, Cr₂O₇²⁻ 350 nm with its visible
    // shoulder at 440 nm, CrO₄²⁻ 372 nm, [Ni(H₂O)₆]²⁺ 395 and 720 nm, [Co(H₂O)₆]²⁺ 510 nm.
    static const std::array<BeerSolute, 8> solutes = {{
        {0, "Allura Red AC", {{504, 26800, 57}}, U::micromolar, 60e-6},
        {1, "[Cu(H₂O)₆]²⁺", {{800, 12.0, 180}}, U::millimolar, 120e-3},
        {2, "MnO₄⁻", {{525, 2400, 40}}, U::micromolar, 600e-6},
        {3, "Cr₂O₇²⁻", {{350, 3140, 40}, {440, 370, 45}}, U::micromolar, 450e-6},
        {4, "CrO₄²⁻", {{372, 4815, 48}}, U::micromolar, 300e-6},
        {5, "[Ni(H₂O)₆]²⁺", {{395, 5.2, 28}, {720, 2.1, 70}}, U::millimolar, 300e-3},
        {6, "[Co(H₂O)₆]²⁺", {{510, 4.8, 45}}, U::millimolar, 300e-3},
        {7, "", {}, U::millimolar, 400e-3},
    }};
    return solutes;
}

double BeerSolute::epsilon(double nm) const
{
    double e = 0;
    for (const BeerBand& b : bands) {
        const double x = (nm - b.centre) / b.width;
        e += b.epsilon * std::exp(-x * x);
    }
    return e;
}

long BeerSolute::concCount(double molar) const
{
    return std::lround(std::max(0.0, molar) / unitScale());
}

double absorbance(const BeerSolute& solute, double molar, double width, double wavelength)
{
    if (!solute.absorbs() || !(molar > 0) || !(width > 0))
        return 0;
    return std::clamp(solute.epsilon(wavelength) * molar * width, 0.0, 4.0);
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
    // Dimmed toward the ends; near ultraviolet and infrared keep a faint tint so the beam
    // still shows where it runs.
    constexpr double kFaint = 0.15;
    double d = 1;
    if (x < 380)
        d = kFaint;
    else if (x < 420)
        d = 0.3 + 0.7 * (x - 380) / 40;
    else if (x > 750)
        d = kFaint;
    else if (x > 700)
        d = 0.3 - (0.3 - kFaint) * (x - 700) / 50;
    else if (x > 645)
        d = 0.3 + 0.7 * (700 - x) / 55;
    if (x < 380) {
        r = 0.5;
        b = 1;
    }
    const auto byte = [d](double f) {
        return int(std::clamp(std::round(f * d * 255), 0.0, 255.0));
    };
    return QColor(byte(r), byte(g), byte(b));
}

}  // namespace zirvel::beer
