// The fermentation screen's state on a fake clock: the lock on vessel settings, baths changed
// during a run, the lime-water test, the slider, the four clocks running side by side at any
// frame rate, and the five-task flow.
#include "app/features/simulators/sims/fermentation/model/fm_controller.h"

#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace zirvel;
using namespace zirvel::fm;
using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class FmControllerTest : public ::testing::Test {
protected:
    FmControllerTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }

    std::unique_ptr<FmController> make(const QString& slug = {})
    {
        return std::make_unique<FmController>(slug, [this](LabSound s) { sounds.push_back(s); });
    }
    int count(LabSound sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
    // Runs the shown lab for whole seconds of the fake clock, from a frame boundary.
    void runFor(FmController& fm, int ms)
    {
        fm.action();
        time.advanceMs(ms);
    }

    FakeTime time;
    std::vector<LabSound> sounds;
};

TEST_F(FmControllerTest, SettingsLockOnceTheLabHasStarted)
{
    auto fm = make();
    fm->selectVessel(1);
    fm->setSugar(FmSugar::more);
    EXPECT_EQ(fm->yeast().flasks[1].sugar, FmSugar::more);
    EXPECT_FALSE(fm->notice());

    fm->setSugar(FmSugar::none);
    runFor(*fm, 1000);
    // The first frame after opening counts a whole 1/60 s.
    EXPECT_NEAR(fm->yeast().time, 1, 1e-6);
    fm->setSugar(FmSugar::more);
    EXPECT_EQ(fm->yeast().flasks[1].sugar, FmSugar::none);
    EXPECT_EQ(fm->notice(), s("Туршилт эхэлсэн. Солихын тулд хугацааг 0 болго."));
    // The notice goes after 2.8 s, or when a newer one replaces it.
    time.advanceMs(2799);
    EXPECT_TRUE(fm->notice());
    time.advanceMs(2);
    EXPECT_FALSE(fm->notice());

    // Back to time 0 by the slider: editable again.
    fm->dragTime(0.4);
    EXPECT_TRUE(fm->yeast().editable());
    fm->setSugar(FmSugar::more);
    EXPECT_EQ(fm->yeast().flasks[1].sugar, FmSugar::more);
}

TEST_F(FmControllerTest, BathChangesAndLimeTests)
{
    auto fm = make();
    fm->setYeastTemp(4);
    EXPECT_EQ(fm->yeast().flasks[0].steps.size(), 1u);
    EXPECT_FALSE(fm->notice());

    fm->setYeastTemp(35);
    runFor(*fm, 1000);
    fm->setYeastTemp(4);
    ASSERT_EQ(fm->yeast().flasks[0].steps.size(), 2u);
    EXPECT_NEAR(fm->yeast().flasks[0].steps[1].at, 1, 1e-6);
    EXPECT_EQ(fm->notice(), s("1-р колбыг 4\u00A0°C-ийн усан санд шилжүүллээ."));
    time.advanceMs(3000);
    fm->setYeastTemp(4);
    EXPECT_EQ(fm->yeast().flasks[0].steps.size(), 2u);
    EXPECT_FALSE(fm->notice());

    // Lime water: flask 4 (oil, 1.2 ml/min) clear at 0.8 ml; flask 1 cloudy.
    fm->dragTime(0);
    fm->setYeastTemp(35);
    fm->selectVessel(3);
    EXPECT_FALSE(fm->limeEnabled());
    fm->testLime();
    EXPECT_TRUE(fm->yeast().limeTests.empty());
    fm->action();
    time.advanceMs(667);
    fm->action();
    const double at = fm->yeast().time;
    ASSERT_LT(fm->yeast().gas(3, 0), 1.0);
    fm->testLime();
    EXPECT_EQ(fm->notice(), s("4-р колбо: хий бараг алга — шохойн ус тунгалаг хэвээр."));
    EXPECT_EQ(fm->yeast().limeTests.at(3).at, at);
    fm->selectVessel(0);
    fm->testLime();
    EXPECT_EQ(fm->notice(), s("1-р колбо: шохойн ус булингартлаа — хий нь нүүрсхүчлийн хий."));
    EXPECT_EQ(count(LabSound::bubble), 2);
}

