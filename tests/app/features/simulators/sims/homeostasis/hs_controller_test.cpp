#include "app/features/simulators/sims/homeostasis/model/hs_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace zirvel;
using namespace zirvel::homeostasis;
using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class HsControllerTest : public ::testing::Test {
protected:
    explicit HsControllerTest(const char* slug = "")
        : hs(s(slug), [this](LabSound sound) { sounds.push_back(sound); })
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        QObject::connect(&hs, &HsController::rebuilt, [this] { ++rebuilds; });
    }

    int dings() const { return int(std::count(sounds.begin(), sounds.end(), LabSound::ding)); }
    void run(double seconds) { time->advance(std::chrono::microseconds(qint64(seconds * 1e6))); }
    // Frames until the condition holds; the seconds it took, or −1 after `limit` seconds.
    double until(const std::function<bool()>& done, double limit = 60)
    {
        for (int frame = 0; frame <= limit * 60; ++frame) {
            if (done())
                return frame / 60.0;
            time->advance(std::chrono::microseconds(16667));
        }
        return -1;
    }
    double modelMinutes() const
    {
        switch (hs.mode()) {
        case HsMode::thermo:
            return hs.thermo().timeMin;
        case HsMode::loop:
            return hs.loopLab().timeMin;
        case HsMode::glucose:
            break;
        }
        return hs.glucose().timeMin;
    }

    FakeTime time;
    std::vector<LabSound> sounds;
    HsController hs;
    int rebuilds = 0;
};

