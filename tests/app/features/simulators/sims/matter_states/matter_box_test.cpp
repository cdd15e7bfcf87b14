#include "app/features/simulators/sims/matter_states/model/matter_box.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel::ms;

namespace {

bool sameParticles(const MatterBox& a, const MatterBox& b)
{
    for (size_t i = 0; i < a.particles().size(); ++i) {
        const MatterParticle &p = a.particles()[i], &q = b.particles()[i];
        if (p.x != q.x || p.y != q.y || p.vx != q.vx || p.vy != q.vy)
            return false;
    }
    return a.particles().size() == b.particles().size();
}

}  // namespace

TEST(MatterBox, LatticesOfBothScreens)
{
    const struct {
        const char* name;
        const MatterRules& rules;
        size_t count;
        double lastY;
        bool moving;
    } rows[] = {{"matter states", kMatterStatesRules, 42, 0.90, true},
                {"phase change", kPhaseChangeRules, 40, 0.90, false}};
    for (const auto& row : rows) {
        MatterBox box(row.rules);
        ASSERT_EQ(box.particles().size(), row.count) << row.name;
        EXPECT_NEAR(box.home().back().y, row.lastY, 1e-12) << row.name;
        EXPECT_EQ(box.particles()[5].x, box.home()[5].x);
        bool anyMoving = false;
        for (const MatterParticle& p : box.particles()) {
            EXPECT_LE(std::abs(p.vx), 0.01);
            anyMoving = anyMoving || p.vx != 0;
        }
        EXPECT_EQ(anyMoving, row.moving) << row.name;
    }
}