TEST_F(FmControllerTest, SliderSnapsPausesAndDropsLaterLimeTests)
{
    auto fm = make(QStringLiteral("termos"));
    ASSERT_EQ(fm->mode(), FmMode::thermos);
    fm->action();
    fm->dragTime(40);
    EXPECT_EQ(fm->thermos().time, 42);
    EXPECT_FALSE(fm->thermos().running);
    EXPECT_EQ(fm->timeText(), s("42 цаг"));
    fm->dragTime(48);
    EXPECT_EQ(fm->timeText(), s("2 хоног"));
    fm->setMode(FmMode::dough);
    fm->dragTime(12);
    EXPECT_EQ(fm->dough().time, 10);
    fm->dragTime(99);
    EXPECT_EQ(fm->dough().time, 40);
    EXPECT_EQ(fm->actionLabel(), s("Шинэ туршилт"));

    fm->setMode(FmMode::yeast);
    fm->dragTime(3);
    fm->testLime();
    fm->dragTime(15);
    fm->selectVessel(1);
    fm->testLime();
    fm->dragTime(5);
    EXPECT_EQ(fm->yeast().limeTests.size(), 1u);
    EXPECT_TRUE(fm->yeast().limeTests.count(0));
}

TEST_F(FmControllerTest, PairChipsAndPerLabChoicesSurviveModeSwitches)
{
    auto fm = make();
    fm->togglePair(2);
    EXPECT_EQ(fm->yeast().pair, (std::vector<int>{1, 2}));
    fm->togglePair(2);
    fm->togglePair(1);
    EXPECT_TRUE(fm->yeast().pair.empty());

    fm->selectVessel(3);
    fm->toggleFast();
    fm->setView(FmView::graph);
    fm->setMode(FmMode::yogurt);
    EXPECT_EQ(fm->selected(), 0);
    EXPECT_FALSE(fm->fast());
    EXPECT_EQ(fm->view(), FmView::picture);
    fm->setMode(FmMode::yeast);
    EXPECT_EQ(fm->selected(), 3);
    EXPECT_TRUE(fm->fast());
    EXPECT_EQ(fm->view(), FmView::graph);
}

// One real second of a running lab gives the same lab time and values at any frame rate.
TEST_F(FmControllerTest, LabTimeDoesNotDependOnTheFrameRate)
{
    for (bool fast : {false, true}) {
        for (int hz : {30, 60, 144}) {
            FakeTime clock;
            clock->setFrameRate(hz);
            auto fm = make();
            clock.advanceMs(1000);
            if (fast)
                fm->toggleFast();
            fm->action();
            clock.advanceMs(1000);
            const double minutes = fast ? 4 : 1;
            EXPECT_NEAR(fm->yeast().time, minutes, 1e-9) << hz << " Hz, fast " << fast;
            EXPECT_NEAR(fm->yeast().gas(0, 0), 2 * minutes, 1e-9) << hz;
            EXPECT_NEAR(fm->bubbleClock(), 1, 1e-9) << hz;
        }
    }
}

TEST_F(FmControllerTest, LabsRunOnInTheBackgroundAndStopAtTheirEnd)
{
    auto fm = make();
    fm->action();
    fm->setMode(FmMode::thermos);
    fm->dragTime(66);
    fm->toggleFast();
    fm->action();
    time.advanceMs(300);
    // 6 h/s × 4 reaches 72 h within a quarter second, and stops exactly there.
    EXPECT_EQ(fm->thermos().time, 72);
    EXPECT_FALSE(fm->thermos().running);
    EXPECT_EQ(count(LabSound::ding), 1);
    EXPECT_EQ(fm->timeText(), s("3 хоног"));

    fm->setMode(FmMode::dough);
    time.advanceMs(20000);
    EXPECT_EQ(fm->yeast().time, 20);
    EXPECT_FALSE(fm->yeast().running);
    EXPECT_EQ(count(LabSound::ding), 2);
    EXPECT_EQ(fm->dough().time, 0);

    // The bubbles stand still while the yeast lab does.
    const double bubbles = fm->bubbleClock();
    fm->action();
    time.advanceMs(1000);
    EXPECT_EQ(fm->bubbleClock(), bubbles);

    // A finished lab starts over with its settings, its pair and its speed-up.
    fm->setMode(FmMode::thermos);
    fm->selectVessel(2);
    EXPECT_EQ(fm->actionLabel(), s("Шинэ туршилт"));
    fm->action();
    EXPECT_TRUE(fm->thermos().editable());
    EXPECT_EQ(fm->thermos().run, 1);
    EXPECT_TRUE(fm->fast());
    EXPECT_FALSE(fm->thermos().jars[2].thermos);
    EXPECT_EQ(fm->notice(), s("Шинэ туршилт — нөхцлөө дахин сонгоорой."));
    EXPECT_EQ(fm->actionLabel(), s("Эхлүүлэх"));
}

