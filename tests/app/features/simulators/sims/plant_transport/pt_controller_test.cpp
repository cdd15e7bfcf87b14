#include "app/features/simulators/sims/plant_transport/model/pt_controller.h"

#include "../sim_screen_host.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::plant {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

const PtCond kRoom = PtCond::room();
const PtCond kFan = kRoom.withFan(true);
// 85.7 mm expected (sd 5.5): a high reading carries the bubble 120 mm.
const PtCond kHot = PtCond{PtLight::bright, true, false, 30};
// 38.1 mm expected.
const PtCond kHotStill = PtCond{PtLight::bright, false, false, 30};

// The two uniform draws that make ptReading give exactly `mm` under `cond`.
std::vector<double> drawsFor(const PtCond& cond, int mm)
{
    const double g = (mm - ptMeanMm(cond)) / ptReadingSd(cond);
    return {std::exp(-g * g / 2), g >= 0 ? 0.0 : 0.5};
}

struct Lab : SimControllerOf<PtController> {
    explicit Lab(const char* slug = "", int hz = 60) : SimControllerOf(slug, hz) { script({}); }
    int dings() const { return count(LabSound::ding); }
    int drips() const { return count(LabSound::drip); }
    // The next readings, in order and over again; none: every reading at its mean (a radius of 0).
    void script(std::vector<std::pair<PtCond, int>> readings)
    {
        std::vector<double> reals;
        for (const auto& [cond, mm] : readings) {
            const std::vector<double> d = drawsFor(cond, mm);
            reals.insert(reals.end(), d.begin(), d.end());
        }
        if (reals.empty())
            reals = {1.0, 0.0};
        c->setRandom(std::make_unique<platform::app::ScriptedRandom>(reals));
    }
    // Starts a run and frames until the lab is idle again; the frames it took.
    int measure()
    {
        c->startRun();
        return until([&] { return !c->busy(); });
    }
    void fill(const PtCond& cond, int n)
    {
        c->setCond(cond);
        for (int i = 0; i < n; ++i) {
            if (c->bubble() > 150) {
                c->resetBubble();
                until([&] { return !c->busy(); });
            }
            measure();
        }
    }
};

TEST(PtController, TheFirstRunAdjustsThenMeasuresAndLaterRunsOfTheSameConditionDoNot)
{
    Lab s;
    EXPECT_EQ(s.c->clockText(), u("0:00"));
    EXPECT_EQ(s.c->statusText(), u("Бөмбөлөг 0 мм-т"));
    EXPECT_FALSE(s.c->canReset());

    s.c->startRun();
    EXPECT_EQ(s.c->phase(), PtPhase::adjusting);
    EXPECT_EQ(s.drips(), 1);
    EXPECT_EQ(s.c->runText(), u("Хэмжиж байна"));
    EXPECT_EQ(s.c->subText(), u("Нөхцөл солигдсон: 5 минут дасгана"));
    s.frames(75);  // half the adjusting
    EXPECT_EQ(s.c->clockText(), u("2:30"));
    EXPECT_EQ(s.c->statusText(), u("Ургамал дасаж байна"));
    const int adjusting = 75 + s.until([&] { return s.c->phase() != PtPhase::adjusting; });
    EXPECT_NEAR(adjusting, 150, 1);
    EXPECT_EQ(s.c->adapted(), kRoom);
    EXPECT_EQ(s.c->clockText(), u("0:00")) << "the measuring clock starts again";
    EXPECT_EQ(s.c->bubble(), 0);

    s.frames(300);
    EXPECT_EQ(s.c->clockText(), u("2:30"));
    EXPECT_EQ(s.c->statusText(), u("Бөмбөлөг 6 мм явлаа"));
    EXPECT_EQ(s.c->subText(), u("Хэмжсэн: 0/3"));
    const int measuring = 300 + s.until([&] { return !s.c->busy(); });
    EXPECT_NEAR(measuring, 600, 1);
    EXPECT_EQ(s.c->bubble(), 12);
    EXPECT_EQ(s.c->lastReading(), 12);
    EXPECT_EQ(s.c->clockText(), u("5:00"));
    EXPECT_EQ(s.c->statusText(), u("12 мм · 9,4 мм³ ус"));
    EXPECT_EQ(s.c->subText(), u("Хэмжсэн: 1/3"));
    EXPECT_EQ(s.c->notice(), u("12 мм · 1-р хэмжилт"));
    EXPECT_FALSE(s.c->noticeWarn());
    ASSERT_EQ(s.c->table().rows().size(), 1u);
    EXPECT_EQ(s.c->selectedRow(), 0);

    // The same condition again, and one changed and changed back: straight to measuring, and on
    // from where the bubble stopped.
    s.c->startRun();
    EXPECT_EQ(s.c->phase(), PtPhase::measuring);
    EXPECT_EQ(s.c->lastReading(), std::nullopt);
    s.until([&] { return !s.c->busy(); });
    s.c->setCond(kFan);
    s.c->setCond(kRoom);
    EXPECT_NEAR(s.measure(), 600, 1) << "no adjusting";
    EXPECT_EQ(s.c->bubble(), 36);
    EXPECT_EQ(s.c->notice(), u("12 мм · 3 удаа хэмжсэн, дундаж 12 мм"));
    EXPECT_EQ(s.drips(), 3);

    // A changed condition adjusts again.
    s.c->setCond(kFan);
    s.c->startRun();
    EXPECT_EQ(s.c->phase(), PtPhase::adjusting);
}

