#include "app/features/simulators/sims/field_sampling/model/fs_recapture.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zirvel;
using namespace zirvel::fieldsampling;
using platform::app::RandomSource;
using platform::app::ScriptedRandom;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class FsRecaptureTest : public ::testing::Test {
protected:
    FsRecaptureTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    ~FsRecaptureTest() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

FsMrResult result(int n1, int n2, int m2)
{
    FsMrResult r;
    r.n1 = n1;
    r.n2 = n2;
    r.m2 = m2;
    return r;
}

TEST_F(FsRecaptureTest, WorkedTextsOfAResult)
{
    const FsMrResult even = result(20, 30, 6);
    EXPECT_EQ(even.steps(), (QStringList{s("N = n₁ × n₂ ÷ m₂"), s("N = 20 × 30 ÷ 6 = 600 ÷ 6"),
                                         s("N = 100 цох")}));
    EXPECT_EQ(even.checkText(), s("Шалгах: 6 ÷ 30 = 0,2 ба 20 ÷ 100 = 0,2"));
    EXPECT_EQ(even.chapman(), 92) << "21 × 31 ÷ 7 − 1 = 92.0";
    EXPECT_EQ(even.chapmanText(), s("Чапманы засвар: 21 × 31 ÷ 7 − 1 ≈ 92"));

    const FsMrResult uneven = result(25, 20, 3);
    EXPECT_EQ(uneven.lincoln(), 167);
    EXPECT_EQ(uneven.steps().at(2), s("N ≈ 167 цох"));

    const FsMrResult none = result(20, 15, 0);
    EXPECT_FALSE(none.lincoln().has_value());
    EXPECT_FALSE(none.checkText().has_value());
    EXPECT_EQ(none.steps(),
              (QStringList{s("N = n₁ × n₂ ÷ m₂"), s("m₂ = 0 тул тооцоолох боломжгүй")}));
    EXPECT_EQ(result(45, 50, 10).steps().at(1), s("N = 45 × 50 ÷ 10 = 2 250 ÷ 10"));
}

TEST_F(FsRecaptureTest, TrapsLieInRows)
{
    struct Row {
        const char* name;
        int count;
        std::vector<int> rows;
    };
    const Row rows[] = {{"ten", 10, {4, 4, 2}}, {"twelve", 12, {4, 4, 4}},
                        {"twenty", 20, {5, 5, 5, 5}}, {"two", 2, {2}}, {"five", 5, {3, 2}}};
    for (const Row& r : rows) {
        const std::vector<QPointF> traps = fsTrapLayout(r.count);
        ASSERT_EQ(int(traps.size()), r.count) << r.name;
        std::vector<int> perRow;
        double y = -1;
        for (const QPointF& t : traps) {
            if (t.y() != y) {
                perRow.push_back(0);
                y = t.y();
            }
            ++perRow.back();
        }
        EXPECT_EQ(perRow, r.rows) << r.name;
    }
    const std::vector<QPointF> ten = fsTrapLayout(10);
    EXPECT_EQ(ten[8], QPointF(0.25, 2.5 / 3)) << "a short last row spreads across the width";
    EXPECT_EQ(fsNearestTrap({{0.2, 0.5}, {0.8, 0.5}}, {0.5, 0.1}), 0) << "a tie goes to the first";
    EXPECT_EQ(fsNearestTrap({{0.2, 0.5}, {0.8, 0.5}}, {0.51, 0.1}), 1);
}

TEST_F(FsRecaptureTest, StepsRunInOrderAndNothingElse)
{
    FsRecaptureSim sim;
    EXPECT_GE(sim.trueN(), 180);
    EXPECT_LE(sim.trueN(), 400);
    EXPECT_EQ(int(sim.beetles().size()), sim.trueN());
    sim.markAndRelease();
    sim.finishMixing();
    sim.catch2();
    EXPECT_EQ(sim.step(), FsMrStep::start) << "steps in the wrong state do nothing";
    EXPECT_EQ(sim.n1(), 0);
    sim.setTraps(30);
    EXPECT_EQ(sim.trapCount(), 20);
    EXPECT_EQ(sim.traps().size(), 20U);
    sim.setTraps(10);
    sim.catch1();
    EXPECT_EQ(sim.step(), FsMrStep::caught1);
    sim.catch1();
    sim.setTraps(12);
    EXPECT_EQ(sim.trapCount(), 10) << "traps are set only at the start";
    sim.setHours(0.2);
    EXPECT_EQ(sim.hours(), 1);
    sim.setHours(24.5);
    EXPECT_EQ(sim.hours(), 25);
    sim.setHours(24);
    sim.markAndRelease();
    for (const FsBeetle& b : sim.beetles()) {
        EXPECT_EQ(b.marked, b.caught1);
        if (b.marked) {
            EXPECT_EQ(b.x, b.relX) << "released where it was caught";
            const QPointF trap = sim.traps()[size_t(fsNearestTrap(sim.traps(), {b.x, b.y}))];
            EXPECT_LT(std::hypot(b.x - trap.x(), b.y - trap.y()), 0.12);
        }
    }
    sim.finishMixing();
    sim.setHours(3);
    EXPECT_EQ(sim.hours(), 24) << "the mixing time is fixed once mixed";
    EXPECT_EQ(sim.newcomers(), 0) << "no newcomers at 24 hours";
    EXPECT_GT(sim.mixedFraction(24), 0.95);
    sim.catch2();
    ASSERT_TRUE(sim.last().has_value());
    EXPECT_EQ(sim.last()->n1, sim.n1());
    EXPECT_EQ(sim.last()->m2, sim.m2());
    EXPECT_EQ(sim.results().size(), 1U);
    const int n = sim.trueN();
    sim.repeat();
    EXPECT_EQ(sim.step(), FsMrStep::start);
    EXPECT_FALSE(sim.last().has_value());
    EXPECT_EQ(sim.trueN(), n) << "the next round samples the same population";
    EXPECT_EQ(sim.results().size(), 1U);
    sim.setMarksLost(true);
    sim.setTraps(14);
    sim.reset(12);
    EXPECT_TRUE(sim.results().empty());
    EXPECT_EQ(sim.trapCount(), 14) << "reset keeps the settings";
    EXPECT_TRUE(sim.marksLost());
}

TEST_F(FsRecaptureTest, NewcomersAndTheMeanEstimate)
{
    FsRecaptureSim sim;
    const int n = sim.trueN();
    struct Row {
        double hours;
        int want;
    };
    const Row rows[] = {{24, 0}, {36, 0}, {37, int(std::llround(n * 0.25 / 36))}, {72, int(std::llround(n * 0.25))}};
    for (const Row& r : rows)
        EXPECT_EQ(sim.newcomersFor(r.hours), r.want) << r.hours;
    sim.setHours(72);
    sim.catch1();
    sim.markAndRelease();
    sim.finishMixing();
    EXPECT_EQ(sim.newcomers(), sim.newcomersFor(72));
    for (const FsBeetle& b : sim.beetles())
        if (b.newcomer) {
            EXPECT_GE(b.arrive, 36);
            EXPECT_LT(b.arrive, 72);
        }
    EXPECT_FALSE(sim.meanEstimate().has_value());
    sim.catch2();
    EXPECT_EQ(sim.meanEstimate().has_value(), sim.m2() > 0);
}

// Every draw of a round, pinned by a script: the beetles' three, one per beetle in each catch,
// seven per marked beetle at release, two per unmarked beetle at mixing.
TEST_F(FsRecaptureTest, DrawsInTheFixedOrder)
{
    std::vector<ScriptedRandom*> made;
    FsRecaptureSim sim(11, [&made](std::uint64_t) {
        // The population: 0.01 × 221 → 2, so 182 beetles. The round: every beetle at (0.5, 0.5)
        // between two traps; the catch draws cycle 0.5, 0.5, 0.05, so every third is caught.
        auto r = std::make_unique<ScriptedRandom>(made.empty() ? std::vector<double>{0.01}
                                                               : std::vector<double>{0.5, 0.5, 0.05});
        made.push_back(r.get());
        return std::unique_ptr<RandomSource>(std::move(r));
    });
    ASSERT_EQ(made.size(), 2U) << "one generator for the population, one for the round";
    EXPECT_EQ(sim.trueN(), 182);
    ScriptedRandom& round = *made[1];
    EXPECT_EQ(round.draws(), 3 * 182);
    sim.catch1();
    EXPECT_EQ(round.draws(), 4 * 182);
    const int n1 = sim.n1();
    EXPECT_EQ(n1, 182 / 3);
    sim.markAndRelease();
    EXPECT_EQ(round.draws(), 4 * 182 + 7 * n1);
    sim.finishMixing();
    EXPECT_EQ(round.draws(), 4 * 182 + 7 * n1 + 2 * (182 - n1));
    sim.setMarksLost(true);
    sim.catch2();
    EXPECT_EQ(round.draws(), 5 * 182 + 7 * n1 + 2 * (182 - n1) + n1);
}

// The method's assumptions, as the model teaches them: with enough mixing and no switch the
// estimates centre on the true size; mixing too short, trap-happy beetles bias it low; washed-
// off marks and newcomers bias it high. Over 100 populations each.
TEST_F(FsRecaptureTest, EstimatesAreBiasedAsTheAssumptionsPredict)
{
    struct Row {
        const char* name;
        double hours;
        bool marksLost;
        bool trapHappy;
        double low;
        double high;
    };
    const Row rows[] = {
        {"24 hours, no switch", 24, false, false, 0.95, 1.05},
        {"2 hours of mixing", 2, false, false, 0.0, 0.9},
        {"trap-happy beetles", 24, false, true, 0.0, 0.9},
        {"washed-off marks", 24, true, false, 1.1, 10.0},
        {"72 hours", 72, false, false, 1.05, 10.0},
    };
    for (const Row& r : rows) {
        double ratio = 0;
        double caught = 0;
        for (int seed = 1; seed <= 100; ++seed) {
            FsRecaptureSim sim(seed);
            sim.setTraps(20);
            sim.setHours(r.hours);
            sim.setMarksLost(r.marksLost);
            sim.setTrapHappy(r.trapHappy);
            sim.catch1();
            caught += double(sim.n1()) / sim.trueN();
            sim.markAndRelease();
            sim.finishMixing();
            sim.catch2();
            ratio += double(sim.last()->chapman()) / sim.trueN();
        }
        ratio /= 100;
        caught /= 100;
        EXPECT_NEAR(caught, 1 - std::exp(-0.022 * 20), 0.02) << r.name;
        EXPECT_GE(ratio, r.low) << r.name;
        EXPECT_LE(ratio, r.high) << r.name;
    }
}

}  // namespace
