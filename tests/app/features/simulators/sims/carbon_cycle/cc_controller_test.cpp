#include "app/features/simulators/sims/carbon_cycle/model/cc_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace zirvel;
using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class CcControllerTest : public ::testing::Test {
protected:
    explicit CcControllerTest(const char* slug = "")
        : cc(s(slug), [this](LabSound sound) { sounds.push_back(sound); })
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
    }

    int count(LabSound sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
    // Seconds of 60 Hz frames.
    void run(double seconds)
    {
        time->advance(std::chrono::microseconds(qint64(seconds * 1e6)));
    }
    // Frames until the condition holds; the seconds it took, or −1 after `limit` seconds.
    double until(const std::function<bool()>& done, double limit = 30)
    {
        for (int frame = 0; frame <= limit * 60; ++frame) {
            if (done())
                return frame / 60.0;
            time->advance(std::chrono::microseconds(16667));
        }
        return -1;
    }
    void runBalanceTo(int year)
    {
        ASSERT_GE(until([&] { return cc.balanceBox().year() >= year; }), 0);
    }
    QString hint() const { return cc.check(*cc.currentTask()).second.value_or(QString()); }

    FakeTime time;
    std::vector<LabSound> sounds;
    CcController cc;
};

TEST_F(CcControllerTest, TenCycleYearsTakeAboutThreeSecondsThenDingAndOfferAgain)
{
    EXPECT_EQ(cc.actionLabel(), s("10 жил ажиллуулах"));
    cc.action();
    EXPECT_EQ(cc.actionLabel(), s("Түр зогсоох"));
    // The first year comes on the next frame, then one every 0.3 s.
    const double took = until([&] { return cc.finished(); });
    EXPECT_NEAR(took, 9 * 0.3 + 1 / 60.0, 1.5 / 60);
    EXPECT_EQ(cc.cycleBox().year(), 10);
    EXPECT_FALSE(cc.running());
    EXPECT_EQ(count(LabSound::ding), 1);
    EXPECT_EQ(cc.actionLabel(), s("Дахин"));
    run(1);
    EXPECT_EQ(cc.cycleBox().year(), 10);

    // "Again" starts a fresh run at once.
    cc.action();
    EXPECT_TRUE(cc.running());
    EXPECT_EQ(cc.cycleBox().year(), 0);
    until([&] { return cc.cycleBox().year() == 1; }, 1);
    EXPECT_EQ(cc.cycleBox().year(), 1);
}

TEST_F(CcControllerTest, PausingAndContinuingKeepTheRunAndOtherModesKeepTheirs)
{
    cc.goMode(CcMode::balance);
    cc.setBurn(10);
    cc.action();
    runBalanceTo(30);
    cc.action();  // pause
    EXPECT_EQ(cc.actionLabel(), s("Үргэлжлүүлэх"));
    run(1);
    EXPECT_EQ(cc.balanceBox().year(), 30);
    // Changing burning at year 30 goes on from year 30.
    cc.setBurn(5);
    EXPECT_EQ(cc.balanceBox().year(), 30);
    EXPECT_EQ(cc.balanceBox().levers().burn, 5);

    cc.action();
    cc.goMode(CcMode::cycle);  // another mode only pauses
    EXPECT_FALSE(cc.running());
    const int year = cc.balanceBox().year();
    run(1);
    cc.goMode(CcMode::balance);
    EXPECT_EQ(cc.balanceBox().year(), year);

    // A hundred years take about six seconds; a lever changed after the end builds a new box.
    cc.action();
    ASSERT_GE(until([&] { return cc.finished(); }), 0);
    EXPECT_EQ(cc.balanceBox().year(), 100);
    cc.setBurn(0);
    EXPECT_EQ(cc.balanceBox().year(), 0);
    cc.action();
    const double took = until([&] { return cc.finished(); });
    EXPECT_NEAR(took, 99 * 0.06 + 1 / 60.0, 1.5 / 60);
}

TEST_F(CcControllerTest, PlantingButtonsBelowThePlantedShareAreOffOnceTheRunHasBegun)
{
    cc.goMode(CcMode::balance);
    cc.setPlant(10);
    cc.action();
    runBalanceTo(3);
    EXPECT_EQ(cc.plantShown(), 10);
    EXPECT_FALSE(cc.plantEnabled(0));
    EXPECT_FALSE(cc.plantEnabled(5));
    EXPECT_TRUE(cc.plantEnabled(10));
    cc.resetRun();
    EXPECT_EQ(cc.balanceBox().year(), 0);
    for (int pct : {0, 5, 10})
        EXPECT_TRUE(cc.plantEnabled(pct)) << pct;
    EXPECT_EQ(cc.plantShown(), 10);
}

