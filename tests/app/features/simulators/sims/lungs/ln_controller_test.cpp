#include "app/features/simulators/sims/lungs/model/ln_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/lungs/model/ln_geom.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zirvel::lungs {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

constexpr double kFrame = 1.0 / 60;

// A screen's controller driven by hand, frame by frame, with its sounds counted.
struct Screen {
    std::vector<LabSound> sounds;
    int rebuilds = 0;
    std::unique_ptr<LnController> c;

    explicit Screen(const char* slug = "")
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        c = std::make_unique<LnController>(QString::fromLatin1(slug), [this](LabSound s) { sounds.push_back(s); },
                                           false);
        c->onRebuild = [this] { ++rebuilds; };
    }
    int dings() const { return int(std::count(sounds.begin(), sounds.end(), LabSound::ding)); }
    void run(double seconds)
    {
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i)
            c->frame(kFrame);
    }
    // Frames until the condition holds; false when it did not within `seconds`.
    template <class F>
    bool until(F done, double seconds = 60)
    {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done())
                return true;
            c->frame(kFrame);
        }
        return done();
    }
    bool solved() const { return c->tasks().taskDone(); }
};

TEST(LnController, SlugOpensModeAndSceneWithTheTasksClosed)
{
    Screen spiro("spiro-tamhi");
    EXPECT_EQ(spiro.c->mode(), LnMode::spiro);
    Screen chest("uushig-tseej");
    EXPECT_EQ(chest.c->mode(), LnMode::model);
    EXPECT_EQ(chest.c->scene(), LnScene::chest);
    EXPECT_FALSE(chest.c->tasks().tasksOn());
    Screen smoke("utaa");
    ASSERT_NE(smoke.c->smoke(), nullptr) << "made when its mode is first shown";
    EXPECT_EQ(Screen().c->smoke(), nullptr);
}

TEST(LnController, BadStepsCountOneSixtiethAndOnlyTheShownModelMoves)
{
    Screen s;
    s.c->setSheet(1);
    for (double dt : {0.0, -1.0, 0.5, 1.0 / 0.0})
        s.c->frame(dt);
    EXPECT_NEAR(s.c->jar().time, 4 * kFrame, 1e-12);
    EXPECT_NEAR(s.c->time(), 4 * kFrame, 1e-12);

    s.c->setMode(LnMode::spiro);
    s.run(1);
    EXPECT_NEAR(s.c->jar().time, 4 * kFrame, 1e-12) << "the jar stands still while hidden";
    EXPECT_NEAR(s.c->spiro().time, 1, 1e-9);
    EXPECT_EQ(s.c->frames(), 60);
    s.c->setMode(LnMode::model);
    s.run(0.5);
    s.c->setMode(LnMode::spiro);
    EXPECT_NEAR(s.c->spiro().time, 1, 1e-9) << "the trace clock kept where it was left";
    EXPECT_EQ(s.c->chest().time, 0);

    s.c->action();  // stop recording
    EXPECT_TRUE(s.c->paused());
    s.run(1);
    EXPECT_NEAR(s.c->spiro().time, 1, 1e-9);
    EXPECT_EQ(s.c->frames(), 60);
}

TEST(LnController, SlowMotionSlowsOnlyTheBreathingModels)
{
    Screen s;
    s.c->toggleSlow();
    s.c->action();  // glide the sheet down
    s.run(1);
    EXPECT_NEAR(s.c->jar().sheet, 0.75, 1e-9) << "3 units a second at a quarter";
    EXPECT_NEAR(s.c->time(), 0.25, 1e-9);
    s.c->setMode(LnMode::spiro);
    s.run(1);
    EXPECT_NEAR(s.c->spiro().time, 1, 1e-9);
    s.c->setMode(LnMode::model);
    EXPECT_TRUE(s.c->slow()) << "kept across modes";
}

