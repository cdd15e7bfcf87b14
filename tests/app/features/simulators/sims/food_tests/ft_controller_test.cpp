#include "app/features/simulators/sims/food_tests/model/ft_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "platform/time/fake_time.h"
#include "tests/app/features/simulators/sims/food_tests/ft_bench_steps.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

using A = FtAction;
using F = FtFood;
using T = FtTest;
using platform::time::FakeTime;

class FtControllerTest : public ::testing::Test {
protected:
    FtControllerTest()
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        QObject::connect(&ft, &FtController::changed, [this] { ++changes; });
    }
    int count(LabSound s) const { return int(std::count(sounds.begin(), sounds.end(), s)); }
    void benedictIntoBath(FtFood food)
    {
        ft.selectFood(food);
        ft.selectTest(T::benedict);
        ft.act(A::addSample);
        ft.act(A::addBenedict);
        ft.act(A::heat);
    }

    FakeTime time;
    std::vector<LabSound> sounds;
    FtController ft{QStringLiteral("hoolny-shinjilgee"), [this](LabSound s) { sounds.push_back(s); }};
    int changes = 0;
};

// One second on the clock is one bath minute; the loop runs only while a tube heats.
TEST_F(FtControllerTest, BathRunsOnlyWhileATubeHeats)
{
    EXPECT_FALSE(ft.ticking());
    EXPECT_EQ(ft.bathTimeText(), QStringLiteral("80 °C"));
    benedictIntoBath(F::glucose);
    EXPECT_TRUE(ft.ticking());
    EXPECT_EQ(ft.bathTimeText(), QStringLiteral("80 °C\n0:00 мин"));
    EXPECT_EQ(ft.actionText(A::heat), QStringLiteral("Халааж байна"));
    EXPECT_EQ(count(LabSound::bubble), 1);

    time.advanceMs(2500);
    EXPECT_EQ(ft.bathTimeText(), QStringLiteral("80 °C\n2:30 мин"));
    EXPECT_EQ(count(LabSound::ding), 0);
    time.advanceMs(700);
    EXPECT_TRUE(ft.lab().reading(T::benedict).finished);
    EXPECT_EQ(count(LabSound::ding), 1);

    time.advanceMs(2000);
    EXPECT_EQ(ft.lab().tube().bathMinutes, 5);
    EXPECT_FALSE(ft.ticking());
    EXPECT_EQ(ft.bathTimeText(), QStringLiteral("80 °C\n5:00 мин"));
    EXPECT_EQ(ft.actionText(A::heat), QStringLiteral("Халаасан"));
    EXPECT_EQ(count(LabSound::ding), 1) << "the chime sounds once";

    // Idle: no frame and no change while nothing heats.
    const int before = changes;
    time.advanceMs(3000);
    EXPECT_EQ(changes, before + 0) << "only the notice timer may still fire";
    EXPECT_FALSE(time->framesRunning());
}

TEST_F(FtControllerTest, StepSoundsAndRefusals)
{
    ft.selectFood(F::milk);
    ft.selectTest(T::emulsion);
    ft.act(A::addSample);
    ft.act(A::addEthanol);
    ft.act(A::pourWater);
    EXPECT_EQ(count(LabSound::whoosh), 3);
    ft.selectTest(T::biuret);
    ft.act(A::addSample);
    ft.act(A::addNaOH);
    EXPECT_EQ(count(LabSound::drip), 1);
    ft.act(A::heat);  // refused: no sound
    EXPECT_EQ(sounds.size(), 5u);
}