TEST_F(CcControllerTest, StoppingTheExtraFlowsRecordsTheStopAndBurningAgainClearsIt)
{
    cc.goMode(CcMode::balance);
    cc.setBurn(10);
    cc.action();
    runBalanceTo(6);
    EXPECT_TRUE(cc.rose());
    runBalanceTo(8);
    cc.action();  // pause exactly at year 8
    ASSERT_EQ(cc.balanceBox().year(), 8);
    cc.setBurn(0);
    EXPECT_EQ(cc.stopYear(), 8);
    EXPECT_NEAR(*cc.stopPpm(), 307.76, 0.01);
    cc.setBurn(5);
    EXPECT_FALSE(cc.stopYear());
    cc.setBurn(0);
    EXPECT_EQ(cc.stopYear(), 8);
}

TEST_F(CcControllerTest, APhotonFliesForTwoPointFourSecondsAndOnlyGreenhouseGasesAbsorbIt)
{
    cc.goMode(CcMode::greenhouse);
    EXPECT_EQ(cc.actionLabel(), s("Молекул харах"));
    cc.action();
    EXPECT_EQ(cc.view(), CcGhView::molecule);
    EXPECT_EQ(cc.actionLabel(), s("Туяа илгээх"));

    struct Case {
        CcMolecule molecule;
        bool absorbed;
    };
    int absorbed = 0;
    for (const Case& c : {Case{CcMolecule::n2, false}, Case{CcMolecule::o2, false},
                          Case{CcMolecule::co2, true}, Case{CcMolecule::ch4, true}}) {
        cc.setMolecule(c.molecule);
        cc.action();
        ASSERT_TRUE(cc.photonFlying());
        EXPECT_FALSE(cc.actionEnabled());
        // While it flies the molecule cannot change and no second photon starts.
        cc.setMolecule(CcMolecule::o2);
        EXPECT_EQ(cc.molecule(), c.molecule);
        const int sent = cc.photonsSent();
        cc.action();
        EXPECT_EQ(cc.photonsSent(), sent);

        const double hit = until([&] { return cc.lastAbsorbed().has_value(); });
        EXPECT_NEAR(hit, 0.45 * 2.4, 1.5 / 60) << int(c.molecule);
        EXPECT_EQ(*cc.lastAbsorbed(), c.absorbed);
        absorbed += c.absorbed;
        EXPECT_EQ(cc.photonsAbsorbed(), absorbed);
        const double rest = until([&] { return !cc.photonFlying(); });
        EXPECT_NEAR(hit + rest, 2.4, 1.5 / 60);
        EXPECT_TRUE(cc.actionEnabled());
    }
    EXPECT_EQ(cc.photonsSent(), 4);
}

TEST_F(CcControllerTest, TheShownTemperatureEasesTowardsItsTargetAndSnaps)
{
    cc.goMode(CcMode::greenhouse);
    cc.setGhg(CcGhg::none);
    EXPECT_TRUE(cc.sawNoGas());
    run(0.35);
    // One time constant closes 1 − 1/e of the 33 degrees.
    EXPECT_NEAR(cc.shownTemp(), 15 - 33 * (1 - std::exp(-1.0)), 0.05);
    const double snapped = until([&] { return cc.shownTemp() == -18; });
    EXPECT_NEAR(0.35 + snapped, 0.35 * std::log(33 / 0.05), 2.0 / 60);
    cc.setGhg(CcGhg::natural);
    EXPECT_TRUE(cc.sawNoGas());
}