TEST(PtController, AReadingOfNothingInTheDarkIsRecorded)
{
    Lab s;
    const PtCond dark = kRoom.withLight(PtLight::dark);
    s.script({{dark, 0}});
    s.c->setCond(dark);
    s.measure();
    ASSERT_NE(s.c->table().rowFor(dark), nullptr);
    EXPECT_EQ(s.c->table().rowFor(dark)->readings, std::vector<int>{0});
    EXPECT_EQ(s.c->notice(), u("0 мм · 1-р хэмжилт"));
    EXPECT_EQ(s.c->statusText(), u("0 мм · 0,0 мм³ ус"));
}

TEST(PtController, LeavingARunStopsItWhereItIsAndKeepsWhatTheShootHadAdjustedTo)
{
    Lab s;
    // Cancelled while adjusting: nothing adjusted, so the next run adjusts again.
    s.c->startRun();
    s.frames(60);
    s.c->setMode(PtMode::leaf);
    EXPECT_FALSE(s.c->busy());
    EXPECT_FALSE(s.c->run());
    EXPECT_EQ(s.c->adapted(), std::nullopt);
    s.c->setMode(PtMode::potometer);
    s.c->startRun();
    EXPECT_EQ(s.c->phase(), PtPhase::adjusting);

    // Cancelled while measuring: the bubble stays, nothing is recorded, the shoot stays adjusted.
    s.until([&] { return s.c->phase() == PtPhase::measuring; });
    s.frames(300);
    const double halfway = s.c->bubble();
    EXPECT_NEAR(halfway, 6, 0.1);
    s.c->setPathLab(PtPathLab::ring);
    EXPECT_FALSE(s.c->busy());
    EXPECT_EQ(s.c->bubble(), halfway);
    EXPECT_TRUE(s.c->table().isEmpty());
    EXPECT_EQ(s.c->adapted(), kRoom);
    EXPECT_EQ(s.c->statusText(), u("Бөмбөлөг 6 мм-т"));

    // A return under way completes at once.
    s.c->resetBubble();
    s.frames(10);
    EXPECT_GT(s.c->bubble(), 0);
    s.c->setMode(PtMode::path);
    EXPECT_FALSE(s.c->busy());
    EXPECT_EQ(s.c->bubble(), 0);
}