TEST_F(FmControllerTest, PanelNoteFollowsTheRun)
{
    auto fm = make();
    fm->selectVessel(3);
    EXPECT_TRUE(fm->panelNote().startsWith(s("Амьд хөрөнгө мөөг. Усыг буцалгаж")));
    fm->selectVessel(1);
    runFor(*fm, 2000);
    EXPECT_EQ(fm->panelNote(),
              s("Туршилт эхэлсэн. Температурыг солиход колбыг өөр усан санд шилжүүлнэ."));
    fm->selectVessel(3);
    EXPECT_EQ(fm->panelNote(), s("Спиртийн үнэр гарч байна. глюкоз → этилийн спирт + "
                                 "нүүрсхүчлийн хий (+ бага энерги)"));
    fm->selectVessel(0);
    EXPECT_EQ(fm->panelNote(), s("глюкоз + хүчилтөрөгч → нүүрсхүчлийн хий + ус (+ энерги)"));
}

TEST_F(FmControllerTest, TaskFlowFollowsTheLabsAndRingsOncePerSolve)
{
    auto fm = make(QStringLiteral("zuurmag"));
    ASSERT_EQ(fm->mode(), FmMode::dough);
    fm->toggleTasks();
    EXPECT_EQ(fm->mode(), FmMode::yeast);
    EXPECT_EQ(fm->taskPillText(), s("Даалгавар 1/5"));
    EXPECT_EQ(fm->check(FmTask::sugar).hint, s("«Эхлүүлэх»-ийг дараад 10 минут хүлээ."));

    // Sugar: run 10 minutes, then the lime test of flask 1.
    runFor(*fm, 10100);
    EXPECT_FALSE(fm->taskSolved());
    fm->testLime();
    EXPECT_TRUE(fm->taskSolved());
    EXPECT_EQ(count(LabSound::ding), 1);

    // Temperature: back to 0, four baths, three repeats, 12 minutes.
    fm->nextTask();
    EXPECT_EQ(fm->taskIndex(), 1);
    fm->dragTime(0);
    for (int i = 0; i < 4; ++i) {
        fm->selectVessel(i);
        fm->setYeastTemp(kFmBathTemps[size_t(i)]);
    }
    fm->selectVessel(1);
    fm->setSugar(FmSugar::more);
    fm->selectVessel(2);
    fm->setYeast(FmYeast::live);
    fm->selectVessel(3);
    fm->setAir(FmAir::open);
    fm->setRepeats(3);
    runFor(*fm, 11000);
    EXPECT_FALSE(fm->taskSolved());
    time.advanceMs(1100);
    EXPECT_TRUE(fm->taskSolved());
    EXPECT_EQ(count(LabSound::ding), 2);

    // Off and on again: the first unsolved task, in its lab.
    fm->toggleTasks();
    EXPECT_EQ(fm->taskPillText(), s("Даалгаврууд"));
    fm->setMode(FmMode::dough);
    fm->toggleTasks();
    EXPECT_EQ(fm->taskIndex(), 2);
    EXPECT_EQ(fm->mode(), FmMode::yeast);
    EXPECT_EQ(fm->taskPillText(), s("Даалгавар 3/5"));

    // Skipping on: thermos, yogurt, then done at 5 of 5.
    fm->nextTask();
    EXPECT_EQ(fm->mode(), FmMode::thermos);
    fm->nextTask();
    EXPECT_EQ(fm->mode(), FmMode::yogurt);
    fm->nextTask();
    EXPECT_TRUE(fm->tasksDone());
    EXPECT_FALSE(fm->currentTask());
    EXPECT_EQ(fm->taskPillText(), s("Даалгавар 5/5"));
    fm->restartTasks();
    EXPECT_EQ(fm->taskIndex(), 0);
    EXPECT_EQ(fm->mode(), FmMode::yeast);
    EXPECT_FALSE(fm->isSolved(1));
}

}  // namespace
