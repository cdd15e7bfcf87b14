// The dry-ice lab's figures against outside sources: CO₂'s molar mass from Debian's
// python3-periodictable and the gas law at 20 °C and 101.325 kPa (R = 8.314462618 J/(mol·K));
// the sublimation point solved by Clausius–Clapeyron from CO₂'s triple point, 216.58 K and
// 517.95 kPa, and its enthalpy of sublimation, 26.1 kJ/mol (NIST Chemistry WebBook, carbon
// dioxide, phase change data); the density of dry ice, 1.56 g/cm³ (CRC Handbook of Chemistry and
// Physics).
#include "app/features/labs/dry_ice/model/dry_ice_model.h"
#include "support/outside_peer.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel::labs::dry_ice;

namespace {
constexpr double kR = 8.314462618;
constexpr double kRoomK = 293.15;
constexpr double kAirPa = 101325;
}  // namespace

class DryIceOutside : public testing::Test {
protected:
    void SetUp() override
    {
        bool ok = false;
        const QStringList lines = test_support::runPeerLines(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import periodictable as p\nprint(p.formula('CO2').mass)\n")},
            {}, {}, &ok);
        ZIRVEL_REQUIRE_PEER(ok && lines.size() == 1, "python3-periodictable");
        co2Molar = lines[0].toDouble();
    }
    double co2Molar = 0;
};

TEST_F(DryIceOutside, LitresShownAgreeWithTheGasLaw)
{
    EXPECT_NEAR(co2Molar, 44.01, 0.005);
    for (int grams : {5, 10, 20}) {
        SCOPED_TRACE(grams);
        DryIceLab lab;
        lab.pickGrams(grams);
        const double nrtOverP = grams / co2Molar * kR * kRoomK / kAirPa * 1000;  // litres
        EXPECT_NEAR(lab.liters() / nrtOverP, 1, 0.005);
    }
}

TEST_F(DryIceOutside, SublimationPointFromTheTriplePoint)
{
    const double tripleK = 216.58, triplePa = 517950, sublimationJ = 26100;
    // ln(P / Pt) = −ΔH/R × (1/T − 1/Tt), solved for T at normal air pressure.
    const double invT = 1 / tripleK - kR / sublimationJ * std::log(kAirPa / triplePa);
    const double solvedC = 1 / invT - 273.15;
    EXPECT_NEAR(DryIceLab::kSublimationC, solvedC, 1.0);
}

TEST_F(DryIceOutside, ExpansionFromTheDensityOfDryIce)
{
    const double molarVolume = kR * kRoomK / kAirPa * 1000;  // l/mol, about 24.06
    EXPECT_NEAR(molarVolume, 24.06, 0.005);
    // Litres of gas from a litre of solid: 1560 g in it.
    const double expansion = molarVolume / co2Molar * 1560;
    EXPECT_NEAR(DryIceLab::kExpansionRounded / expansion, 1, 0.01);
}

// The balloon grows as a sphere: its radius goes with the cube root of the gas it holds.
TEST_F(DryIceOutside, BalloonRadiiGoWithTheCubeRootOfTheVolume)
{
    const auto litres = [](int grams) {
        DryIceLab lab;
        lab.pickGrams(grams);
        return lab.liters();
    };
    const double r5 = DryIceLab::balloonRadius(litres(5));
    const double r10 = DryIceLab::balloonRadius(litres(10));
    const double r20 = DryIceLab::balloonRadius(litres(20));
    EXPECT_NEAR(r10 / r5, std::cbrt(litres(10) / litres(5)), 1e-9);
    EXPECT_NEAR(r20 / r5, std::cbrt(4.0), 1e-9);
    EXPECT_NEAR(r20 / r10, std::cbrt(2.0), 1e-9);
}