TEST(PtController, ARunThatReachesTheEndOfTheTubeStopsThereUnrecorded)
{
    Lab s;
    s.script({{kHot, 120}, {kHotStill, 30}, {kHot, 60}});
    s.c->setCond(kHot);
    s.measure();
    s.c->setCond(kHotStill);
    s.measure();
    ASSERT_EQ(s.c->bubble(), 150);
    s.c->setCond(kHot);
    s.c->startRun();
    s.until([&] { return s.c->phase() == PtPhase::measuring; });
    const int frames = s.until([&] { return !s.c->busy(); });
    EXPECT_NEAR(frames, 500, 1) << "5/6 of 10 s";
    EXPECT_EQ(s.c->bubble(), 200);
    EXPECT_EQ(s.c->table().countFor(kHot), 1);
    EXPECT_EQ(s.c->table().rows().size(), 2u);
    EXPECT_EQ(s.c->notice(), u("Бөмбөлөг хоолойн үзүүрт хүрлээ. «Бөмбөлөг буцаах» дараад дахин хэмж."));
    EXPECT_TRUE(s.c->noticeWarn());
    EXPECT_EQ(s.c->clockText(), u("0:00"));
    EXPECT_EQ(s.c->statusText(), u("Бөмбөлөг 200 мм-т"));
}

TEST(PtController, RefusedStartsSayWhyInTheirOrder)
{
    const QString three = u("Энэ нөхцөлд 3 удаа хэмжсэн. Нөхцлөө өөрчил.");
    const QString full = u("Хүснэгт дүүрсэн. «Цэвэрлэх» дараад дахин эхэл.");
    const QString atEnd = u("Бөмбөлөг хоолойн үзүүрт байна. Эхлээд «Бөмбөлөг буцаах» дар.");

    // Eight conditions, the room's with three readings, and the bubble at 199.
    Lab s;
    const PtCond brightFan = kFan.withLight(PtLight::bright);
    const PtCond conds[] = {kFan,
                            kRoom.withBag(true),
                            kRoom.withLight(PtLight::dark),
                            kRoom.withTemp(10),
                            kRoom.withTemp(15)};
    s.fill(kRoom, 3);
    for (const PtCond& c : conds)
        s.fill(c, 1);
    s.c->resetBubble();
    s.until([&] { return !s.c->busy(); });
    s.script({{kFan, 30}, {kHot, 120}, {brightFan, 49}});
    s.fill(kFan, 1);
    s.fill(kHot, 1);
    s.fill(brightFan, 1);
    ASSERT_EQ(s.c->table().rows().size(), 8u);
    ASSERT_EQ(s.c->table().countFor(kRoom), 3);
    ASSERT_EQ(s.c->bubble(), 199);

    struct Row {
        PtCond cond;
        QString notice;
        bool warn;
    };
    const Row rows[] = {
        {kRoom, three, false},     // three readings, whatever else holds
        {kHotStill, full, true},   // a ninth condition
        {kFan, atEnd, true},       // a row with room for more, but no tube left
    };
    const int drips = s.drips();
    for (const Row& row : rows) {
        s.c->setCond(row.cond);
        s.c->startRun();
        EXPECT_FALSE(s.c->busy()) << row.notice.toStdString();
        EXPECT_EQ(s.c->notice(), row.notice);
        EXPECT_EQ(s.c->noticeWarn(), row.warn) << row.notice.toStdString();
    }
    EXPECT_EQ(s.drips(), drips) << "a refused start makes no sound";

    // One mm short of the end a run may start.
    s.c->resetBubble();
    s.until([&] { return !s.c->busy(); });
    s.script({{kFan, 30}, {kHot, 120}, {brightFan, 48}});
    s.fill(kFan, 1);
    s.fill(kHot, 1);
    s.fill(brightFan, 1);
    ASSERT_EQ(s.c->bubble(), 198);
    s.c->startRun();
    EXPECT_TRUE(s.c->busy());
}

TEST(PtController, TheBubbleReturnsInAShortMomentAndNothingElseActsMeanwhile)
{
    Lab s;
    s.measure();
    s.c->resetBubble();
    EXPECT_EQ(s.drips(), 2) << "a drip at the run's start and at the return's";
    EXPECT_EQ(s.c->phase(), PtPhase::returning);
    EXPECT_EQ(s.c->lastReading(), std::nullopt);
    EXPECT_EQ(s.c->statusText(), u("Цоргыг нээж бөмбөлгийг буцааж байна"));
    EXPECT_EQ(s.c->subText(), QString());
    EXPECT_EQ(s.c->runText(), u("Хэмжиж байна"));
    EXPECT_FALSE(s.c->canReset());
    s.frames(24);
    EXPECT_NEAR(s.c->bubble(), 6, 0.01);

    // While busy: no clearing, no condition, no second start.
    s.c->clearTable();
    s.c->setCond(kFan);
    s.c->startRun();
    EXPECT_EQ(s.c->table().rows().size(), 1u);
    EXPECT_EQ(s.c->cond(), kRoom);
    EXPECT_EQ(s.drips(), 2);

    const int frames = 24 + s.until([&] { return !s.c->busy(); });
    EXPECT_NEAR(frames, 48, 1);
    EXPECT_EQ(s.c->bubble(), 0);
    EXPECT_FALSE(s.c->canReset());
    s.c->resetBubble();
    EXPECT_FALSE(s.c->busy()) << "nothing to return at 0";
    EXPECT_EQ(s.drips(), 2);
}

