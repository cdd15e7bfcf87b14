#include "app/features/simulators/sims/physical_chemical/model/change_box.h"

#include <gtest/gtest.h>

using namespace zirvel::pc;

TEST(ChangeBox, StartsOnTheGridAndWandersInsideTheMargins)
{
    ChangeBox box;
    EXPECT_FALSE(box.chemical());
    EXPECT_EQ(box.progress(), 0);
    ASSERT_EQ(box.wanderers().size(), 12u);
    EXPECT_EQ(box.wanderers()[0], QPointF(0.2, 0.28));
    EXPECT_EQ(box.wanderers()[11], QPointF(0.8, 0.72));
    box.step();
    int moved = 0;
    for (size_t i = 0; i < 12; ++i) {
        const QPointF d = box.wanderers()[i] - box.centres()[i];
        EXPECT_LE(std::abs(d.x()), 0.006);
        EXPECT_LE(std::abs(d.y()), 0.006);
        moved += d != QPointF();
    }
    EXPECT_EQ(moved, 12) << "they start to drift at once";
    for (int i = 0; i < 5000; ++i) {
        box.step();
        for (const QPointF& p : box.wanderers())
            ASSERT_TRUE(kWanderBand.contains(p)) << p.x() << " " << p.y();
    }
    ChangeBox first, second;
    for (int i = 0; i < 30; ++i) {
        first.step();
        second.step();
    }
    EXPECT_EQ(first.wanderers(), second.wanderers()) << "every visit shows the same walk";
}

TEST(ChangeBox, PairsMergeOnTheFortySixthStepAndARestartKeepsThePositions)
{
    ChangeBox box;
    for (int i = 0; i < 20; ++i)
        box.step();
    const auto wandered = box.wanderers();
    box.set(true);
    EXPECT_EQ(box.progress(), 0);
    for (int i = 1; i <= 45; ++i) {
        box.step();
        ASSERT_FALSE(box.merged()) << i;
    }
    box.step();
    EXPECT_TRUE(box.merged());
    for (int i = 0; i < 20; ++i)
        box.step();
    EXPECT_EQ(box.progress(), 1);
    EXPECT_EQ(box.wanderers(), wandered) << "nothing wanders in the chemical change";

    box.set(true);
    EXPECT_FALSE(box.merged()) << "the selected change again replays the merge";
    box.set(false);
    EXPECT_EQ(box.progress(), 0);
    EXPECT_EQ(box.wanderers(), wandered) << "back to the physical change where they were";
    EXPECT_NEAR(pairHalfGap(0), 0.06, 1e-15);
}
