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
    // 26 800 L/(mol·cm) × 20 µM × 1 cm.
    EXPECT_NEAR(absorbance(drink, 20e-6, 1, 504), 0.536, 1e-12);
    EXPECT_NEAR(transmittance(0.536), 0.291, 5e-4);
    EXPECT_NEAR(absorbance(drink, 20e-6, 1, 504 + 57), 0.536 * std::exp(-1.0), 1e-12)
        << "1/e of the peak one band width away";
    EXPECT_EQ(absorbance(drink, 0, 2, 504), 0);
    EXPECT_EQ(absorbance(drink, -5e-6, 2, 504), 0) << "a negative amount never gives light back";
    EXPECT_EQ(absorbance(drink, 1, 2, 504), 4) << "clamped";
    EXPECT_EQ(absorbance(drink, 20e-6, 0, 504), 0);
}

// Each solute's slider spans what a spectrophotometer reads with a 1 cm cell at the tuned light:
// a clear reading at the top (1 to 2), and a 2 cm cell stays within the detector's 4.
TEST(BeerModel, ConcentrationRangesSpanAReadableAbsorbance)
{
    for (const BeerSolute& s : beerSolutes()) {
        SCOPED_TRACE(s.soluteIndex);
        if (!s.absorbs()) {
            EXPECT_EQ(absorbance(s, s.maxConc, 2, s.lambdaMax()), 0);
            continue;
        }
        const double top = absorbance(s, s.maxConc, 1, s.lambdaMax());
        EXPECT_GE(top, 1.0);
        EXPECT_LE(top, 2.0);
        EXPECT_LT(absorbance(s, s.maxConc, 2, s.lambdaMax()), 4);
        // The unit the slider shows: a whole number of units across the range, at least 50.
        EXPECT_GE(s.maxConc / s.unitScale(), 50);
        EXPECT_LE(s.maxConc / s.unitScale(), 1000);
    }
}

// The tuned light is the strongest absorption the slider can reach, and every band centre is on
// the slider.
TEST(BeerModel, BandCentresLieOnTheWavelengthSlider)
{
    for (const BeerSolute& s : beerSolutes()) {
        SCOPED_TRACE(s.soluteIndex);
        for (const BeerBand& b : s.bands) {
            EXPECT_GE(b.centre, kWavelengthMin);
            EXPECT_LE(b.centre, kWavelengthMax);
        }
        if (!s.absorbs())
            continue;
        double best = kWavelengthMin;
        for (double nm = kWavelengthMin; nm <= kWavelengthMax; nm += 1) {
            if (s.epsilon(nm) > s.epsilon(best))
                best = nm;
        }
        EXPECT_NEAR(best, s.lambdaMax(), 1);
    }
}

TEST(BeerModel, ConcentrationCountsInTheSolutesUnit)
{
    EXPECT_EQ(beerSolutes()[0].concCount(20e-6), 20);
    EXPECT_EQ(beerSolutes()[1].concCount(0.12), 120);
    EXPECT_EQ(beerSolutes()[2].concCount(-1), 0);
}

TEST(BeerModel, ColourlessSaltNeverAbsorbs)
{
    const BeerSolute& salt = beerSolutes()[7];
    for (double wl : {kWavelengthMin, 500.0, kWavelengthMax})
        EXPECT_EQ(absorbance(salt, 0.4, 2, wl), 0) << wl;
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
    // Past the visible range the beam stays faintly drawn, never black.
    EXPECT_EQ(wavelengthColor(350).rgba(), QColor(19, 0, 38).rgba()) << "near ultraviolet";
    EXPECT_EQ(wavelengthColor(810).rgba(), QColor(38, 0, 0).rgba()) << "near infrared";
    for (double nm = kWavelengthMin; nm <= kWavelengthMax; nm += 10) {
        const QColor c = wavelengthColor(nm);
        EXPECT_GT(c.red() + c.green() + c.blue(), 30) << nm;
    }
}

// The bench against A = εlc, written from the law rather than from the code: absorbance is
// linear in amount and path, is −log₁₀ of what comes through, and two cells in a row let through
// the product of what each lets through.
TEST(BeerModelOutside, FollowsTheBeerLambertLaw)
{
    for (const BeerSolute& s : beerSolutes()) {
        if (!s.absorbs())
            continue;
        for (double wl : {s.lambdaMax(), s.lambdaMax() + 30, 400.0}) {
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
            EXPECT_NEAR(a / (c * l), s.epsilon(wl), 1e-9 * s.epsilon(wl));
        }
    }
}