TEST(LnController, ActionButtonByModeAndState)
{
    Screen s;
    EXPECT_EQ(s.c->actionLabel(), u("Хальсыг татах"));
    s.c->action();
    EXPECT_EQ(s.c->jar().sheetTarget, 1);
    EXPECT_EQ(s.c->jar().sheet, 0) << "it glides, it does not jump";
    EXPECT_EQ(s.c->actionLabel(), u("Хальсыг суллах"));
    s.c->action();
    EXPECT_EQ(s.c->jar().sheetTarget, 0);

    s.c->setScene(LnScene::chest);
    s.c->toggleAuto();
    ASSERT_TRUE(s.c->chest().autoBreathing);
    EXPECT_EQ(s.c->actionLabel(), u("Өрцийг агшаах"));
    s.c->action();
    EXPECT_FALSE(s.c->chest().autoBreathing) << "the button stops quiet breathing";
    EXPECT_EQ(s.c->chest().diaphragmTarget, 1);
    EXPECT_EQ(s.c->chest().diaphragm, 0);
    EXPECT_EQ(s.c->actionLabel(), u("Өрцийг суллах"));

    s.c->setMode(LnMode::spiro);
    EXPECT_EQ(s.c->actionLabel(), u("Зогсоох"));
    s.c->action();
    EXPECT_EQ(s.c->actionLabel(), u("Үргэлжлүүлэх"));

    s.c->setMode(LnMode::smoke);
    EXPECT_EQ(s.c->actionLabel(), u("Тоос нэмэх"));
    s.c->action();
    EXPECT_EQ(s.c->smoke()->stuck(), 3);
    EXPECT_EQ(std::count(s.sounds.begin(), s.sounds.end(), LabSound::pop), 1);
}

TEST(LnController, ChainStepsLightInOrderAtLeastAThirdOfASecondApart)
{
    Screen s;
    s.c->action();
    double litAt[4] = {-1, -1, -1, -1};
    ASSERT_TRUE(s.until([&] {
        for (int i = 0; i < 4; ++i) {
            if (litAt[i] < 0 && s.c->chainLit(i))
                litAt[i] = s.c->jar().time;
            if (i > 0 && s.c->chainLit(i))
                EXPECT_TRUE(s.c->chainLit(i - 1)) << i;
        }
        return litAt[3] >= 0;
    }, 3));
    const double reveal[4] = {0.004, 0.354, 0.704, 1.054};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(litAt[i], reveal[i], kFrame) << i;
    for (int i = 1; i < 4; ++i)
        EXPECT_GE(litAt[i] - litAt[i - 1], 0.35 - kFrame) << i;
    Screen still;
    EXPECT_FALSE(still.c->chainLit(0));
}

TEST(LnController, DragMovesTheSheetOrTheDiaphragmOnlyBetweenStartAndEnd)
{
    Screen s;
    s.c->dragUpdate(300, 400);
    EXPECT_EQ(s.c->jar().sheet, 0) << "an update without a start";
    s.c->dragStart(100);
    s.c->dragUpdate(100 + 0.32 * 400 / 2, 400);
    EXPECT_NEAR(s.c->jar().sheet, 0.5, 1e-12);
    s.c->dragUpdate(100 + 60 * 5, 100);  // a low card still needs 60 px per unit; clamped
    EXPECT_EQ(s.c->jar().sheet, 1);
    s.c->dragEnd();
    s.c->dragUpdate(0, 400);
    EXPECT_EQ(s.c->jar().sheet, 1);

    s.c->setScene(LnScene::chest);
    s.c->toggleAuto();
    s.c->dragStart(50);
    s.c->dragUpdate(50 + 30, 100);
    EXPECT_NEAR(s.c->chest().diaphragm, 0.5, 1e-12);
    EXPECT_FALSE(s.c->chest().autoBreathing);
    s.c->dragUpdate(50 - 600, 100);
    EXPECT_EQ(s.c->chest().diaphragm, 0);
    s.c->dragEnd();

    s.c->setMode(LnMode::spiro);
    s.c->dragStart(0);
    s.c->dragUpdate(200, 100);
    EXPECT_FALSE(s.c->dragging()) << "the spirometer's stage takes no drag";
    EXPECT_EQ(s.c->chest().diaphragm, 0);
}

