// The states-of-matter screens against the world: the kelvin they print at the phase changes
// against Debian's bodr and water's IAPWS-95 values, the phase diagram's shape against water's,
// and the chamber's mean speed against the kinetic target its thermostat holds.
#include "app/features/simulators/sims/states_of_matter/model/som_model.h"
#include "app/features/simulators/sims/states_of_matter_full/model/som_full_model.h"
#include "../sim_bodr.h"
#include "support/outside_peer.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace zirvel;

namespace {

// The number of a printed "254 K" or "101 кПа".
double printed(const QString& text)
{
    return text.section(QLatin1Char(' '), 0, 0).toDouble();
}

// IAPWS-95 (Wagner and Pruß 2002) and the IAPWS release on the melting and sublimation
// pressures of ordinary water.
constexpr double kWaterTripleK = 273.16;
constexpr double kWaterTriplePa = 611.657;
constexpr double kWaterCriticalK = 647.096;
constexpr double kWaterCriticalKpa = 22064;
constexpr double kWaterBoilK = 373.124;  // at 101.325 kPa
constexpr double kWaterMeltK = 273.15;   // ice at 101.325 kPa

}  // namespace

TEST(SomOutside, ThePrintedMeltingAndBoilingPointsAreTheHandbooksWithinOneKelvin)
{
    ZIRVEL_REQUIRE_PEER(QFile::exists(QString::fromUtf8(kBodrElements)), "bodr");
    const auto bodr = bodrPoints();
    const struct {
        int sub;
        const char* symbol;
        BodrPoints reference;
    } rows[] = {
        {0, "Ne", bodr.count("Ne") ? bodr.at("Ne") : BodrPoints{}},
        {1, "Ar", bodr.count("Ar") ? bodr.at("Ar") : BodrPoints{}},
        {2, "O", bodr.count("O") ? bodr.at("O") : BodrPoints{}},
        {3, "H2O", {kWaterMeltK, kWaterBoilK}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.symbol);
        ASSERT_GT(row.reference.meltK, 0) << "bodr has the element";
        const som::Substance& s = som::somSubstances()[size_t(row.sub)];
        EXPECT_NEAR(s.meltK, row.reference.meltK, 1);
        EXPECT_NEAR(s.boilK, row.reference.boilK, 1);
        // What the screen prints where the phase turns.
        const double melt = printed(som::somKelvinText(som::somTempK(s, 6.0 / 29)));
        const double boil = printed(som::somKelvinText(som::somTempK(s, 16.0 / 29)));
        EXPECT_EQ(melt, s.meltK);
        EXPECT_EQ(boil, s.boilK);
        EXPECT_NEAR(melt, row.reference.meltK, 1);
        EXPECT_NEAR(boil, row.reference.boilK, 1);
    }
}

TEST(SomOutside, ThePhaseDiagramKeepsWhatWatersDiagramHolds)
{
    somf::SomFullModel model;
    model.sub = 3;
    auto reads = [&](double t, double p) {
        model.t = t;
        model.p = p;
        return std::pair{printed(som::somKelvinText(model.tempK())), std::round(model.pressureKpa())};
    };
    // Water boils at 373 K at normal pressure: the liquid there reads 101 kPa, and a hair
    // hotter it is gas.
    const auto [boilK, boilKpa] = reads(somf::vapTAt(somf::kP0) - 1e-9, somf::kP0);
    EXPECT_EQ(model.phase(), som::kLiquid);
    EXPECT_NEAR(boilK, kWaterBoilK, 1);
    EXPECT_NEAR(boilKpa, 101.325, 1);
    model.t = somf::vapTAt(somf::kP0);
    EXPECT_EQ(model.phase(), som::kGas);
    // The triple point's temperature is water's.
    EXPECT_NEAR(reads(somf::kMeltT, somf::kTripleP).first, kWaterTripleK, 1);
    // No liquid below the triple pressure; boiling rises with pressure, and the sublimation curve
    // rises to the triple point, as in every one-component diagram.
    for (double p = 0; p < somf::kTripleP; p += 0.002)
        for (double t = 0; t <= 1; t += 0.005)
            ASSERT_NE(somf::phaseAt(t, p), som::kLiquid) << t << " " << p;
    for (double p = somf::kTripleP; p < 0.92; p += 0.01)
        EXPECT_LT(somf::vapTAt(p), somf::vapTAt(p + 0.01)) << p;
    for (double p = 0; p < somf::kTripleP; p += 0.01)
        EXPECT_LT(somf::subTAt(p), somf::subTAt(p + 0.01)) << p;
    EXPECT_LT(somf::subTAt(somf::kTripleP - 1e-9), somf::kMeltT + 1e-9);

    // Where the teaching sketch departs from water's real diagram (kept as the lesson draws it):
    // - the triple pressure reads 56 kPa, where water's is 0.612 kPa;
    EXPECT_EQ(reads(0.1, somf::kTripleP).second, 56);
    EXPECT_GT(56.0, 50 * kWaterTriplePa / 1000);
    // - the boiling curve ends at 468 K and 243 kPa, short of the critical point at 647 K and
    //   22 MPa, and past it lies gas, with no supercritical fluid;
    const auto [endK, endKpa] = reads(0.88 - 1e-9, 0.92);
    EXPECT_EQ(endK, 468);
    EXPECT_EQ(endKpa, 243);
    EXPECT_LT(endK, kWaterCriticalK - 100);
    EXPECT_LT(endKpa, kWaterCriticalKpa / 50);
    // - the melting line is vertical, where ice melts lower under pressure.
    EXPECT_EQ(somf::meltTAt(0.2), somf::meltTAt(1.0));
}

TEST(SomOutside, TheChambersMeanSpeedSettlesOnTheKineticTargetOfItsHeat)
{
    // With seed 21 the run lands +0.7, +4.6, +11.7 and +11.7 % above the target.
    for (const double heat : {0.0, 0.14, 0.48, 0.85}) {
        platform::app::SeededRandom random(21);
        som::SomSim sim(random);
        sim.init(som::kSomCount);
        double sum = 0;
        int samples = 0;
        for (int step = 0; step < 600; ++step) {
            sim.step(platform::time::kFrameSeconds, heat);
            if (step >= 300) {
                sum += sim.meanSpeed();
                ++samples;
            }
        }
        const double mean = sum / samples, target = som::somTargetSpeed(heat);
        EXPECT_NEAR(mean / target, 1, 0.15) << "heat " << heat << ": " << mean << " vs " << target;
    }
}