TEST_F(HsControllerTest, EachModeRunsAtItsOwnSpeedAndOnlyTheModeOnShowMoves)
{
    struct Case {
        const char* name;
        HsMode mode;
        bool fast;
        double minutesPerSecond;
        QString label;
    };
    const Case cases[] = {
        {"thermo", HsMode::thermo, false, 2, s("Хурдан ×5")},
        {"thermo fast", HsMode::thermo, true, 10, s("Хэвийн хурд")},
        {"loop", HsMode::loop, false, 2, s("Хурдан ×5")},
        {"loop fast", HsMode::loop, true, 10, s("Хэвийн хурд")},
        {"glucose", HsMode::glucose, false, 5, s("Хурдан ×4")},
        {"glucose fast", HsMode::glucose, true, 20, s("Хэвийн хурд")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hs.setMode(c.mode);
        if (hs.fast() != c.fast)
            hs.toggleFast();
        EXPECT_EQ(hs.fastLabel(), c.label);
        const double thermo = hs.thermo().timeMin, loop = hs.loopLab().timeMin,
                     glucose = hs.glucose().timeMin;
        const double before = modelMinutes();
        run(1);
        EXPECT_NEAR(modelMinutes() - before, c.minutesPerSecond, c.minutesPerSecond / 40);
        EXPECT_EQ(hs.thermo().timeMin != thermo, c.mode == HsMode::thermo);
        EXPECT_EQ(hs.loopLab().timeMin != loop, c.mode == HsMode::loop);
        EXPECT_EQ(hs.glucose().timeMin != glucose, c.mode == HsMode::glucose);
    }
}

TEST_F(HsControllerTest, AFrameAfterAPauseCountsAsOneSixtiethOfASecond)
{
    time->setFrameRate(2);  // a frame every 0.5 s
    run(0.01);
    const double before = hs.thermo().timeMin;
    run(2);
    EXPECT_NEAR(hs.thermo().timeMin - before, 4 * 2.0 / 60, 1e-9);
}

TEST_F(HsControllerTest, PaintersFollowEveryFrameAndTheWidgetsFiveTimesASecond)
{
    run(0.5);
    rebuilds = 0;
    const quint64 ticks = hs.tick();
    run(1);
    EXPECT_NEAR(double(hs.tick() - ticks), 60, 1);
    EXPECT_GE(rebuilds, 4);
    EXPECT_LE(rebuilds, 6);
    rebuilds = 0;
    hs.setWind(HsWind::strong);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(HsControllerTest, AFastDayRunsNinetyMinutesASecondWithTheFastButtonOff)
{
    hs.setMode(HsMode::glucose);
    hs.startFasting();
    EXPECT_TRUE(hs.fasting());
    EXPECT_FALSE(hs.fastEnabled());
    EXPECT_FALSE(hs.canEat());
    EXPECT_FALSE(hs.canRun());
    hs.toggleFast();
    EXPECT_FALSE(hs.fast());
    hs.eat(HsFood::meal);
    EXPECT_FALSE(hs.glucose().mealAtMin);

    run(1);
    EXPECT_NEAR(hs.glucose().timeMin, 90, 2);
    const double took = until([&] { return !hs.fasting(); });
    EXPECT_NEAR(took + 1, 8, 0.05);
    EXPECT_NEAR(hs.glucose().timeMin, 720, 1e-6);  // the fast ends exactly at 12 h
    EXPECT_TRUE(hs.fastEnabled());
    run(1);
    EXPECT_NEAR(hs.glucose().timeMin, 725, 0.2);

    // Choosing a body ends a fast at once.
    hs.startFasting();
    hs.setBody(HsBody::healthy);
    EXPECT_FALSE(hs.fasting());
}

TEST_F(HsControllerTest, AnotherBodyRunsBesideAHealthyReferenceThatGetsTheSameMeals)
{
    hs.setMode(HsMode::glucose);
    EXPECT_FALSE(hs.glucoseRef());
    hs.setBody(HsBody::noInsulin);
    ASSERT_TRUE(hs.glucoseRef());
    EXPECT_EQ(hs.glucoseRef()->body, HsBody::healthy);
    hs.eat(HsFood::meal);
    run(2);
    EXPECT_TRUE(hs.glucoseRef()->mealAtMin);
    EXPECT_NEAR(hs.glucoseRef()->timeMin, hs.glucose().timeMin, 1e-9);
    EXPECT_GT(hs.glucose().bloodGlucose, hs.glucoseRef()->bloodGlucose);
    hs.run();
    EXPECT_FALSE(hs.canRun());  // for the 30 model minutes of the run
    EXPECT_GT(hs.glucoseRef()->runLeftMin, 0);

    hs.setBody(HsBody::healthy);
    EXPECT_FALSE(hs.glucoseRef());
}

TEST_F(HsControllerTest, StartAgainRestartsTheModeOnShowAndKeepsItsChoices)
{
    // Loop: delay, strength and sign stay; temperature, stimulus and graph start again.
    hs.setMode(HsMode::loop);
    hs.setDelay(3.3);
    EXPECT_DOUBLE_EQ(hs.loopLab().loop.delayMin, 3.5);
    hs.setStrength(HsStrength::strong);
    hs.setPositive(true);
    hs.applyStimulus(HsStimulus::coldWind);
    hs.toggleFast();
    run(1);
    hs.reset();
    EXPECT_DOUBLE_EQ(hs.loopLab().loop.delayMin, 3.5);
    EXPECT_DOUBLE_EQ(hs.loopLab().loop.strength, 3);
    EXPECT_TRUE(hs.loopLab().loop.positive);
    EXPECT_FALSE(hs.loopLab().stimulus);
    EXPECT_EQ(hs.loopLab().timeMin, 0);
    EXPECT_EQ(hs.loopLab().samples.size(), 1u);
    EXPECT_FALSE(hs.fast());

    // Glucose: the body type and its reference stay.
    hs.setMode(HsMode::glucose);
    hs.setBody(HsBody::lowResponse);
    hs.eat(HsFood::glucoseDrink);
    hs.startFasting();
    run(1);
    hs.reset();
    EXPECT_EQ(hs.glucose().body, HsBody::lowResponse);
    ASSERT_TRUE(hs.glucoseRef());
    EXPECT_EQ(hs.glucose().timeMin, 0);
    EXPECT_EQ(hs.glucoseRef()->timeMin, 0);
    EXPECT_FALSE(hs.glucose().mealAtMin);
    EXPECT_FALSE(hs.fasting());

    // Body temperature: every choice returns to its default.
    hs.setMode(HsMode::thermo);
    hs.setEnv(-12.6);
    EXPECT_EQ(hs.thermo().envC, -13);
    hs.setClothes(HsClothes::winter);
    hs.setActivity(HsActivity::run);
    hs.setHumid(true);
    run(1);
    hs.reset();
    EXPECT_EQ(hs.thermo().envC, 24);
    EXPECT_EQ(hs.thermo().clothes, HsClothes::light);
    EXPECT_EQ(hs.thermo().activity, HsActivity::rest);
    EXPECT_FALSE(hs.thermo().humid);
    EXPECT_EQ(hs.thermo().timeMin, 0);
}

// Screen time is cut into different frame steps at each rate; the models' own sub-steps keep
// the numbers a learner reads the same.
TEST(HsControllerRateTest, TenSecondsOfScreenTimeGiveTheSameNumbersAtEveryFrameRate)
{
    double core[3], glucose[3];
    const int rates[] = {30, 60, 144};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rates[i]);
        FakeTime time;
        time->setFrameRate(rates[i]);
        HsController thermo({}, [](LabSound) {});
        thermo.setEnv(-20);
        thermo.setWind(HsWind::strong);
        time->advance(std::chrono::seconds(10));
        core[i] = thermo.thermo().coreC;
        EXPECT_NEAR(thermo.thermo().timeMin, 20, 0.1);

        HsController sugar(QStringLiteral("glukoz"), [](LabSound) {});
        sugar.eat(HsFood::glucoseDrink);
        time->advance(std::chrono::seconds(10));
        glucose[i] = sugar.glucose().bloodGlucose;
        EXPECT_NEAR(sugar.glucose().timeMin, 50, 0.25);
    }
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(core[i], core[0], 0.005) << rates[i];
        EXPECT_NEAR(glucose[i], glucose[0], 0.01) << rates[i];
    }
}

