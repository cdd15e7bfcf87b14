#include "app/features/simulators/sims/exercise/model/ex_track_geometry.h"

#include <gtest/gtest.h>

namespace zirvel::exercise {
namespace {

TEST(ExTrackGeometryTest, ASprintingStrideThrowsTheNearLegForwardAndLiftsTheFarFoot)
{
    const ExPose p = exPose(ExActivity::sprint, 0.25);
    EXPECT_NEAR(p.nearLeg.first, 0.92, 1e-12);
    EXPECT_NEAR(p.nearLeg.second, -1.43, 0.005);
    EXPECT_NEAR(p.farLeg.first, -0.92, 1e-12);
    EXPECT_NEAR(p.farLeg.second, -0.17, 0.005);
    EXPECT_NEAR(-p.hip.y(), 107.4, 0.05) << "the hip above the ground";
    EXPECT_NEAR(p.nearSole.lowestY - p.farSole.lowestY, 14.5, 0.05);
    EXPECT_EQ(p.nearShadow, 1);
    EXPECT_NEAR(p.farShadow, 0.34, 0.005);
    EXPECT_NEAR(p.nearArm.first, -0.828, 1e-12);
    EXPECT_EQ(p.nearArm.second, 1.25);
    EXPECT_NEAR(p.trunk, 0.17453292519943295 - 0.28, 1e-15);

    const ExPose start = exPose(ExActivity::sprint, 0);
    EXPECT_NEAR(-start.hip.y(), 130.8, 0.05);
    const double raised = std::abs(start.nearSole.lowestY - start.farSole.lowestY);
    EXPECT_NEAR(raised, 24.6, 0.05);
    EXPECT_EQ(std::min(start.nearShadow, start.farShadow), 0) << "a foot 22 up casts none";
}

TEST(ExTrackGeometryTest, AtRestTheRunnerStandsOnBothFeetWhateverTheStride)
{
    for (const double stride : {0.0, 0.3, 0.77}) {
        const ExPose p = exPose(ExActivity::rest, stride);
        EXPECT_EQ(p.nearLeg.first, 0.08);
        EXPECT_EQ(p.farLeg.first, -0.08);
        EXPECT_EQ(p.nearLeg.second, -0.04);
        EXPECT_NEAR(p.nearArm.second, 0.048, 1e-12);
        EXPECT_LT(std::abs(p.nearSole.lowestY - p.farSole.lowestY), 3) << stride;
        EXPECT_GT(p.farShadow, 0.85);
        EXPECT_EQ(p.trunk, kExTrunkTilt);
    }
}

TEST(ExTrackGeometryTest, SweatDropsAndBreathPuffsFollowTheirThresholds)
{
    struct Sweat {
        double sweat;
        int drops;
    };
    for (const Sweat s : {Sweat{0, 0}, Sweat{0.08, 0}, Sweat{0.09, 1}, Sweat{0.26, 2},
                          Sweat{0.5, 2}, Sweat{0.51, 3}, Sweat{0.76, 4}, Sweat{1, 4}})
        EXPECT_EQ(exSweatDrops(s.sweat), s.drops) << s.sweat;
    struct Breath {
        double br;
        int puffs;
    };
    for (const Breath b : {Breath{15, 1}, Breath{17.9, 1}, Breath{18, 2}, Breath{27.9, 2},
                           Breath{28, 3}, Breath{50, 3}})
        EXPECT_EQ(exBreathPuffs(b.br), b.puffs) << b.br;
    EXPECT_NEAR(exPuffStrength(0.25), 1, 1e-12);
    EXPECT_GT(exPuffStrength(0.01), 0.35);
    for (const double breath : {0.0, 0.5, 0.6, 0.99})
        EXPECT_EQ(exPuffStrength(breath), 0) << "no puff while breathing in: " << breath;
}

}  // namespace
}  // namespace zirvel::exercise