TEST_F(FtControllerTest, NoticesExpire)
{
    // Biuret reagents in the wrong order raise a danger notice: 3200 ms.
    ft.selectFood(F::milk);
    ft.selectTest(T::biuret);
    ft.act(A::addSample);
    ft.act(A::addCuSO4);
    ft.act(A::addNaOH);
    ASSERT_TRUE(ft.notice());
    EXPECT_EQ(ft.notice()->kind, FtNoticeKind::danger);
    time.advanceMs(3199);
    EXPECT_TRUE(ft.notice());
    time.advanceMs(1);
    EXPECT_FALSE(ft.notice());
    ft.selectTest(T::iodine);
    ft.act(A::addSample);
    ft.act(A::addIodine);
    ft.act(A::addIodine);  // refused: the notice of the danger below stays
    ft.selectTest(T::biuret);
    ft.act(A::addCuSO4);
    ASSERT_TRUE(ft.notice());
    time.advanceMs(2000);
    // A warning raised meanwhile replaces it and lasts 2400 ms from now.
    ft.selectTest(T::benedict);
    ft.act(A::heat);
    ASSERT_TRUE(ft.notice());
    EXPECT_EQ(ft.notice()->kind, FtNoticeKind::warn);
    time.advanceMs(2399);
    EXPECT_TRUE(ft.notice());
    time.advanceMs(1);
    EXPECT_FALSE(ft.notice());

    ft.act(A::addSample);
    ft.selectFood(F::bread);
    ft.act(A::addSample);
    ASSERT_TRUE(ft.notice());
    time.advanceMs(2399);
    EXPECT_TRUE(ft.notice());
    time.advanceMs(1);
    EXPECT_FALSE(ft.notice());
}

TEST_F(FtControllerTest, NextStepFollowsTheTube)
{
    struct Case {
        const char* name;
        FtTest test;
        std::vector<FtAction> actions;
        std::optional<FtAction> next;
    };
    const Case cases[] = {
        {"a fresh iodine tube", T::iodine, {}, A::addSample},
        {"iodine after the sample", T::iodine, {A::addSample}, A::addIodine},
        {"iodine read: nothing more", T::iodine, {A::addSample, A::addIodine}, std::nullopt},
        {"Benedict's to the bath", T::benedict, {A::addSample, A::addBenedict}, A::heat},
        {"Benedict's heating", T::benedict, {A::addSample, A::addBenedict, A::heat}, std::nullopt},
        {"biuret: copper sulfate", T::biuret, {A::addSample, A::addNaOH}, A::addCuSO4},
        {"biuret: still after one drop", T::biuret, {A::addSample, A::addNaOH, A::addCuSO4},
         A::addCuSO4},
        {"biuret read at two drops", T::biuret,
         {A::addSample, A::addNaOH, A::addCuSO4, A::addCuSO4}, std::nullopt},
        {"DCPIP first", T::dcpip, {}, A::addDcpip},
        {"DCPIP drops repeat", T::dcpip, {A::addDcpip, A::addDrop}, A::addDrop},
    };
    for (const Case& c : cases) {
        FtController one(QString(), [](LabSound) {});
        one.selectFood(F::milk);
        one.selectTest(c.test);
        for (FtAction a : c.actions)
            one.act(a);
        EXPECT_EQ(one.nextStep(), c.next) << c.name;
    }
    // The copper sulfate step keeps counting after the reading is finished.
    ft.selectFood(F::eggWhite);
    ft.selectTest(T::biuret);
    for (FtAction a : {A::addSample, A::addNaOH, A::addCuSO4, A::addCuSO4, A::addCuSO4})
        ft.act(a);
    EXPECT_EQ(ft.actionText(A::addCuSO4), QStringLiteral("CuSO₄ · 3 дусал"));
}

TEST_F(FtControllerTest, StaleTubesAndPrepare)
{
    ft.selectFood(F::milk);
    ft.act(A::addSample);
    EXPECT_FALSE(ft.stale(T::iodine));
    ft.selectFood(F::unknown);
    EXPECT_TRUE(ft.stale(T::iodine)) << "it holds another food";
    EXPECT_TRUE(ft.showsPrepare());
    EXPECT_EQ(ft.prepareLabel(), QStringLiteral("Нунтгийг усанд холих"));
    EXPECT_EQ(ft.samplePill(false), QStringLiteral("Үл мэдэгдэх нунтаг · нунтаг"));
    ft.prepare();
    EXPECT_FALSE(ft.showsPrepare());
    EXPECT_EQ(ft.samplePill(false), QStringLiteral("Үл мэдэгдэх нунтаг · усанд холисон"));
    ft.selectFood(F::boiledJuice);
    EXPECT_EQ(ft.samplePill(true), QStringLiteral("Чацарганы шүүс, 10\u00A0мин буцалгасан · бэлэн"));
    EXPECT_EQ(ft.samplePill(false), QStringLiteral("Чацарганы шүүс, 10 мин буцалгасан · бэлэн"));
}