TEST_F(CcControllerTest, JarRunsCountTwentyMinutesAndMoveThroughTheTrials)
{
    cc.goMode(CcMode::greenhouse);
    cc.setView(CcGhView::jars);
    EXPECT_EQ(cc.actionLabel(), s("Эхлүүлэх"));
    EXPECT_FALSE(cc.lampOn());
    cc.action();
    EXPECT_TRUE(cc.lampOn());
    const double took = until([&] { return cc.finished(); });
    EXPECT_NEAR(took, 19 * 0.3 + 1 / 60.0, 1.5 / 60);
    EXPECT_EQ(cc.jarMinutes(), 20);
    EXPECT_FALSE(cc.lampOn());
    EXPECT_EQ(cc.jarTrials(), std::vector<int>{0});
    EXPECT_EQ(cc.guessedJarRuns(), 0);

    // A prediction made after the first minute does not count for that run.
    cc.action();
    EXPECT_EQ(cc.jarTrial(), 1);
    until([&] { return cc.jarMinutes() >= 2; });
    cc.setJarGuess(CcJarGuess::co2);
    until([&] { return cc.finished(); });
    EXPECT_EQ(cc.guessedJarRuns(), 0);
    cc.action();
    until([&] { return cc.finished(); });
    EXPECT_EQ(cc.guessedJarRuns(), 1);
    cc.action();
    EXPECT_EQ(cc.jarTrial(), 0);  // after the third trial, the first again
}

TEST(CcControllerFrameRate, ARunReachesTheSameYearAndPoolsAtEveryRate)
{
    // 1.35 s lies midway between the fifth and sixth cycle years, further from either than
    // a 30 Hz frame and the first frames' 1/60 s stand-in together.
    std::vector<CcYear> seen;
    std::vector<int> years;
    for (const int hz : {30, 60, 144}) {
        FakeTime time;
        time->setFrameRate(hz);
        CcController cc(QString(), [](LabSound) {});
        cc.toggleNoDecomposers();
        cc.action();
        time.advanceMs(1350);
        years.push_back(cc.cycleBox().year());
        seen.push_back(cc.cycleBox().snapshot());
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(years[i], 5) << i;
        EXPECT_DOUBLE_EQ(seen[i].air, seen.front().air) << i;
        EXPECT_DOUBLE_EQ(seen[i].soil, seen.front().soil) << i;
    }
}

// ---- The atom ----

TEST_F(CcControllerTest, TheAtomHopsForPointSevenSecondsAndOffersOnlyItsStoresFlows)
{
    EXPECT_EQ(cc.offeredFlows(), (std::vector<CcFlow>{CcFlow::photosynthesis, CcFlow::dissolve}));
    EXPECT_FALSE(cc.atomResetEnabled());
    cc.moveAtom(CcFlow::feeding);  // not offered: nothing
    EXPECT_TRUE(cc.atom().path().empty());
    cc.moveAtom(CcFlow::photosynthesis);
    EXPECT_EQ(count(LabSound::pop), 1);
    EXPECT_EQ(cc.lastFlow(), CcFlow::photosynthesis);
    EXPECT_TRUE(cc.offeredFlows().empty());
    const double hop = until([&] { return cc.moveT() == 1; });
    EXPECT_NEAR(hop, 0.7, 1.5 / 60);
    EXPECT_EQ(cc.offeredFlows(),
              (std::vector<CcFlow>{CcFlow::plantResp, CcFlow::feeding, CcFlow::plantDeath}));
    EXPECT_TRUE(cc.atomResetEnabled());

    // Once the cycle run has begun, the atom neither moves nor goes back.
    cc.action();
    until([&] { return cc.cycleBox().year() > 0; });
    EXPECT_TRUE(cc.offeredFlows().empty());
    EXPECT_FALSE(cc.atomResetEnabled());
    cc.resetAtom();
    EXPECT_EQ(cc.atom().path().size(), 1u);
    // A switch puts the box back at year 0: the atom is free again.
    cc.toggleNoDecomposers();
    EXPECT_EQ(cc.cycleBox().year(), 0);
    EXPECT_FALSE(cc.cycleBox().levers().decomposersOn);
    EXPECT_TRUE(cc.atomResetEnabled());
    cc.resetAtom();
    EXPECT_TRUE(cc.atom().path().empty());
    EXPECT_FALSE(cc.lastFlow());
}

// ---- Tasks ----