TEST(LnController, TapsOnTheTraceReadTheWindowTheyFallIn)
{
    Screen s("spiro");
    s.run(50);
    const QSizeF stage(442, 300);
    s.c->markAtX(stage, 0);  // left of the plot: the window's start, 10 s
    ASSERT_TRUE(s.c->spiro().markTop);
    EXPECT_DOUBLE_EQ(*s.c->spiro().markTop, *s.c->spiro().valueAt(s.c->spiro().time - 40));
    EXPECT_DOUBLE_EQ(LnChartAxes::timeAtX(stage, 1000, 10), 40);
    EXPECT_DOUBLE_EQ(LnChartAxes::timeAtX(stage, 34 + 100, 50), 20);
}

TEST(LnController, PicksCountOnlyInTheChainTask)
{
    Screen s;
    s.c->pickChain(1);
    EXPECT_FALSE(s.c->chainPick());
    s.c->tasks().toggleTasks();
    ASSERT_EQ(s.c->currentTask(), LnTask::jarOrder);
    s.c->pickChain(2);
    EXPECT_EQ(s.c->chainPick(), 2);
    s.c->tasks().nextTask();
    EXPECT_FALSE(s.c->chainPick()) << "a task start clears the pick";
    s.c->pickChain(1);
    EXPECT_FALSE(s.c->chainPick());
}

TEST(LnController, TaskStartsSetTheirSceneAndClearWhatTheyNeed)
{
    Screen s;
    s.c->toggleHole();
    s.c->setMode(LnMode::smoke);
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->mode(), LnMode::model);
    EXPECT_EQ(s.c->scene(), LnScene::jar);
    EXPECT_TRUE(s.c->jar().hole) << "the chain task keeps the jar as it is";
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->currentTask(), LnTask::jarHole);
    EXPECT_FALSE(s.c->jar().hole) << "the hole task starts sealed";

    s.c->setScene(LnScene::chest);
    s.c->setRibs(LnRibs::external);
    s.run(1);
    s.c->setScene(LnScene::jar);
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->scene(), LnScene::chest);
    EXPECT_EQ(s.c->chest().ribs, LnRibs::relaxed) << "the chest starts afresh";
    EXPECT_EQ(s.c->chest().lungAir, 2.4);

    s.c->setMode(LnMode::spiro);
    s.c->action();  // pause
    s.c->markAtX(QSizeF(400, 300), 200);
    ASSERT_TRUE(s.c->spiro().markTop);
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->mode(), LnMode::spiro);
    EXPECT_FALSE(s.c->spiro().markTop) << "the vital-capacity task clears the marks";
    EXPECT_FALSE(s.c->paused());
}

