// The heating curves against handbook values: each pure substance's melting point, each
// mixture's melting range below its pure partner and above its eutectic, and the phase rule's
// flat plateau for a pure substance.
#include "../sim_bodr.h"
#include "app/features/simulators/sims/purity_curve/model/purity_curve.h"
#include "support/outside_peer.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::pc;

namespace {

const PcSub& byId(const char* id)
{
    return pcSubs()[size_t(pcIndexOf(QString::fromUtf8(id)))];
}

}  // namespace

TEST(PurityCurveOutside, PureMeltingPointsAreTheHandbooks)
{
    ZIRVEL_REQUIRE_PEER(QFile::exists(QString::fromUtf8(kBodrElements)), "bodr");
    const auto bodr = bodrPoints();
    ASSERT_TRUE(bodr.count(QStringLiteral("Cu")));
    // Organic melting points: CRC Handbook, "Physical constants of organic compounds".
    const std::pair<const char*, double> published[] = {
        {"ice", 0.0},
        {"naphthalene", 80.3},
        {"stearic", 69.3},
        {"copper", 1084.62},  // CRC, on the ITS-90 scale
    };
    for (const auto& [id, melt] : published) {
        const PcSub& s = byId(id);
        EXPECT_TRUE(s.pure) << id;
        EXPECT_NEAR(s.meltLow, melt, 0.5) << id;
    }
    // bodr keeps copper's older value, 1356.6 K (1083.45 °C), from before the ITS-90 scale moved
    // the fixed points; the lab stays within 2 °C of it.
    EXPECT_NEAR(byId("copper").meltLow, bodr.at(QStringLiteral("Cu")).meltK - 273.15, 2.0);
}

TEST(PurityCurveOutside, EveryMixtureMeltsBelowItsPurePartnerAndAboveItsEutectic)
{
    // Eutectics: NaCl–water −21.1 °C (CRC); sucrose–water about −14 °C.
    const std::pair<const char*, double> eutectic[] = {{"saltwater", -21.1}, {"dirtyice", -14}};
    for (const auto& [id, e] : eutectic)
        EXPECT_GT(byId(id).meltLow, e) << id;
    for (const PcSub& s : pcSubs()) {
        if (s.pure)
            continue;
        SCOPED_TRACE(s.id.toStdString());
        const PcSub& partner = pcSubs()[size_t(pcIndexOf(s.partnerId))];
        ASSERT_TRUE(partner.pure);
        EXPECT_LT(s.meltHigh, partner.meltLow);
        EXPECT_LT(s.meltLow, s.meltHigh);
    }
}

TEST(PurityCurveOutside, APureSubstanceHoldsItsTemperatureWhileItMelts)
{
    // Phase rule: one component, two phases at fixed pressure, no freedom left; the temperature
    // stays put until the last crystal has melted. A mixture keeps rising.
    for (const PcSub& s : pcSubs()) {
        SCOPED_TRACE(s.id.toStdString());
        const PcStretches at = pcStretches(s);
        for (double p = at.meltStart; p <= at.meltEnd; p += 0.02) {
            if (s.pure)
                EXPECT_DOUBLE_EQ(pcTemperature(s, p), s.meltLow);
            else if (p + 0.02 <= at.meltEnd)
                EXPECT_LT(pcTemperature(s, p), pcTemperature(s, p + 0.02));
        }
    }
}

// The burner heats at a steady rate, so each stretch warms by the inverse of its specific heat:
// ice (CRC: 2.09 J/(g·K) near 0 °C) warms about twice as fast as liquid water (4.18 J/(g·K)); the
// frozen salt and sugar water, mostly ice and water, do the same. Within 15 %.
TEST(PurityCurveOutside, IceWarmsFasterThanWaterByTheirHeatCapacities)
{
    const double expected = 4.18 / 2.09;
    for (const PcSub& s : pcSubs()) {
        if (s.family != PcFamily::water)
            continue;
        SCOPED_TRACE(s.id.toStdString());
        const PcStretches at = pcStretches(s);
        const double solid = (pcTemperature(s, at.meltStart) - pcTemperature(s, 0)) / at.meltStart;
        const double liquid = (pcTemperature(s, 1) - pcTemperature(s, at.meltEnd)) / (1 - at.meltEnd);
        ASSERT_GT(liquid, 0);
        EXPECT_NEAR(solid / liquid, expected, 0.15 * expected);
    }
}

// Melting takes the heat of fusion at the same steady heating: its stretch lasts as long as
// warming the liquid by ΔHfus / c degrees would. Ice melts in the time water takes to warm by
// 80 K (334 J/g against 4.18 J/(g·K); melting against warming water from 0 to 100 °C is
// 334 : 418), far longer than its 24 K of warming as a solid. Molar heats of fusion and liquid heat
// capacities from the CRC Handbook, over the molar masses; within 10 %.
TEST(PurityCurveOutside, MeltingLastsAsLongAsItsHeatOfFusion)
{
    const struct {
        const char* id;
        double fusionKJPerMol;
        double liquidJPerMolK;
        double molarMass;
    } pure[] = {
        {"ice", 6.01, 75.3, 18.015},
        {"naphthalene", 19.0, 218, 128.17},
        {"stearic", 56.6, 646, 284.48},
        {"copper", 13.26, 32.8, 63.546},
    };
    for (const auto& k : pure) {
        SCOPED_TRACE(k.id);
        const PcSub& s = byId(k.id);
        const PcStretches at = pcStretches(s);
        // Degrees the liquid warms per unit of progress, and the degrees the melting heat is worth.
        const double liquidPerProgress = (s.endTemp - s.meltHigh) / (1 - at.meltEnd);
        const double meltWorth = k.fusionKJPerMol * 1000 / k.liquidJPerMolK;
        EXPECT_NEAR((at.meltEnd - at.meltStart) * liquidPerProgress, meltWorth, 0.1 * meltWorth);
    }
    // The learner's reading: ice's melting stretch is the run's longest, several times its solid one.
    const PcStretches ice = pcStretches(byId("ice"));
    EXPECT_GT(ice.meltEnd - ice.meltStart, 5 * ice.meltStart);
}
