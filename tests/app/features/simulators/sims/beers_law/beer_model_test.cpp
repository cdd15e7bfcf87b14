#include "app/features/simulators/sims/beers_law/model/beer_model.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel;
using namespace zirvel::beer;

TEST(BeerModel, SolutesTakeNameAndColourFromTheConcentrationTable)
{
    ASSERT_EQ(beerSolutes().size(), 8u);
    for (size_t i = 0; i < beerSolutes().size(); ++i) {
        EXPECT_EQ(beerSolutes()[i].name(), conc::concSolutes()[i].name) << i;
        EXPECT_EQ(beerSolutes()[i].color(), conc::concSolutes()[i].color) << i;
    }
    EXPECT_EQ(beerSolutes()[2].color(), 0xFF7C2BA6u);
}

TEST(BeerModel, AbsorbanceAtThePeakAndOffIt)
{
    const BeerSolute& drink = beerSolutes()[0];
    EXPECT_NEAR(absorbance(drink, 100, 1, 508), 0.325, 1e-12);
    EXPECT_NEAR(transmittance(0.325), 0.473, 5e-4);
    EXPECT_NEAR(absorbance(drink, 100, 1, 558), 0.325 * std::exp(-1.0), 1e-12);
    EXPECT_NEAR(absorbance(drink, 100, 1, 558), 0.120, 5e-4);
    for (const BeerSolute& s : beerSolutes()) {
        if (s.absorbs)
            EXPECT_NEAR(absorbance(s, s.maxConc, 2, s.lambdaMax), 2.6, 1e-12) << s.soluteIndex;
    }
    EXPECT_EQ(absorbance(drink, 0, 2, 508), 0);
    EXPECT_EQ(absorbance(drink, -5, 2, 508), 0) << "a negative amount never gives light back";
    EXPECT_EQ(absorbance(drink, 1e6, 2, 508), 4) << "clamped";
}

TEST(BeerModel, ColourlessSaltNeverAbsorbs)
{
    const BeerSolute& salt = beerSolutes()[7];
    for (double wl : {380.0, 500.0, 700.0})
        EXPECT_EQ(absorbance(salt, 400, 2, wl), 0) << wl;
    EXPECT_EQ(transmittance(0), 1.0);
}

TEST(BeerModel, WavelengthColours)
{
    const struct {
        double nm;
        quint32 argb;
    } cases[] = {{440, 0xFF0000FF}, {450, 0xFF0033FF}, {508, 0xFF00FF1A},
                 {510, 0xFF00FF00}, {540, 0xFF6DFF00}, {580, 0xFFFFFF00},
                 {620, 0xFFFF6200}, {645, 0xFFFF0000}, {660, 0xFFCE0000}};
    for (const auto& c : cases)
        EXPECT_EQ(wavelengthColor(c.nm).rgba(), c.argb) << c.nm;
    EXPECT_EQ(wavelengthColor(380).rgba(), QColor(77, 0, 77).rgba()) << "dimmed violet end";
    EXPECT_EQ(wavelengthColor(700).rgba(), QColor(77, 0, 0).rgba()) << "dimmed red end";
}

// The bench against A = εlc, written from the law rather than from the code: absorbance is
// linear in amount and path, is −log₁₀ of what comes through, and two cells in a row let through
// the product of what each lets through.
TEST(BeerModelOutside, FollowsTheBeerLambertLaw)
{
    for (const BeerSolute& s : beerSolutes()) {
        if (!s.absorbs)
            continue;
        for (double wl : {s.lambdaMax, s.lambdaMax + 30, 400.0}) {
            const double c = 0.3 * s.maxConc, l = 0.7;
            const double a = absorbance(s, c, l, wl);
            EXPECT_NEAR(absorbance(s, 2 * c, l, wl), 2 * a, 1e-12);
            EXPECT_NEAR(absorbance(s, c, 2 * l, wl), 2 * a, 1e-12);
            const double t = transmittance(a);
            EXPECT_NEAR(-std::log10(t), a, 1e-12);
            // Two cuvettes of widths l and 2l in series behave as one of width 3l.
            const double t1 = transmittance(absorbance(s, c, l, wl));
            const double t2 = transmittance(absorbance(s, c, 2 * l, wl));
            EXPECT_NEAR(t1 * t2, transmittance(absorbance(s, c, 3 * l, wl)), 1e-12);
            // ε at the peak: 1.3 per (maxConc · 1 cm).
            if (wl == s.lambdaMax)
                EXPECT_NEAR(a / (c * l), 1.3 / s.maxConc, 1e-15);
        }
    }
}