class HsControllerTaskTest : public HsControllerTest {
protected:
    // The loop's core at its lower limit with positive feedback and a cold wind.
    void coolTheLoopToItsLimit()
    {
        hs.setMode(HsMode::loop);
        hs.setPositive(true);
        hs.applyStimulus(HsStimulus::coldWind);
        hs.toggleFast();
        ASSERT_GE(until([&] { return hs.loopLab().coreC <= 35.000001; }), 0);
    }
};

TEST_F(HsControllerTaskTest, TheStripOpensAtTheFirstUnsolvedTaskAndSwitchesToItsMode)
{
    EXPECT_EQ(hs.taskPillText(), s("Даалгаврууд"));
    hs.toggleTasks();
    EXPECT_EQ(hs.taskIndex(), 0);
    EXPECT_EQ(hs.mode(), HsMode::thermo);
    EXPECT_EQ(hs.taskPillText(), s("Даалгавар 1/5"));
    EXPECT_EQ(hs.taskBadgeText(), s("1/5"));
    EXPECT_EQ(hs.taskLine(), hsTaskText(HsTask::coldDay));
    EXPECT_EQ(hs.taskHint(), s("Агаарын гулсуурыг −10 °C-аас доош шилжүүл."));

    // Skipping moves on without marking and switches mode; the models are left as they were.
    hs.setEnv(-5);
    hs.nextTask();
    EXPECT_EQ(hs.mode(), HsMode::glucose);
    EXPECT_EQ(hs.thermo().envC, -5);
    hs.nextTask();
    hs.nextTask();
    EXPECT_EQ(hs.mode(), HsMode::loop);
    hs.nextTask();
    EXPECT_EQ(hs.taskIndex(), 4);
    EXPECT_EQ(hs.nextButtonLabel(), s("Дуусгах"));
    EXPECT_EQ(hs.taskPage().actionLabel, s("Дараах"));

    // Past the last task the strip is finished.
    hs.nextTask();
    EXPECT_TRUE(hs.allDone());
    EXPECT_TRUE(hs.showAllDone());
    EXPECT_FALSE(hs.currentTask());
    EXPECT_EQ(hs.taskBadgeText(), s("✓"));
    EXPECT_EQ(hs.taskPillText(), s("Даалгавар 5/5"));
    EXPECT_EQ(hs.taskLine(), s("Сайн байна! Дахин эхлүүлж болно"));
    EXPECT_EQ(hs.taskPage().actionLabel, s("Дахин эхлүүлэх"));

    // Start again: the first task, in the body-temperature mode.
    hs.taskPageAction();
    EXPECT_FALSE(hs.allDone());
    EXPECT_EQ(hs.taskIndex(), 0);
    EXPECT_EQ(hs.mode(), HsMode::thermo);

    // Off keeps the place; on again goes back to the first unsolved.
    hs.nextTask();
    hs.toggleTasks();
    EXPECT_FALSE(hs.tasksOn());
    EXPECT_EQ(hs.taskIndex(), 1);
    EXPECT_FALSE(hs.currentTask());
    hs.toggleTasks();
    EXPECT_EQ(hs.taskIndex(), 0);
}

