#include "app/features/simulators/sims/population/model/pop_controller.h"

#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/population/model/pop_texts.h"

#include <gtest/gtest.h>

// Compares texts so that a failure shows them.
#define EXPECT_TEXT(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace zirvel::population {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

const QString kNbsp(QChar(0x00A0));

struct Screen : SimControllerOf<PopController> {
    explicit Screen(const char* slug = "", int hz = 60, bool ticking = false)
        : SimControllerOf(slug, hz, ticking)
    {
    }
    int dings() const { return count(LabSound::ding); }
    // Starts the run on view and plays it to its end on 0.1 s frames.
    void runToEnd()
    {
        if (!c->running())
            c->action();
        for (int i = 0; i < 10000 && c->running(); ++i)
            c->frame(0.1);
    }
    // Plays the run until `done` holds.
    template <class F> void playUntil(F done)
    {
        if (!c->running())
            c->action();
        for (int i = 0; i < 10000 && c->running() && !done(); ++i)
            c->frame(0.03);
    }
    QString hint(PopTask task) const { return c->check(task).hint; }
};

TEST(PopController, TheSlugChoosesTheModeAndTheHarvest)
{
    struct Row {
        const char* slug;
        PopMode mode;
        bool takhi;
    };
    for (const Row& r : {Row{"bio-populyats", PopMode::growth, false}, Row{"bio-populyats-mahchin", PopMode::predator, false},
                         Row{"bio-populyats-gauze", PopMode::compete, false}, Row{"bio-populyats-kvot", PopMode::harvest, false},
                         Row{"bio-populyats-tahi", PopMode::harvest, true}}) {
        Screen s(r.slug);
        EXPECT_EQ(s.c->mode(), r.mode) << r.slug;
        EXPECT_EQ(s.c->harvest().takhi, r.takhi) << r.slug;
        EXPECT_FALSE(s.c->tasks().tasksOn());
        EXPECT_FALSE(s.c->running());
    }
}

