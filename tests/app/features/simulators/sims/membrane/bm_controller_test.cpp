#include "app/features/simulators/sims/membrane/model/bm_controller.h"

#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace zirvel::membrane {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Lab {
    std::vector<LabSound> sounds;
    BmController c;
    int rebuilds = 0;

    explicit Lab(const QString& slug = {}) : c(slug, [this](LabSound s) { sounds.push_back(s); }, false)
    {
        c.onRebuild = [this] { ++rebuilds; };
    }
    int count(LabSound s) const { return int(std::count(sounds.begin(), sounds.end(), s)); }
    // Frames until `done` holds; returns how many ran (-1 when it never did).
    int framesUntil(const std::function<bool()>& done, int limit = 60 * 60, double dt = kFrame)
    {
        for (int i = 1; i <= limit; ++i) {
            c.frame(dt);
            if (done())
                return i;
        }
        return -1;
    }
};

TEST(BmController, TheSlugPicksTheFirstTab)
{
    const struct {
        const char* slug;
        BmTab tab;
    } cases[] = {{"", BmTab::diffusion},          {"bio_membrane", BmTab::diffusion},
                 {"membrane-osmos", BmTab::osmosis}, {"toms-practical", BmTab::potato},
                 {"diffuz-toms", BmTab::diffusion}, {"osmos-toms", BmTab::osmosis}};
    for (const auto& c : cases) {
        EXPECT_EQ(bmTabForSlug(QString::fromLatin1(c.slug)), c.tab) << c.slug;
        EXPECT_EQ(Lab(QString::fromLatin1(c.slug)).c.tab(), c.tab) << c.slug;
    }
    EXPECT_TRUE(bmCompactFor(791));
    EXPECT_FALSE(bmCompactFor(792));
    EXPECT_FALSE(bmCompactFor(std::numeric_limits<double>::infinity()));
}

TEST(BmController, TheFrameLoopRunsOnlyWhileTheOpenTabNeedsIt)
{
    Lab lab;
    BmController& c = lab.c;
    EXPECT_TRUE(c.tickerOn()) << "diffusion plays from the start";
    c.frame(kFrame);
    const double diffTime = c.diffusion().time;

    const struct {
        std::function<void()> act;
        bool on;
        const char* what;
    } steps[] = {
        {[&] { c.toggleRunning(); }, false, "paused"},
        {[&] { c.setTab(BmTab::osmosis); }, true, "osmosis always runs"},
        {[&] { c.setTab(BmTab::potato); }, false, "potato before weighing"},
        {[&] { c.potatoStep(); }, false, "weighed, in the solutions"},
        {[&] { c.potatoStep(); }, true, "reweighing"},
        {[&] { c.setTab(BmTab::diffusion); }, false, "back to the paused diffusion"},
        {[&] { c.setTab(BmTab::potato); }, true, "the reweighing resumes"},
        {[&] { lab.framesUntil([&] { return c.weighed(); }); }, false, "reweighed"},
        {[&] { c.setTab(BmTab::diffusion); }, false, "still paused"},
        {[&] { c.restartDiffusion(); }, true, "a restart plays"},
        {[&] { c.setTempC(40.4); }, true, "a setting keeps it playing"},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(c.tickerOn(), s.on) << s.what;
        EXPECT_EQ(c.tickerWanted(), s.on) << s.what;
    }
    EXPECT_TRUE(c.running());
    EXPECT_EQ(c.diffusion().tempC, 40);
    EXPECT_EQ(c.stage(), 2) << "switching tabs keeps the potato run";
    EXPECT_LT(c.diffusion().time, diffTime + 1e-12) << "the restart started a new run";
}

TEST(BmController, AccumulatedBeatsFireAtTheirFrames)
{
    // Whole 1/60 s frames land just short of a decimal threshold, so each fires one frame late.
    Lab lab;
    EXPECT_NEAR(lab.framesUntil([&] { return lab.c.slowBeats() == 1; }), 7, 1);
    Lab sampled;
    EXPECT_NEAR(sampled.framesUntil([&] { return sampled.c.diffusion().samples.size() == 2; }), 16, 1);
    EXPECT_EQ(sampled.c.frames(), int(sampled.c.diffusion().time * 60 + 0.5));
}

TEST(BmController, EquilibriumDingsOnce)
{
    Lab lab;
    lab.c.setLeft(30);
    lab.c.setRight(30);
    const int at = lab.framesUntil([&] { return lab.c.diffusion().equilibriumAt.has_value(); });
    EXPECT_NEAR(at, 151, 1);
    EXPECT_EQ(lab.c.diffusion().equilibriumAt, 0.0);
    EXPECT_EQ(lab.count(LabSound::ding), 1);
    lab.framesUntil([] { return false; }, 120);
    EXPECT_EQ(lab.count(LabSound::ding), 1);
    lab.c.setKinds(BmKinds::small);  // the same kind again restarts the run
    EXPECT_FALSE(lab.c.diffusion().equilibriumAt);
    lab.framesUntil([&] { return lab.c.diffusion().equilibriumAt.has_value(); });
    EXPECT_EQ(lab.count(LabSound::ding), 2);
}