TEST_F(HsControllerTaskTest, ATapThatMeetsTheTaskMarksItInTheSameRebuildWithOneDing)
{
    coolTheLoopToItsLimit();
    hs.setPositive(false);  // no time passes: the core still sits at its limit
    hs.toggleTasks();
    for (int i = 0; i < 4; ++i)
        hs.nextTask();
    ASSERT_EQ(hs.currentTask(), HsTask::positive);
    EXPECT_EQ(hs.taskHint(), s("«Эерэг»-ийг сонго."));
    EXPECT_FALSE(hs.taskDone());

    rebuilds = 0;
    hs.setPositive(true);
    EXPECT_TRUE(hs.taskDone());
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(dings(), 1);
    EXPECT_TRUE(hs.showSuccess());
    EXPECT_FALSE(hs.taskHint());
    EXPECT_EQ(hs.taskPage().actionLabel, s("Дуусгах"));

    // It stays met while the model moves on; no second ding.
    run(2);
    hs.setPositive(false);
    hs.setPositive(true);
    EXPECT_EQ(dings(), 1);

    // The notice shows only in the task's own mode.
    hs.setMode(HsMode::thermo);
    EXPECT_FALSE(hs.showSuccess());
    hs.setMode(HsMode::loop);
    EXPECT_TRUE(hs.showSuccess());
}

TEST_F(HsControllerTaskTest, PassedTasksAreSkippedWhenTheStripComesOnAgain)
{
    // Task 5 passed through frames: the frame that passes it rebuilds at once.
    hs.toggleTasks();
    for (int i = 0; i < 4; ++i)
        hs.nextTask();
    hs.setPositive(true);
    hs.applyStimulus(HsStimulus::coldWind);
    rebuilds = 0;
    int rebuildsAtPass = -1;
    QObject::connect(&hs, &HsController::rebuilt, [&] {
        if (hs.taskDone() && rebuildsAtPass < 0)
            rebuildsAtPass = rebuilds;
    });
    ASSERT_GE(until([&] { return hs.taskDone(); }, 20), 0);
    EXPECT_GE(rebuildsAtPass, 0);
    EXPECT_EQ(dings(), 1);
    EXPECT_TRUE(hs.isTaskSolved(4));

    // With 0 to 3 open, the strip comes back at the first of them.
    hs.toggleTasks();
    hs.toggleTasks();
    EXPECT_EQ(hs.taskIndex(), 0);
    EXPECT_FALSE(hs.taskDone());
}

class HsControllerSlugTest : public ::testing::Test {
protected:
    HsControllerSlugTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    FakeTime time;
};

TEST_F(HsControllerSlugTest, TheSlugPicksTheStartingMode)
{
    const std::pair<const char*, HsMode> cases[] = {
        {"insulin-ba-glukagon", HsMode::glucose},
        {"ergeh-holboo", HsMode::loop},
        {"biyiin-dulaan", HsMode::thermo},
        {"", HsMode::thermo},
    };
    for (const auto& [slug, mode] : cases) {
        HsController hs(QString::fromUtf8(slug), [](LabSound) {});
        EXPECT_EQ(hs.mode(), mode) << slug;
    }
}

}  // namespace
