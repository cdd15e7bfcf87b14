#include "app/features/simulators/sims/molecules_light/model/molecules_light_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace zirvel;
using namespace zirvel::ml;

namespace {

using R = MlResponse;

int indexOf(const char* formula)
{
    const auto& table = mlMolecules();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].formula == QString::fromUtf8(formula))
            return int(i);
    }
    return -1;
}

// Runs the molecule under the band for this long in whole 1/60 s steps.
MoleculesLightRun runFor(const char* formula, Band band, double seconds)
{
    MoleculesLightRun run;
    run.setMolecule(indexOf(formula));
    run.setBand(band);
    const int steps = int(std::lround(seconds * 60));
    for (int i = 0; i < steps; ++i)
        run.step(platform::time::kFrameSeconds);
    return run;
}

// Drives the run as a ticker at this rate would, for this long.
MoleculesLightRun tickFor(const char* formula, Band band, double hz, double seconds)
{
    MoleculesLightRun run;
    run.setMolecule(indexOf(formula));
    run.setBand(band);
    const int ticks = int(std::lround(seconds * hz));
    for (int i = 0; i <= ticks; ++i)
        run.tick(platform::time::Micros(std::llround(i * 1e6 / hz)));
    return run;
}

}  // namespace

TEST(MoleculesLightRun, EveryMoleculeAnswersEachBandAsTheTableSays)
{
    struct Case {
        const char* formula;
        R microwave, infrared, visible, ultraviolet;
    };
    const Case cases[] = {
        {"CO", R::Rotate, R::Vibrate, R::Pass, R::Pass},
        {"N₂", R::Pass, R::Pass, R::Pass, R::Pass},
        {"O₂", R::Pass, R::Pass, R::Pass, R::BreakApart},
        {"CO₂", R::Pass, R::Vibrate, R::Pass, R::Pass},
        {"CH₄", R::Pass, R::Vibrate, R::Pass, R::Pass},
        {"H₂O", R::Rotate, R::Vibrate, R::Pass, R::Pass},
        {"NO₂", R::Pass, R::Vibrate, R::Excite, R::BreakApart},
        {"O₃", R::Pass, R::Vibrate, R::Pass, R::BreakApart},
    };
    ASSERT_EQ(mlMolecules().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const int i = indexOf(c.formula);
        ASSERT_GE(i, 0);
        const MlMolecule& m = mlMolecules()[std::size_t(i)];
        EXPECT_EQ(responseFor(m, Band::Microwave), c.microwave);
        EXPECT_EQ(responseFor(m, Band::Infrared), c.infrared);
        EXPECT_EQ(responseFor(m, Band::Visible), c.visible);
        EXPECT_EQ(responseFor(m, Band::Ultraviolet), c.ultraviolet);
        // Only a molecule that breaks names its fragments, and together they are all its atoms.
        const bool breaks = responseFor(m, Band::Ultraviolet) == R::BreakApart;
        EXPECT_EQ(!m.stayIdx.empty(), breaks);
        if (breaks) {
            std::set<int> all(m.stayIdx.begin(), m.stayIdx.end());
            all.insert(m.leaveIdx.begin(), m.leaveIdx.end());
            EXPECT_EQ(all.size(), m.atoms.size());
        }
    }
}

TEST(MoleculesLightRun, AfterAFewSecondsEachPairShowsItsResponseAndStatus)
{
    // 3 s: two photons have reached the molecule (about 1.72 s and 2.55 s in); a molecule broken
    // by the first lets the second through.
    struct Case {
        const char* formula;
        Band band;
        R response;
        bool broken;
        bool glows;
        const char* status;
        std::size_t inFlight;  // passing light keeps all three; absorbed photons are gone
    };
    const Case cases[] = {
        {"N₂", Band::Infrared, R::Pass, false, false, "Гэрэл нэвтэрч байна", 3},
        {"O₂", Band::Ultraviolet, R::Pass, true, false, "Задарлаа!", 2},
        {"O₂", Band::Visible, R::Pass, false, false, "Гэрэл нэвтэрч байна", 3},
        {"CO", Band::Microwave, R::Rotate, false, false, "Эргэж байна", 1},
        {"CH₄", Band::Visible, R::Pass, false, false, "Гэрэл нэвтэрч байна", 3},
        {"CO₂", Band::Infrared, R::Vibrate, false, false, "Доргиж байна", 1},
        {"H₂O", Band::Microwave, R::Rotate, false, false, "Эргэж байна", 1},
        {"H₂O", Band::Visible, R::Pass, false, false, "Гэрэл нэвтэрч байна", 3},
        {"NO₂", Band::Visible, R::Excite, false, true, "Цацарч байна", 1},
        {"NO₂", Band::Ultraviolet, R::Pass, true, false, "Задарлаа!", 2},
        {"O₃", Band::Ultraviolet, R::Pass, true, false, "Задарлаа!", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " " + std::to_string(int(c.band)));
        const MoleculesLightRun run = runFor(c.formula, c.band, 3.0);
        EXPECT_EQ(run.response(), c.response);
        EXPECT_EQ(run.broken(), c.broken);
        EXPECT_EQ(run.glows(), c.glows);
        EXPECT_EQ(run.statusSource(), QString::fromUtf8(c.status));
        EXPECT_EQ(run.photons().size(), c.inFlight);
    }
}