TEST(PopController, AFrameStepsAtTheModesPaceAndAStallIsOneFrame)
{
    Screen s("mahchin");
    s.c->action();
    EXPECT_TEXT(s.c->actionText(), u("Түр зогсоох"));
    s.c->tick(0);  // the first frame counts as 1/60 s and the started run steps at once
    EXPECT_EQ(s.c->pred().steps, 5);
    s.c->tick(16'667);  // after a tick at 0, a first frame again: 1/60 s
    EXPECT_EQ(s.c->pred().steps, 10);
    s.c->tick(116'667);  // 0.1 s: three tenths of a year
    EXPECT_EQ(s.c->pred().steps, 25);
    s.c->tick(2'116'667);  // a 2 s stall counts as one 1/60 s frame
    EXPECT_EQ(s.c->pred().steps, 30);
    EXPECT_EQ(s.rebuilds, 5) << "the action and each frame that stepped";
    s.c->tick(2'116'667 + 1000);  // a frame too short to step rebuilds nothing
    EXPECT_EQ(s.rebuilds, 5);

    s.c->action();  // pause
    const int steps = s.c->pred().steps;
    s.c->frame(0.1);
    EXPECT_EQ(s.c->pred().steps, steps);
    EXPECT_TEXT(s.c->actionText(), u("Үргэлжлүүлэх"));
}

TEST(PopController, OneSecondStepsAlikeAtEveryFrameRate)
{
    for (PopMode mode : {PopMode::growth, PopMode::predator, PopMode::compete, PopMode::harvest}) {
        std::vector<int> counts;
        for (int hz : {30, 60, 144}) {
            Screen s("", hz, true);
            s.c->goMode(mode);
            s.c->action();
            s.run(1000);
            counts.push_back(s.c->stepsTaken());
        }
        for (int n : counts)
            EXPECT_LE(std::abs(n - counts[1]), 1) << int(mode) << ": " << counts[0] << " " << counts[1] << " " << counts[2];
        EXPECT_GE(counts[1], 2) << int(mode);
    }
}

TEST(PopController, ASwitchedModePausesAndKeepsItsRun)
{
    Screen s;
    s.c->action();
    s.c->frame(0.7);  // capped at 0.1: the first step only
    for (int i = 0; i < 10; ++i)
        s.c->frame(0.1);
    const auto years = s.c->years();
    ASSERT_GT(years.size(), 2u);
    s.c->goMode(PopMode::predator);
    EXPECT_FALSE(s.c->running());
    s.c->frame(0.1);
    EXPECT_EQ(s.c->pred().steps, 0) << "the other mode waits for its own start";
    s.c->goMode(PopMode::growth);
    EXPECT_EQ(s.c->years(), years);
    EXPECT_TEXT(s.c->actionText(), u("Үргэлжлүүлэх"));
    s.runToEnd();
    EXPECT_EQ(s.c->years().size(), 21u);
    EXPECT_EQ(s.c->years().back().count, 998);
    EXPECT_EQ(s.dings(), 1) << "one ding at the end of a run";
    EXPECT_TEXT(s.c->actionText(), u("Дахин"));
    s.c->action();  // a finished run starts afresh
    EXPECT_EQ(s.c->years().size(), 1u);
    EXPECT_TRUE(s.c->running());
}

TEST(PopController, GuessesLockAtTheFirstStepOrAtTheRemoval)
{
    Screen s;
    s.c->setLevelGuess(PopLevel::k500);
    s.c->action();
    s.c->frame(0.1);
    s.c->setLevelGuess(PopLevel::k1000);
    EXPECT_EQ(s.c->levelGuessAtStart(), PopLevel::k500);
    s.c->setGrowth({.capacity = 500});  // a fresh run without a locked guess
    EXPECT_FALSE(s.c->running());
    EXPECT_EQ(s.c->years().size(), 1u);
    EXPECT_EQ(s.c->levelGuessAtStart(), std::nullopt);
    EXPECT_EQ(s.c->levelGuess(), PopLevel::k1000);

    s.c->goMode(PopMode::predator);
    s.c->action();
    s.c->frame(0.1);
    s.c->removeBuzzards();  // no guess yet
    s.c->setPredGuess(PopPredGuess::boomBust);
    EXPECT_EQ(s.c->predGuessAtRemoval(), std::nullopt);
    EXPECT_TEXT(s.hint(PopTask::removePredator), u("Таамаглаагүй зайлуулсан — «Эхнээс» дараад эхлээд таамагла."));
    s.c->addBuzzards();  // nothing to triple
    EXPECT_TRUE(s.c->pred().noBuzzards());
    s.c->returnBuzzards();
    EXPECT_EQ(s.c->pred().buzzards, 16);
    s.c->removeBuzzards();
    EXPECT_EQ(s.c->predGuessAtRemoval(), PopPredGuess::boomBust) << "a second removal locks the guess then picked";
    s.c->resetRun();
    EXPECT_EQ(s.c->predGuessAtRemoval(), std::nullopt);
    EXPECT_EQ(s.c->pred().points().size(), 1u);
}

TEST(PopController, CompetitionCountsOnlyFinishedRuns)
{
    Screen s("gauze");
    s.toTask(PopTask::gause);
    // Coexistence first: shared food, run to its end.
    s.c->setCompete({.split = true});
    s.c->action();
    for (int i = 0; i < 10; ++i)
        s.c->frame(0.1);
    EXPECT_FALSE(s.c->coexistenceSeen()) << "a run under way shows nothing yet";
    s.runToEnd();
    EXPECT_TRUE(s.c->coexistenceSeen());
    EXPECT_FALSE(s.c->exclusionSeen());
    EXPECT_TEXT(s.hint(PopTask::gause), u("«Хамт» ба «Ижил хоол» сонго."));
    // Exclusion without a guess does not pass.
    s.c->setCompete({.split = false});
    s.runToEnd();
    EXPECT_TRUE(s.c->exclusionSeen());
    EXPECT_FALSE(s.c->tasks().taskDone());
    EXPECT_TEXT(s.hint(PopTask::gause), u("Таамаглаад «Ижил хоол»-оор дахин туршаад үз."));
    EXPECT_TEXT(s.c->infoText(), u("Ижил нийцтэй хоёр зүйл нэг хоолны төлөө: P. caudatum 16-р өдөр алга болов."));
    s.c->setCompeteGuess(PopCompeteGuess::both);
    const int dings = s.dings();
    s.runToEnd();
    EXPECT_TRUE(s.c->tasks().taskDone()) << "either order passes";
    EXPECT_EQ(s.dings(), dings + 2) << "the end of the run and the task";
    EXPECT_TEXT(s.c->infoText(),
              u("Ижил нийцтэй хоёр зүйл нэг хоолны төлөө: P. caudatum 16-р өдөр алга болов. Чиний таамаг өөр байв."));
}

TEST(PopController, TheLakeRecordsQuotasOnlyFromWholeRunsAtOneQuota)
{
    Screen s("kvot");
    s.toTask(PopTask::quota);
    EXPECT_TEXT(s.hint(PopTask::quota), u("Эхлээд дээд квотыг таамагла."));
    s.c->setQuotaGuess(100);
    EXPECT_TEXT(s.hint(PopTask::quota), u("Квотоо сонгоод 40 жил ажиллуул."));
    s.c->setQuota(47);  // snaps to 40
    EXPECT_EQ(s.c->harvest().quota, 40);
    s.c->setQuota(111);
    EXPECT_EQ(s.c->harvest().quota, 120);
    s.c->action();
    s.c->frame(0.1);
    s.c->setQuota(100);  // midway
    EXPECT_TRUE(s.c->harvest().quotaChanged);
    EXPECT_TRUE(s.c->running()) << "the run goes on";
    s.runToEnd();
    EXPECT_TRUE(s.c->heldQuotas().empty());
    EXPECT_TRUE(s.c->collapsedQuotas().empty());
    EXPECT_TEXT(s.hint(PopTask::quota), u("Квотыг дундаас нь өөрчилсөн — «Дахин» дараад тогтмол квотоор турш."));

    struct Step {
        double quota;
        QString hint;  // after a whole run at the quota; empty: the task passed
    };
    const auto play = [](Screen& screen, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            screen.c->setQuota(step.quota);
            screen.runToEnd();
            EXPECT_EQ(screen.c->check(PopTask::quota).ok, step.hint.isEmpty()) << step.quota;
            if (!step.hint.isEmpty())
                EXPECT_TEXT(screen.hint(PopTask::quota), step.hint);
        }
    };
    const QString t = kNbsp + u("т");
    play(s, {{200, "200" + t + u("-д нөөц сүйрлээ. Квотоо багасгаж үз.")},
             {60, "60" + t + u("-д тогтож, ") + "200" + t + u("-д сүйрлээ. Хооронд нь туршаад үз.")},
             {140, "60" + t + u("-д тогтож, ") + "140" + t + u("-д сүйрлээ. Хооронд нь туршаад үз.")},
             {100, {}}});
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.c->heldQuotas(), (std::set<int>{60, 100}));
    EXPECT_EQ(s.c->collapsedQuotas(), (std::set<int>{140, 200}));
    EXPECT_TEXT(s.c->infoText(), u("Квот ") + "100" + kNbsp + u("т: 40 жил нөөц тогтов — нөхөн сэргэхээс илүүгүй агнав. Чиний таамаг: ") +
                                   "100" + kNbsp + u("т."));
}

