#include "app/features/simulators/sims/food_web/model/fw_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace zirvel;
using namespace zirvel::foodweb;
using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class FwControllerTest : public ::testing::Test {
protected:
    explicit FwControllerTest(const char* slug = "")
        : fw(s(slug), [this](LabSound sound) { sounds.push_back(sound); })
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        QObject::connect(&fw, &FwController::rebuilt, [this] { ++rebuilds; });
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

    FakeTime time;
    std::vector<LabSound> sounds;
    FwController fw;
    int rebuilds = 0;
};

TEST_F(FwControllerTest, ARunCoversOneAndAHalfYearsASecondAndStopsAtYearSixty)
{
    EXPECT_EQ(fw.yearText(), s("Эхлэл"));
    fw.toggleRun();
    run(1);
    EXPECT_NEAR(fw.sim().year, 1.5, 0.03);
    EXPECT_EQ(fw.yearText(), s("1-р жил"));
    const double took = until([&] { return !fw.running(); });
    EXPECT_NEAR(took + 1, 40, 0.1);
    EXPECT_GE(fw.sim().year, 60);
    EXPECT_LT(fw.sim().year, 60.03);

    // Starting again after the end starts from year 0.
    fw.toggleRun();
    EXPECT_TRUE(fw.running());
    EXPECT_EQ(fw.sim().year, 0);
}

TEST_F(FwControllerTest, PaintersRepaintEveryFrameAndWidgetsFiveTimesASecondOfARun)
{
    fw.toggleRun();
    run(1);
    rebuilds = 0;
    const quint64 paints = fw.repaintCount();
    run(1);
    EXPECT_NEAR(double(fw.repaintCount() - paints), 60, 1);
    EXPECT_GE(rebuilds, 4);
    EXPECT_LE(rebuilds, 5);
    fw.toggleRun();
    rebuilds = 0;
    run(1);
    EXPECT_EQ(rebuilds, 0);
}

TEST(FwControllerRateTest, TheRunIsTheSameAtEveryFrameRate)
{
    for (int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        FakeTime time;
        time->setFrameRate(hz);
        FwController at({}, [](LabSound) {});
        at.select("wolf");
        at.removeOrAdd();
        at.toggleRun();
        time->advance(std::chrono::seconds(10));
        at.toggleRun();
        EXPECT_NEAR(at.sim().year, 15, 0.05);  // a frame or two at either end
        // The same model year reached in one go.
        FwSim same;
        same.remove("wolf");
        same.advance(at.sim().year);
        for (const QString& id : FwSim::ids())
            EXPECT_NEAR(at.sim().rel(id), same.rel(id), 1e-3) << qPrintable(id);
    }
}

TEST_F(FwControllerTest, EnergyModeNeverAdvancesAndRevealsTheChainLevelByLevel)
{
    fw.toggleRun();
    fw.setMode(FwMode::energy);
    EXPECT_FALSE(fw.running());
    fw.toggleRun();
    run(2);
    EXPECT_EQ(fw.sim().year, 0);
    const int n = int(fw.chainNow().size());
    ASSERT_EQ(n, 4);
    EXPECT_EQ(fw.chainEnergy().size(), 4u);
    EXPECT_NEAR(fw.chainEnergy()[0], 10000, 1e-6);
    for (int i = 1; i < n; ++i)
        fw.nextLevel();
    EXPECT_EQ(fw.shownLevels(), n);
    fw.nextLevel();
    EXPECT_EQ(fw.shownLevels(), 1);
}

TEST_F(FwControllerTest, RemovingTheWolfInItsTaskFollowsTheGazelleOnlyThen)
{
    fw.select("wolf");
    fw.removeOrAdd();
    EXPECT_EQ(fw.selected(), "wolf");
    fw.removeOrAdd();  // brings it back
    EXPECT_FALSE(fw.sim().isAbsent("wolf"));

    fw.toggleTasks();
    ASSERT_EQ(fw.currentTask(), FwTask::noWolf);
    EXPECT_EQ(fw.selected(), "wolf");
    fw.removeOrAdd();
    EXPECT_EQ(fw.selected(), "gazelle");
    EXPECT_EQ(fw.check()->hint, s("Жил гүйлгэ: 0/10 жил."));
    fw.toggleRun();
    ASSERT_GE(until([&] { return fw.taskDone(); }), 0);
    EXPECT_FALSE(fw.running());
    EXPECT_EQ(dings(), 1);
    EXPECT_TRUE(fw.showSuccess());
    fw.setMode(FwMode::toxin);
    EXPECT_FALSE(fw.showSuccess());
    run(1);
    EXPECT_EQ(dings(), 1);
}

TEST_F(FwControllerTest, TaskNavigation)
{
    fw.toggleTasks();
    EXPECT_EQ(fw.taskPillText(), s("Даалгавар 1/5"));
    for (int i = 0; i < 5; ++i)
        fw.nextTask();
    EXPECT_TRUE(fw.tasksFinished());
    EXPECT_FALSE(fw.currentTask());
    EXPECT_EQ(fw.taskPillText(), s("Даалгавар 5/5"));
    EXPECT_EQ(fw.taskPage().paragraph, s("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."));
    EXPECT_EQ(dings(), 0);  // skipping solves nothing
    fw.taskPageAction();
    EXPECT_EQ(fw.currentTask(), FwTask::noWolf);

    // The pyramid task in its own mode, met by the right answer.
    fw.nextTask();
    fw.nextTask();
    fw.nextTask();
    ASSERT_EQ(fw.currentTask(), FwTask::pyramid);
    EXPECT_EQ(fw.mode(), FwMode::pyramid);
    EXPECT_EQ(fw.taskPage().actionLabel, s("Дараах"));
    fw.setPyramidKind(FwPyramidKind::energy);
    fw.setAnswer(0);
    EXPECT_FALSE(fw.taskDone());
    fw.setAnswer(1);
    EXPECT_TRUE(fw.taskDone());
    EXPECT_EQ(dings(), 1);
    EXPECT_EQ(fw.taskPage().actionLabel, s("Дараагийн даалгавар"));
    EXPECT_FALSE(fw.taskPage().hint);

    // Off and on again: the first unsolved of the first four.
    fw.toggleTasks();
    EXPECT_FALSE(fw.tasksOn());
    fw.toggleTasks();
    EXPECT_EQ(fw.currentTask(), FwTask::noWolf);
}

TEST_F(FwControllerTest, ResetKeepsTheModeSelectionAndTasks)
{
    fw.setMode(FwMode::pyramid);
    fw.setPyramidKind(FwPyramidKind::biomass);
    fw.select("lark");
    fw.setTransfer(0.3);
    EXPECT_DOUBLE_EQ(fw.transfer(), 0.2);
    fw.toggleRun();
    run(1);
    fw.reset();
    EXPECT_EQ(fw.sim().year, 0);
    EXPECT_FALSE(fw.running());
    EXPECT_DOUBLE_EQ(fw.transfer(), 0.1);
    EXPECT_EQ(fw.mode(), FwMode::pyramid);
    EXPECT_EQ(fw.pyramidKind(), FwPyramidKind::biomass);
    EXPECT_EQ(fw.selected(), "lark");
}

class FwControllerSlugTest : public FwControllerTest {
protected:
    FwControllerSlugTest()
        : FwControllerTest("zadlagch-hurimtlal")
    {
    }
};

TEST_F(FwControllerSlugTest, TheSlugPicksModeAndSpecies)
{
    EXPECT_EQ(fw.mode(), FwMode::toxin);
    EXPECT_EQ(fw.selected(), "decomposers");
}

}  // namespace
