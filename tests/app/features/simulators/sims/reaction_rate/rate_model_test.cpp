#include "app/features/simulators/sims/reaction_rate/model/rate_model.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace zirvel::rr;

TEST(RateModel, RateNameAndActivationEnergy)
{
    const struct {
        const char* name;
        RateConditions c;
        double rate;
        const char* shown;
    } rows[] = {
        {"start", {}, 0.252, "Удаан 🐢"},
        {"all at 1", {1, 1, 1, RateExtra::none}, 0.84, "Хурдан 🔥"},
        {"all at 1 with a catalyst", {1, 1, 1, RateExtra::catalyst}, 1.0, "Хурдан 🔥"},
        {"all at 0 with an inhibitor", {0, 0, 0, RateExtra::inhibitor}, 0.0, "Удаан 🐢"},
        {"catalyst at the start", {0.3, 0.3, 0.3, RateExtra::catalyst}, 0.472, "Дунд"},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(rateOf(row.c), row.rate, 1e-12) << row.name;
        EXPECT_EQ(rateName(rateOf(row.c)), QString::fromUtf8(row.shown)) << row.name;
    }
    const struct {
        double r;
        const char* shown;
    } edges[] = {{0.3499999, "Удаан 🐢"}, {0.35, "Дунд"}, {0.6999999, "Дунд"}, {0.7, "Хурдан 🔥"}};
    for (const auto& row : edges)
        EXPECT_EQ(rateName(row.r), QString::fromUtf8(row.shown)) << row.r;
    EXPECT_EQ(activationText(RateExtra::none), "хэвийн");
    EXPECT_EQ(activationText(RateExtra::catalyst), "багассан ↓");
    EXPECT_EQ(activationText(RateExtra::inhibitor), "өссөн ↑");
}

TEST(RateModel, ConcentrationCountsSurfaceSizesTemperatureSpeeds)
{
    const struct {
        double c;
        int n;
    } counts[] = {{0, 8}, {0.3, 16}, {1, 34}, {0.5, 21}};
    for (const auto& row : counts)
        EXPECT_EQ(particleCount(row.c), row.n) << row.c;
    EXPECT_NEAR(particleRadius(0.3), 0.034, 1e-12);
    EXPECT_NEAR(particleRadius(0), 0.04, 1e-12);
    EXPECT_NEAR(particleRadius(1), 0.02, 1e-12);
    EXPECT_NEAR(particleSpeed(0), 0.004, 1e-12);

    RateBox box;
    EXPECT_EQ(box.positions().size(), 16u);
    box.setConcentration(1);
    EXPECT_EQ(box.positions().size(), 34u);
    const QPointF first = box.positions()[0];
    box.setConcentration(0);
    EXPECT_EQ(box.positions().size(), 8u);
    box.setConcentration(1);
    EXPECT_NE(box.positions()[0], first) << "the generator goes on, never reseeded";
    for (const QPointF& d : box.directions())
        EXPECT_NEAR(std::hypot(d.x(), d.y()), 1, 1e-12);
}

TEST(RateModel, ParticlesFlyAtTheirSpeedAndStayInTheBand)
{
    platform::app::ScriptedRandom straight({0.5, 0.5, 0.0});  // at the centre, heading right
    RateBox box(straight);
    box.setTemperature(0);
    box.step();
    EXPECT_NEAR(box.positions()[0].x(), 0.504, 1e-12);
    EXPECT_NEAR(box.positions()[0].y(), 0.5, 1e-12);

    // The draws at the ends of [0, 1) start on the band's edges, not outside it.
    platform::app::ScriptedRandom edges({0.0, 0.0, 0.3, 0.999999, 0.999999, 0.7});
    RateBox spread(edges);
    EXPECT_EQ(spread.positions()[0], QPointF(kRateLeft, kRateTop));
    EXPECT_NEAR(spread.positions()[1].x(), kRateRight, 1e-6);
    EXPECT_NEAR(spread.positions()[1].y(), kRateBottom, 1e-6);

    RateBox hot;
    hot.setTemperature(1);
    hot.setConcentration(1);
    for (const QPointF& p : hot.positions())
        ASSERT_TRUE(p.x() >= kRateLeft && p.x() <= kRateRight && p.y() >= kRateTop &&
                    p.y() <= kRateBottom);
    for (int i = 0; i < 400; ++i) {
        hot.step();
        for (const QPointF& p : hot.positions()) {
            ASSERT_GE(p.x(), kRateLeft);
            ASSERT_LE(p.x(), kRateRight);
            ASSERT_GE(p.y(), kRateTop);
            ASSERT_LE(p.y(), kRateBottom);
        }
    }
}

TEST(RateModel, AWallReversesOnlyTheComponentThatCrossedIt)
{
    // x 0.96 heading along 45° down-right: x crosses 0.97, y does not.
    platform::app::ScriptedRandom corner({(0.96 - kRateLeft) / (kRateRight - kRateLeft), 0.5, 0.125});
    RateBox box(corner);
    box.setTemperature(1);
    const QPointF d0 = box.directions()[0];
    box.step();
    EXPECT_EQ(box.positions()[0].x(), kRateRight);
    EXPECT_NEAR(box.directions()[0].x(), -d0.x(), 1e-15);
    EXPECT_NEAR(box.directions()[0].y(), d0.y(), 1e-15);
}