TEST(MoleculesLightRun, MotionFollowsTheResponse)
{
    // Water turns at 3.2 rad/s under microwaves, about its origin.
    MoleculesLightRun water = runFor("H₂O", Band::Microwave, 2.0);
    ASSERT_EQ(water.response(), R::Rotate);
    const double turned = water.angle();
    water.step(0.5);
    EXPECT_NEAR(water.angle() - turned, 1.6, 1e-9);
    const auto atoms = water.animate();
    const auto& rest = mlMolecules()[std::size_t(indexOf("H₂O"))].atoms;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        EXPECT_NEAR(std::hypot(atoms[i].x, atoms[i].y), std::hypot(rest[i].x, rest[i].y), 1e-9);
        EXPECT_EQ(atoms[i].symbol, rest[i].symbol);
        EXPECT_EQ(atoms[i].r, rest[i].r);
    }

    // Under infrared it swings by ±16 %: over a whole phase the scale reaches both ends.
    MoleculesLightRun shaking = runFor("H₂O", Band::Infrared, 1.8);
    ASSERT_EQ(shaking.response(), R::Vibrate);
    double low = 9, high = 0;
    for (int i = 0; i < 40; ++i) {
        shaking.step(platform::time::kFrameSeconds / 2);
        const double s = shaking.animate()[1].x / rest[1].x;
        low = std::min(low, s);
        high = std::max(high, s);
    }
    EXPECT_NEAR(low, 0.84, 0.005);
    EXPECT_NEAR(high, 1.16, 0.005);

    // A glowing molecule stays at rest.
    const MoleculesLightRun glowing = runFor("NO₂", Band::Visible, 3.0);
    ASSERT_TRUE(glowing.glows());
    const auto still = glowing.animate();
    const auto& no2 = mlMolecules()[std::size_t(indexOf("NO₂"))].atoms;
    for (std::size_t i = 0; i < still.size(); ++i)
        EXPECT_EQ(QPointF(still[i].x, still[i].y), QPointF(no2[i].x, no2[i].y));
}

TEST(MoleculesLightRun, ABrokenMoleculeDriftsApartAndIsWholeAfterItsTime)
{
    for (const char* formula : {"NO₂", "O₃"}) {
        SCOPED_TRACE(formula);
        MoleculesLightRun run;
        run.setMolecule(indexOf(formula));
        run.setBand(Band::Ultraviolet);
        while (!run.broken())
            run.step(platform::time::kFrameSeconds);
        auto groups = run.groups();
        ASSERT_EQ(groups.size(), 2u);
        EXPECT_EQ(groups[0].atoms.size(), 2u);
        EXPECT_EQ(groups[1].atoms.size(), 1u);
        EXPECT_NEAR(groups[0].offset.x(), 0, 0.02);
        EXPECT_DOUBLE_EQ(groups[1].offset.y(), 0.35);

        // Photons reaching it while broken pass, and stay passed.
        double t = 0;
        std::size_t passedSeen = 0;
        while (run.broken()) {
            run.step(platform::time::kFrameSeconds);
            t += platform::time::kFrameSeconds;
            for (const MlPhoton& p : run.photons())
                passedSeen += p.passed ? 1 : 0;
            const double a = run.groups().size() == 2 ? run.groups()[1].offset.x() : -1;
            if (run.broken()) {
                EXPECT_NEAR(a, std::min(0.7 * run.brokenClock(), 1.3), 1e-9);
                EXPECT_DOUBLE_EQ(run.groups()[0].offset.x(), -a);
            }
        }
        EXPECT_NEAR(t, 2.6, 0.02);
        EXPECT_GT(passedSeen, 0u);
        EXPECT_EQ(run.groups().size(), 1u);
        EXPECT_EQ(run.groups()[0].offset, QPointF(0, 0));
        // The next photon breaks it again.
        for (int i = 0; i < 120 && !run.broken(); ++i)
            run.step(platform::time::kFrameSeconds);
        EXPECT_TRUE(run.broken());
    }
}