TEST_F(FtControllerTest, LayoutRules)
{
    const std::tuple<double, double, bool> compact[] = {
        {740, 360, false}, {634, 400, true}, {635, 400, false}, {800, 298, true}, {800, 299, false},
    };
    for (const auto& [w, h, expected] : compact)
        EXPECT_EQ(ccCompactFor(w, h), expected) << w << " × " << h;
    EXPECT_EQ(FtController(QStringLiteral("hoolny-vitamin"), [](LabSound) {}).bathWidth(false), 120);
    EXPECT_FALSE(FtController(QStringLiteral("hoolny-vitamin"), [](LabSound) {}).hasBath());
    EXPECT_EQ(ft.bathWidth(true), 74);
    EXPECT_EQ(ft.bathWidth(false), 70);
}

TEST_F(FtControllerTest, ResultsTableRows)
{
    FtLab lab(0);
    EXPECT_EQ(ftTableRows(lab, 5), std::vector<FtFood>{F::bread});
    for (FtFood f : {F::milk, F::glucose, F::apple, F::oil})
        ft_test::runTest(lab, f, T::emulsion), lab.wash();
    lab.selectFood(F::meat);
    EXPECT_EQ(ftTableRows(lab, 3), (std::vector<FtFood>{F::apple, F::oil, F::meat}));
    // An older tested food selected again does not come back into view.
    lab.selectFood(F::milk);
    EXPECT_EQ(ftTableRows(lab, 3), (std::vector<FtFood>{F::glucose, F::apple, F::oil}));
    const FtTableSizes sizes = ftTableSizes(180, false);
    EXPECT_EQ(sizes.rowHeight, 25.714285714285715);
    EXPECT_EQ(sizes.rows, 6);
    EXPECT_EQ(ftTableSizes(10, true).rows, 1);
    EXPECT_EQ(ftRowSentence(lab, F::milk), QStringLiteral("Сүү: Эмульс — илэрсэн."));
    // One legend item per row in a narrow card, two with room.
    EXPECT_EQ(ftLegendPerRow(100, 60, 1), 1);
    EXPECT_EQ(ftLegendPerRow(180, 60, 1), 2);
    EXPECT_NEAR(ftLegendHeight(true, 1, 180, 60, 1), 1.5 + 4 + 2 * 16 + 3 + 1 + 2 * (11.55 + 2) + 1,
                1e-9);
}

// The rack: at most 84 a tube; the labels stagger once a slot is narrower than the widest name
// and its margin; each pill is centred under its tube and kept inside the rack.
TEST(FtRackLayoutTest, WidthStaggerAndLabelPlaces)
{
    struct Case {
        const char* name;
        double width;
        int tubes;
        double widest;
        double rackWidth;
        bool staggered;
    } const cases[] = {
        {"wide rack holds the names side by side", 400, 5, 60, 400, false},
        {"width beyond 84 a tube is not used", 600, 5, 60, 420, false},
        {"a slot just wide enough", 340, 5, 60, 340, false},
        {"a slot one unit short staggers", 339, 5, 60, 339, true},
        {"no room at all", -20, 5, 10, 0, true},
        {"a width that is not a number", std::nan(""), 2, 10, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FtRackLayout r = ftRackLayout(c.width, c.tubes, c.widest);
        EXPECT_EQ(r.width, c.rackWidth);
        EXPECT_EQ(r.staggered, c.staggered);
        EXPECT_EQ(r.labelHeight, c.staggered ? 34 : 18);
    }
    EXPECT_EQ(ftLabelLeft(2, 5, 400, 48), 200 - 24);
    EXPECT_EQ(ftLabelLeft(0, 5, 200, 60), 0) << "the first pill stays inside the rack";
    EXPECT_EQ(ftLabelLeft(4, 5, 200, 60), 140) << "the last pill stays inside the rack";
    EXPECT_EQ(ftLabelLeft(0, 1, 30, 60), 0) << "a pill wider than the rack starts at its left";
}

// The tubes take the rack's height less its labels, wood and the answers bar, within 30..170;
// the bath's word sits at 22.5 % of its slot unless that would push it out of the slot.
TEST(FtRackLayoutTest, TubeHeightAndBathWordPlace)
{
    struct Tube {
        const char* name;
        double rackHeight, labelHeight;
        double answerBar;
        double tube;
    } const tubes[] = {
        {"the space left by labels and wood", 150, 18, 0, 121},
        {"staggered labels take more", 150, 34, 0, 105},
        {"the answers bar keeps its room", 150, 18, ftAnswerBarHeight(false), 83},
        {"and more when compact", 150, 18, ftAnswerBarHeight(true), 73},
        {"a tall stage stops at 170", 600, 18, 0, 170},
        {"a short stage keeps 30", 40, 34, 32, 30},
        {"a height that is not a number", std::nan(""), 18, 0, 30},
    };
    for (const Tube& c : tubes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ftTubeHeight(c.rackHeight, c.labelHeight, c.answerBar), c.tube);
    }
    struct Word {
        const char* name;
        double slot, extent, middle;
    } const words[] = {
        {"a line in a tall slot", 160, 14, 36},
        {"a turned word longer than the top part", 100, 60, 30},
        {"a word as long as the slot", 40, 40, 20},
        {"a word longer than the slot", 40, 90, 20},
        {"an empty slot", 0, 14, 0},
    };
    for (const Word& c : words) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(ftBathWordCentre(c.slot, c.extent), c.middle);
    }
}