TEST_F(CcControllerTest, TheAtomTripHintsFollowTheAtomUntilTheLoopIsClosed)
{
    cc.toggleTasks();
    ASSERT_EQ(cc.currentTask(), CcTask::atomTrip);
    EXPECT_EQ(cc.taskChipText(), s("Даалгавар 1/5"));
    const struct {
        CcFlow flow;
        const char* hintAfter;
    } steps[] = {
        {CcFlow::photosynthesis, "Ургамлаас хонь руу явах сумыг дар."},
        {CcFlow::plantDeath, "Атомыг агаарт буцаагаад дахин оролд."},
    };
    EXPECT_EQ(hint().toStdString(), std::string("Агаараас ургамал руу орох сумыг дар."));
    for (const auto& step : steps) {
        cc.moveAtom(step.flow);
        until([&] { return cc.moveT() == 1; });
        EXPECT_EQ(hint().toStdString(), std::string(step.hintAfter));
    }
    cc.moveAtom(CcFlow::decay);
    until([&] { return cc.moveT() == 1; });
    for (CcFlow f : {CcFlow::photosynthesis, CcFlow::feeding}) {
        cc.moveAtom(f);
        until([&] { return cc.moveT() == 1; });
    }
    EXPECT_EQ(hint().toStdString(), std::string("Хониноос агаар руу гарах сумыг дар."));
    const int dings = count(LabSound::ding);
    cc.moveAtom(CcFlow::animalResp);
    EXPECT_TRUE(cc.taskDone());
    EXPECT_EQ(count(LabSound::ding), dings + 1);
    EXPECT_EQ(cc.taskPage().actionLabel, s("Дараагийн даалгавар"));
}

TEST_F(CcControllerTest, NoDecomposersNeedsTheSoilPredictionBeforeTheRun)
{
    cc.toggleTasks();
    cc.nextTask();
    ASSERT_EQ(cc.currentTask(), CcTask::noDecomposers);
    EXPECT_FALSE(cc.isTaskDone(0));  // skipped, not done
    EXPECT_EQ(hint().toStdString(), std::string("«Задлагч үгүй»-г сонго, фотосинтез ажилласаар байна."));
    cc.toggleNoDecomposers();
    EXPECT_EQ(hint().toStdString(), std::string("Эхлээд аль сан дүүрэхийг таамагла."));
    // Started without a prediction: a prediction made now does not count.
    cc.action();
    until([&] { return cc.cycleBox().year() == 2; });
    cc.setCycleGuess(CcStore::soil);
    EXPECT_EQ(hint().toStdString(), std::string("Таамаглаагүй эхэлсэн — дуусгаад «Дахин» дар, эхлээд таамагла."));
    until([&] { return cc.finished(); });
    EXPECT_FALSE(cc.taskDone());
    // Wrong store locked: the hint names it.
    cc.setCycleGuess(CcStore::air);
    cc.action();
    until([&] { return cc.cycleBox().year() == 1; });
    EXPECT_EQ(hint().toStdString(), std::string("Үргэлжлүүлж ажигла."));
    until([&] { return cc.finished(); });
    EXPECT_EQ(hint().toStdString(), std::string("Чиний таамаг агаар байв. Дахин таамаглаад оролд."));
    EXPECT_EQ(cc.filledMost(), CcStore::soil);
    // Switching photosynthesis off as well spoils the run.
    cc.setCycleGuess(CcStore::soil);
    cc.toggleNoPhotosynthesis();
    cc.action();
    until([&] { return cc.finished(); });
    EXPECT_FALSE(cc.taskDone());
    cc.toggleNoPhotosynthesis();
    EXPECT_EQ(hint().toStdString(), std::string("«10 жил ажиллуулах» дар."));
    cc.action();
    until([&] { return cc.finished(); });
    EXPECT_TRUE(cc.taskDone());
}

TEST_F(CcControllerTest, BurnPredictWantsARisePredictedBeforeFiftyYearsOfBurning)
{
    cc.toggleTasks();
    cc.nextTask();
    cc.nextTask();
    ASSERT_EQ(cc.currentTask(), CcTask::burnPredict);
    EXPECT_EQ(cc.mode(), CcMode::balance);
    EXPECT_EQ(hint().toStdString(), std::string("Түлш шатаахыг 5 эсвэл 10 болго."));
    cc.setBurn(10);
    EXPECT_EQ(hint().toStdString(), std::string("Эхлээд CO₂-ын муруй яахыг таамагла."));
    cc.setTrendGuess(CcTrend::level);
    EXPECT_EQ(hint().toStdString(), std::string("«Эхлүүлэх» дарж 50 жил ажигла."));
    cc.action();
    runBalanceTo(10);
    EXPECT_EQ(hint().toStdString(), std::string("Үргэлжлүүлж 50 жил хүртэл ажигла."));
    runBalanceTo(50);
    EXPECT_EQ(hint().toStdString(), std::string("Чиний таамаг «Хэвээр» байв. «Эхнээс» дараад дахин таамагла."));
    cc.setTrendGuess(CcTrend::rises);
    cc.resetRun();
    cc.action();
    runBalanceTo(49);
    EXPECT_FALSE(cc.taskDone());
    runBalanceTo(50);
    EXPECT_TRUE(cc.taskDone());
}