TEST(BmController, ABurstPopsOncePerCell)
{
    Lab lab(QStringLiteral("osmos"));
    lab.c.setPct(0.04);
    EXPECT_EQ(lab.c.pct(), 0);
    EXPECT_GT(lab.framesUntil([&] { return lab.c.redCell().burst; }), 0);
    lab.framesUntil([] { return false; }, 120);
    EXPECT_EQ(lab.count(LabSound::pop), 1);
    lab.c.setPct(5);
    lab.framesUntil([] { return false; }, 120);
    EXPECT_TRUE(lab.c.redCell().burst) << "stays burst in any solution";
    EXPECT_EQ(lab.count(LabSound::pop), 1);
    lab.c.newCell();
    lab.c.setPct(0);
    EXPECT_GT(lab.framesUntil([&] { return lab.c.redCell().burst; }), 0);
    EXPECT_EQ(lab.count(LabSound::pop), 2);
    EXPECT_NEAR(lab.c.osmoTime(), lab.c.frames() * kFrame, 1e-9);
}

TEST(BmController, ThePotatoProcedureWeighsGuessesAndChecks)
{
    Lab lab(QStringLiteral("toms"));
    BmController& c = lab.c;
    c.pressGraph(0.3);
    c.check();
    EXPECT_EQ(c.guess(), kBmDefaultGuess) << "presses before weighing are ignored";
    EXPECT_FALSE(c.result());
    EXPECT_TRUE(lab.sounds.empty());

    c.potatoStep();
    c.potatoStep();
    for (int i = 0; i < 10; ++i)
        c.frame(kFrame);
    c.pressGraph(0.2);
    EXPECT_EQ(c.guess(), kBmDefaultGuess) << "nor during the reweighing";
    c.potatoRedo();
    EXPECT_EQ(c.stage(), 0);
    EXPECT_EQ(c.seed(), 2);
    EXPECT_EQ(c.weighT(), 0);
    EXPECT_FALSE(c.tickerOn());
    EXPECT_EQ(c.potatoRun().before, bmPotatoRun(2).before);

    c.potatoStep();
    c.potatoStep();
    const int before = lab.rebuilds;
    EXPECT_NEAR(lab.framesUntil([&] { return c.weighed(); }), 85, 1);
    EXPECT_NEAR(lab.rebuilds - before, 85, 1) << "every reweighing frame rebuilds";
    EXPECT_FALSE(c.tickerOn());

    const double crossing = c.potatoRun().crossing();
    c.pressGraph(crossing + 0.1);
    c.check();
    EXPECT_EQ(c.result(), false);
    EXPECT_EQ(lab.sounds.back(), LabSound::hiss);
    c.pressGraph(crossing + 0.0011);
    EXPECT_FALSE(c.result()) << "a new press clears the last result";
    EXPECT_NEAR(c.guess() * 200, std::round(c.guess() * 200), 1e-9);
    c.check();
    EXPECT_EQ(c.result(), true);
    EXPECT_EQ(lab.sounds.back(), LabSound::ding);
}

TEST(BmController, TheReweighingLastsItsTimeAtAnyFrameRate)
{
    for (int hz : {30, 60, 144}) {
        Lab lab(QStringLiteral("toms"));
        lab.c.potatoStep();
        lab.c.potatoStep();
        const int frames = lab.framesUntil([&] { return lab.c.weighed(); }, 1000, 1.0 / hz);
        EXPECT_NEAR(frames, kBmWeighSeconds * hz, 1) << hz << " Hz";
    }
}

TEST(BmController, APauseOrAStallNeverMakesTheRunLeap)
{
    platform::time::FakeTime time;
    time->setFrameRate(60);
    std::vector<LabSound> sounds;
    BmController c({}, [&](LabSound s) { sounds.push_back(s); });
    const auto frame = [&] { time->advance(std::chrono::microseconds(1000000 / 60)); };
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_NEAR(c.diffusion().time, 0.5, 2.0 / 60);
    c.toggleRunning();
    const double paused = c.diffusion().time;
    time.advanceMs(5000);
    EXPECT_EQ(c.diffusion().time, paused) << "a paused run stands still";
    c.toggleRunning();
    frame();
    EXPECT_NEAR(c.diffusion().time - paused, 1.0 / 60, 1e-12) << "the first frame after a start";
    // A window that draws twice a second: each half-second frame counts as 1/60 s.
    time->setFrameRate(2);
    const double before = c.diffusion().time;
    time->advance(std::chrono::milliseconds(1000));
    EXPECT_NEAR(c.diffusion().time - before, 2.0 / 60, 1.0 / 60 + 1e-12);
}

}  // namespace
}  // namespace zirvel::membrane
