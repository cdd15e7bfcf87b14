#include "app/features/simulators/sims/pure_vs_mixture/model/mixture_box.h"

#include <gtest/gtest.h>

using namespace zirvel::pm;

TEST(MixtureBox, FortyParticlesOfThreeKindsStartAlikeAtEveryOpening)
{
    MixtureBox a, b;
    ASSERT_EQ(a.particles().size(), 40u);
    int kinds[3] = {};
    for (size_t i = 0; i < a.particles().size(); ++i) {
        const MixParticle& p = a.particles()[i];
        EXPECT_EQ(p.x, b.particles()[i].x);
        EXPECT_EQ(p.vy, b.particles()[i].vy);
        EXPECT_EQ(p.kind, int(i % 3));
        ++kinds[p.kind];
        EXPECT_TRUE(p.x >= 0.08 && p.x < 0.92 && p.y >= 0.12 && p.y < 0.88);
        EXPECT_LE(std::abs(p.vx), 0.004);
    }
    EXPECT_EQ(kinds[0], 14);
    EXPECT_EQ(kinds[1], 13);
    EXPECT_EQ(kinds[2], 13);
    EXPECT_TRUE(a.pure());
}

TEST(MixtureBox, TheViewOnlyRecoloursAndWallsReverseTheCrossingComponent)
{
    MixtureBox box;
    for (int i = 0; i < 50; ++i)
        box.step();
    const auto before = box.particles();
    int blue = 0;
    for (const MixParticle& p : box.particles())
        blue += mixColour(p, true) == 0xFF4DABF7;
    EXPECT_EQ(blue, 40);
    box.setPure(false);
    box.setPure(true);
    box.setPure(false);
    int mixed[3] = {};
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(box.particles()[i].x, before[i].x);
        EXPECT_EQ(box.particles()[i].vx, before[i].vx);
        const quint32 c = mixColour(box.particles()[i], false);
        mixed[0] += c == 0xFF4DABF7;
        mixed[1] += c == 0xFFFF8C42;
        mixed[2] += c == 0xFF51CF66;
    }
    EXPECT_EQ(mixed[0], 14);
    EXPECT_EQ(mixed[1], 13);
    EXPECT_EQ(mixed[2], 13);

    // Long runs stay inside 0.06..0.94 × 0.10..0.90 with unchanged speeds.
    for (int i = 0; i < 2000; ++i) {
        box.step();
        for (size_t k = 0; k < before.size(); ++k) {
            const MixParticle& p = box.particles()[k];
            ASSERT_TRUE(p.x >= kMixLeft && p.x <= kMixRight && p.y >= kMixTop && p.y <= kMixBottom);
            ASSERT_EQ(std::abs(p.vx), std::abs(before[k].vx));
        }
    }
}