TEST(PtController, EnteringATaskStopsTheRunMovesToItsLabAndSolvesDataThatAlreadyHolds)
{
    Lab s;
    s.fill(kRoom, 3);
    s.fill(kFan, 3);
    s.c->setMode(PtMode::leaf);
    s.c->setCond(kRoom);
    s.c->startRun();  // refused: three readings already
    EXPECT_EQ(s.dings(), 0);

    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->currentTask(), PtTask::wind);
    EXPECT_EQ(s.c->mode(), PtMode::potometer);
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.dings(), 1);
    EXPECT_EQ(s.c->tasks().successText(),
              u("Сэнстэй үед 12 → 27 мм: салхи навчны хажуугийн чийглэг агаарыг зөөж, ус алдалтыг "
                "хурдасгана."));

    // The factors task does not hold: no ding. A run under way stops on entering the next one.
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->currentTask(), PtTask::factors);
    EXPECT_FALSE(s.c->tasks().taskDone());
    EXPECT_EQ(s.dings(), 1);
    s.c->setCond(kRoom.withLight(PtLight::bright));
    s.c->startRun();
    s.frames(200);
    ASSERT_TRUE(s.c->busy());
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->currentTask(), PtTask::leaves);
    EXPECT_FALSE(s.c->busy());
    EXPECT_EQ(s.c->mode(), PtMode::leaf);
    EXPECT_EQ(s.c->leafLab(), PtLeafLab::vaseline);
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->leafLab(), PtLeafLab::stoma);
    EXPECT_EQ(s.c->taskState().stomaSeen, std::set<PtStomaState>{PtStomaState::open});
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->mode(), PtMode::path);
    EXPECT_EQ(s.c->pathLab(), PtPathLab::dye);
}

TEST(PtController, ClearingTheTableUndoesAMetPotometerTask)
{
    Lab s("bio-ургамал-potometr");
    EXPECT_EQ(s.c->currentTask(), PtTask::wind) << "the lesson opens the task without entering it";
    s.fill(kRoom, 3);
    s.fill(kFan, 2);
    EXPECT_EQ(s.c->check(PtTask::wind).progress, u("Сэнсгүй: 3/3 · сэнстэй: 2/3"));
    EXPECT_EQ(s.c->tasks().check()->hint, u("Сэнсгүй: 3/3 · сэнстэй: 2/3"));
    s.measure();
    EXPECT_TRUE(s.c->tasks().taskDone()) << "the finished run checked the task";
    EXPECT_EQ(s.dings(), 1);

    s.c->clearTable();
    EXPECT_TRUE(s.c->table().isEmpty());
    EXPECT_FALSE(s.c->tasks().taskDone());
    EXPECT_EQ(s.c->lastReading(), std::nullopt);
    EXPECT_EQ(s.c->statusText(), u("Бөмбөлөг 117 мм-т"));
    EXPECT_EQ(s.dings(), 1);
}

TEST(PtController, ANewNoticeStartsItsOwnTime)
{
    Lab s;
    s.fill(kRoom, 3);
    s.run(2900);
    ASSERT_TRUE(s.c->notice().isEmpty());
    s.c->startRun();
    const QString three = u("Энэ нөхцөлд 3 удаа хэмжсэн. Нөхцлөө өөрчил.");
    EXPECT_EQ(s.c->notice(), three);
    s.run(2000);
    s.c->startRun();
    s.run(2000);
    EXPECT_EQ(s.c->notice(), three) << "the second notice has 800 ms left";
    s.run(801);
    EXPECT_TRUE(s.c->notice().isEmpty());
}

