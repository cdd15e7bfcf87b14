#include "app/features/labs/bio_mimosa/model/mimosa_model.h"

#include <gtest/gtest.h>

using namespace zirvel::labs::bio_mimosa;

namespace {
// Each pair closes over 0.35 s once its delay has passed: nothing at the delay, half way at
// 0.175 s after it, shut at 0.35 s.
void expectClosesFrom(const MimosaLab& lab, int leaf, int pinna, int pair, double from)
{
    EXPECT_NEAR(lab.foldOf(leaf, pinna, pair, from), 0, 1e-9);
    EXPECT_NEAR(lab.foldOf(leaf, pinna, pair, from + 0.175), 0.5, 1e-9);
    EXPECT_NEAR(lab.foldOf(leaf, pinna, pair, from + 0.35), 1, 1e-9);
}
}  // namespace

// A touch on pair 5 of pinna 2 at 1 s: the wave runs both ways along that pinna, down to its base
// and across to the other pinnae, which fold from their base out.
TEST(MimosaModel, ATouchFoldsThePairsInAWave)
{
    MimosaLab lab;
    ASSERT_TRUE(lab.touch(1, 2, 5, 1.0));
    const struct Row {
        int pinna, pair;
        double delay;
    } rows[] = {
        {2, 5, 0},    {2, 4, 0.09}, {2, 6, 0.09}, {2, 9, 0.36}, {2, 0, 0.45},
        {0, 0, 0.76}, {1, 0, 0.76}, {3, 0, 0.76}, {0, 9, 1.57}, {3, 9, 1.57},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "pinna " << r.pinna << " pair " << r.pair);
        expectClosesFrom(lab, 1, r.pinna, r.pair, 1.0 + r.delay);
    }
    // The other leaves stay open, and a pinna's fold is the mean of its pairs.
    EXPECT_EQ(lab.foldOf(0, 2, 5, 5), 0);
    EXPECT_NEAR(lab.pinnaFoldOf(1, 2, 1.8), 1, 1e-9);
    EXPECT_LT(lab.pinnaFoldOf(1, 0, 1.8), 0.9);
    EXPECT_NEAR(lab.pinnaFoldOf(1, 0, 1.0 + 1.57 + 0.35), 1, 1e-9);
    // A fold from the base of the leaf runs out along every pinna alike.
    for (int pinna : {0, 3}) {
        EXPECT_DOUBLE_EQ(MimosaLab::foldDelay(-1, 0, pinna, 0), 0);
        EXPECT_DOUBLE_EQ(MimosaLab::foldDelay(-1, 0, pinna, 9), 0.81);
    }
}