TEST(PopController, TheQuotaHintsClimbTowardsTheLargestHeldQuota)
{
    Screen s("kvot");
    s.c->setQuotaGuess(40);
    const QString t = QString(QChar(0x00A0)) + u("т");
    const struct {
        double quota;
        QString hint;
    } steps[] = {
        {60, "60" + t + u("-д нөөц тогтлоо. Илүү ихийг туршаад үз.")},
        {100, "100" + t + u("-д нөөц тогтлоо. Үүнээс их квотыг туршаад үз.")},
        {80, "100" + t + u("-д нөөц тогтлоо. Үүнээс их квотыг туршаад үз.")},
        {120, {}},
    };
    for (const auto& step : steps) {
        s.c->setQuota(step.quota);
        s.runToEnd();
        EXPECT_TEXT(s.c->check(PopTask::quota).hint, step.hint);
    }
    EXPECT_TRUE(s.c->check(PopTask::quota).ok);
    EXPECT_FALSE(s.c->tasks().taskDone()) << "the tasks are off: nothing is marked";
}

TEST(PopController, ATakhiHerdStopsAndResetsAndClosesItsEventsAtThirty)
{
    Screen s("kvot");
    s.c->action();
    s.c->frame(0.1);
    s.c->setTakhi(true);
    EXPECT_FALSE(s.c->running());
    EXPECT_EQ(s.c->harvest().stock, std::vector<double>{16});
    EXPECT_TEXT(s.hint(PopTask::quota), u("«Загас» сонго."));
    s.c->dzud();  // before the first year
    EXPECT_EQ(s.c->harvest().now(), 9);
    EXPECT_TEXT(s.c->infoText(), u("Зуд: 16 тахиас 7 нь хорогдож 9 үлдэв; өмнөх тоондоо 5 жилийн дараа хүрнэ."));
    s.c->setTakhiStart(84);
    EXPECT_EQ(s.c->harvest().stock, std::vector<double>{84});
    EXPECT_TEXT(s.c->infoText(), popRuleText(PopMode::harvest, true));
    s.runToEnd();
    EXPECT_EQ(s.c->harvest().year(), 30);
    EXPECT_FALSE(s.c->takhiEventsOpen());
    const double last = s.c->harvest().now();
    s.c->dzud();
    s.c->transport();
    EXPECT_EQ(s.c->harvest().now(), last);
    EXPECT_TRUE(s.c->heldQuotas().empty() && s.c->collapsedQuotas().empty()) << "a herd records no quotas";
}