TEST(PtController, TheClockStepsTheFirstAndStalledFramesAsOneSixtieth)
{
    Lab host;  // the source language
    PtController c({}, {}, false);
    c.frame(0);
    EXPECT_NEAR(c.time(), 1.0 / 60, 1e-12);
    c.frame(0.5);
    EXPECT_NEAR(c.time(), 2.0 / 60, 1e-12);
    c.frame(0.05);
    EXPECT_NEAR(c.time(), 2.0 / 60 + 0.05, 1e-12);
}

TEST(PtController, TheSlugOpensItsModeAndLabs)
{
    struct Row {
        const char* slug;
        PtMode mode;
        PtLeafLab leaf;
        PtPathLab path;
        std::optional<PtTask> task;
    };
    const Row rows[] = {
        {"bio-plant-budag", PtMode::path, PtLeafLab::cobalt, PtPathLab::dye, PtTask::dye},
        {"bio-plant-bugj", PtMode::path, PtLeafLab::cobalt, PtPathLab::ring, std::nullopt},
        {"bio-plant-AMSAR", PtMode::leaf, PtLeafLab::stoma, PtPathLab::dye, PtTask::stoma},
        {"bio-plant", PtMode::potometer, PtLeafLab::cobalt, PtPathLab::dye, std::nullopt},
    };
    for (const Row& row : rows) {
        Lab s(row.slug);
        EXPECT_EQ(s.c->mode(), row.mode) << row.slug;
        EXPECT_EQ(s.c->leafLab(), row.leaf) << row.slug;
        EXPECT_EQ(s.c->pathLab(), row.path) << row.slug;
        EXPECT_EQ(s.c->tasks().tasksOn(), row.task.has_value()) << row.slug;
        EXPECT_EQ(s.c->currentTask(), row.task) << row.slug;
        EXPECT_EQ(s.dings(), 0) << row.slug;
    }
}

TEST(PtController, TheColumnsFollowTheBodyWidth)
{
    struct Row {
        double width;
        bool compact;
        double controls, results;
    };
    const Row rows[] = {
        {500, true, 128, 212}, {591, true, 130.02, 212}, {592, false, 130.24, 195.36},
        {600, false, 132, 198}, {1000, false, 150, 226},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ptCompact(row.width), row.compact) << row.width;
        EXPECT_NEAR(ptColumns(row.width).controls, row.controls, 1e-9) << row.width;
        EXPECT_NEAR(ptColumns(row.width).results, row.results, 1e-9) << row.width;
    }
    EXPECT_EQ(ptClock(2.5), u("2:30"));
    EXPECT_EQ(ptClock(5), u("5:00"));
    EXPECT_EQ(ptClock(4.999), u("5:00"));
}

}  // namespace
}  // namespace zirvel::plant

namespace zirvel::plant {
namespace {

// A full run takes the same time on the lab's clock and ends with the same bubble and clock at
// any frame rate (within a frame at each phase's end).
TEST(PtController, ARunEndsAlikeAtEveryFrameRate)
{
    for (const int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        const double frame = 1.0 / hz;
        Lab s("", hz);
        s.c->startRun();
        const double start = s.c->time();
        s.until([&] { return s.c->phase() != PtPhase::adjusting; });
        EXPECT_NEAR(s.c->time() - start, 2.5, frame + 1.0 / 60);
        const double measureStart = s.c->time();
        s.until([&] { return s.c->time() - measureStart >= 5 - 1e-9; });
        EXPECT_NEAR(s.c->bubble(), 6, 12 * frame / 10 + 1e-9) << "half way";
        EXPECT_EQ(s.c->clockText(), u("2:30"));
        s.until([&] { return !s.c->busy(); });
        EXPECT_NEAR(s.c->time() - start, 12.5, 2 * frame + 1.0 / 60);
        EXPECT_EQ(s.c->bubble(), 12);
        EXPECT_EQ(s.c->clockText(), u("5:00"));
    }
}

}  // namespace
}  // namespace zirvel::plant
