#include "app/features/simulators/sims/plant_transport/model/pt_leaf_path.h"

#include "platform/app/random.h"

#include <gtest/gtest.h>

namespace zirvel::plant {
namespace {

using platform::app::ScriptedRandom;

TEST(PtLeafPath, TheBalanceReadsTheDefaultLeavesHourByHour)
{
    const double expected[4][6] = {
        {2.46, 2.46, 2.46, 2.46, 2.46, 2.45},  // both surfaces coated
        {2.31, 2.29, 2.26, 2.24, 2.21, 2.19},  // lower coated
        {2.52, 2.37, 2.23, 2.11, 2.00, 1.90},  // upper coated
        {2.38, 2.21, 2.07, 1.94, 1.83, 1.72},  // neither
    };
    const int lossAt5[] = {0, 5, 25, 28};
    const auto leaves = ptDefaultLeaves();
    for (int i = 0; i < 4; ++i) {
        for (int h = 0; h <= 5; ++h)
            EXPECT_DOUBLE_EQ(leaves[i].weighed(h), expected[i][h]) << i << " at hour " << h;
        EXPECT_EQ(leaves[i].lossPercent(0), 0) << i;
        EXPECT_EQ(leaves[i].lossPercent(5), lossAt5[i]) << i;
    }
    for (int h = 0; h <= 5; ++h)
        EXPECT_EQ(leaves[0].lossPercent(h), 0) << h;
    // The loss nears 60 % of the mass and never passes it.
    EXPECT_LT(ptLossFraction(PtCoat::none, 100, 1.1), 0.6);
    EXPECT_GT(ptLossFraction(PtCoat::none, 100, 1.1), 0.599);
    EXPECT_LE(ptLossFraction(PtCoat::none, 1e6, 1.1), 0.6);
    EXPECT_NEAR(ptCoatRate(PtCoat::none), 0.0635 + 0.113 / 11, 1e-15);
    EXPECT_EQ(ptMostLoss({leaves.begin(), leaves.end()}, 4), PtCoat::none);
    EXPECT_EQ(ptMostLoss({leaves[0], leaves[1], leaves[2]}, 4), PtCoat::upper);
}

TEST(PtLeafPath, RandomLeavesAndTiesInTheirLoss)
{
    ScriptedRandom rng({0.0, 0.0, 0.999, 0.5, 0.5, 0.999, 0.25, 1.0 / 3});
    const auto leaves = ptRandomLeaves(rng);
    EXPECT_EQ(rng.draws(), 8);
    const double masses[] = {2.10, 2.60, 2.35, 2.23};  // 2.225 is kept as the balance shows it, 2.23
    const double factors[] = {0.9, 1.0, 1.0998, 0.9 + 0.2 / 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(leaves[i].coat, PtCoat(i));
        EXPECT_NEAR(leaves[i].mass, masses[i], 0.0051) << i;
        EXPECT_DOUBLE_EQ(leaves[i].mass, QString::number(leaves[i].mass, 'f', 2).toDouble()) << i;
        EXPECT_NEAR(leaves[i].factor, factors[i], 1e-12) << i;
    }
    // Equal losses: the first leaf wins.
    const PtLeaf a{PtCoat::upper, 2.4, 1}, b{PtCoat::none, 2.4, 1};
    const PtLeaf same{PtCoat::lower, 2.4, 1};
    EXPECT_EQ(ptMostLoss({same, PtLeaf{PtCoat::both, 2.4, 1}}, 0), PtCoat::lower);
    EXPECT_EQ(ptMostLoss({b, a}, 0), PtCoat::none);
}

TEST(PtLeafPath, CobaltPaperTurnsPinkFirstUnderTheLeaf)
{
    const PtCobaltTrial even;
    EXPECT_EQ(even.recordMinutes(PtPaper::lower), 4);
    EXPECT_EQ(even.recordMinutes(PtPaper::upper), 27);
    EXPECT_EQ(even.recordMinutes(PtPaper::control), std::nullopt);
    EXPECT_EQ(PtCobaltTrial{1.15}.recordMinutes(PtPaper::upper), 31);
    // Past 40 minutes the paper counts as never turned.
    EXPECT_EQ(PtCobaltTrial{1.5}.recordMinutes(PtPaper::upper), std::nullopt);
    EXPECT_DOUBLE_EQ(even.pinkness(PtPaper::control, 20), 0.04);
    EXPECT_DOUBLE_EQ(even.pinkness(PtPaper::control, 40), 0.08);
    EXPECT_DOUBLE_EQ(even.pinkness(PtPaper::control, 90), 0.08);
    EXPECT_DOUBLE_EQ(even.pinkness(PtPaper::lower, 2), 0.5);
    EXPECT_DOUBLE_EQ(even.pinkness(PtPaper::lower, 9), 1);
    EXPECT_DOUBLE_EQ(even.pinkness(PtPaper::upper, -1), 0);
    ScriptedRandom rng({0.5});
    EXPECT_DOUBLE_EQ(PtCobaltTrial::random(rng).factor, 1.0);
    EXPECT_EQ(rng.draws(), 1);
}

TEST(PtLeafPath, GuardCellsDrawInIonsAsTheyOpen)
{
    const std::pair<double, int> cases[] = {{-1, 2}, {0, 2}, {0.5, 6}, {1, 10}, {2, 10}, {0.0625, 3}};
    for (auto [openness, ions] : cases)
        EXPECT_EQ(ptStomaIons(openness), ions) << openness;
    EXPECT_EQ(ptStomaState(true, true), PtStomaState::open);
    EXPECT_EQ(ptStomaState(true, false), PtStomaState::closedDry);
    EXPECT_EQ(ptStomaState(false, true), PtStomaState::closedDark);
    EXPECT_EQ(ptStomaState(false, false), PtStomaState::closedBoth);
}

// The order school books give (Campbell Biology, the chapter on transpiration: blue light is
// sensed, proton pumps draw K⁺ into the guard cells, water follows by osmosis, the turgid cells
// bow apart and the pore opens; in the dark the pumps stop, in drought the roots' abscisic acid
// closes them, K⁺ and then water leave, the flaccid cells close the pore).
TEST(PtLeafPath, TheStomaChainRunsInTheTextbookOrder)
{
    using S = PtStomaStep;
    using Chain = std::array<S, 5>;
    EXPECT_EQ(ptStomaChain(PtStomaState::open),
              (Chain{S::lightSensed, S::potassiumIn, S::waterIn, S::turgid, S::poreOpens}));
    EXPECT_EQ(ptStomaChain(PtStomaState::closedDark),
              (Chain{S::pumpStops, S::potassiumOut, S::waterOut, S::flaccid, S::poreCloses}));
    const Chain dry{S::abscisicAcid, S::potassiumOut, S::waterOut, S::flaccid, S::poreCloses};
    EXPECT_EQ(ptStomaChain(PtStomaState::closedDry), dry);
    // Dark and dry together: the drought signal leads.
    EXPECT_EQ(ptStomaChain(PtStomaState::closedBoth), dry);
}

TEST(PtLeafPath, DyeRisesFasterInALeafyShootAndStopsAtTheTop)
{
    struct Case {
        bool leafy, fan;
        std::vector<double> heights;
    };
    const Case cases[] = {
        {true, true, {5, 10, 15, 20}},
        {true, false, {3, 6, 9, 12}},
        {false, true, {0.5, 1, 1.5, 2}},
        {false, false, {0.5, 1, 1.5, 2}},
    };
    for (const Case& c : cases) {
        PtStalk stalk{c.leafy, c.fan, {}};
        EXPECT_EQ(stalk.height(), 0);
        for (int i = 0; i < 5; ++i)
            stalk.wait();  // the fifth hour changes nothing
        EXPECT_EQ(stalk.heights, c.heights) << c.leafy << c.fan;
    }
    EXPECT_EQ(ptDyeHeight(true, true, 6), 20);
    PtStalk still{true, false, {}};
    still.wait();
    EXPECT_FALSE(ptCutDyed(still, 6));  // 3 cm after an hour
    still.wait();
    EXPECT_TRUE(ptCutDyed(still, 6));  // 6 cm after two
}

TEST(PtLeafPath, RingingTheBarkStarvesWhatLiesBelow)
{
    using N = PtRingNote;
    const PtRing plain{false, 6};
    EXPECT_EQ(plain.belowGrowth(), 1);
    EXPECT_EQ(plain.swelling(), 0);
    EXPECT_DOUBLE_EQ(plain.fruit(), 0.75);
    EXPECT_EQ(plain.rootStore(), 1);
    EXPECT_EQ(plain.observations(), std::vector<N>{N::sugarFlows});

    const PtRing ringed{true, 6};
    EXPECT_EQ(ringed.swelling(), 1);
    EXPECT_EQ(ringed.belowGrowth(), 0);
    EXPECT_DOUBLE_EQ(ringed.fruit(), 1);
    EXPECT_NEAR(ringed.rootStore(), 0.28, 1e-12);
    EXPECT_EQ(ringed.observations(),
              (std::vector<N>{N::phloemRemoved, N::leavesStayGreen, N::topSwells, N::belowStopped,
                              N::fruitGrows, N::rootsStarve}));

    // One more finding for each week up to the fifth.
    const auto ring = [](bool ringed, int weeks) { return PtRing{ringed, weeks}; };
    for (int w = 0; w <= 6; ++w)
        EXPECT_EQ(ring(true, w).observations().size(), size_t(1 + std::min(w, 5))) << w;
    EXPECT_DOUBLE_EQ(ring(false, 0).fruit(), 0.45);
    EXPECT_DOUBLE_EQ(ring(true, 3).fruit(), 0.725);
}

}  // namespace
}  // namespace zirvel::plant
