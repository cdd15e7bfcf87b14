#include "app/features/simulators/sims/pollination/model/po_strip_geom.h"

#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

const QSizeF kStrip(600, 300);

TEST(PoStripGeom, EverySeedLeavesItsParentAndEndsOnItsLandingPoint)
{
    const QPointF S = poSeedStart(kStrip);
    EXPECT_EQ(S, QPointF(0.11 * 600 + 0.06 * 300, 0.32 * 300));
    for (PoSeed seed : kPoSeeds) {
        for (PoCarrier carrier : kPoCarriers) {
            const PoDispersal d(seed, carrier);
            const QPointF L = poSeedLanding(kStrip, d);
            EXPECT_DOUBLE_EQ(L.y(), 0.78 * 300 - 3);
            const QPointF begin = poSeedPath(d, S, L, 300, 0);
            const QPointF end = poSeedPath(d, S, L, 300, 1);
            EXPECT_NEAR(begin.x(), S.x(), 1e-9) << poSeedKey(seed) << ' ' << poCarrierKey(carrier);
            EXPECT_NEAR(begin.y(), S.y(), 1e-9);
            if (d.matched()) {
                EXPECT_NEAR(end.x(), L.x(), 1e-9) << poSeedKey(seed);
                EXPECT_NEAR(end.y(), L.y() + std::sin(9.0) * 0.02 * 300 * (carrier == PoCarrier::wind || carrier == PoCarrier::bird),
                            1e-9);
            } else {
                EXPECT_NEAR(end.x(), S.x() + 0.05 * 300, 1e-9) << "a mismatch falls beside its parent";
                EXPECT_NEAR(end.y(), L.y(), 1e-9);
            }
        }
    }
}

TEST(PoStripGeom, CarriersMoveTheSeedTheirOwnWay)
{
    const QPointF S = poSeedStart(kStrip);
    const PoDispersal wind(PoSeed::dandelion, PoCarrier::wind);
    const QPointF Lw = poSeedLanding(kStrip, wind);
    EXPECT_LT(poSeedPath(wind, S, Lw, 300, 0.5).y(), S.y()) << "the wind lifts the seed first";

    const PoDispersal wool(PoSeed::burr, PoCarrier::wool);
    const QPointF L = poSeedLanding(kStrip, wool);
    EXPECT_EQ(poSeedPath(wool, S, L, 300, 0.25), QPointF(S.x(), L.y())) << "dropped into the wool";
    EXPECT_NEAR(poSeedPath(wool, S, L, 300, 0.625).x(), (S.x() + L.x()) / 2, 1e-9) << "then carried along";
    EXPECT_TRUE(poSeedRides(wool, 0.5));
    EXPECT_FALSE(poSeedRides(wool, 1));
    EXPECT_FALSE(poSeedRides(PoDispersal(PoSeed::dandelion, PoCarrier::wool), 0.5));

    const PoDispersal miss(PoSeed::pineNut, PoCarrier::wind);
    const QPointF Lm = poSeedLanding(kStrip, miss);
    EXPECT_LT(poSeedPath(miss, S, Lm, 300, 0.5).y() - S.y(), (Lm.y() - S.y()) / 2) << "a falling seed speeds up";
}

TEST(PoStripGeom, SixCrowdedSeedlingsUnderTheParentOnlyOneLives)
{
    const auto under = poSeedlings(kStrip, PoDispersal(PoSeed::pineNut, PoCarrier::wind));
    ASSERT_EQ(under.size(), 6u);
    for (size_t i = 0; i < under.size(); ++i) {
        EXPECT_EQ(under[i].upright, i == 3) << i;
        EXPECT_NEAR(under[i].base.x(), 0.12 * 600 + (double(i) - 2.5) * 0.045 * 300, 1e-9);
        EXPECT_DOUBLE_EQ(under[i].base.y(), 0.78 * 300);
    }
    const auto spread = poSeedlings(kStrip, PoDispersal(PoSeed::caragana, PoCarrier::pod));
    ASSERT_EQ(spread.size(), 3u);
    for (size_t i = 0; i < spread.size(); ++i) {
        EXPECT_TRUE(spread[i].upright);
        EXPECT_NEAR(spread[i].base.x(), 0.33 * 600 + (double(i) - 1) * 0.07 * 300, 1e-9);
    }
}

}  // namespace
}  // namespace zirvel::pollination