// Plays the five tasks through as a learner would.
void solveAll(Screen& s)
{
    auto& t = s.c->tasks();
    ASSERT_EQ(s.c->currentTask(), LnTask::jarOrder);
    s.c->action();
    ASSERT_TRUE(s.until([&] { return s.c->jar().maxFill >= 0.8; }, 5));
    EXPECT_FALSE(s.solved());
    s.c->pickChain(1);
    ASSERT_TRUE(s.solved());
    t.nextTask();

    s.c->toggleHole();
    ASSERT_TRUE(s.until([&] { return s.solved(); }, 10)) << "the balloons shrink with the hole open";
    t.nextTask();

    s.c->setRibs(LnRibs::external);
    ASSERT_TRUE(s.until([&] { return s.solved(); }, 3));
    t.nextTask();

    s.c->deepBreath();
    ASSERT_TRUE(s.until([&] { return s.c->spiro().reachedTop(); }, 10));
    s.c->fullOut();
    ASSERT_TRUE(s.until([&] { return s.c->spiro().reachedBottom(); }, 10));
    s.run(2);
    // Tap the peak and the trough through the chart's time axis.
    const QSizeF stage(400 + 42, 300);
    const auto& samples = s.c->spiro().samples();
    double peakT = 0, troughT = 0, peak = 0, trough = 10;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].volume > peak)
            peak = samples[i].volume, peakT = samples[i].time;
        if (samples[i].volume < trough)
            trough = samples[i].volume, troughT = samples[i].time;
    }
    const double now = s.c->spiro().time;
    const auto xOf = [&](double time) { return LnChartAxes::xAt(stage, time, now, kLnScreenWindow); };
    s.c->markAtX(stage, xOf(peakT));
    s.c->markAtX(stage, xOf(troughT));
    ASSERT_TRUE(s.solved()) << s.c->tasks().check()->hint.toStdString();
    t.nextTask();

    ASSERT_TRUE(s.until([&] { return s.c->spiro().minutes.contains(LnScenario::rest); }, 20));
    s.c->setScenario(LnScenario::exercise);
    ASSERT_TRUE(s.until([&] { return s.solved(); }, 20));
    EXPECT_TRUE(t.successText().startsWith(u("Тайван: 7,5 л/мин, дасгалын дараа: 30 л/мин")));
    t.nextTask();
    EXPECT_TRUE(t.allDone());
}

TEST(LnController, FiveTasksThroughThenTheLastOneAgainWithOneDing)
{
    Screen s;
    s.c->tasks().toggleTasks();
    solveAll(s);
    EXPECT_EQ(s.dings(), 5);
    EXPECT_EQ(s.c->tasks().toggleText(), u("Даалгавар 5/5"));
    s.c->tasks().toggleTasks();
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->currentTask(), LnTask::minuteAir) << "reopened at the last task";
    // Its records still hold, so the reopening's own check meets it again, ringing once.
    EXPECT_TRUE(s.solved());
    EXPECT_EQ(s.dings(), 6);
    s.run(1);
    EXPECT_EQ(s.dings(), 6) << "a met task rings once";
    s.c->tasks().restartTasks();
    EXPECT_EQ(s.c->currentTask(), LnTask::jarOrder);
    EXPECT_FALSE(s.c->tasks().isDone(4));
}

// The reading page of the task strip: titled by the task's place of five, its words, the check's
// hint while unsolved, and the step it offers (on, finish, or start again after the fifth).
TEST(LnController, TheTaskPageNamesTheTaskItsHintAndItsNextStep)
{
    Screen s;
    BioTaskCycle& t = s.c->tasks();
    EXPECT_TRUE(t.page().title.isEmpty()) << "no page with the strip off";
    EXPECT_TRUE(t.page().paragraphs.isEmpty());

    t.toggleTasks();
    BioTaskPage page = t.page();
    EXPECT_EQ(page.title, u("Даалгавар 1/5"));
    EXPECT_EQ(page.paragraphs, QStringList{lnTaskText(LnTask::jarOrder)});
    EXPECT_EQ(page.feedback, t.check()->hint);
    EXPECT_EQ(page.actionLabel, u("Дараах"));
    s.c->action();
    ASSERT_TRUE(s.until([&] { return s.c->jar().maxFill >= 0.8; }, 5));
    s.c->pickChain(1);
    ASSERT_TRUE(s.solved());
    page = t.page();
    EXPECT_EQ(page.title, u("Даалгавар 1/5"));
    EXPECT_EQ(page.paragraphs, QStringList{t.successText()});
    EXPECT_TRUE(page.feedback.isEmpty());
    EXPECT_EQ(page.actionLabel, u("Дараагийн даалгавар"));
    t.pageAction();
    EXPECT_EQ(s.c->currentTask(), LnTask::jarHole);
    EXPECT_EQ(t.page().title, u("Даалгавар 2/5"));
    EXPECT_EQ(t.page().paragraphs, QStringList{lnTaskText(LnTask::jarHole)});

}