// Measured in pixels of a box drawn at its own aspect: each solid particle's nearest neighbour
// sits a little over one drawn diameter away, centred across the box and inside its walls, and
// the tremble keeps them from overlapping much.
TEST(MatterBox, ASolidsParticlesTouchTheirNeighbours)
{
    for (const MatterRules* rules : {&kMatterStatesRules, &kPhaseChangeRules}) {
        const double h = 300, w = rules->aspect * h, r = rules->radius * h;
        auto nearest = [&](const std::vector<MatterParticle>& ps, std::size_t i) {
            double best = 1e9;
            for (std::size_t j = 0; j < ps.size(); ++j) {
                if (j != i)
                    best = std::min(best,
                                    std::hypot((ps[i].x - ps[j].x) * w, (ps[i].y - ps[j].y) * h));
            }
            return best;
        };
        MatterBox box(*rules);
        double left = 1, right = 0;
        for (std::size_t i = 0; i < box.home().size(); ++i) {
            const MatterParticle& p = box.home()[i];
            const double d = nearest(box.home(), i);
            EXPECT_GE(d, 2 * r) << i;
            EXPECT_LE(d, 2.2 * r) << i;
            EXPECT_GE(p.x - r / w, kGasLeft);
            EXPECT_LE(p.x + r / w, kGasRight);
            EXPECT_LE(p.y + r / h, kGasBottom);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        EXPECT_NEAR((left + right) / 2, 0.5, 1e-9);
        for (int i = 0; i < 120; ++i)
            box.step(MatterState::solid);
        for (std::size_t i = 0; i < box.particles().size(); ++i)
            EXPECT_GE(nearest(box.particles(), i), 1.6 * r) << i;
    }
}

TEST(MatterBox, EqualStatesAtEqualStepsGiveEqualRuns)
{
    for (const MatterRules* rules : {&kMatterStatesRules, &kPhaseChangeRules}) {
        MatterBox a(*rules), b(*rules);
        const MatterState plan[] = {MatterState::gas, MatterState::liquid, MatterState::solid};
        for (const MatterState s : plan) {
            a.scatterVelocities(matterScatterFactor(s));
            b.scatterVelocities(matterScatterFactor(s));
            for (int i = 0; i < 90; ++i) {
                a.step(s);
                b.step(s);
            }
            EXPECT_TRUE(sameParticles(a, b));
        }
    }
}

TEST(MatterBox, EachStateKeepsItsParticlesInItsBand)
{
    const struct {
        const char* name;
        const MatterRules& rules;
        MatterState state;
        double left, right, top, bottom;
    } rows[] = {
        {"liquid", kMatterStatesRules, MatterState::liquid, 0.06, 0.94, 0.44, 0.95},
        {"water", kPhaseChangeRules, MatterState::liquid, 0.06, 0.94, 0.45, 0.95},
        {"gas", kMatterStatesRules, MatterState::gas, 0.05, 0.95, 0.06, 0.94},
        {"steam", kPhaseChangeRules, MatterState::gas, 0.05, 0.95, 0.06, 0.94},
    };
    for (const auto& row : rows) {
        MatterBox box(row.rules);
        box.scatterVelocities(2.2);
        double lowest = 0, highest = 1, left = 1, right = 0;
        for (int i = 0; i < 600; ++i) {
            box.step(row.state);
            for (const MatterParticle& p : box.particles()) {
                ASSERT_GE(p.x, row.left) << row.name;
                ASSERT_LE(p.x, row.right) << row.name;
                ASSERT_GE(p.y, row.top) << row.name;
                ASSERT_LE(p.y, row.bottom) << row.name;
                lowest = std::max(lowest, p.y);
                highest = std::min(highest, p.y);
                left = std::min(left, p.x);
                right = std::max(right, p.x);
            }
        }
        // The particles reach the band's edges: the liquid its floor, the gas every wall.
        EXPECT_NEAR(lowest, row.bottom, 0.02) << row.name;
        if (row.state == MatterState::gas) {
            EXPECT_NEAR(highest, row.top, 0.02) << row.name;
            EXPECT_NEAR(left, row.left, 0.02) << row.name;
            EXPECT_NEAR(right, row.right, 0.02) << row.name;
        }
    }
}

TEST(MatterBox, ASolidGlidesTwentyTwoPercentHomePerStepThenTrembles)
{
    MatterBox box(kMatterStatesRules);
    box.scatterVelocities(2.2);
    for (int i = 0; i < 60; ++i)
        box.step(MatterState::gas);
    const MatterParticle before = box.particles()[12];
    const MatterParticle home = box.home()[12];
    box.step(MatterState::solid);
    const MatterParticle after = box.particles()[12];
    const double tremble = 0.003 + 1e-12;
    EXPECT_NEAR(after.x, before.x + (home.x - before.x) * 0.22, tremble);
    EXPECT_NEAR(after.y, before.y + (home.y - before.y) * 0.22, tremble);
    EXPECT_EQ(after.vx, before.vx) << "the lattice leaves the velocity";
    for (int i = 0; i < 80; ++i)
        box.step(MatterState::solid);
    for (size_t i = 0; i < box.particles().size(); ++i) {
        EXPECT_NEAR(box.particles()[i].x, box.home()[i].x, 0.01);
        EXPECT_NEAR(box.particles()[i].y, box.home()[i].y, 0.01);
    }
}

TEST(MatterBox, SeparationLeavesNoLiquidPairCloserThanItsDistanceOnScreen)
{
    MatterBox box(kMatterStatesRules);
    for (int i = 0; i < 240; ++i)
        box.step(MatterState::liquid);
    int close = 0;
    const auto& ps = box.particles();
    for (size_t j = 0; j < ps.size(); ++j)
        for (size_t k = j + 1; k < ps.size(); ++k)
            close += std::hypot((ps[k].x - ps[j].x) * 1.6, ps[k].y - ps[j].y) < 0.06;
    EXPECT_LE(close, 2) << "three passes leave at most a few pairs a little close";
}

TEST(MatterBox, StatesNamesAndWaterPhases)
{
    EXPECT_EQ(matterScatterFactor(MatterState::gas), 2.2);
    EXPECT_EQ(matterScatterFactor(MatterState::liquid), 1.0);
    EXPECT_EQ(matterScatterFactor(MatterState::solid), 0.4);
    const struct {
        double celsius;
        MatterState state;
        const char* shown;
    } rows[] = {{-20, MatterState::solid, "-20"}, {-0.4, MatterState::solid, "0"},
                {0, MatterState::liquid, "0"},    {99.6, MatterState::liquid, "100"},
                {100, MatterState::gas, "100"},   {120, MatterState::gas, "120"},
                {-0.5, MatterState::solid, "-1"}};
    for (const auto& row : rows) {
        EXPECT_EQ(waterStateAt(row.celsius), row.state) << row.celsius;
        EXPECT_EQ(celsiusWhole(row.celsius), row.shown) << row.celsius;
    }
    EXPECT_EQ(iceFireThumb(-20).rgb(), QColor::fromRgba(0xFF7FB8E6).rgb());
    EXPECT_EQ(iceFireThumb(120).rgb(), QColor::fromRgba(0xFFD94B3D).rgb());
}

TEST(MatterBox, SteamLeavingTheLiquidIsDrivenUpToItsSpeed)
{
    MatterBox box(kPhaseChangeRules);
    for (int i = 0; i < 60; ++i)
        box.step(MatterState::liquid);
    for (int i = 0; i < 30; ++i)
        box.step(MatterState::gas);
    int slow = 0;
    for (const MatterParticle& p : box.particles())
        slow += std::hypot(p.vx, p.vy) < 0.013;
    EXPECT_EQ(slow, 0);
}

TEST(MatterBox, AStateChoiceDrawsVelocitiesScaledByItsFactorAndKeepsPositions)
{
    for (const MatterState s : {MatterState::gas, MatterState::liquid, MatterState::solid}) {
        MatterBox box(kMatterStatesRules);
        box.step(MatterState::gas);
        const auto before = box.particles();
        box.scatterVelocities(matterScatterFactor(s));
        const double most = 0.01 * matterScatterFactor(s);
        double largest = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            const MatterParticle& p = box.particles()[i];
            EXPECT_EQ(p.x, before[i].x);
            EXPECT_EQ(p.y, before[i].y);
            largest = std::max({largest, std::abs(p.vx), std::abs(p.vy)});
        }
        EXPECT_LE(largest, most);
        EXPECT_GT(largest, 0.8 * most) << "the draws span the factor's range";
    }
}
