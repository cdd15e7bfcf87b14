#include "app/features/simulators/sims/reaction_time/model/rt_cards.h"
#include "app/features/simulators/sims/reaction_time/model/rt_controller.h"

#include "platform/app/random.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

namespace zirvel::reaction_time {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The lab with a fake clock, a scripted wait, a frame-drawn hook the test fires by hand and the
// sounds it asks for. Frames are driven by hand unless `ticking`.
struct Lab {
    platform::time::FakeTime time;
    platform::app::ScriptedRandom random{{0.5}};  // every wait 2.5 s
    std::vector<std::function<void()>> drawn;
    std::vector<LabSound> sounds;
    bool soundOk = true;
    std::unique_ptr<RtController> c;

    explicit Lab(const char* slug = "", bool ticking = false)
    {
        RtEnv env;
        env.random = &random;
        env.afterFrameDrawn = [this](std::function<void()> f) { drawn.push_back(std::move(f)); };
        env.sounds = [this](LabSound s) { sounds.push_back(s); };
        env.soundOk = [this] { return soundOk; };
        env.ticking = ticking;
        c = std::make_unique<RtController>(QString::fromLatin1(slug), env);
    }
    int count(LabSound s) const { return int(std::count(sounds.begin(), sounds.end(), s)); }
    // The frame that shows the released ruler is on screen.
    void frameDrawn()
    {
        auto pending = std::move(drawn);
        drawn.clear();
        for (auto& f : pending)
            f();
    }
    // Fake time and a hand-driven frame.
    void tick(qint64 ms)
    {
        time.advanceMs(ms);
        c->frame(ms / 1000.0);
    }
    // Start, wait out the 2.5 s, draw the first falling frame, press `ms` after the stamp.
    void catchAfter(qint64 ms)
    {
        c->start();
        while (c->phase() == RtPhase::waiting)
            tick(100);
        frameDrawn();
        time.advanceMs(ms);
        c->press();
    }
};

TEST(RtCycle, ATryWaitsDropsAndIsTimedFromTheDrawnFrame)
{
    Lab lab;
    EXPECT_EQ(lab.c->stageButton().label, u("Эхлэх"));
    lab.c->start();
    EXPECT_EQ(lab.c->phase(), RtPhase::waiting);
    EXPECT_TRUE(lab.c->tickerRunning());
    EXPECT_DOUBLE_EQ(lab.c->delay(), 2.5);
    lab.tick(2400);
    EXPECT_EQ(lab.c->phase(), RtPhase::waiting);
    lab.tick(100);
    EXPECT_EQ(lab.c->phase(), RtPhase::falling);
    EXPECT_TRUE(lab.c->released());
    EXPECT_FALSE(lab.c->stamped()) << "the stamp waits for the drawn frame";
    lab.time.advanceMs(300);  // a slow frame: the ruler is not on screen yet
    lab.frameDrawn();
    EXPECT_TRUE(lab.c->stamped());
    lab.time.advanceMs(200);
    lab.c->press();
    EXPECT_EQ(lab.c->phase(), RtPhase::shown);
    ASSERT_TRUE(lab.c->lastTrial());
    EXPECT_EQ(lab.c->lastTrial()->cm, 20) << "0.2 s after the stamp, not 0.5 s after the drop";
    EXPECT_EQ(lab.c->lastText(), u("20 см → ≈ 0,20 с"));
    EXPECT_FALSE(lab.c->tickerRunning());
    EXPECT_EQ(lab.c->stageButton().label, u("Дараагийн оролдлого"));
}

TEST(RtCycle, PressesOutsideACatchCountNothing)
{
    {  // before the stamp: a catch at 0 cm, marked too fast
        Lab lab;
        lab.c->start();
        lab.tick(2500);
        lab.c->press();
        ASSERT_TRUE(lab.c->lastTrial());
        EXPECT_EQ(lab.c->lastTrial()->cm, 0);
        EXPECT_EQ(lab.c->lastTrial()->flag(), RtFlag::tooFast);
        lab.frameDrawn();
        EXPECT_FALSE(lab.c->stamped()) << "a late stamp after the try ended does nothing";
    }
    {  // a false start: hiss, idle, the count unchanged
        Lab lab;
        lab.c->start();
        lab.tick(1000);
        lab.c->press();
        EXPECT_EQ(lab.c->phase(), RtPhase::idle);
        EXPECT_EQ(lab.count(LabSound::hiss), 1);
        EXPECT_EQ(lab.c->message(), u("Эрт дарлаа! Шугам унахаас өмнө дарсан — тооцохгүй."));
        EXPECT_EQ(lab.c->stageButton().label, u("Дахин оролдох"));
        EXPECT_EQ(lab.c->trialChipText(), u("Оролдлого 1/5"));
        EXPECT_TRUE(lab.c->quickTrials().empty());
        EXPECT_FALSE(lab.c->tickerRunning());
    }
    {  // a press after the whole ruler has passed
        Lab lab;
        lab.catchAfter(460);
        EXPECT_EQ(lab.c->message(), u("Шугам гараас унав — тооцохгүй. Бэлэн байж, хуруу нээгдмэгц шууд дар."));
        EXPECT_TRUE(lab.c->quickTrials().empty());
    }
    {  // no press: a miss on the first tick past 0.7518 s, the ruler falling past 100 cm meanwhile
        Lab lab;
        lab.c->start();
        lab.tick(2500);
        lab.frameDrawn();
        for (int i = 0; i < 75; ++i)
            lab.tick(10);
        EXPECT_EQ(lab.c->phase(), RtPhase::falling);
        EXPECT_GT(lab.c->fallCm(), 100);
        lab.tick(1);
        EXPECT_EQ(lab.c->phase(), RtPhase::falling) << "0.751 s";
        lab.tick(1);
        EXPECT_EQ(lab.c->phase(), RtPhase::shown) << "0.752 s";
        EXPECT_TRUE(lab.c->message());
        EXPECT_FALSE(lab.c->tickerRunning());
    }
}

TEST(RtCycle, AQuickSetCountsItsTriesAndEndsInTheAnalysis)
{
    Lab lab;
    EXPECT_EQ(lab.c->trialChipText(), u("Оролдлого 1/5"));
    lab.catchAfter(200);
    EXPECT_EQ(lab.c->trialChipText(), u("Оролдлого 1/5")) << "while the first catch is shown";
    lab.c->start();
    EXPECT_EQ(lab.c->trialChipText(), u("Оролдлого 2/5"));
    lab.c->press();  // false start
    for (int i = 0; i < 4; ++i)
        lab.catchAfter(200);
    EXPECT_EQ(lab.c->quickTrials().size(), 5u);
    EXPECT_EQ(lab.c->trialChipText(), u("5/5 хэмжлээ"));
    EXPECT_EQ(QString::fromLatin1(lab.c->stageButton().key), u"rt-new-set"_qs);
    EXPECT_TRUE(lab.c->quickAnalysis());
    lab.c->start();
    EXPECT_EQ(lab.c->phase(), RtPhase::shown) << "no sixth try";
    lab.c->newQuickSet();
    EXPECT_TRUE(lab.c->quickTrials().empty());
    EXPECT_EQ(lab.c->mean(RtMeanOf::quick), 50);
}

TEST(RtCycle, ACatchDependsOnlyOnTheStopwatchAtEveryFrameRate)
{
    struct Run {
        int cm;
        QString sum;
        double progress;
    };
    const auto run = [](int hz) {
        Lab lab("bio-urval-sarniul", true);
        lab.time->setFrameRate(hz);
        lab.c->start();  // nothing: the fair test is at its factor choice
        lab.c->pickFactor(RtFactor::distraction);
        for (int row = 0; row < kRtVarRows; ++row)
            lab.c->setRole(row, rtVariables(RtFactor::distraction)[std::size_t(row)].role);
        lab.c->checkVars();
        lab.c->startFair();
        lab.c->start();
        while (lab.c->phase() == RtPhase::waiting)
            lab.time.advanceMs(1);
        lab.time.advanceMs(5);
        lab.frameDrawn();
        lab.time.advanceMs(183);
        lab.c->press();
        Run r{lab.c->lastTrial() ? lab.c->lastTrial()->cm : -1, {}, 0};
        // Five catches of the first condition start the distractor; one second of it.
        for (int i = 1; i < 5; ++i) {
            lab.c->start();
            while (lab.c->phase() == RtPhase::waiting)
                lab.time.advanceMs(1);
            lab.frameDrawn();
            lab.time.advanceMs(200);
            lab.c->press();
        }
        EXPECT_TRUE(lab.c->distractOn());
        EXPECT_TRUE(lab.c->tickerRunning());
        lab.time.advanceMs(1000);
        r.sum = lab.c->conditionChipText();
        EXPECT_NEAR(lab.c->distractT(), 1.0, 1.0 / hz + 1e-9) << hz;  // within one frame
        lab.c->openPath();
        lab.time.advanceMs(1000);
        r.progress = lab.c->pathProgress();
        return r;
    };
    const Run at60 = run(60);
    EXPECT_EQ(at60.cm, 16);  // 0.183 s
    EXPECT_EQ(at60.sum, u("Толгойдоо бод: 7 + 5"));
    for (int hz : {30, 144}) {
        const Run r = run(hz);
        EXPECT_EQ(r.cm, at60.cm) << hz;
        EXPECT_EQ(r.sum, at60.sum) << hz;
        EXPECT_NEAR(r.progress, at60.progress, 0.5 / 30 + 1e-9) << hz;  // within a frame at 30 Hz
    }
}

// A fair test set up and measured with the given catches (ms after each stamp).
void measureFair(Lab& lab, RtFactor factor, const std::vector<int>& firstMs, const std::vector<int>& secondMs)
{
    lab.c->setMode(kRtFairMode);
    lab.c->pickFactor(factor);
    for (int row = 0; row < kRtVarRows; ++row)
        lab.c->setRole(row, rtVariables(factor)[std::size_t(row)].role);
    lab.c->checkVars();
    lab.c->startFair();
    for (int ms : firstMs)
        lab.catchAfter(ms);
    for (int ms : secondMs)
        lab.catchAfter(ms);
}

TEST(RtFairTest, VariablesAreCheckedOnlyWhenSortedAndAChangeClearsTheMarks)
{
    Lab lab;
    lab.c->setMode(kRtFairMode);
    lab.c->pickFactor(RtFactor::practice);
    EXPECT_EQ(lab.c->fairStep(), 1);
    for (int row = 0; row < 4; ++row)
        lab.c->setRole(row, RtRole::keep);
    EXPECT_FALSE(lab.c->canCheckVars()) << "a row without a role";
    lab.c->checkVars();
    EXPECT_FALSE(lab.c->varWrong());
    lab.c->setRole(4, RtRole::keep);
    lab.c->checkVars();
    EXPECT_EQ(*lab.c->varWrong(), (std::set<int>{1, 3}));
    EXPECT_EQ(lab.count(LabSound::hiss), 1);
    lab.c->setRole(1, RtRole::change);
    EXPECT_FALSE(lab.c->varWrong()) << "any change removes the marks";
    lab.c->setRole(3, RtRole::measure);
    lab.c->checkVars();
    EXPECT_TRUE(lab.c->varsRight());
    EXPECT_EQ(lab.count(LabSound::ding), 1);
    lab.c->setRole(0, RtRole::change);
    EXPECT_EQ(lab.c->roles()[0], RtRole::keep) << "locked once right";
    lab.c->startFair();
    EXPECT_EQ(lab.c->fairStep(), 2);
    EXPECT_EQ(lab.count(LabSound::pop), 0);

    lab.c->newFair();
    lab.c->pickFactor(RtFactor::practice);
    EXPECT_TRUE(std::none_of(lab.c->roles().begin(), lab.c->roles().end(), [](auto r) { return r.has_value(); }));
}

TEST(RtFairTest, TheSignalFactorNeedsSoundAndPopsAtItsStartAndDrops)
{
    Lab muted;
    muted.soundOk = false;
    EXPECT_EQ(muted.c->offeredFactors().size(), 3u);
    muted.c->setMode(kRtFairMode);
    muted.c->pickFactor(RtFactor::signal);
    EXPECT_EQ(muted.c->fairStep(), 0);

    Lab lab;
    EXPECT_EQ(lab.c->offeredFactors().back(), RtFactor::signal);
    measureFair(lab, RtFactor::signal, {200, 200, 200, 200, 200}, {});
    EXPECT_EQ(lab.count(LabSound::pop), 1) << "the start of the test, no drop of the sight condition";
    EXPECT_TRUE(lab.c->soundCond());
    EXPECT_EQ(lab.c->conditionChipText(), u("Шугам харагдахгүй — дуу гарахад дар"));
    lab.c->start();
    EXPECT_EQ(lab.c->waitText(), u("Дуу гармагц дар!"));
    lab.tick(2500);
    EXPECT_EQ(lab.count(LabSound::pop), 1) << "the pop waits for the drawn frame";
    lab.frameDrawn();
    EXPECT_EQ(lab.count(LabSound::pop), 2);
    lab.time.advanceMs(170);
    lab.c->press();
    EXPECT_TRUE(lab.c->lastSound());
    EXPECT_TRUE(lab.c->pathViaEar());
}

TEST(RtFairTest, ChipsFollowTheConditionsAndTheTenthCatchOpensTheAnalysis)
{
    Lab lab;
    lab.c->setMode(kRtFairMode);
    lab.c->pickFactor(RtFactor::hand);
    for (int row = 0; row < kRtVarRows; ++row)
        lab.c->setRole(row, rtVariables(RtFactor::hand)[std::size_t(row)].role);
    lab.c->checkVars();
    lab.c->startFair();
    EXPECT_EQ(lab.c->trialChipText(), u("1-р: давуу гар · 1/5"));
    EXPECT_EQ(lab.c->conditionChipText(), u("Бичдэг гараараа дар"));
    for (int i = 0; i < 5; ++i)
        lab.catchAfter(200);
    EXPECT_TRUE(lab.c->secondCondition());
    EXPECT_EQ(lab.c->trialChipText(), u("2-р: нөгөө гар · 1/5"));
    // A mode switch mid-wait abandons the try and keeps every recorded one.
    lab.c->start();
    lab.c->setMode(kRtQuickMode);
    EXPECT_EQ(lab.c->phase(), RtPhase::idle);
    EXPECT_FALSE(lab.c->tickerRunning());
    lab.c->setMode(kRtFairMode);
    EXPECT_EQ(lab.c->trials(0).size(), 5u);
    EXPECT_EQ(lab.c->trialChipText(), u("2-р: нөгөө гар · 1/5"));
    for (int i = 0; i < 5; ++i)
        lab.catchAfter(250);
    EXPECT_EQ(lab.c->fairStep(), 3);
    EXPECT_EQ(lab.c->trialChipText(), u("10/10 хэмжлээ"));
    EXPECT_EQ(lab.c->stageButton().label, u("Шинэ туршилт"));

    Lab practice;
    measureFair(practice, RtFactor::practice, {200, 200, 200}, {});
    EXPECT_EQ(practice.c->trialChipText(), u("Давталт 4/10"));
}

TEST(RtAnalysis, TheFairChecksAndTheVerdict)
{
    Lab lab;
    // 20, 21, 19, 22, 45 cm then 14–20 cm: the ranges touch once the 45 is out.
    measureFair(lab, RtFactor::distraction, {202, 207, 197, 212, 303}, {169, 175, 181, 186, 202});
    ASSERT_EQ(lab.c->fairStep(), 3);
    EXPECT_EQ(rtDistances(lab.c->trials(0)), (std::vector<double>{20, 21, 19, 22, 45}));
    EXPECT_EQ(rtDistances(lab.c->trials(1)), (std::vector<double>{14, 15, 16, 17, 20}));
    EXPECT_EQ(lab.c->verdictTruth(), RtVerdict::unclear);
    lab.c->toggleStrike(RtMeanOf::first, 4);
    lab.c->setMean(RtMeanOf::first, 20.5);
    lab.c->setMean(RtMeanOf::second, 30);
    lab.c->checkFair();
    EXPECT_EQ(lab.c->check(RtMeanOf::first)->kind, RtCheckKind::ok);
    EXPECT_EQ(lab.c->check(RtMeanOf::second)->kind, RtCheckKind::wrongMean);
    EXPECT_EQ(lab.count(LabSound::hiss), 1);
    EXPECT_FALSE(lab.c->canStrike(RtMeanOf::first, 0)) << "a right condition's rows stop reacting";
    EXPECT_TRUE(lab.c->canStrike(RtMeanOf::second, 0));
    EXPECT_EQ(lab.c->fairResultText(), u("2-р: Дундаж буруу байна. Үлдсэн утгуудын нийлбэрийг тоонд нь хуваа."));
    lab.c->chooseVerdict(RtVerdict::longer);
    EXPECT_FALSE(lab.c->verdict()) << "no verdict before both means are right";
    lab.c->setMean(RtMeanOf::second, 16.5);
    lab.c->checkFair();
    EXPECT_TRUE(lab.c->fairMeansOk());
    EXPECT_EQ(lab.count(LabSound::ding), 2);  // the variables, then both means
    lab.c->chooseVerdict(RtVerdict::shorter);
    EXPECT_EQ(lab.c->verdictResultText(), u("Буруу байна. Хоёр мужийг харьцуул."));
    EXPECT_FALSE(lab.c->tasks().taskDone());
    lab.c->chooseVerdict(RtVerdict::unclear);
    EXPECT_EQ(lab.c->verdictResultText(), u("Зөв! Ялгаа тодорхойгүй"));
    EXPECT_EQ(lab.c->verdictExplanation(),
              u("Мужууд (19–22 см ба 14–20 см) давхцаж байна — ялгааг батлахын тулд илүү олон давталт хэрэгтэй."));
    EXPECT_EQ(lab.c->conclusionText(), u("Сарниулагчтай үед (0,18 с) сарниулагчгүй үеийнхээс (0,20 с) урвалын хугацаа…"));
}

TEST(RtAnalysis, AHeldStepperCountsEvery90MsAndStopsAtTheEnds)
{
    Lab lab;
    for (int i = 0; i < 5; ++i)
        lab.catchAfter(200);
    lab.c->setMean(RtMeanOf::quick, 99);
    lab.c->holdMean(RtMeanOf::quick, 0.5);
    lab.time.advanceMs(90);
    EXPECT_DOUBLE_EQ(lab.c->mean(RtMeanOf::quick), 99.5);
    lab.time.advanceMs(900);
    EXPECT_DOUBLE_EQ(lab.c->mean(RtMeanOf::quick), 100);
    lab.c->releaseHold();
    EXPECT_FALSE(lab.c->holding());
    lab.c->setMean(RtMeanOf::quick, 0);
    lab.c->stepMean(RtMeanOf::quick, -0.5);
    EXPECT_DOUBLE_EQ(lab.c->mean(RtMeanOf::quick), 0);
    lab.c->holdMean(RtMeanOf::quick, 0.5);
    lab.c.reset();
    lab.time.advanceMs(500);  // the timer went with the lab
}

TEST(RtTasks, TasksAreMetByTheirRulesAndAReachedTaskThatHoldsRingsAtOnce)
{
    Lab lab;
    EXPECT_EQ(lab.c->taskHint(), u("Дахиад 5 удаа хэмж"));
    for (int ms : {202, 207, 197, 212, 303})
        lab.catchAfter(ms);
    lab.c->toggleStrike(RtMeanOf::quick, 4);
    lab.c->setMean(RtMeanOf::quick, 20.5);
    lab.c->checkQuick();
    EXPECT_TRUE(lab.c->tasks().taskDone());
    EXPECT_EQ(lab.count(LabSound::ding), 1);
    lab.c->tasks().nextTask();
    EXPECT_EQ(lab.c->tasks().current(), int(RtTask::anomaly));
    EXPECT_TRUE(lab.c->tasks().taskDone()) << "the anomaly was struck on this set already";
    EXPECT_EQ(lab.count(LabSound::ding), 2);

    lab.c->tasks().nextTask();  // path
    lab.c->openPath();
    lab.time.advanceMs(100);
    for (int i = 0; i < 200 && lab.c->pathAnimating(); ++i)
        lab.c->frame(1.0 / 60);
    EXPECT_TRUE(lab.c->pathSeen(0));
    EXPECT_FALSE(lab.c->tasks().taskDone()) << "the reflex is still to watch";
    lab.c->setPathKind(1);
    for (int i = 0; i < 10; ++i)
        lab.c->frame(1.0 / 60);
    lab.c->setPathKind(0);  // switched before the end
    EXPECT_FALSE(lab.c->pathSeen(1));
    lab.c->setPathKind(1);
    for (int i = 0; i < 100 && lab.c->pathAnimating(); ++i)
        lab.c->frame(1.0 / 60);
    EXPECT_TRUE(lab.c->tasks().taskDone());
    EXPECT_EQ(lab.count(LabSound::ding), 3);
    EXPECT_FALSE(lab.c->tickerRunning());

    // A skipped path task stays unmarked when both paths are watched later.
    Lab skip;
    skip.c->tasks().nextTask();
    skip.c->tasks().nextTask();
    skip.c->tasks().nextTask();  // practice
    EXPECT_EQ(skip.c->taskHint(), u("«Шударга туршилт» руу шилжээд «Давталт»-ыг сонго"));
    for (int kind : {0, 1}) {
        skip.c->openPath();
        skip.c->setPathKind(kind);
        for (int i = 0; i < 200 && skip.c->pathAnimating(); ++i)
            skip.c->frame(1.0 / 60);
    }
    EXPECT_FALSE(skip.c->tasks().isDone(int(RtTask::path)));
}

TEST(RtTasks, TheSignalPathOpensOnlyBetweenTriesAndReadsTheLearnersMean)
{
    Lab lab;
    lab.c->start();
    lab.c->openPath();
    EXPECT_FALSE(lab.c->pathOpen()) << "not during a wait";
    lab.c->press();
    EXPECT_EQ(lab.c->pathTimesText(), u("Урвал ≈ 0,2 с"));
    for (int ms : {200, 200, 200, 200, 200})
        lab.catchAfter(ms);
    lab.c->setMean(RtMeanOf::quick, 20);
    lab.c->checkQuick();
    lab.c->openPath();
    EXPECT_TRUE(lab.c->pathOpen());
    EXPECT_FALSE(lab.c->pathReflex());
    EXPECT_EQ(lab.c->pathTimesText(), u("Урвал ≈ 0,2 с (таны дундаж 0,20 с)"));
    lab.c->setMode(kRtFairMode);
    EXPECT_FALSE(lab.c->pathOpen()) << "a mode switch closes it";
}

TEST(RtCards, QuickRowsShowTheTriesAndReactToTapsOnlyWhileTheSetIsAnalysed)
{
    Lab lab;
    lab.catchAfter(100);  // 4.9 cm: too fast
    std::vector<RtQuickRow> rows = rtQuickRows(*lab.c);
    EXPECT_EQ(rows[0].cm, u"5"_qs);
    EXPECT_EQ(rows[0].sec, u"0,10"_qs);
    EXPECT_TRUE(rows[0].tooFast);
    EXPECT_EQ(rows[0].ground, RtGround::newest) << "the catch on the stage";
    EXPECT_EQ(rows[1].cm, u"—"_qs);
    EXPECT_FALSE(rows[0].tappable) << "no strikes before the fifth try";
    for (int ms : {202, 197, 212, 303})
        lab.catchAfter(ms);
    EXPECT_EQ(rtDataCardTitle(*lab.c), u"ХЭМЖИЛТ · ГАЖИГ УТГЫГ ДАРЖ ЗУРААСЛА"_qs);
    lab.c->toggleStrike(RtMeanOf::quick, 4);
    lab.c->toggleStrike(RtMeanOf::quick, 0);  // 5 cm lies 15 from the median 20 as well
    rows = rtQuickRows(*lab.c);
    EXPECT_EQ(rows[4].ground, RtGround::struck) << "struck wins over the newest";
    EXPECT_EQ(rows[1].ground, RtGround::tappable);
    lab.c->setMean(RtMeanOf::quick, 19.5);  // (20 + 19 + 22) / 3 = 20.33: wrong on purpose
    lab.c->checkQuick();
    EXPECT_TRUE(rtQuickRows(*lab.c)[1].tappable) << "a wrong check leaves the rows open";
    lab.c->setMean(RtMeanOf::quick, 20.5);
    lab.c->checkQuick();
    EXPECT_EQ(lab.c->check(RtMeanOf::quick)->kind, RtCheckKind::ok);
    EXPECT_FALSE(rtQuickRows(*lab.c)[1].tappable) << "a right check locks them";
    EXPECT_EQ(rtDataCardTitle(*lab.c), u"ХЭМЖИЛТ"_qs);
    lab.c->stepMean(RtMeanOf::quick, 0.5);
    EXPECT_TRUE(rtQuickRows(*lab.c)[1].tappable) << "a changed mean clears the check";
    EXPECT_DOUBLE_EQ(rtDataRowHeight(500, true), 26);
    EXPECT_DOUBLE_EQ(rtDataRowHeight(250, false), 21);
    EXPECT_DOUBLE_EQ(rtDataRowHeight(100, false), 15);
}

TEST(RtCards, FairRowsLockTheConditionWhoseMeanIsRight)
{
    Lab lab;
    measureFair(lab, RtFactor::practice, {202, 207, 197, 212, 303}, {169, 175, 181, 186, 202});
    EXPECT_EQ(rtDataCardTitle(*lab.c), u"ЗАЙ, см · ГАЖИГ УТГЫГ ДАРЖ ЗУРААСЛА"_qs);
    lab.c->toggleStrike(RtMeanOf::first, 4);
    lab.c->setMean(RtMeanOf::first, 20.5);
    lab.c->checkFair();
    const std::vector<RtFairRow> rows = rtFairRows(*lab.c);
    EXPECT_EQ(rows[4].cells[0].text, u"45"_qs);
    EXPECT_TRUE(rows[4].cells[0].struck);
    EXPECT_FALSE(rows[0].cells[0].tappable);
    EXPECT_TRUE(rows[0].cells[1].tappable);
    EXPECT_EQ(rtFairMeanRow(*lab.c)[0], u"20,5 см"_qs);
    EXPECT_EQ(rtFairMeanRow(*lab.c)[1], QString());
    EXPECT_EQ(rtChartTitle(*lab.c), u"ХУГАЦАА, с"_qs);
}

TEST(RtCards, TheTableLightsTheNeighboursOfTheLastCatch)
{
    const auto lit = [](std::optional<int> cm) {
        std::vector<int> out;
        for (const RtTableRow& row : rtTableRows(cm)) {
            if (row.highlighted)
                out.push_back(row.cm);
        }
        return out;
    };
    EXPECT_EQ(lit(std::nullopt), std::vector<int>{});
    EXPECT_EQ(lit(23), (std::vector<int>{20, 25}));
    EXPECT_EQ(lit(35), (std::vector<int>{30, 40}));
    EXPECT_EQ(lit(40), std::vector<int>{40});
    EXPECT_EQ(lit(3), std::vector<int>{5});
    EXPECT_EQ(lit(100), std::vector<int>{100});
    const std::vector<RtTableRow> rows = rtTableRows(std::nullopt);
    EXPECT_EQ(rows.front().text, u"5 см — 0,10 с"_qs);
    EXPECT_TRUE(rows[5].lesson);
    EXPECT_FALSE(rows[6].lesson) << "40 cm and on were added";
}

}  // namespace
}  // namespace zirvel::reaction_time
