#include "app/features/simulators/sims/plant_transport/model/pt_controller.h"

#include "../sim_screen_host.h"

#include <gtest/gtest.h>

namespace zirvel::plant {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Path : SimControllerOf<PtController> {
    explicit Path(const char* slug = "", int hz = 60) : SimControllerOf(slug, hz)
    {
        c->setMode(PtMode::path);
    }
    // Waits one dye hour to its end; the frames it took.
    int hour()
    {
        c->waitDye();
        return until([&] { return !c->dyeWait(); });
    }
    int week()
    {
        c->waitWeek();
        return until([&] { return !c->ringWait(); });
    }
    // Each stalk as "leafy/bare fan/still hours", least recently used first.
    std::string stalks() const
    {
        std::string out;
        for (const PtStalk& s : c->stalks())
            out += std::string(s.leafy ? "leafy" : "bare") + (s.fan ? " fan " : " still ")
                   + std::to_string(s.heights.size()) + "; ";
        return out;
    }
};

// The stalks tried are kept by their settings: one never waited on is dropped when the learner
// moves on, one tried before comes back with its hours and goes last, and at most four stay.
TEST(PtPath, StalksAreKeptByTheirSettingsAtMostFour)
{
    Path p;
    EXPECT_EQ(p.stalks(), "leafy still 0; ");
    p.c->setStalk(false, std::nullopt);
    EXPECT_EQ(p.stalks(), "bare still 0; ") << "the unwaited stalk is dropped";
    p.hour();
    p.c->setStalk(true, std::nullopt);
    p.hour();
    p.hour();
    p.c->setStalk(std::nullopt, true);
    p.hour();
    EXPECT_EQ(p.stalks(), "bare still 1; leafy still 2; leafy fan 1; ");
    p.c->setStalk(false, false);
    EXPECT_EQ(p.stalks(), "leafy still 2; leafy fan 1; bare still 1; ") << "back with its hour";
    EXPECT_EQ(p.c->stalk().height(), 0.5);
    p.c->setStalk(std::nullopt, false);  // the same settings: nothing changes
    EXPECT_EQ(p.stalks(), "leafy still 2; leafy fan 1; bare still 1; ");
    p.c->setStalk(false, true);
    p.hour();
    p.c->setStalk(true, false);
    EXPECT_EQ(p.stalks(), "leafy fan 1; bare still 1; bare fan 1; leafy still 2; ");
    EXPECT_EQ(p.c->stalks().size(), 4u) << "the four kinds of stalk, each once";
}

// With leaves and no fan the dye climbs 3 cm an hour: a 6 cm cut after one hour shows no dye,
// after two hours (exactly 6 cm) red xylem; each cut says so and pops.
TEST(PtPath, ACutShowsWhetherTheDyeHasReachedIt)
{
    Path p;
    EXPECT_EQ(p.c->cutCm(), 6);
    p.c->cut();
    EXPECT_EQ(p.c->cutDyed(), std::optional<bool>(false)) << "no hour waited yet";
    const int frames = p.hour();
    EXPECT_NEAR(frames / 60.0, 1.2, 1.0 / 60 + 1e-9);
    EXPECT_FALSE(p.c->cutDyed()) << "waiting puts the section back to uncut";
    EXPECT_EQ(p.c->stalk().height(), 3);
    p.c->cut();
    EXPECT_EQ(p.c->cutDyed(), std::optional<bool>(false));
    EXPECT_EQ(p.c->notice(), u("6 см: будаг энэ өндөрт хүрээгүй байна."));
    p.hour();
    p.c->cut();
    EXPECT_EQ(p.c->cutDyed(), std::optional<bool>(true));
    EXPECT_EQ(p.c->notice(), u("6 см: зөвхөн ксилем улаан болсон."));
    EXPECT_EQ(p.count(LabSound::pop), 3);
    ASSERT_EQ(p.c->cuts().size(), 3u);
    EXPECT_TRUE(p.c->cuts().back().leafy);
    EXPECT_TRUE(p.c->cuts().back().dyed);

    // A new height or a new stalk shows the stem uncut again.
    p.c->setCutCm(7);
    EXPECT_FALSE(p.c->cutDyed());
    p.c->cut();
    EXPECT_EQ(p.c->cutDyed(), std::optional<bool>(false));
    p.c->setStalk(std::nullopt, true);
    EXPECT_FALSE(p.c->cutDyed());
    p.c->setCutCm(40);
    EXPECT_EQ(p.c->cutCm(), 20);
    p.c->setCutCm(-3);
    EXPECT_EQ(p.c->cutCm(), 1);
}

// While an hour passes the front climbs smoothly and nothing else acts; after four hours a wait
// only says that the stalk is done.
TEST(PtPath, AnHourRunsAloneAndAStalkEndsAtFourHours)
{
    Path p;
    p.c->waitDye();
    p.until([&] { return *p.c->dyeWait() >= 0.5; });
    EXPECT_NEAR(p.c->shownDyeCm(), 1.5, 0.05);
    p.c->setStalk(false, std::nullopt);
    p.c->setCutCm(9);
    p.c->cut();
    p.c->waitDye();
    EXPECT_EQ(p.stalks(), "leafy still 0; ");
    EXPECT_EQ(p.c->cutCm(), 6);
    EXPECT_TRUE(p.c->cuts().empty());
    p.until([&] { return !p.c->dyeWait(); });
    for (int i = 0; i < 3; ++i)
        p.hour();
    EXPECT_EQ(p.c->stalk().heights, (std::vector<double>{3, 6, 9, 12}));
    p.c->waitDye();
    EXPECT_FALSE(p.c->dyeWait());
    EXPECT_EQ(p.c->notice(), u("4 цаг болсон. Иш эсвэл салхийг сольж шинэ туршилт эхлүүл."));
    EXPECT_EQ(p.c->stalk().heights.size(), 4u);
}

// Leaving the lab or the mode drops the hour or week under way; what was waited stays.
TEST(PtPath, LeavingDropsTheRunningHourAndWeek)
{
    Path p;
    p.hour();
    p.c->waitDye();
    p.frames(30);
    p.c->setPathLab(PtPathLab::ring);
    EXPECT_FALSE(p.c->dyeWait());
    EXPECT_EQ(p.c->stalk().heights.size(), 1u);
    p.week();
    p.c->waitWeek();
    p.frames(30);
    p.c->setMode(PtMode::potometer);
    EXPECT_FALSE(p.c->ringWait());
    EXPECT_EQ(p.c->ring().weeks, 1);
}

// A week takes 1.2 s, up to six; a new setting or a new branch starts again at week 0.
TEST(PtPath, TheRingCountsWeeksUpToSix)
{
    Path p;
    p.c->setPathLab(PtPathLab::ring);
    EXPECT_NEAR(p.week() / 60.0, 1.2, 1.0 / 60 + 1e-9);
    p.c->waitWeek();
    p.c->setRing(true);
    EXPECT_FALSE(p.c->ring().ringed) << "no change while a week passes";
    p.until([&] { return !p.c->ringWait(); });
    EXPECT_EQ(p.c->ring().weeks, 2);
    p.c->setRing(true);
    EXPECT_TRUE(p.c->ring().ringed);
    EXPECT_EQ(p.c->ring().weeks, 0);
    for (int i = 0; i < 6; ++i)
        p.week();
    EXPECT_EQ(p.c->ring().weeks, 6);
    p.c->waitWeek();
    EXPECT_FALSE(p.c->ringWait()) << "six weeks is the end";
    p.c->newBranch();
    EXPECT_TRUE(p.c->ring().ringed);
    EXPECT_EQ(p.c->ring().weeks, 0);
}

// The dye task: two hours with and without leaves and a dyed cut of the leafy stalk; it rings
// once when the cut makes it.
TEST(PtPath, TheDyeTaskIsMetByTheCutThatCompletesIt)
{
    Path p("budag");
    ASSERT_EQ(p.c->currentTask(), PtTask::dye);
    p.c->setMode(PtMode::path);
    p.hour();
    p.hour();
    p.c->setStalk(false, std::nullopt);
    p.hour();
    p.hour();
    EXPECT_FALSE(p.c->check(PtTask::dye).done);
    p.c->setStalk(true, std::nullopt);
    EXPECT_EQ(p.c->stalk().heights.size(), 2u);
    EXPECT_EQ(p.count(LabSound::ding), 0);
    p.c->cut();
    EXPECT_TRUE(p.c->tasks().taskDone());
    EXPECT_EQ(p.count(LabSound::ding), 1);
}

// An hour and a week end at 1.2 s at every frame rate (within a frame).
TEST(PtPath, AnHourAndAWeekEndAlikeAtEveryFrameRate)
{
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        Path p("", hz);
        // On the lab's own clock (the first frame counts as a sixtieth).
        double start = p.c->time();
        p.hour();
        EXPECT_NEAR(p.c->time() - start, 1.2, 1.0 / hz + 1e-9);
        EXPECT_EQ(p.c->stalk().height(), 3);
        p.c->setPathLab(PtPathLab::ring);
        start = p.c->time();
        p.week();
        EXPECT_NEAR(p.c->time() - start, 1.2, 1.0 / hz + 1e-9);
        EXPECT_EQ(p.c->ring().weeks, 1);
    }
}

}  // namespace
}  // namespace zirvel::plant