TEST(MoleculesLightRun, PhotonsLeaveOnABeatOfFiftyStepsAndFlyOut)
{
    MoleculesLightRun run;
    run.setMolecule(indexOf("N₂"));
    for (int i = 0; i < 49; ++i)
        run.step(platform::time::kFrameSeconds);
    EXPECT_TRUE(run.photons().empty());
    run.step(platform::time::kFrameSeconds);
    ASSERT_EQ(run.photons().size(), 1u);
    EXPECT_EQ(run.spawnClock(), 0);
    // The photon lives until its progress reaches 1.1: 2.2 s of flight.
    int steps = 0;
    while (!run.photons().empty() && run.photons().front().progress < 1.09)
        run.step(platform::time::kFrameSeconds), ++steps;
    EXPECT_NEAR(steps / 60.0, 1.09 / 0.5, 0.02);
    EXPECT_TRUE(run.photons().front().passed);
}

TEST(MoleculesLightRun, ChangesClearTheRunButKeepTheBeat)
{
    MoleculesLightRun run = runFor("H₂O", Band::Microwave, 3.0);
    ASSERT_EQ(run.response(), R::Rotate);
    ASSERT_FALSE(run.photons().empty());
    const double beat = run.spawnClock();
    run.setBand(Band::Infrared);
    EXPECT_TRUE(run.photons().empty());
    EXPECT_EQ(run.response(), R::Pass);
    EXPECT_EQ(run.angle(), 0);
    EXPECT_EQ(run.spawnClock(), beat);
    EXPECT_EQ(run.statusSource(), QStringLiteral("Гэрэл нэвтэрч байна"));

    MoleculesLightRun broken = runFor("O₃", Band::Ultraviolet, 2.0);
    ASSERT_TRUE(broken.broken());
    broken.setMolecule(indexOf("NO₂"));
    EXPECT_FALSE(broken.broken());
    EXPECT_EQ(broken.groups().size(), 1u);
}

TEST(MoleculesLightRun, AStallAdvancesAtMostOneCappedFrame)
{
    MoleculesLightRun run;
    run.tick(0);
    run.tick(16667);
    const double before = run.spawnClock();
    run.tick(16667 + 500000);
    // 0.04 s makes two whole steps, the rest carries.
    EXPECT_NEAR(run.spawnClock() - before, 2 * platform::time::kFrameSeconds, 1e-9);
}

TEST(MoleculesLightRun, TheRunDoesNotDependOnTheFrameRate)
{
    const char* formulas[] = {"H₂O", "NO₂", "CO₂"};
    const Band bands[] = {Band::Microwave, Band::Ultraviolet, Band::Infrared};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(formulas[k]);
        const MoleculesLightRun base = tickFor(formulas[k], bands[k], 60, 3.0);
        for (double hz : {30.0, 144.0}) {
            SCOPED_TRACE(hz);
            const MoleculesLightRun run = tickFor(formulas[k], bands[k], hz, 3.0);
            ASSERT_EQ(run.photons().size(), base.photons().size());
            for (std::size_t i = 0; i < run.photons().size(); ++i)
                EXPECT_NEAR(run.photons()[i].progress, base.photons()[i].progress, 1e-9);
            EXPECT_NEAR(run.spawnClock(), base.spawnClock(), 1e-9);
            EXPECT_NEAR(run.responseClock(), base.responseClock(), 1e-9);
            EXPECT_NEAR(run.brokenClock(), base.brokenClock(), 1e-9);
            EXPECT_NEAR(run.angle(), base.angle(), 1e-9);
            EXPECT_NEAR(run.phase(), base.phase(), 1e-9);
            EXPECT_EQ(run.broken(), base.broken());
            EXPECT_EQ(run.response(), base.response());
        }
    }
}