// The zud's line counts the takhi that died and those left, each verb in its count's form.
TEST(PopController, TheZudLineAgreesWithEachOfItsCounts)
{
    struct Case {
        const char* language;
        double before, after;
        const char* expected;
    };
    const Case cases[] = {
        {"mn", 16, 9, "Зуд: 16 тахиас 7 нь хорогдож 9 үлдэв; R."},
        {"en", 2, 1, "Zud: of 2 takhi, 1 died and 1 is left; R."},
        {"en", 16, 9, "Zud: of 16 takhi, 7 died and 9 are left; R."},
        {"ru", 2, 1, "Джут: из 2 тахи погиб 1, остался 1; R."},
        {"ru", 16, 9, "Джут: из 16 тахи погибло 7, осталось 9; R."},
        {"de", 2, 1, "Zud: Von 2 Takhi starb 1, 1 ist übrig; R."},
        {"fr", 2, 1, "Zud : sur 2 takhi, 1 est mort et il en reste 1 ; R."},
        {"es", 3, 1, "Zud: de 3 takhi murieron 2 y queda 1; R."},
        {"pl", 5, 1, "Dzud: z 5 takhi padły 4, został 1; R."},
        {"pl", 30, 8, "Dzud: z 30 takhi padły 22, zostało 8; R."},
    };
    for (const Case& k : cases) {
        ShippedLanguage language(k.language);
        EXPECT_TEXT(popDzudText(k.before, k.after, QStringLiteral("R")), QString::fromUtf8(k.expected))
            << k.language << " " << k.before << "→" << k.after;
    }
}

