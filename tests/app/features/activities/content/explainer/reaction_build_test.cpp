#include "app/features/activities/content/explainer/reaction_build.h"

#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "build_stage.h"
#include "shell_fill.h"

#include <map>
#include <set>

namespace zirvel::explainer {
namespace {

using platform::ui::PaintRecord;
using testing::BuildStage;
using testing::centreOf;
using testing::starsIn;

using Bonds = std::set<std::pair<int, int>>;

// The atoms in drawing order and the bonds between them with their ink opacity.
struct ReactionShot {
    std::vector<const PaintRecord*> atoms;
    std::map<std::pair<int, int>, double> bonds;
};

ReactionShot read(const platform::ui::RecordingDevice& shot)
{
    ReactionShot s;
    for (const auto* r : shot.ofKind(PaintRecord::Kind::Ellipse))
        if (r->filled() && (r->fillColor().rgb() & 0xFFFFFF) != 0xFFFFFF)
            s.atoms.push_back(r);
    const auto nearest = [&](QPointF p) {
        for (size_t i = 0; i < s.atoms.size(); ++i) {
            const QPointF c = centreOf(s.atoms[i]);
            if (std::hypot(c.x() - p.x(), c.y() - p.y()) < 1)
                return int(i);
        }
        return -1;
    };
    for (const auto* l : shot.ofKind(PaintRecord::Kind::Line)) {
        const int a = nearest(l->line.p1()), b = nearest(l->line.p2());
        s.bonds[{std::min(a, b), std::max(a, b)}] = l->strokeColor().alphaF();
    }
    return s;
}

Bonds keys(const ReactionShot& s)
{
    Bonds k;
    for (const auto& [pair, opacity] : s.bonds)
        k.insert(pair);
    return k;
}

TEST(ReactionBuild, EachSettledStepShowsItsBonds)
{
    const Bonds old{{0, 1}, {2, 3}, {4, 5}};
    const Bonds water{{0, 4}, {1, 4}, {2, 5}, {3, 5}};
    struct Row {
        Bonds bonds;
        double strength;
        int stars;
    };
    const Row rows[] = {{old, 1, 0}, {old, 1, 0}, {old, 0.1, 0}, {water, 1, 0}, {water, 1, 7}};
    BuildStage stage("reaction_build");
    ASSERT_NE(stage.frame(), nullptr);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        stage.settleOn(k);
        ASSERT_EQ(stage.frame()->step(), k);
        const auto shot = stage.record();
        const ReactionShot s = read(*shot);
        ASSERT_EQ(s.atoms.size(), 6u);
        EXPECT_EQ(keys(s), rows[k].bonds);
        for (const auto& [pair, opacity] : s.bonds)
            EXPECT_NEAR(opacity, 0.45 * rows[k].strength, 0.005);
        EXPECT_EQ(starsIn(*shot), rows[k].stars);
    }
}

TEST(ReactionBuild, TheEquationBalancesAndNoAtomIsLost)
{
    // 2 H₂ + 1 O₂ → 2 H₂O from the reaction engine; four H and two O on both sides.
    const auto coefficients = rl::rlBalance({QStringLiteral("H2"), QStringLiteral("O2")},
                                            {QStringLiteral("H2O")});
    ASSERT_TRUE(coefficients.has_value());
    EXPECT_EQ(*coefficients, (std::vector<qint64>{2, 1, 2}));
    int hydrogen = 0, oxygen = 0;
    for (const ReactionAtom& a : reactionAtoms())
        (a.element == 'H' ? hydrogen : oxygen) += 1;
    EXPECT_EQ(hydrogen, (*coefficients)[0] * rl::rlParse(QStringLiteral("H2")).count("H"));
    EXPECT_EQ(oxygen, (*coefficients)[1] * rl::rlParse(QStringLiteral("O2")).count("O"));
    EXPECT_EQ(hydrogen, (*coefficients)[2] * rl::rlParse(QStringLiteral("H2O")).count("H"));
    EXPECT_EQ(oxygen, (*coefficients)[2] * rl::rlParse(QStringLiteral("H2O")).count("O"));
    // At the end each O has two bonds and each H one, as their outer shells need to be full:
    // O (2, 6) lacks two of eight, H (1) one of two.
    const auto missing = [](int z) {
        const std::vector<int> shells = shellFill(z);
        return (shells.size() == 1 ? 2 : 8) - shells.back();
    };
    std::map<int, int> bonds;
    for (const auto& [a, b] : reactionNewBonds())
        ++bonds[a], ++bonds[b];
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bonds[i], missing(reactionAtoms()[size_t(i)].element == 'O' ? 8 : 1)) << i;
}

TEST(ReactionBuild, TheCollisionLeavesATenthAndGoingBackRestartsIt)
{
    EXPECT_NEAR(reactionOldStrength(reactionMix(2, 1)), 0.1, 1e-9);
    EXPECT_EQ(reactionNewStrength(reactionMix(2, 1)), 0);
    // Half way through the rearrangement the old bonds are gone before the new ones show.
    const double mid = reactionMix(3, 0.5);
    EXPECT_NEAR(mid, 0.725, 1e-9);
    EXPECT_EQ(reactionOldStrength(mid), 0);
    EXPECT_GT(reactionNewStrength(mid), 0.4);
    BuildStage stage("reaction_build");
    stage.settleOn(3);
    stage.frame()->flow().previous();
    stage.advanceTo(5200 * 3 + 2600 + 20);
    ASSERT_EQ(stage.frame()->step(), 2);
    const auto shot = stage.record();
    EXPECT_EQ(keys(read(*shot)), (Bonds{{0, 1}, {2, 3}, {4, 5}}));
}

}  // namespace
}  // namespace zirvel::explainer