TEST_F(CcControllerTest, StopRiseIsMetTwentyYearsAfterBurningStops)
{
    cc.toggleTasks();
    for (int i = 0; i < 3; ++i)
        cc.nextTask();
    ASSERT_EQ(cc.currentTask(), CcTask::stopRise);
    EXPECT_EQ(hint().toStdString(), std::string("Түлш шатаахыг асаагаад эхлүүл."));
    cc.setBurn(10);
    EXPECT_EQ(hint().toStdString(), std::string("Үргэлжлүүлж CO₂-ыг 300 ppm-ээс дээш өсгө."));
    cc.action();
    runBalanceTo(6);
    EXPECT_EQ(hint().toStdString(), std::string("Одоо түлш шатаах, ой огтлохыг 0 болго."));
    runBalanceTo(8);
    cc.action();
    cc.setBurn(0);
    EXPECT_EQ(hint().toStdString(), std::string("Үргэлжлүүлж 20 жил ажигла."));
    cc.action();
    runBalanceTo(27);
    EXPECT_FALSE(cc.taskDone());
    runBalanceTo(28);
    EXPECT_TRUE(cc.taskDone());
    EXPECT_NEAR(cc.balanceBox().ppm(), 296.05, 0.01);
}

TEST_F(CcControllerTest, GreenhouseCountsAnyPredictedJarRunAfterNoGas)
{
    cc.toggleTasks();
    for (int i = 0; i < 4; ++i)
        cc.nextTask();
    ASSERT_EQ(cc.currentTask(), CcTask::greenhouse);
    EXPECT_EQ(cc.mode(), CcMode::greenhouse);
    EXPECT_EQ(hint().toStdString(), std::string("Хүлэмжийн хийг «Байхгүй» болго."));
    cc.setView(CcGhView::jars);
    EXPECT_EQ(hint().toStdString(), std::string("«Дэлхий» сонгоод хийг «Байхгүй» болго."));
    cc.setView(CcGhView::earth);
    cc.setGhg(CcGhg::none);
    EXPECT_EQ(hint().toStdString(), std::string("«Битүү сав» сонгоод туршилт хий."));
    cc.setView(CcGhView::jars);
    EXPECT_EQ(hint().toStdString(), std::string("Эхлээд аль сав илүү халахыг таамагла."));
    cc.setJarGuess(CcJarGuess::air);  // a wrong guess counts too
    EXPECT_EQ(hint().toStdString(), std::string("«Эхлүүлэх» дарж 20 минут ажигла."));
    cc.action();
    until([&] { return cc.jarMinutes() == 5; });
    EXPECT_EQ(hint().toStdString(), std::string("Үргэлжлүүлж ажигла."));
    until([&] { return cc.finished(); });
    EXPECT_TRUE(cc.taskDone());
    EXPECT_EQ(cc.taskPage().actionLabel, s("Дуусгах"));
    cc.nextTask();
    EXPECT_TRUE(cc.allTasksDone());
    EXPECT_EQ(cc.taskChipText(), s("Даалгавар 5/5"));
    const CcTaskPage page = cc.taskPage();
    EXPECT_EQ(page.paragraph, s("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."));
    EXPECT_EQ(page.actionLabel, s("Дахин эхлүүлэх"));
    cc.taskPageAction();
    EXPECT_EQ(cc.currentTask(), CcTask::atomTrip);
    EXPECT_EQ(cc.mode(), CcMode::cycle);
    EXPECT_FALSE(cc.isTaskDone(4));
}

TEST_F(CcControllerTest, TurningTasksOnResumesAtTheFirstUnfinishedOne)
{
    // Solve the first task, skip to the third and solve nothing there.
    cc.toggleTasks();
    for (CcFlow f : {CcFlow::photosynthesis, CcFlow::feeding, CcFlow::animalResp}) {
        cc.moveAtom(f);
        until([&] { return cc.moveT() == 1; });
    }
    ASSERT_TRUE(cc.isTaskDone(0));
    cc.toggleTasks();
    EXPECT_EQ(cc.taskChipText(), s("Даалгаврууд"));
    EXPECT_FALSE(cc.currentTask());
    cc.toggleTasks();
    EXPECT_EQ(cc.currentTask(), CcTask::noDecomposers);
    EXPECT_TRUE(cc.isTaskDone(0));
    EXPECT_EQ(cc.taskPage().badge, s("Даалгавар 2/5"));
    EXPECT_EQ(cc.taskPage().actionLabel, s("Дараах"));
    EXPECT_TRUE(cc.taskPage().hint);
}

