#include "app/features/simulators/sims/membrane_transport/model/mt_controller.h"

#include "../sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::membrane_transport {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using S = MtSpecies;

struct Screen : SimControllerOf<MtController> {
    using SimControllerOf::SimControllerOf;
    int pops() const { return count(LabSound::pop); }
    int dings() const { return count(LabSound::ding); }
    // Frames until the world on view has split n ATP in all.
    bool untilAtp(int n)
    {
        until([&] { return c->world().atpUsed >= n; });
        return c->world().atpUsed >= n;
    }
};

TEST(MtController, TheSlugOpensItsModeCaseAndTask)
{
    struct Row {
        const char* slug;
        MtMode mode;
        MtCase which;
        std::optional<int> task;
        S species;
    };
    const Row rows[] = {
        {"bio-mt-diffuz", MtMode::lab, MtCase::gut, 0, S::o2},
        {"bio-mt-undes", MtMode::cases, MtCase::root, 4, S::o2},
        {"bio-mt-gedes", MtMode::cases, MtCase::gut, std::nullopt, S::o2},
        {"bio-mt-boor", MtMode::cases, MtCase::kidney, std::nullopt, S::o2},
        {"bio-mt-shahuurga", MtMode::lab, MtCase::gut, 2, S::na},
        {"bio-mt", MtMode::lab, MtCase::gut, std::nullopt, S::o2},
    };
    for (const Row& row : rows) {
        Screen s(row.slug);
        EXPECT_EQ(s.c->mode(), row.mode) << row.slug;
        EXPECT_EQ(s.c->caseKind(), row.which) << row.slug;
        EXPECT_EQ(s.c->cases().caseKind, row.which)
            << row.slug << ": the case world is ready for the case mode";
        EXPECT_EQ(s.c->tasks().tasksOn(), row.task.has_value()) << row.slug;
        EXPECT_EQ(s.c->tasks().current(), row.task) << row.slug;
        EXPECT_EQ(s.c->species(), row.species) << row.slug;
    }
    Screen diffuse("bio-mt-diffuz");
    EXPECT_EQ(diffuse.c->tasks().toggleText(), u("Даалгавар 1/5"));
    EXPECT_EQ(diffuse.c->world().mode, MtMode::lab);
    EXPECT_TRUE(diffuse.c->world().particles.empty());
}