TEST_F(FtControllerTest, TasksFlow)
{
    EXPECT_TRUE(ft.tasksOffered());
    EXPECT_EQ(ft.taskPillText(), QStringLiteral("Даалгаврууд"));
    ft.setMode(true);
    EXPECT_EQ(ft.currentTask(), FtTask::milk);
    EXPECT_EQ(ft.taskPillText(), QStringLiteral("Даалгавар 1/5"));
    EXPECT_EQ(ft.taskHint(), QStringLiteral("Дутуу сорил: сүү — иод."));
    EXPECT_FALSE(ft.answerRoom());

    ft.selectFood(F::milk);
    for (FtTest t : {T::iodine, T::biuret, T::emulsion}) {
        ft.selectTest(t);
        for (FtAction a : ftStepsOf(t))
            if (a != A::heat)
                ft.act(a);
        if (t == T::biuret)
            ft.act(A::addCuSO4);
    }
    EXPECT_FALSE(ft.taskSolved());
    benedictIntoBath(F::milk);
    time.advanceMs(3100);
    EXPECT_TRUE(ft.taskSolved()) << "solved by the bath tick that finishes the last result";
    EXPECT_EQ(count(LabSound::ding), 2) << "one for the Benedict reading, one for the task";
    EXPECT_FALSE(ft.taskHint());

    ft.nextTask();
    ft.nextTask();
    EXPECT_EQ(ft.currentTask(), FtTask::unknown);
    EXPECT_TRUE(ft.answerRoom());
    ft.pickAnswer(0);
    EXPECT_EQ(count(LabSound::hiss), 1);
    EXPECT_EQ(ft.taskHint(), QStringLiteral("Нунтгийг усанд холиод сорил хий."));
    EXPECT_FALSE(ft.answer());

    // Leaving and coming back resumes at the first unsolved task.
    ft.setMode(false);
    ft.setMode(true);
    EXPECT_EQ(ft.currentTask(), FtTask::sucrose);
    for (int i = 0; i < 4; ++i)
        ft.nextTask();
    EXPECT_TRUE(ft.tasksFinished());
    EXPECT_EQ(ft.taskPillText(), QStringLiteral("Даалгавар 5/5"));
    ft.restartTasks();
    EXPECT_EQ(ft.currentTask(), FtTask::milk);
    EXPECT_TRUE(ft.lab().testedFoods().empty());
    EXPECT_FALSE(ft.isSolved(0));
}

TEST(FtControllerFocus, OtherLessonsHaveNoTasks)
{
    FakeTime time;
    FtController ft(QStringLiteral("tarian-ur"), [](LabSound) {});
    EXPECT_FALSE(ft.tasksOffered());
    ft.setMode(true);
    EXPECT_FALSE(ft.tasksOn());
}

}  // namespace
}  // namespace zirvel
