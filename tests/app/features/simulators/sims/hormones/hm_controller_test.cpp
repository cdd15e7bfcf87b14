#include "../sim_screen_host.h"
#include "app/features/simulators/sims/hormones/model/hm_controller.h"
#include "app/features/simulators/sims/hormones/model/hm_texts.h"

#include <gtest/gtest.h>

namespace zirvel::hormones {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Screen : SimControllerOf<HmController> {
    using SimControllerOf::SimControllerOf;
    void releaseTshGuessing(HmOrgan organ)
    {
        c->selectGland(HmGland::pituitary);
        c->selectGuess(organ);
        c->releaseNow();
    }
};

TEST(HmController, ALessonSlugOpensItsModeAndTask)
{
    Screen medrel("bio-daavar-medrel");
    EXPECT_EQ(medrel.c->mode(), HmMode::signal);
    EXPECT_TRUE(medrel.c->tasks().tasksOn());
    EXPECT_EQ(medrel.c->tasks().toggleText(), u("Даалгавар 5/5"));
    EXPECT_EQ(medrel.c->tasks().check()->hint, u("Эхлээд «Аль нь түрүүлэх вэ?» таамгаа сонго."));

    Screen ergeh("bio-daavar-ergeh");
    EXPECT_EQ(ergeh.c->mode(), HmMode::loop);
    EXPECT_EQ(ergeh.c->tasks().current(), int(HmTask::iodine));

    Screen plain("bio-daavar");
    EXPECT_EQ(plain.c->mode(), HmMode::targets);
    EXPECT_FALSE(plain.c->tasks().tasksOn());
    EXPECT_EQ(plain.c->hint().text,
              u("Булчирхайг дарж, дааврыг нь сонго. Даавар цусаар хаашаа хүрэхийг хар."));
}

TEST(HmController, GlandChoiceKeepsAHormoneOfThatGlandOnly)
{
    Screen s;
    s.c->selectGland(HmGland::pituitary);
    EXPECT_EQ(s.c->hormone(), HmHormone::tsh);
    s.c->selectGland(HmGland::thyroid);
    EXPECT_EQ(s.c->hormone(), HmHormone::thyroxine);
    s.c->selectGland(HmGland::pituitary);
    EXPECT_EQ(s.c->hormone(), HmHormone::tsh);
    s.c->selectGland(HmGland::adrenal);
    s.c->selectHormone(HmHormone::aldosterone);
    s.c->selectGland(HmGland::adrenal);
    EXPECT_EQ(s.c->hormone(), HmHormone::aldosterone);
    s.c->selectGuess(HmOrgan::kidney);
    EXPECT_EQ(s.c->guessOrgan(), HmOrgan::kidney);
    s.c->selectGuess(HmOrgan::kidney);
    EXPECT_EQ(s.c->guessOrgan(), std::nullopt) << "a second tap clears the guess";
}

TEST(HmController, AReleaseSpreadsOnlyInItsModeAndIsJudgedWhenItEnds)
{
    Screen s;
    s.releaseTshGuessing(HmOrgan::liver);
    EXPECT_EQ(s.count(LabSound::pop), 1);
    EXPECT_EQ(s.c->hint().text, u("TSH цусаар бүх биед тарж байна."));
    s.run(1000);
    const double spread = s.c->release()->t;
    s.c->setMode(HmMode::loop);
    s.run(3000);
    EXPECT_DOUBLE_EQ(s.c->release()->t, spread) << "paused outside the targets mode";
    s.c->selectGuess(HmOrgan::thyroid);
    EXPECT_EQ(s.c->guessOrgan(), HmOrgan::liver) << "no guess change while spreading";
    s.c->setMode(HmMode::targets);
    s.until([&] { return s.c->release()->finished(); });
    EXPECT_EQ(s.c->released(), std::vector<HmHormone>{HmHormone::tsh});
    EXPECT_EQ(s.c->tasks().notice(), u("Таамаг зөрлөө: элэг энэ дааврын рецепторгүй."));
    EXPECT_FALSE(s.c->tasks().noticeGood());
    EXPECT_EQ(s.c->hint().text, u("TSH бүх эрхтэнд хүрсэн ч зөвхөн рецептортой нь хариу өглөө: бамбай."));
    EXPECT_TRUE(s.c->hint().success);
    // A guess after a finished release clears it; a new release again.
    s.c->selectGuess(HmOrgan::thyroid);
    EXPECT_FALSE(s.c->release().has_value());
    s.c->releaseNow();
    s.until([&] { return s.c->release()->finished(); });
    EXPECT_EQ(s.c->tasks().notice(), u("Таамаг зөв! Бамбай энэ дааврын рецептортой."));
    EXPECT_TRUE(s.c->tasks().noticeGood());
    EXPECT_EQ(s.c->released().size(), 1u) << "each hormone once";
}

TEST(HmController, AGlandTapWhileSpreadingClearsTheReleaseUnrecorded)
{
    Screen s;
    s.c->selectGland(HmGland::pancreas);
    s.c->releaseNow();
    s.run(500);
    s.c->selectGland(HmGland::thyroid);
    EXPECT_FALSE(s.c->release().has_value());
    s.run(5000);
    EXPECT_TRUE(s.c->released().empty());
    EXPECT_TRUE(s.c->taskState().released.empty());
    EXPECT_TRUE(s.c->tasks().notice().isEmpty());
}

TEST(HmController, TheTableTaskCountsEarlierReleasesAndRingsOnce)
{
    Screen s;
    const auto releaseFrom = [&](HmGland g) {
        s.c->selectGland(g);
        s.c->releaseNow();
        s.until([&] { return s.c->release() && s.c->release()->finished(); });
    };
    releaseFrom(HmGland::pituitary);
    s.c->tasks().toggleTasks();
    s.c->tasks().nextTask();
    ASSERT_EQ(s.c->tasks().current(), int(HmTask::table));
    EXPECT_EQ(s.c->tasks().check()->hint, u("Хүснэгтэд 1/4 булчирхай. Өөр булчирхайг дараад ялгаруул."));
    releaseFrom(HmGland::thyroid);
    releaseFrom(HmGland::adrenal);
    EXPECT_FALSE(s.c->tasks().taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 0);
    releaseFrom(HmGland::pancreas);
    EXPECT_TRUE(s.c->tasks().taskDone());
    s.run(2000);
    EXPECT_EQ(s.count(LabSound::ding), 1) << "one ding per met task";
    EXPECT_EQ(s.c->released(), (std::vector<HmHormone>{HmHormone::tsh, HmHormone::thyroxine,
                                                       HmHormone::adrenaline, HmHormone::insulin}));
}

TEST(HmController, TheFirstTaskIsMetByATshReleaseWithTheRightGuess)
{
    Screen s("bio-daavar-zorilt");
    EXPECT_EQ(s.c->tasks().check()->hint, u("Хүний биеийн дэргэдэх «Өнчин тархи»-г дар."));
    s.c->selectGland(HmGland::pituitary);
    EXPECT_EQ(s.c->tasks().check()->hint, u("Аль эрхтэн хариу өгөхийг таамагла."));
    s.c->selectGuess(HmOrgan::thyroid);
    EXPECT_EQ(s.c->tasks().check()->hint, u("«Цусанд ялгаруулах» дар."));
    s.c->releaseNow();
    s.until([&] { return s.c->tasks().taskDone(); });
    EXPECT_TRUE(s.c->release()->finished()) << "met in the frame the release ends";
    EXPECT_EQ(s.count(LabSound::ding), 1);
}

TEST(HmController, LoopRunsEndAtFiveSecondsAtEveryFrameRateAndFinishOnce)
{
    for (int hz : {30, 60, 144}) {
        Screen s("", hz);
        s.c->setMode(HmMode::loop);
        s.c->setIodine(false);
        s.c->setTshGuess(HmDir::up);
        const double start = s.c->clock();
        s.c->runLoop();
        s.c->setIodine(true);
        EXPECT_FALSE(s.c->loop().iodine) << "switches wait while running";
        s.until([&] { return !s.c->loopRunning(); });
        EXPECT_NEAR(s.c->clock() - start, 5.0, 1.0 / hz + 1e-9) << hz << " Hz";
        EXPECT_EQ(s.c->loopRun()->steps, 100);
        EXPECT_EQ(s.c->tasks().notice(), u("Таамаг: TSH зөв.")) << hz;
        EXPECT_TRUE(s.c->tasks().noticeGood());
        // The notice goes after 3200 ms and the finished run does not come back to it.
        s.run(8000);
        EXPECT_TRUE(s.c->tasks().notice().isEmpty()) << hz;
        EXPECT_EQ(s.c->loopRun()->tshSeries.size(), 101u);
        EXPECT_TRUE(s.c->taskState().loopDone);
        EXPECT_EQ(s.c->hint().text, hmLoopText(s.c->loop()));
    }
}

TEST(HmController, ReleaseAndSignalClocksFollowTheFramesExactly)
{
    for (int hz : {30, 144}) {
        Screen s("", hz);
        s.c->selectGland(HmGland::adrenal);
        s.c->releaseNow();
        s.c->send();
        const double start = s.c->clock();
        s.run(1500);
        EXPECT_DOUBLE_EQ(s.c->release()->t, s.c->clock() - start) << hz;
        EXPECT_DOUBLE_EQ(s.c->signalRun()->clock, s.c->clock() - start) << hz;
        EXPECT_DOUBLE_EQ(s.c->signalRun()->t, HmSignalRun::modelAt(s.c->signalRun()->clock));
    }
}

TEST(HmController, SignalRunsLockTheGuessAndJudgeIt)
{
    Screen s("bio-daavar-medrel");
    s.c->setFirstGuess(HmFirst::hormone);
    s.c->send();
    s.c->setFirstGuess(HmFirst::nerve);
    EXPECT_EQ(s.c->firstGuess(), HmFirst::hormone) << "locked while the run goes";
    EXPECT_TRUE(s.c->hint().text.startsWith(u("Хугацаа: ")));
    s.until([&] { return !s.c->signalRunning(); });
    EXPECT_EQ(s.c->tasks().notice(), u("Таамаг зөрлөө: мэдрэл түрүүллээ."));
    EXPECT_EQ(s.c->tasks().check()->hint,
              u("Таамаг зөрлөө — хугацааны шугамыг хар. Дахин таамаглаад илгээ."));
    EXPECT_EQ(s.c->hint().text, u("Мэдрэл 0,008 с-д нэг булчинд хүрч богино үргэлжиллээ; адреналин "
                                  "хэдэн секундэд олон эрхтэнд хүрч, хэдэн минут үйлчиллээ."));
    EXPECT_EQ(s.c->hintMore().size(), 1);
    // A new guess after the finished run clears it; the right guess meets the task.
    s.c->setFirstGuess(HmFirst::nerve);
    EXPECT_FALSE(s.c->signalRun().has_value());
    s.c->send();
    s.until([&] { return s.c->tasks().taskDone(); });
    EXPECT_FALSE(s.c->signalRunning());
    EXPECT_EQ(s.c->tasks().notice(), u("Таамаг зөв! Мэдрэл түрүүллээ."));
    EXPECT_EQ(s.count(LabSound::ding), 1);
    // Sent without a guess: no notice.
    Screen quiet;
    quiet.c->send();
    quiet.until([&] { return !quiet.c->signalRunning(); });
    EXPECT_TRUE(quiet.c->tasks().notice().isEmpty());
}

TEST(HmController, ANewerNoticeGetsTheFullTime)
{
    Screen s;
    s.c->setMode(HmMode::loop);
    s.c->setTshGuess(HmDir::down);
    s.c->runLoop();
    s.c->setFirstGuess(HmFirst::nerve);
    s.c->send();
    s.until([&] { return !s.c->tasks().notice().isEmpty(); });
    EXPECT_EQ(s.c->tasks().notice(), u("Таамаг: TSH зөрлөө.")) << "the loop ends first, at 5 s";
    s.until([&] { return !s.c->signalRunning(); });
    EXPECT_EQ(s.c->tasks().notice(), u("Таамаг зөв! Мэдрэл түрүүллээ.")) << "a signal run goes on in the loop mode";
    s.run(3100);
    EXPECT_FALSE(s.c->tasks().notice().isEmpty()) << "the newer notice restarted the 3200 ms";
    s.run(200);
    EXPECT_TRUE(s.c->tasks().notice().isEmpty());
}

TEST(HmController, TaskSetUpClearsWhatItsCheckReads)
{
    Screen s("bio-daavar-ergeh");
    s.c->setIodine(false);
    s.c->setTshGuess(HmDir::same);
    s.c->runLoop();
    s.until([&] { return !s.c->loopRunning(); });
    EXPECT_EQ(s.c->tasks().check()->hint,
              u("Таамаг зөрлөө — TSH-ийн графикийг хар. «Хэвийн болгох» дараад дахин."));
    s.c->setTshGuess(HmDir::up);
    EXPECT_EQ(s.c->tshGuess(), HmDir::same) << "guesses stay locked after a finished run";
    s.c->resetLoop();
    EXPECT_EQ(s.c->loop().tsh, 1);
    EXPECT_EQ(s.c->tshGuess(), std::nullopt);
    s.c->tasks().nextTask();
    EXPECT_EQ(s.c->tasks().current(), int(HmTask::cut));
    EXPECT_FALSE(s.c->taskState().loopDone);
    EXPECT_EQ(s.c->tasks().check()->hint, u("«−» сум — «Тасалсан»-ыг сонго."));
    s.c->setFeedback(false);
    s.c->setT4Guess(HmDir::up);
    s.c->runLoop();
    s.until([&] { return s.c->tasks().taskDone(); });
    EXPECT_EQ(s.c->loopRun()->steps, 100);
    EXPECT_EQ(s.count(LabSound::ding), 1);
}

}  // namespace
}  // namespace zirvel::hormones