TEST(MtController, ALongGapStepsOneFrameAndOnlyTheShownWorldMoves)
{
    Screen s;
    s.c->tick(0);
    s.c->tick(500'000);  // half a second without a frame
    EXPECT_NEAR(s.c->lab().time, 2.0 / 60, 1e-12);
    EXPECT_NEAR(s.c->time(), 2.0 / 60, 1e-12);
    s.c->tick(500'000 + 20'000);
    EXPECT_NEAR(s.c->lab().time, 2.0 / 60 + 0.02, 1e-12);
    EXPECT_EQ(s.c->cases().time, 0) << "the case world waits while the lab is shown";

    s.c->setMode(MtMode::cases);
    s.run(1000);
    const double caseTime = s.c->cases().time;
    const double labTime = s.c->lab().time;
    EXPECT_NEAR(caseTime, 1, 1.5 / 60);
    const std::vector<MtParticle> left = s.c->cases().particles;
    s.c->setMode(MtMode::lab);
    s.run(500);
    EXPECT_GT(s.c->lab().time, labTime + 0.4);
    s.c->setMode(MtMode::cases);
    EXPECT_EQ(s.c->cases().time, caseTime) << "shown again as it was left";
    ASSERT_EQ(s.c->cases().particles.size(), left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(s.c->cases().particles[i].x, left[i].x) << i;
        EXPECT_EQ(s.c->cases().particles[i].y, left[i].y) << i;
    }
}

TEST(MtController, TheFirstAtpOfEachNewWorldPops)
{
    Screen s;
    s.c->toggleKind(MtKind::pump);
    s.c->pick(S::na);
    s.c->add(1);
    s.c->add(1);  // enough for two loads of three
    s.c->pick(S::k);
    s.c->add(0);
    ASSERT_TRUE(s.untilAtp(1));
    EXPECT_EQ(s.pops(), 1);
    ASSERT_TRUE(s.untilAtp(2));
    EXPECT_EQ(s.pops(), 1) << "only the first split of a world pops";

    s.c->clear();
    EXPECT_EQ(s.c->lab().atpUsed, 0);
    EXPECT_TRUE(s.c->lab().hasKind(MtKind::pump)) << "clearing keeps the proteins";
    s.c->pick(S::na);
    s.c->add(1);
    ASSERT_TRUE(s.untilAtp(1));
    EXPECT_EQ(s.pops(), 2) << "after clearing";

    s.c->setMode(MtMode::cases);
    ASSERT_TRUE(s.untilAtp(2));
    const int beforeRestart = s.pops();
    EXPECT_EQ(beforeRestart, 3) << "the gut cell's pumps";
    s.c->restartCase();
    EXPECT_EQ(s.c->cases().atpUsed, 0);
    ASSERT_TRUE(s.untilAtp(1));
    EXPECT_EQ(s.pops(), 4) << "after restarting the case";

    s.toTask(MtTask::pump);
    EXPECT_EQ(s.c->mode(), MtMode::lab);
    EXPECT_FALSE(s.c->lab().hasKind(MtKind::pump)) << "the task's own world";
    s.c->toggleKind(MtKind::pump);
    ASSERT_TRUE(s.untilAtp(1));
    EXPECT_EQ(s.pops(), 5) << "after a task's set-up";
}

TEST(MtController, AddingPastThirtyShowsTheNoticeForItsTime)
{
    Screen s;
    for (int press = 1; press <= 6; ++press) {
        s.c->add(0);
        EXPECT_EQ(s.c->lab().count(S::o2, 0), 5 * press) << press;
        EXPECT_TRUE(s.c->notice().isEmpty()) << press;
    }
    s.c->add(0);
    EXPECT_EQ(s.c->lab().count(S::o2, 0), 30);
    EXPECT_EQ(s.c->notice(), u("Энэ талд O₂ хангалттай — 30 хүртэл нэмнэ."));
    s.c->add(1);
    EXPECT_EQ(s.c->lab().count(S::o2, 1), 5) << "the other side still takes five";

    s.run(2000);
    s.c->pick(S::o2);
    while (s.c->lab().count(S::o2, 0) < 30)  // top the side up again after some crossed
        s.c->add(0);
    s.c->add(0);
    ASSERT_FALSE(s.c->notice().isEmpty());
    s.run(3199);
    EXPECT_FALSE(s.c->notice().isEmpty()) << "a second notice restarts the time";
    const int rebuilds = s.rebuilds;
    s.run(2);
    EXPECT_TRUE(s.c->notice().isEmpty());
    EXPECT_GT(s.rebuilds, rebuilds);

    Screen glucose;
    glucose.c->pick(S::glucose);
    for (int press = 0; press < 7; ++press)
        glucose.c->add(0);
    EXPECT_EQ(glucose.c->notice(), u("Энэ талд Глюкоз хангалттай — 30 хүртэл нэмнэ."));
}

TEST(MtController, CompactBelow792AndTheTitleOnTwoLinesBelow852)
{
    const std::tuple<double, bool, bool> rows[] = {{791, true, true},
                                                   {792, false, true},
                                                   {851, false, true},
                                                   {852, false, false},
                                                   {1280, false, false}};
    for (const auto& [width, compact, twoLines] : rows) {
        EXPECT_EQ(mtCompact(width), compact) << width;
        EXPECT_EQ(mtTitleFor(width).contains(QLatin1Char('\n')), twoLines) << width;
    }
}

TEST(MtController, RespirationOffIsRememberedAndTheSameChoiceChangesNothing)
{
    Screen s("bio-mt-energi");
    ASSERT_EQ(s.c->tasks().current(), int(MtTask::energy));
    EXPECT_EQ(s.c->species(), S::na);
    EXPECT_TRUE(s.c->atpChip() || s.c->world().sinceAtp >= 1.4);
    s.c->setEnergy(false);
    EXPECT_TRUE(s.c->taskState().energyOff);
    EXPECT_TRUE(s.c->stuckChip());
    EXPECT_FALSE(s.c->atpChip());
    s.run(1000);
    const double off = s.c->taskState().offTime;
    EXPECT_NEAR(off, 1, 1.5 / 60);
    s.c->setEnergy(false);
    EXPECT_EQ(s.c->taskState().offTime, off) << "choosing the chosen segment again";

    // The energy task is met once Na⁺ has run back through its channel; it rings once.
    s.until([&] { return s.c->tasks().taskDone(); });
    ASSERT_TRUE(s.c->tasks().taskDone());
    EXPECT_LE(std::abs(s.c->lab().count(S::na, 0) - s.c->lab().count(S::na, 1)), 3);
    EXPECT_EQ(s.dings(), 1);
    s.run(500);
    EXPECT_EQ(s.dings(), 1);
}

TEST(MtController, TheRootTaskReachesItsGoalThenStopsWithoutAir)
{
    Screen s("bio-mt-undes");
    ASSERT_EQ(s.c->tasks().current(), int(MtTask::root));
    s.until([&] { return s.c->taskState().reached; });
    ASSERT_TRUE(s.c->taskState().reached);
    EXPECT_FALSE(s.c->tasks().taskDone());
    EXPECT_EQ(s.c->check(MtTask::root).hint, u("Одоо «Ус тогтсон»-ыг сонго."));

    // Leaving for the lab does not forget the goal; choosing the case again does.
    s.c->setMode(MtMode::lab);
    EXPECT_EQ(s.c->check(MtTask::root).hint, u("«Үндэсний үсэнцэр»-ийг сонго."));
    s.c->setMode(MtMode::cases);
    EXPECT_TRUE(s.c->taskState().reached);

    s.c->setEnergy(false);
    EXPECT_EQ(s.c->cases().count(S::o2, 0), 0) << "waterlogged soil has no air";
    s.until([&] { return s.c->tasks().taskDone(); });
    ASSERT_TRUE(s.c->tasks().taskDone());
    EXPECT_GE(s.c->taskState().offTime, 3);
    EXPECT_EQ(s.dings(), 1);

    s.c->tasks().nextTask();
    EXPECT_TRUE(s.c->tasks().allDone());
    EXPECT_EQ(s.c->tasks().toggleText(), u("Даалгавар 5/5"));
    EXPECT_EQ(s.c->tasks().current(), std::nullopt);
    s.c->tasks().restartTasks();
    EXPECT_EQ(s.c->tasks().current(), int(MtTask::diffuse));
    EXPECT_EQ(s.c->mode(), MtMode::lab);
    EXPECT_EQ(s.c->species(), S::o2);

    Screen again("bio-mt-undes");
    again.until([&] { return again.c->taskState().reached; });
    again.c->selectCase(MtCase::root);
    EXPECT_FALSE(again.c->taskState().reached) << "a fresh case forgets the goal";
    EXPECT_EQ(again.c->cases().time, 0);
}

TEST(MtController, SkippingTheFifthFinishesAndTurningTasksOffKeepsBothWorlds)
{
    Screen s("bio-mt-undes");
    s.c->tasks().nextTask();
    EXPECT_TRUE(s.c->tasks().allDone()) << "skipped unsolved";
    EXPECT_EQ(s.c->tasks().toggleText(), u("Даалгавар 5/5"));
    EXPECT_EQ(s.dings(), 0);

    s.c->tasks().restartTasks();
    s.c->add(0);
    s.run(500);
    const double labTime = s.c->lab().time;
    s.c->tasks().toggleTasks();
    EXPECT_FALSE(s.c->tasks().tasksOn());
    EXPECT_EQ(s.c->lab().time, labTime);
    EXPECT_EQ(s.c->lab().count(S::o2, 0) + s.c->lab().count(S::o2, 1), 5);
}

}  // namespace
}  // namespace zirvel::membrane_transport