TEST(PopController, EveryRungOfTheGrowthLadders)
{
    Screen s;
    s.toTask(PopTask::levelOff);
    EXPECT_TEXT(s.hint(PopTask::levelOff), u("Эхлээд муруй хаана тогтворжихыг таамагла."));
    s.c->setGrowth({.unlimited = true});
    EXPECT_TEXT(s.hint(PopTask::levelOff), u("Бэлчээрийн хэмжээг сонго — хязгааргүй биш."));
    s.c->setGrowth({.capacity = 1000});
    s.c->action();
    s.c->frame(0.1);
    EXPECT_TEXT(s.hint(PopTask::levelOff), u("Таамаглаагүй эхэлсэн — «Дахин» дараад эхлээд таамагла."));
    s.c->setLevelGuess(PopLevel::k1500);
    s.c->resetRun();
    EXPECT_TEXT(s.hint(PopTask::levelOff), u("«Эхлүүлэх» дараад 20 жил ажигла."));
    s.c->action();
    s.c->frame(0.1);
    EXPECT_TEXT(s.hint(PopTask::levelOff), u("Үргэлжлүүлж ажигла."));
    EXPECT_TEXT(s.c->infoText(), u("1-р жил: төрсөн +18, үхсэн −5."));
    s.runToEnd();
    EXPECT_TEXT(s.hint(PopTask::levelOff),
              u("Чиний таамаг 1") + kNbsp + u("500, муруй 998 орчим тогтворжлоо. Дахин таамаглаад оролд."));
    EXPECT_TEXT(s.c->infoText(),
              u("Муруй 998 орчим тогтворжлоо. Төрөлт (") + popInt(double(s.c->years().back().born)) + u(") ба үхэл (") +
                  popInt(double(s.c->years().back().died + s.c->years().back().diedOfShortage)) +
                  u(") тэнцэв. Чиний таамаг: 1") + kNbsp + u("500."));
    s.c->setGrowth({.emigration = true});
    s.c->setLevelGuess(PopLevel::declines);
    s.runToEnd();
    EXPECT_TEXT(s.hint(PopTask::levelOff), u("Энэ удаа популяц тогтворжсонгүй. Төрөлт, нүүдлээ өөрчлөөд дахин оролд."));
    EXPECT_TEXT(s.c->infoText(), u("Популяц цөөрөв: төрсөнөөс үхсэн, нүүсэн нь их. Чиний таамаг зөв!"));
    s.c->setGrowth({.emigration = false});
    s.c->setLevelGuess(PopLevel::k1000);
    const int dings = s.dings();
    s.runToEnd();
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_EQ(s.dings(), dings + 2);

    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->currentTask(), PopTask::jCurve);
    EXPECT_TEXT(s.hint(PopTask::jCurve), u("Бэлчээр, усыг «Хязгааргүй» болго."));
    s.c->setGrowth({.births = false, .unlimited = true});
    EXPECT_TEXT(s.hint(PopTask::jCurve), u("Төрөлтийг асаа."));
    s.c->setGrowth({.births = true, .emigration = true});
    EXPECT_TEXT(s.hint(PopTask::jCurve), u("«Эхлүүлэх» дарж 8 жил ажигла."));
    s.c->action();
    s.c->frame(0.1);
    EXPECT_TEXT(s.hint(PopTask::jCurve), u("Үргэлжлүүлж ажигла."));
    EXPECT_TEXT(s.c->infoText(), u("1-р жил: төрсөн +18, үхсэн −5, нүүсэн −30."));
    s.runToEnd();
    EXPECT_TEXT(s.hint(PopTask::jCurve), u("Үхлийг 25% болгоод дахин оролд.")) << "also when leaving is the blocker";
    s.c->setGrowth({.emigration = false});
    s.runToEnd();
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_TEXT(s.c->infoText(),
              u("8 жилд 1") + kNbsp + u("092, 20 жилд ") + popInt(double(s.c->years().back().count)) +
                  u(" огдой болов: нөөц хязгааргүй үед J муруй. Чиний таамаг: 1") + kNbsp + u("000."));
}

TEST(PopController, EveryRungOfTheRemovalLadder)
{
    Screen s;
    s.toTask(PopTask::removePredator);
    EXPECT_EQ(s.c->mode(), PopMode::predator);
    EXPECT_TEXT(s.c->infoText(), popRuleText(PopMode::predator, false));
    EXPECT_TEXT(s.hint(PopTask::removePredator), u("Эхлээд оготно яахыг таамагла."));
    s.c->setPredGuess(PopPredGuess::boomBust);
    EXPECT_TEXT(s.hint(PopTask::removePredator), u("«Эхлүүлэх» дараад хэдэн жил ажигла, дараа нь сар шувууг зайлуул."));
    s.playUntil([&] { return s.c->pred().now() >= 3; });
    EXPECT_TEXT(s.hint(PopTask::removePredator), u("«Зайлуулах» дарж сар шувууг зайлуул."));
    s.playUntil([&] { return s.c->pred().now() >= 7; });
    EXPECT_TEXT(s.c->infoText(),
              u("Сар шувууны оргил оготныхоос 1,2 жил хоцорлоо: хоол элбэгшсэний дараа махчин олширдог."));
    s.c->removeBuzzards();
    EXPECT_TEXT(s.hint(PopTask::removePredator), u("Үргэлжлүүлж оготны тоог ажигла."));
    EXPECT_TRUE(s.c->infoText().startsWith(u("Сар шувуугүй: оготно "))) << s.c->infoText().toStdString();
    s.playUntil([&] { return s.c->pred().crashSeen(); });
    EXPECT_TRUE(s.c->tasks().taskDone());
    EXPECT_TEXT(s.c->infoText(),
              u("Сар шувуугүй үед оготно огцом олширч бэлчээрээ идэж дуусгаад огцом цөөрөв. Чиний таамаг зөв!"));

    // Removed at 38 the boom has no time to crash.
    s.c->resetRun();
    s.c->tasks().toggleTasks();
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->currentTask(), PopTask::levelOff) << "the first unsolved task";
    s.c->tasks().toggleTasks();
    s.c->goMode(PopMode::predator);
    s.playUntil([&] { return s.c->pred().now() >= 38; });
    s.c->removeBuzzards();
    s.runToEnd();
    EXPECT_FALSE(s.c->pred().crashSeen());
    EXPECT_TEXT(s.c->check(PopTask::removePredator).hint, u("«Эхнээс» дараад дахин оролд."));
}