TEST(LnController, AfterTheFifthTaskThePageOffersToFinishThenToStartAgain)
{
    Screen s;
    BioTaskCycle& t = s.c->tasks();
    t.toggleTasks();
    solveAll(s);
    BioTaskPage page = t.page();
    EXPECT_EQ(page.title, u("Даалгавар 5/5"));
    EXPECT_EQ(page.paragraphs, QStringList{u("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно.")});
    EXPECT_EQ(page.actionLabel, u("Дахин эхлүүлэх"));
    // Reopened, the fifth task is met again and offers to finish.
    t.toggleTasks();
    t.toggleTasks();
    ASSERT_TRUE(s.solved());
    EXPECT_EQ(t.page().title, u("Даалгавар 5/5"));
    EXPECT_EQ(t.page().actionLabel, u("Дуусгах"));
    t.pageAction();
    EXPECT_TRUE(t.allDone());
    t.pageAction();
    EXPECT_EQ(s.c->currentTask(), LnTask::jarOrder);
    EXPECT_EQ(t.page().title, u("Даалгавар 1/5"));
}

// Fills at 0.5, 1 and 2 s of model time, read between the frames around each.
TEST(LnController, FrameRateDoesNotChangeWhatTheLearnerSees)
{
    struct Seen {
        double fill[3];
        double restPeriod;
    };
    const auto watch = [](int hz) {
        platform::time::FakeTime clock;
        clock->setFrameRate(hz);
        L10n::current().setTable(QStringLiteral("mn"), {});
        LnController c(QString(), [](LabSound) {});
        c.action();
        Seen seen{};
        const double marks[3] = {0.5, 1, 2};
        int next = 0;
        double lastT = 0, lastFill = 0;
        while (next < 3) {
            clock->advance(std::chrono::microseconds(1000000 / hz));
            const double t = c.jar().time;
            const double f = c.jar().fill();
            while (next < 3 && t >= marks[next] - 1e-12) {
                const double share = t > lastT ? (marks[next] - lastT) / (t - lastT) : 1;
                seen.fill[next++] = lastFill + (f - lastFill) * share;
            }
            lastT = t;
            lastFill = f;
        }
        c.setMode(LnMode::spiro);
        while (!c.spiro().minutes.contains(LnScenario::rest))
            clock->advance(std::chrono::microseconds(1000000 / hz));
        seen.restPeriod = c.spiro().minutes.at(LnScenario::rest).period;
        return seen;
    };
    const Seen at60 = watch(60);
    EXPECT_NEAR(at60.fill[0], 0.629, 1e-3);
    for (int hz : {30, 144}) {
        const Seen other = watch(hz);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(other.fill[i], at60.fill[i], 1e-3) << hz << " Hz, mark " << i;
        EXPECT_NEAR(other.restPeriod, 4.0, 1e-9) << hz << " Hz";
    }
    EXPECT_NEAR(at60.restPeriod, 4.0, 1e-9);
}

TEST(LnBreath, ChestPeakFlowIsTheSameAtEveryFrameRate)
{
    const auto peak = [](double hz) {
        LnChest chest;
        chest.ribs = LnRibs::external;
        double most = 0;
        chest.onSlice = [&](const LnChest& c) { most = std::max(most, c.flow); };
        for (int i = 0; i < int(hz); ++i)
            chest.advance(1 / hz);
        return most;
    };
    const double at60 = peak(60);
    EXPECT_NEAR(at60, 0.62, 0.01);
    EXPECT_NEAR(peak(30), at60, 1e-3);
    EXPECT_NEAR(peak(144), at60, 1e-3);
}

TEST(LnController, CompactBelowSixHundredFortyInsideTheMargins)
{
    EXPECT_TRUE(lnCompact(791));
    EXPECT_FALSE(lnCompact(792));
    Screen s;
    s.c->setViewWidth(700);
    EXPECT_TRUE(s.c->compact());
    EXPECT_FALSE(s.c->wideControls()) << "the jar keeps its narrow column";
    s.c->setScene(LnScene::chest);
    EXPECT_TRUE(s.c->wideControls());
}

}  // namespace
}  // namespace zirvel::lungs
