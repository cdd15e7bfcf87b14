#include "app/features/simulators/sims/balancing/model/bce_model.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zirvel;

namespace {

const BceReaction& named(const char16_t* name)
{
    for (const BceReaction& r : kBceReactions)
        if (r.name == QString::fromUtf16(name))
            return r;
    throw std::runtime_error("no such reaction");
}

}  // namespace

TEST(BceModel, CountsKeepTheOrderOfFirstAppearance)
{
    const BceMolecule& peroxide = named(u"Хэт исэл задрах").reactants[0];
    EXPECT_EQ(peroxide.counts(),
              (BceCounts{{QStringLiteral("O"), 2}, {QStringLiteral("H"), 2}}));
    EXPECT_EQ(named(u"Пропан шатах").reactants[0].counts(),
              (BceCounts{{QStringLiteral("C"), 3}, {QStringLiteral("H"), 8}}));
    // A molecule that is only drawn counts like any other.
    const BceMolecule unlabelled{{}, {{QStringLiteral("K"), 0, 0, 1}, {QStringLiteral("K"), 1, 0, 1}}};
    EXPECT_EQ(unlabelled.counts(), (BceCounts{{QStringLiteral("K"), 2}}));
}

TEST(BceModel, ElementsWalkReactantsThenProducts)
{
    ASSERT_EQ(kBceReactions.size(), 20u);
    EXPECT_EQ(kBceReactions[0].name, QStringLiteral("Аммиак"));
    const struct {
        int index;
        QStringList elements;
    } rows[] = {
        {0, {"N", "H"}}, {1, {"O", "H"}}, {2, {"C", "H", "O"}}, {18, {"S", "H", "O"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(bceElements(kBceReactions[row.index]), row.elements) << row.index;
}

TEST(BceModel, BalancedNeedsEveryElementAndSomeAtoms)
{
    const BceReaction& ammonia = kBceReactions[0];
    const struct {
        std::vector<int> left, right;
        bool balanced;
    } rows[] = {
        {{1, 3}, {2}, true},
        {{2, 6}, {4}, true},  // a common multiple counts as well
        {{1, 1}, {1}, false},
        {{0, 0}, {0}, false},  // nothing on either side is no balance
        {{1, 3}, {0}, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(bceBalanced(ammonia, row.left, row.right), row.balanced)
            << row.left[0] << "," << row.left[1] << " -> " << row.right[0];
    EXPECT_TRUE(bceBalanced(named(u"Аммиак исэлдэх"), {4, 5}, {4, 6}));
    EXPECT_TRUE(bceBalanced(named(u"Этан шатах"), {2, 7}, {4, 6}));
}

TEST(BceModel, StageLayoutMaths)
{
    EXPECT_DOUBLE_EQ(bceOutlineWidth(10), 1.0);
    EXPECT_DOUBLE_EQ(bceOutlineWidth(14.2), 1.0);
    EXPECT_NEAR(bceOutlineWidth(20), 1.4, 1e-12);
    EXPECT_DOUBLE_EQ(bceOutlineWidth(34.3), 2.4);
    EXPECT_DOUBLE_EQ(bceOutlineWidth(100), 2.4);

    EXPECT_EQ(bceGrid(5, 100, 100).columns, 3);
    EXPECT_EQ(bceGrid(5, 100, 100).rows, 2);
    EXPECT_EQ(bceGrid(3, 1000, 10).columns, 3);  // never more columns than molecules
    EXPECT_EQ(bceGrid(0, 100, 100).columns, 0);
    EXPECT_EQ(bceGrid(2, 0, 100).columns, 0);

    // One molecule sits in the middle of the inset box at 0.3 × its smaller side.
    const BceGridPlacement one = bceGridPlacement(1, {10, 20}, {100, 60});
    ASSERT_EQ(one.centres.size(), 1u);
    EXPECT_EQ(one.centres[0], QPointF(60, 50));
    EXPECT_DOUBLE_EQ(one.scale, 0.3 * (60 - 16));
    // Five in a square: the last row holds two at its left.
    const BceGridPlacement five = bceGridPlacement(5, {0, 0}, {100, 100});
    ASSERT_EQ(five.centres.size(), 5u);
    EXPECT_EQ(five.centres[3].x(), five.centres[0].x());
    EXPECT_GT(five.centres[3].y(), five.centres[0].y());

    EXPECT_DOUBLE_EQ(bceTilt(10, 0), bceTilt(4, 0));
    EXPECT_DOUBLE_EQ(bceTilt(4, 0), -0.26);
    EXPECT_DOUBLE_EQ(bceTilt(0, 2), 0.13);
    EXPECT_DOUBLE_EQ(bceTilt(3, 3), 0);
    EXPECT_EQ(bcePanBalls(10).size(), 6u);
    EXPECT_TRUE(bcePanBalls(0).empty());
    EXPECT_EQ(bcePanBalls(4)[3], QPointF(-14.7, -8.4 - 14));
}

// Every drawn molecule keeps its hydrogens apart: two H balls of one molecule never overlap (the
// two of propane's middle CH₂ stood 0.7 apart with radii of 0.4).
TEST(BceModel, NoTwoHydrogenBallsOfAMoleculeOverlap)
{
    for (const BceReaction& r : kBceReactions)
        for (const auto* side : {&r.reactants, &r.products})
            for (const BceMolecule& m : *side)
                for (size_t i = 0; i < m.atoms.size(); ++i)
                    for (size_t j = i + 1; j < m.atoms.size(); ++j) {
                        const BceAtom& a = m.atoms[i];
                        const BceAtom& b = m.atoms[j];
                        if (a.symbol != QLatin1String("H") || b.symbol != QLatin1String("H"))
                            continue;
                        EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), a.r + b.r - 1e-9)
                            << m.label.toStdString() << " atoms " << i << " and " << j;
                    }
}