TEST(PopController, TogglingTheTasksResumesAtTheFirstUnsolvedAndOffKeepsTheMode)
{
    Screen s;
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->currentTask(), PopTask::levelOff);
    EXPECT_TEXT(s.c->tasks().toggleText(), u("Даалгавар 1/5"));
    s.c->goMode(PopMode::compete);
    s.c->tasks().toggleTasks();
    EXPECT_EQ(s.c->mode(), PopMode::compete) << "closing the tasks keeps the mode";
    EXPECT_TEXT(s.c->tasks().toggleText(), u("Даалгаврууд"));
    s.toTask(PopTask::quota);
    EXPECT_EQ(s.c->mode(), PopMode::harvest);
    s.c->tasks().nextTask();  // skipping the fifth ends the cycle
    EXPECT_TRUE(s.c->tasks().allDone());
    EXPECT_TEXT(s.c->tasks().toggleText(), u("Даалгавар 5/5"));
    EXPECT_EQ(s.c->mode(), PopMode::harvest);
    s.c->tasks().restartTasks();
    EXPECT_EQ(s.c->currentTask(), PopTask::levelOff);
    EXPECT_EQ(s.c->mode(), PopMode::growth);
}

TEST(PopController, InfoTextsOfTheRunsUnderWay)
{
    Screen s;
    s.c->setGrowth({.immigration = true, .emigration = true});
    s.c->action();
    s.c->frame(0.1);
    EXPECT_TEXT(s.c->infoText(), u("1-р жил: төрсөн +18, үхсэн −5, ирсэн +10, нүүсэн −30."));
    s.c->setGrowth({.immigration = false, .emigration = false});
    s.playUntil([&] { return s.c->years().size() > 10; });
    const PopYear& y = s.c->years().back();
    ASSERT_GT(y.diedOfShortage, 0);
    EXPECT_TEXT(s.c->infoText(), u("10-р жил: төрсөн +") + popInt(double(y.born)) + u(", үхсэн −") +
                                   popInt(double(y.died + y.diedOfShortage)) +
                                   u(" (үүнээс хоол, орон зай хүрэлцэхгүйгээс −") + popInt(double(y.diedOfShortage)) +
                                   u(")."));

    s.c->goMode(PopMode::compete);
    s.c->action();
    s.c->frame(0.1);
    EXPECT_TEXT(s.c->infoText(), u("1-р өдөр: P. aurelia 4, P. caudatum 4 (мл-т)."));
    s.c->setCompete({.together = false});
    s.runToEnd();
    EXPECT_TEXT(s.c->infoText(), u("Тус тусдаа саванд хоёулаа өсөж, тус бүр өөрийн хэмжээнд тогтворжлоо."));

    s.c->goMode(PopMode::harvest);
    EXPECT_TEXT(s.c->infoText(), popRuleText(PopMode::harvest, false));
    s.c->setQuota(200);
    s.playUntil([&] { return s.c->harvest().caught.back() < 200 - 1e-9 && s.c->harvest().year() > 0; });
    EXPECT_TRUE(s.c->infoText().endsWith(u(" Квот биелсэнгүй — загас хүрэлцээгүй."))) << s.c->infoText().toStdString();
    s.c->setTakhi(true);
    s.c->action();
    s.c->frame(0.1);
    EXPECT_TEXT(s.c->infoText(), u("1-р жил: 18 тахь. Цөөн өвгөөс гаралтай тахийн генетик олон янз байдал бага."));
}

}  // namespace
}  // namespace zirvel::population