// After a hold and a fast-forward the pairs open from the base out and the stalk rises; the plant
// counts as open again only once the whole of it has settled, 8 s after the fast-forward.
TEST(MimosaModel, AFastForwardOpensThePlantOverEightSeconds)
{
    MimosaLab lab;
    lab.step = MimosaStep::hold;
    ASSERT_TRUE(lab.hold(0, 0));
    EXPECT_NEAR(lab.droopOf(0, 0.45), 0.5, 1e-9);
    EXPECT_NEAR(lab.droopOf(0, 0.9), 1, 1e-9);
    EXPECT_FALSE(lab.checkReopened(5));  // no fast-forward yet
    EXPECT_FALSE(lab.fastForwardProgress(5));

    const double ff = 10;
    ASSERT_TRUE(lab.fastForward(ff));
    const struct Row {
        int pair;
        double from;  // when it starts to open
    } rows[] = {{0, 2.8}, {1, 3.08}, {9, 5.32}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pair);
        EXPECT_NEAR(lab.foldOf(0, 1, r.pair, ff + r.from), 1, 1e-9);
        EXPECT_NEAR(lab.foldOf(0, 1, r.pair, ff + r.from + 1.2), 0.5, 1e-9);
        EXPECT_NEAR(lab.foldOf(0, 1, r.pair, ff + r.from + 2.4), 0, 1e-9);
    }
    EXPECT_NEAR(lab.droopOf(0, ff + 2.4), 0.5, 1e-9);
    EXPECT_NEAR(lab.droopOf(0, ff + 4.8), 0, 1e-9);
    EXPECT_NEAR(*lab.fastForwardProgress(ff + 2), 0.25, 1e-9);
    EXPECT_DOUBLE_EQ(*lab.fastForwardProgress(ff + 20), 1);

    EXPECT_FALSE(lab.isOpen(0, ff + 7.99));
    EXPECT_FALSE(lab.checkReopened(ff + 7.99));
    EXPECT_FALSE(lab.reopened);
    EXPECT_TRUE(lab.isOpen(0, ff + 8));
    EXPECT_TRUE(lab.checkReopened(ff + 8));
    EXPECT_EQ(lab.stars(), (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(lab.starCount(), 2);
}

// What each action refuses, and what a refusal leaves alone.
TEST(MimosaModel, RefusedActionsChangeNothing)
{
    MimosaLab lab;
    ASSERT_TRUE(lab.touch(2, 1, 3, 0));
    EXPECT_TRUE(lab.touched);
    // Folded, and no reopening yet: a second touch is refused and the wave keeps its start.
    EXPECT_FALSE(lab.touch(2, 0, 0, 3));
    EXPECT_EQ(lab.leaf(2).startPinna, 1);
    EXPECT_EQ(lab.leaf(2).startPair, 3);

    ASSERT_TRUE(lab.fastForward(4));
    // Within 8 s a second fast-forward is ignored, and the reopening leaf still refuses a touch.
    EXPECT_FALSE(lab.fastForward(11.9));
    EXPECT_DOUBLE_EQ(*lab.fastForwardAt, 4);
    EXPECT_FALSE(lab.touch(2, 0, 0, 11.9));
    // Open again: a touch is taken, clamped into the plant, and it folds the leaf afresh.
    EXPECT_TRUE(lab.touch(2, 7, 42, 12));
    EXPECT_EQ(lab.leaf(2).startPinna, 3);
    EXPECT_EQ(lab.leaf(2).startPair, 9);
    EXPECT_FALSE(lab.leaf(2).reopenStart);

    // A drooping leaf refuses a hold; one that is reopening closes again at once.
    lab.step = MimosaStep::hold;
    ASSERT_TRUE(lab.hold(0, 20));
    EXPECT_FALSE(lab.hold(0, 21));
    EXPECT_DOUBLE_EQ(*lab.leaf(0).holdStart, 20);
    ASSERT_TRUE(lab.fastForward(22));
    ASSERT_TRUE(lab.hold(0, 25));
    EXPECT_DOUBLE_EQ(*lab.leaf(0).foldStart, 20);  // still folded: it keeps its fold
    EXPECT_NEAR(lab.foldOf(0, 0, 9, 25), 1, 1e-9);
    EXPECT_NEAR(lab.droopOf(0, 25.9), 1, 1e-9);
}

// Flags are earned only in their own step.
TEST(MimosaModel, EachStarBelongsToItsStep)
{
    MimosaLab lab;
    lab.step = MimosaStep::shake;
    ASSERT_TRUE(lab.touch(0, 0, 0, 0));
    ASSERT_TRUE(lab.hold(1, 0));
    EXPECT_FALSE(lab.touched);
    EXPECT_FALSE(lab.held);
    lab.step = MimosaStep::wait;
    lab.shake(1);
    EXPECT_FALSE(lab.shaken);
    lab.step = MimosaStep::shake;
    lab.shake(2);
    EXPECT_TRUE(lab.shaken);
}

// A shake folds and droops the leaves one after another, 0.12 s apart; a leaf already drooping
// keeps its droop.
TEST(MimosaModel, AShakeFoldsEveryLeafInTurn)
{
    MimosaLab lab;
    lab.step = MimosaStep::hold;
    ASSERT_TRUE(lab.hold(3, 0));
    lab.step = MimosaStep::shake;
    lab.shake(10);
    for (int leaf = 0; leaf < 3; ++leaf) {
        SCOPED_TRACE(leaf);
        const double t = 10 + 0.12 * leaf;
        EXPECT_DOUBLE_EQ(*lab.leaf(leaf).foldStart, t);
        EXPECT_EQ(lab.leaf(leaf).startPinna, -1);
        EXPECT_DOUBLE_EQ(*lab.leaf(leaf).holdStart, t + 0.15);
    }
    EXPECT_DOUBLE_EQ(*lab.leaf(3).foldStart, 0);
    EXPECT_DOUBLE_EQ(*lab.leaf(3).holdStart, 0);
    EXPECT_NEAR(lab.droopOf(2, 10 + 0.24 + 0.15 + 0.9), 1, 1e-9);
}

// A second fast-forward after the first has run starts every folded leaf's reopening again: they
// snap back shut and drooped, and open over the next 8 s.
TEST(MimosaModel, ASecondFastForwardStartsTheReopeningAgain)
{
    MimosaLab lab;
    lab.step = MimosaStep::shake;
    lab.shake(0);
    ASSERT_TRUE(lab.fastForward(2));
    EXPECT_TRUE(lab.checkReopened(10));
    ASSERT_TRUE(lab.fastForward(10));
    EXPECT_NEAR(lab.foldOf(1, 2, 4, 10), 1, 1e-9);
    EXPECT_NEAR(lab.droopOf(1, 10), 1, 1e-9);
    EXPECT_FALSE(lab.checkReopened(17.9));
    EXPECT_TRUE(lab.checkReopened(18));

    lab.reset(MimosaStart::base);
    EXPECT_EQ(lab.start, MimosaStart::base);
    EXPECT_EQ(lab.step, MimosaStep::touch);
    EXPECT_EQ(lab.starCount(), 0);
    EXPECT_FALSE(lab.shaken);
    EXPECT_FALSE(lab.fastForwardAt);
    for (int leaf = 0; leaf < 4; ++leaf)
        EXPECT_TRUE(lab.isOpen(leaf, 0));
    lab.reset();
    EXPECT_EQ(lab.start, MimosaStart::base);
}
