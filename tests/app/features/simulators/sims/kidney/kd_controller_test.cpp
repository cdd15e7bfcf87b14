#include "app/features/simulators/sims/kidney/model/kd_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/kidney/model/kd_screen_texts.h"
#include "platform/time/fake_time.h"
#include "../sim_screen_host.h"

#include <gtest/gtest.h>

namespace zirvel::kidney {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Screen : SimControllerOf<KdController> {
    using SimControllerOf::SimControllerOf;
};

TEST(KdController, TheSlugChoosesTheStartModeAndBothStreamsAreWarm)
{
    const std::pair<const char*, KdMode> rows[] = {
        {"", KdMode::nephron}, {"bio-TENTSVER", KdMode::water}, {"bio-glukoz", KdMode::analysis}, {"dializ", KdMode::dialysis}};
    for (const auto& [slug, mode] : rows) {
        Screen s(slug, 60, false);
        EXPECT_EQ(s.c->mode(), mode) << slug;
        EXPECT_FALSE(s.c->tasks().tasksOn());
    }
    Screen s("", 60, false);
    EXPECT_GT(s.c->stream().particles().size(), 60u);
    EXPECT_GT(s.c->analysisStream().particles().size(), 60u);
}

TEST(KdController, FirstStalledAndBackwardFramesCountOneSixtieth)
{
    Screen s("dializ", 60, false);
    s.c->dialysisAction();
    const double step = 1.0 / 60 * 0.5;
    const std::pair<platform::time::Micros, double> ticks[] = {
        {0, step},                 // the first tick
        {0, step},                 // no time passed
        {250'000, step},           // a stall of 0.25 s
        {200'000, step},           // the clock went back
        {250'000, 0.05 * 0.5},     // a plain 0.05 s step
        {350'001, step},           // just over 0.1 s
        {450'001, 0.1 * 0.5},      // exactly 0.1 s
    };
    double hours = 0;
    for (const auto& [elapsed, advance] : ticks) {
        s.c->tick(elapsed);
        hours += advance;
        EXPECT_NEAR(s.c->dialysis().hours(), hours, 1e-12) << elapsed;
    }
}

TEST(KdController, AWaterDayPlaysInEightSecondsAtEveryRate)
{
    for (int hz : {60, 30, 144}) {
        Screen s("tentsver", hz);
        s.c->setDrink(KdDrink::little);
        s.c->setHot(true);
        s.frames(3);
        s.c->dayAction();
        const int frames = s.until([&] { return !s.c->dayRunning(); });
        EXPECT_EQ(frames, 8 * hz) << hz;
        EXPECT_TRUE(s.c->day().over());
        EXPECT_EQ(s.count(LabSound::ding), 1) << hz;
        EXPECT_EQ(s.c->day().colourIndex(), 4);
        s.frames(hz);
        EXPECT_EQ(s.count(LabSound::ding), 1) << hz;
    }
}

TEST(KdController, TheThirstLineAppearsWithTheDaysHighestBlood)
{
    Screen s("tentsver");
    s.c->setDrink(KdDrink::little);
    s.c->setHot(true);
    s.c->dayAction();
    // The line shows from the frame on which the day's highest blood reaches 305 mOsm/L.
    const int reached = s.until([&] { return s.c->day().bloodMax() >= 305; });
    EXPECT_TRUE(kdResultLines(s.c->day()).contains(u("Ам цангана")));
    EXPECT_EQ(reached, 5 * 22);
    Screen again("tentsver");
    again.c->setDrink(KdDrink::little);
    again.c->setHot(true);
    again.c->dayAction();
    again.frames(reached - 1);
    EXPECT_FALSE(kdResultLines(again.c->day()).contains(u("Ам цангана")));
    EXPECT_LT(again.c->day().bloodMax(), 305);

    Screen much("tentsver");
    much.c->setDrink(KdDrink::much);
    much.c->dayAction();
    much.until([&] { return !much.c->dayRunning(); });
    EXPECT_EQ(much.c->day().colourIndex(), 1);
    EXPECT_FALSE(kdResultLines(much.c->day()).contains(u("Ам цангана")));
}

TEST(KdController, OnlyTheShownModeMovesAndARunResumesWithIt)
{
    Screen s("tentsver");
    s.c->dayAction();
    s.frames(50);
    const double hour = s.c->day().hour();
    EXPECT_DOUBLE_EQ(hour, 2.5);
    s.c->setMode(KdMode::dialysis);
    s.c->dialysisAction();
    s.frames(60);
    EXPECT_EQ(s.c->day().hour(), hour);
    EXPECT_TRUE(s.c->dayRunning());
    EXPECT_NEAR(s.c->dialysis().hours(), 0.5, 1e-9);
    s.c->setMode(KdMode::water);
    // The next quarter hour comes five frames on (one more where the frame times' whole
    // microseconds fall a hair short of it).
    const int next = s.until([&] { return s.c->day().hour() > hour; });
    EXPECT_GE(next, 5);
    EXPECT_LE(next, 6);
    EXPECT_DOUBLE_EQ(s.c->day().hour(), hour + 0.25);
    EXPECT_NEAR(s.c->dialysis().hours(), 0.5, 1e-9);
    // A change of the day's conditions starts it afresh and stops it.
    s.c->setSalty(true);
    EXPECT_EQ(s.c->day().hour(), 0);
    EXPECT_FALSE(s.c->dayRunning());
    EXPECT_TRUE(s.c->day().salty());
}

TEST(KdController, DialysisRunsFourHoursInEightSecondsSilently)
{
    for (int hz : {60, 30, 144}) {
        Screen s("dializ", hz);
        s.frames(2);
        s.c->dialysisAction();
        EXPECT_EQ(s.until([&] { return !s.c->dialysisRunning(); }), 8 * hz) << hz;
        EXPECT_EQ(s.c->dialysis().hours(), 4);
        EXPECT_TRUE(s.sounds.empty());
        EXPECT_EQ(kdDialysisButton(s.c->dialysis(), false), u("Дахин"));
        s.c->dialysisAction();
        EXPECT_TRUE(s.c->dialysisRunning());
        EXPECT_EQ(s.c->dialysis().hours(), 0);
    }
    Screen s("dializ");
    s.c->dialysisAction();
    s.c->setDialysisHours(2.3);
    EXPECT_FALSE(s.c->dialysisRunning());
    EXPECT_EQ(s.c->dialysis().hours(), 2.5);
    s.c->setMatched(false);
    EXPECT_EQ(s.c->dialysis().hours(), 0);
    EXPECT_FALSE(s.c->dialysis().matched());
}

TEST(KdController, AFollowedParticleFinishesWithAPopAndFillsItsRow)
{
    Screen s;
    s.c->follow(KdKind::glucose);
    ASSERT_TRUE(s.c->followed());
    EXPECT_EQ(s.c->cardPart(), KdPart::afferent);
    EXPECT_EQ(s.c->modeHint(), u("Глюкоз орох артериолоор түүдгэнцэр рүү явж байна."));
    // Tapping during a follow selects, but the card stays with the particle.
    s.c->tapStage(KdFit::of({400, 300}).to({0.6, 0.7}), {400, 300});
    EXPECT_EQ(s.c->selected(), KdPart::loopAsc);
    EXPECT_EQ(s.c->cardPart(), KdPart::afferent);
    // Another chip drops the first particle without counting it.
    s.c->follow(KdKind::protein);
    EXPECT_EQ(s.c->followed()->route().fate, KdFate::notFiltered);
    s.until([&] { return !s.c->followed(); });
    EXPECT_EQ(s.c->doneKinds(), std::set<KdKind>{KdKind::protein});
    EXPECT_EQ(s.count(LabSound::pop), 1);
    EXPECT_TRUE(s.c->modeReached());
    EXPECT_EQ(s.c->modeHint(), u("Уураг том тул шүүгдсэнгүй — цусандаа үлдэж, гарах артериолоор гарлаа."));

    // The urine-test stage takes no taps.
    s.c->setMode(KdMode::analysis);
    s.c->tapStage(KdFit::of({400, 300}).to({0.52, 0.24}), {400, 300});
    EXPECT_EQ(s.c->selected(), std::nullopt);
    s.c->setGlucose(10.3);
    EXPECT_EQ(s.c->analysis().glucose, 10.5);
    EXPECT_EQ(s.c->analysisStream().params.glucose, 10.5);
    s.c->setGlucose(40);
    EXPECT_EQ(s.c->analysis().glucose, 16);
    s.c->resetAnalysis();
    EXPECT_EQ(s.c->analysis().glucose, 5);
}

TEST(KdController, TheTaskRunResumesAtTheFirstUnmetOfTheFirstFour)
{
    Screen s;
    BioTaskCycle& t = s.c->tasks();
    s.c->follow(KdKind::glucose);
    s.until([&] { return !s.c->followed(); });
    s.c->follow(KdKind::protein);
    s.until([&] { return !s.c->followed(); });
    // Tasks on: the first is met at once with a chime.
    t.toggleTasks();
    EXPECT_EQ(t.taskIndex(), 0);
    EXPECT_TRUE(t.taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 1);
    t.nextTask();
    EXPECT_EQ(t.check()->hint, u("Үлдсэн мөр: Амин хүчил, Давс, Шээг."));
    // Off and on again: task 2 is the first unmet; moving on lands on water with a fresh day.
    t.toggleTasks();
    s.c->setMode(KdMode::dialysis);
    t.toggleTasks();
    EXPECT_EQ(t.taskIndex(), 1);
    EXPECT_EQ(s.c->mode(), KdMode::nephron);
    s.c->setMode(KdMode::water);
    s.c->dayAction();
    s.frames(20);
    t.nextTask();
    EXPECT_EQ(t.taskIndex(), 2);
    EXPECT_EQ(s.c->mode(), KdMode::water);
    EXPECT_EQ(s.c->day().hour(), 0);
    EXPECT_FALSE(s.c->dayRunning());

    // With the first four met, the strip opens at the fifth, met or not.
    Screen all;
    BioTaskCycle& a = all.c->tasks();
    a.toggleTasks();
    for (int i = 0; i < 5; ++i)
        a.nextTask();
    EXPECT_TRUE(a.allDone());
    EXPECT_EQ(a.toggleText(), u("Даалгавар 5/5"));
    all.c->setGlucose(12);
    a.toggleTasks();
    a.toggleTasks();
    EXPECT_EQ(a.taskIndex(), 0);
    EXPECT_EQ(all.count(LabSound::ding), 0);
}

TEST(KdController, ATaskMetWhenItBecomesCurrentChimesAndRestartForgetsTheFollowedKinds)
{
    Screen s;
    BioTaskCycle& t = s.c->tasks();
    s.c->setMode(KdMode::analysis);
    s.c->setGlucose(12);
    s.c->follow(KdKind::glucose);
    s.c->setMode(KdMode::nephron);
    s.until([&] { return !s.c->followed(); });
    t.toggleTasks();
    for (int i = 0; i < 4; ++i)
        t.nextTask();
    EXPECT_EQ(t.taskIndex(), 4);
    EXPECT_EQ(s.c->mode(), KdMode::analysis);
    EXPECT_TRUE(t.taskDone());
    EXPECT_EQ(s.count(LabSound::ding), 1);
    EXPECT_EQ(t.nextText(), u("Дуусгах"));
    t.nextTask();
    EXPECT_TRUE(t.allDone());
    t.restartTasks();
    EXPECT_TRUE(s.c->doneKinds().empty());
    EXPECT_EQ(s.c->mode(), KdMode::nephron);
    EXPECT_EQ(t.taskIndex(), 0);
    EXPECT_TRUE(t.tasksOn());
    EXPECT_EQ(t.check()->hint, u("Дагаагүй: Уураг, Глюкоз."));
}

}  // namespace
}  // namespace zirvel::kidney
