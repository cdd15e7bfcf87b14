// The selection lab's figures a learner reads: start mixes, catch limits, what a hunt, a
// breeding and an antibiotic course do to their populations, and the order of the draws that
// makes one seed replay one run.
#include "app/features/simulators/sims/selection/model/sl_models.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::selection {
namespace {

using platform::app::ScriptedRandom;

// A maker that hands out one scripted generator and keeps it reachable to count its draws.
struct Scripted {
    explicit Scripted(std::vector<double> reals) : reals(std::move(reals)) {}
    std::vector<double> reals;
    ScriptedRandom* last = nullptr;
    SlRandomMaker maker()
    {
        return [this](int) {
            auto made = std::make_unique<ScriptedRandom>(reals);
            last = made.get();
            return made;
        };
    }
};

SlMothPop::Options mothOptions(int size, SlMothStart start, SlBark bark = SlBark::sooty)
{
    SlMothPop::Options o;
    o.size = size;
    o.start = start;
    o.bark = bark;
    return o;
}

// ---- moths ----

TEST(SlMothPop, StartMixesAndSizeClamp)
{
    struct Row {
        int size;
        SlMothStart start;
        int moths, dark;
    };
    const Row rows[] = {
        {10, SlMothStart::fewDark, 10, 2}, {20, SlMothStart::fewDark, 20, 3},
        {30, SlMothStart::fewDark, 30, 5}, {40, SlMothStart::fewDark, 40, 6},
        {50, SlMothStart::fewDark, 50, 8}, {60, SlMothStart::fewDark, 60, 9},
        {30, SlMothStart::half, 30, 15},   {25, SlMothStart::half, 25, 12},
        {30, SlMothStart::allLight, 30, 0}, {5, SlMothStart::fewDark, 10, 2},
        {80, SlMothStart::half, 60, 30},
    };
    for (const Row& r : rows) {
        const SlMothPop pop(7, mothOptions(r.size, r.start));
        EXPECT_EQ(int(pop.moths.size()), r.moths) << r.size;
        EXPECT_EQ(pop.darkCount(), r.dark) << r.size;
        ASSERT_EQ(pop.history.size(), 1u);
        EXPECT_EQ(pop.history[0].dark, r.dark);
        EXPECT_EQ(pop.history[0].total, r.moths);
        for (const SlMoth& m : pop.moths) {
            EXPECT_TRUE(m.pos.x() >= 0.08 && m.pos.x() <= 0.92 && m.pos.y() >= 0.17
                        && m.pos.y() <= 0.83);
            EXPECT_LE(std::abs(m.angle), 0.35);
            EXPECT_FALSE(m.mutant || m.caught);
        }
    }
}

TEST(SlMothPop, CatchCapAndRefusedCatches)
{
    const std::pair<int, int> caps[] = {{1, 1}, {3, 1}, {4, 2}, {10, 4}, {30, 12}};
    for (const auto& [moths, cap] : caps) {
        SlMothPop pop(1, mothOptions(10, SlMothStart::half));
        pop.moths.resize(size_t(moths));
        EXPECT_EQ(pop.catchCap(), cap) << moths;
    }
    SlMothPop pop(1, mothOptions(10, SlMothStart::half));
    EXPECT_FALSE(pop.tryCatch(-1));
    EXPECT_FALSE(pop.tryCatch(10));
    EXPECT_TRUE(pop.tryCatch(0));
    EXPECT_FALSE(pop.tryCatch(0)) << "already caught";
    EXPECT_TRUE(pop.tryCatch(1));
    EXPECT_TRUE(pop.tryCatch(2));
    EXPECT_TRUE(pop.tryCatch(3));
    EXPECT_TRUE(pop.capReached());
    EXPECT_FALSE(pop.tryCatch(4)) << "past the cap of 4";
    pop.cancelHunt();
    EXPECT_EQ(pop.caughtCount(), 0);
}

TEST(SlMothPop, AllCaughtLeavesAnExtinctPopulationThatStaysSo)
{
    SlMothPop pop(3, mothOptions(10, SlMothStart::half));
    for (SlMoth& m : pop.moths)
        m.caught = true;
    pop.reproduce();
    EXPECT_TRUE(pop.extinct());
    ASSERT_EQ(pop.history.size(), 2u);
    EXPECT_EQ(pop.history.back().total, 0);
    EXPECT_EQ(pop.history.back().caught, 10);
    EXPECT_EQ(pop.history.back().darkShare(), 0.0);
    EXPECT_EQ(pop.darkShare(), 0.0);
    EXPECT_EQ(pop.lightShare(), 0.0);
    EXPECT_FALSE(pop.darkLost() || pop.lightLost());
    EXPECT_EQ(pop.lastCaught.size(), 10u);
    pop.autoGeneration();
    EXPECT_EQ(pop.history.size(), 2u) << "an extinct population has no next generation";
    pop.reproduce();
    EXPECT_TRUE(pop.extinct());
}

TEST(SlMothPop, NoMutationFromAllLightNeverMakesADarkMoth)
{
    for (const SlBark bark : {SlBark::clean, SlBark::sooty}) {
        SlMothPop pop(11, mothOptions(60, SlMothStart::allLight, bark));
        pop.birds = 3;
        for (int g = 0; g < 40; ++g)
            pop.autoGeneration();
        EXPECT_EQ(pop.generation(), 40);
        EXPECT_TRUE(pop.darkLost());
        for (const SlGenRecord& r : pop.history)
            EXPECT_EQ(r.dark, 0);
    }
    // With mutation the dark form comes back, each newcomer marked as a mutant.
    SlMothPop pop(11, mothOptions(60, SlMothStart::allLight));
    pop.setMutation(0.05);
    pop.autoGeneration();
    EXPECT_GT(pop.darkCount(), 0);
    EXPECT_EQ(pop.mutants(), pop.darkCount());
}

TEST(SlMothPop, MutationIsClampedAndItsPeakKeptUntilAReset)
{
    SlMothPop pop(1);
    pop.setMutation(0.2);
    EXPECT_DOUBLE_EQ(pop.mutation, 0.05);
    pop.setMutation(0.01);
    EXPECT_DOUBLE_EQ(pop.mutation, 0.01);
    EXPECT_DOUBLE_EQ(pop.mutationPeak, 0.05);
    pop.setMutation(-1);
    EXPECT_DOUBLE_EQ(pop.mutation, 0.0);
    pop.reset(2);
    EXPECT_DOUBLE_EQ(pop.mutationPeak, 0.0);
}

TEST(SlMothPop, BarkBeforeTheFirstGenerationRechartsTheStartOnly)
{
    SlMothPop pop(1);
    pop.setBark(SlBark::clean);
    EXPECT_EQ(pop.history[0].bark, SlBark::clean);
    pop.autoGeneration();
    pop.setBark(SlBark::sooty);
    EXPECT_EQ(pop.history[0].bark, SlBark::clean);
    EXPECT_EQ(pop.history[1].bark, SlBark::clean);
    pop.autoGeneration();
    EXPECT_EQ(pop.history[2].bark, SlBark::sooty);
    EXPECT_EQ(pop.gensIn(), 1);
}

TEST(SlMothPop, OneSeedReplaysOneHistoryAndAnotherDiffers)
{
    auto run = [](int seed) {
        SlMothPop pop(seed);
        pop.birds = 2;
        std::vector<int> darks;
        for (int g = 0; g < 12; ++g) {
            pop.autoGeneration();
            darks.push_back(pop.darkCount());
        }
        return std::make_pair(darks, pop.moths.front().pos);
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

TEST(SlMothPop, DrawOrderOfABirdsGeneration)
{
    // Reset of 10 moths: 9 shuffle draws, then per moth at most 40 tries of two and one tilt.
    // With every draw at 0.5 all moths land on one spot: the first takes its first try, each
    // later one all 40.
    Scripted script({0.5});
    SlMothPop pop(1, mothOptions(10, SlMothStart::half), script.maker());
    EXPECT_EQ(script.last->draws(), 9 + 3 + 9 * 81);
    pop.birds = 0;
    const int before = script.last->draws();
    pop.autoGeneration();
    // One catch draw per moth even without birds, one parent draw per newborn, and placement.
    EXPECT_EQ(script.last->draws() - before, 10 + 10 + 3 + 9 * 81);
    pop.setMutation(0.01);
    const int again = script.last->draws();
    pop.autoGeneration();
    EXPECT_EQ(script.last->draws() - again, 10 + 20 + 3 + 9 * 81) << "a mutation draw per newborn";
}

// ---- the herd ----

TEST(SlHerd, ResetAndBreedingTakeTheirDrawsInOrder)
{
    Scripted script({0.75});
    SlHerd herd(script.maker());
    // 16 goats × (24 allele draws + 2 pasture draws).
    EXPECT_EQ(script.last->draws(), 16 * 26);
    EXPECT_EQ(herd.goats[0].genetic(), 180.0) << "0.75 is above 0.3: every allele 0";
    herd.goats[0].alleles.assign(24, 0);
    for (int k = 0; k < kSlLoci; ++k)
        herd.goats[0].alleles[size_t(2 * k)] = 1;  // the sire carries 1 as each first allele
    for (const int i : {0, 4, 5, 6, 7})
        herd.toggle(i);
    const int before = script.last->draws();
    herd.breed();
    // Per kid: the sire draw (even from one sire), 12 + 12 gamete draws and 2 for pasture.
    EXPECT_EQ(script.last->draws() - before, 16 * 27);
    // A draw of 1 (0.75 × 2) passes a parent's first allele: the sire's 1 lands first.
    for (const SlGoat& kid : herd.goats)
        for (int k = 0; k < kSlLoci; ++k) {
            EXPECT_EQ(kid.alleles[size_t(2 * k)], 1);
            EXPECT_EQ(kid.alleles[size_t(2 * k + 1)], 0);
        }
    EXPECT_EQ(herd.generation(), 1);
    EXPECT_TRUE(herd.picked.empty());
}

TEST(SlHerd, PickingByTapsKeepsOneBuckAndFourDoes)
{
    SlHerd herd;
    herd.toggle(0);
    herd.toggle(1);
    EXPECT_EQ(herd.picked, (std::vector<int>{1})) << "a second buck replaces the first";
    for (const int doe : {4, 5, 6, 7, 8})
        herd.toggle(doe);
    EXPECT_EQ(herd.picked, (std::vector<int>{1, 5, 6, 7, 8})) << "the earliest doe goes";
    EXPECT_TRUE(herd.canBreed());
    herd.toggle(6);
    EXPECT_EQ(herd.pickedDoes(), 3);
    EXPECT_FALSE(herd.canBreed());
    const auto goats = herd.goats;
    herd.breed();
    EXPECT_EQ(herd.history.size(), 1u) << "no breeding without one buck and four does";
    EXPECT_EQ(herd.goats[3].alleles, goats[3].alleles);
}

TEST(SlHerd, PickBestTakesTheTopOfEachSexAndKeepsHerdOrderOnTies)
{
    SlHerd herd;
    for (SlGoat& g : herd.goats)
        g.pasture = -1000;  // everyone at the 80 g floor
    herd.pickBest();
    EXPECT_EQ(herd.picked, (std::vector<int>{0, 4, 5, 6, 7}));
    herd.goats[2].pasture = 0;
    herd.goats[15].pasture = 0;
    herd.goats[9].pasture = 0;
    herd.pickBest();
    EXPECT_EQ(herd.picked, (std::vector<int>{2, 9, 15, 4, 5}));
    herd.pickRandom();
    EXPECT_TRUE(herd.canBreed());
}

TEST(SlHerd, AUniformHerdStaysAt260Grams)
{
    SlHerd herd;
    herd.uniform = true;
    for (int seed = 2; seed < 6; ++seed) {
        herd.reset(seed);
        for (int g = 0; g < 3; ++g) {
            for (const SlGoat& goat : herd.goats)
                EXPECT_EQ(goat.genetic(), 260.0);
            seed % 2 ? herd.pickBest() : herd.pickRandom();
            herd.breed();
        }
        EXPECT_EQ(herd.generation(), 3);
        ASSERT_EQ(herd.history.size(), 4u);
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(herd.history[size_t(g)].gen, g);
    }
}

TEST(SlHerd, ResetHerdsFollowHardyWeinberg)
{
    // Genotype counts 11 / 10 / 00 per locus over 1000 herds against 0.09 / 0.42 / 0.49.
    double counts[3] = {0, 0, 0};
    SlHerd herd;
    for (int seed = 1; seed <= 1000; ++seed) {
        herd.reset(seed);
        for (const SlGoat& g : herd.goats)
            for (int k = 0; k < kSlLoci; ++k)
                counts[2 - g.alleles[size_t(2 * k)] - g.alleles[size_t(2 * k + 1)]] += 1;
    }
    const double n = counts[0] + counts[1] + counts[2];
    const double expected[3] = {0.09 * n, 0.42 * n, 0.49 * n};
    double chi = 0;
    for (int i = 0; i < 3; ++i)
        chi += (counts[i] - expected[i]) * (counts[i] - expected[i]) / expected[i];
    EXPECT_LT(chi, 9.21);
}

TEST(SlHerd, RandomBreedingKeepsTheAlleleShare)
{
    // The allele share after one random breeding, over 1000 herds, within 3.3 standard errors.
    double ones = 0, alleles = 0;
    SlHerd herd;
    for (int seed = 1; seed <= 1000; ++seed) {
        herd.reset(seed);
        herd.pickRandom();
        herd.breed();
        for (const SlGoat& g : herd.goats)
            for (const int a : g.alleles) {
                ones += a;
                alleles += 1;
            }
    }
    // Kids are drawn from 5 parents' 120 alleles: the spread is set by the parents' sample.
    const double se = std::sqrt(0.3 * 0.7 / (1000.0 * 5 * 24));
    EXPECT_NEAR(ones / alleles, 0.3, 3.3 * se);
}

TEST(SlHerd, BestPickingRespondsByTheBreedersEquation)
{
    // R = h² S over 500 seeds: the kids' mean gain against h² times the mid-parent lead, and the
    // kids' pasture owing nothing to their parents'.
    const double h2 = 504.0 / (504.0 + 484.0);
    std::vector<double> gaps;
    double kidPasture = 0;
    SlHerd herd;
    for (int seed = 1; seed <= 500; ++seed) {
        herd.reset(seed);
        const double before = herd.mean();
        herd.pickBest();
        const double sire = herd.goats[size_t(herd.picked[0])].cashmere();
        double dams = 0;
        for (size_t i = 1; i < 5; ++i)
            dams += herd.goats[size_t(herd.picked[i])].cashmere();
        const double lead = (sire + dams / 4) / 2 - before;
        herd.breed();
        gaps.push_back(herd.mean() - before - h2 * lead);
        for (const SlGoat& kid : herd.goats)
            kidPasture += kid.pasture;
    }
    double mean = 0, square = 0;
    for (const double g : gaps)
        mean += g;
    mean /= double(gaps.size());
    for (const double g : gaps)
        square += (g - mean) * (g - mean);
    const double se = std::sqrt(square / double(gaps.size() - 1) / double(gaps.size()));
    EXPECT_NEAR(mean, 0.0, 3.3 * se);
    EXPECT_NEAR(kidPasture / (500.0 * 16), 0.0, 3.3 * 22.0 / std::sqrt(500.0 * 16));
}

// ---- the dish ----

TEST(SlDish, DayZeroReinfectionAndTheCapacity)
{
    SlDish dish;
    EXPECT_EQ(dish.susceptible(), 280);
    EXPECT_EQ(dish.resistant(), 20);
    dish.few = false;
    dish.reset(2);
    EXPECT_EQ(dish.susceptible(), 300);
    EXPECT_EQ(dish.resistant(), 0);
    dish.bacteria.resize(200);
    for (size_t i = 0; i < 200; ++i)
        dish.bacteria[i].resistant = i < 150;
    dish.reinfect();
    EXPECT_EQ(dish.resistant(), 225);
    EXPECT_EQ(dish.susceptible(), 75);
    EXPECT_EQ(dish.day, 0);
    EXPECT_EQ(dish.reinfections, 1);
    ASSERT_EQ(dish.history.size(), 1u);
    EXPECT_EQ(dish.history[0].resistant, 225);
    for (const SlBacterium& b : dish.bacteria) {
        EXPECT_LE(std::hypot(b.pos.x(), b.pos.y()), kSlDishRadius + 1e-12);
        EXPECT_TRUE(b.angle >= 0 && b.angle < M_PI);
    }
}

TEST(SlDish, CoursesKillOnDrugDaysAndGrowAfterNeverPastCapacity)
{
    for (const SlCourse course : {SlCourse::full, SlCourse::early, SlCourse::none}) {
        for (int seed = 1; seed <= 40; ++seed) {
            SlDish dish;
            dish.course = course;
            dish.few = seed % 2;
            dish.reset(seed);
            for (int d = 1; d <= 15; ++d) {
                const int before = int(dish.bacteria.size());
                const int resistantBefore = dish.resistant();
                dish.stepDay();
                EXPECT_LE(int(dish.bacteria.size()), kSlDishCapacity);
                if (dish.drugOn(d))
                    EXPECT_LE(int(dish.bacteria.size()), before) << "nothing divides on drug days";
                if (!dish.few)
                    EXPECT_EQ(dish.resistant(), 0) << "resistance is selected, never made";
                if (d <= 14 && dish.drugOn(d))
                    EXPECT_LE(dish.resistant(), resistantBefore);
            }
            EXPECT_EQ(dish.day, 14) << "a day after the fourteenth changes nothing";
            EXPECT_EQ(dish.history.size(), 15u);
        }
    }
}

TEST(SlDish, DrugDaySurvivalOfEachKind)
{
    // One drug day of a dish of one kind: the day's survival s⁴ (0.75 resistant, 0.15
    // susceptible) less the natural losses, each taking one bacterium that would otherwise have
    // lived through the quarters left. Means over 2000 seeds within 3.3 standard errors.
    for (const bool resistant : {true, false}) {
        const double day = resistant ? 0.75 : 0.15;
        const double s = std::pow(day, 0.25);
        const double expected = 300 * day - 0.5 * (s * s * s + s * s + s + 1);
        double sum = 0, square = 0;
        const int seeds = 2000;
        for (int seed = 1; seed <= seeds; ++seed) {
            SlDish dish;
            dish.few = false;
            dish.reset(seed);
            if (resistant) {
                for (SlBacterium& b : dish.bacteria)
                    b.resistant = true;
                dish.reinfect();
            }
            dish.stepDay();
            const double left = double(resistant ? dish.resistant() : dish.susceptible());
            sum += left;
            square += left * left;
        }
        const double mean = sum / seeds;
        const double sd = std::sqrt(square / seeds - mean * mean);
        EXPECT_NEAR(mean, expected, 3.3 * sd / std::sqrt(double(seeds))) << resistant;
    }
}

TEST(SlDish, AFullCourseCuresAndAnEarlyStopMostlyDoesNot)
{
    auto cureRate = [](SlCourse course) {
        int cured = 0;
        for (int seed = 1; seed <= 2000; ++seed) {
            SlDish dish;
            dish.course = course;
            dish.reset(seed);
            while (!dish.over())
                dish.stepDay();
            cured += dish.cured() ? 1 : 0;
        }
        return cured / 2000.0;
    };
    const double full = cureRate(SlCourse::full);
    const double early = cureRate(SlCourse::early);
    EXPECT_NEAR(full, 0.995, 0.006);
    EXPECT_LT(early, 0.1);
    EXPECT_EQ(cureRate(SlCourse::none), 0.0);
}

}  // namespace
}  // namespace zirvel::selection