// ---- Explanation texts ----

TEST_F(CcControllerTest, TheExplanationFollowsTheAtomAndTheCycleRun)
{
    EXPECT_TRUE(cc.infoText().startsWith(s("Атом агаарт нүүрсхүчлийн хийн молекулд байна.")));
    cc.moveAtom(CcFlow::dissolve);
    EXPECT_EQ(cc.infoText(), ccFlowExplain(CcFlow::dissolve));
    until([&] { return cc.moveT() == 1; });
    cc.resetAtom();
    EXPECT_TRUE(cc.infoText().startsWith(s("Атом агаарт")));

    cc.toggleNoDecomposers();
    cc.setCycleGuess(CcStore::soil);
    cc.action();
    until([&] { return cc.cycleBox().year() == 1; });
    EXPECT_EQ(cc.infoText().toStdString(), std::string("1-р жил: агаар 256\u00A0ppm, ургамал 100%, хөрс 104%."));
    until([&] { return cc.finished(); });
    EXPECT_TRUE(cc.infoText().endsWith(s(" Чиний таамаг зөв!")));
    EXPECT_TRUE(cc.infoText().startsWith(s("Задлагчгүй 10 жил")));

    // Both switches off: nothing moves and nothing grows, so air is the store kept.
    cc.toggleNoPhotosynthesis();
    cc.setCycleGuess(CcStore::ocean);
    cc.action();
    until([&] { return cc.finished(); });
    EXPECT_EQ(cc.filledMost(), CcStore::air);
    EXPECT_EQ(cc.infoText(),
              s("10 жилд сангууд өөрчлөгдсөнгүй — урсгалууд тэнцвэртэй, атом зөвхөн шилжиж "
                "байна. Чиний таамаг: нуур, далай."));
}

TEST_F(CcControllerTest, TheJarTextGivesTheMeansFromTheThirdDifferentTrial)
{
    cc.goMode(CcMode::greenhouse);
    cc.setView(CcGhView::jars);
    cc.setJarGuess(CcJarGuess::co2);
    cc.action();
    until([&] { return cc.jarMinutes() == 10; });
    EXPECT_EQ(cc.infoText().toStdString(), std::string("10-р минут: агаартай 23,1\u00A0°C, CO₂-той 24,5\u00A0°C."));
    until([&] { return cc.finished(); });
    EXPECT_EQ(cc.infoText().toStdString(), std::string("Туршилт 1: агаартай +4,2\u00A0°C, CO₂-той +6,1\u00A0°C халав. "
                               "«Дахин» дарж давтаарай. Чиний таамаг зөв!"));
    for (int trial = 2; trial <= 3; ++trial) {
        cc.action();
        until([&] { return cc.finished(); });
    }
    EXPECT_EQ(cc.infoText().toStdString(), std::string("Туршилт 3: агаартай +4,4\u00A0°C, CO₂-той +6,3\u00A0°C халав. "
                               "Гурван туршилтын дундаж: +4,4\u00A0°C ба +6,3\u00A0°C. Чиний "
                               "таамаг зөв!"));
}

TEST_F(CcControllerTest, TheBalanceTextTellsWhatTheRunDid)
{
    cc.goMode(CcMode::balance);
    EXPECT_TRUE(cc.infoText().startsWith(s("Эхэнд эргэлт тэнцвэртэй")));
    cc.setBurn(10);
    cc.setTrendGuess(CcTrend::falls);
    cc.action();
    runBalanceTo(1);
    EXPECT_EQ(cc.infoText().toStdString(), std::string("1-р жил: CO₂ 284\u00A0ppm. Түлшнээс 10 тэрбум т шатаж, далай 0 "
                               "тэрбум т шингээв."));
    until([&] { return cc.finished(); });
    EXPECT_TRUE(cc.infoText().startsWith(s("100 жилд CO₂ ")));
    EXPECT_TRUE(cc.infoText().endsWith(s(" Чиний таамаг: буурна.")));
}

}  // namespace
