#include "app/features/simulators/sims/lungs/model/ln_spiro.h"
#include "app/features/simulators/sims/lungs/model/ln_panel_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zirvel::lungs {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct Mongolian : ::testing::Test {
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

// Frames of 1/60 s, as the screen gives them.
void runFor(LnSpiro& s, double seconds)
{
    const int frames = int(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i)
        s.advance(1.0 / 60);
}

// Runs frames until the scenario has a record; returns the time it appeared (−1: never).
double recordTime(LnSpiro& s, LnScenario scenario, double within = 30)
{
    for (double t = 0; t < within; t += 1.0 / 60) {
        s.advance(1.0 / 60);
        if (s.minutes.contains(scenario))
            return s.time;
    }
    return -1;
}

using LnSpiroTest = Mongolian;

TEST_F(LnSpiroTest, RestAndExerciseRecordsAndTheirWorking)
{
    struct Case {
        LnScenario scenario;
        double period, tidal;
        const char* steps[4];
    };
    const Case cases[] = {
        {LnScenario::rest, 4.0, 0.5,
         {"Нэг долгион 4 с: 60 ÷ 4 = 15 удаа", "Нэг амьсгал: 0,5 л", "0,5 × 15 = 7,5 л/мин",
          "Цулцанд: (0,5 − 0,15) × 15 = 5,25 л/мин"}},
        {LnScenario::exercise, 2.0, 1.0,
         {"Нэг долгион 2 с: 60 ÷ 2 = 30 удаа", "Нэг амьсгал: 1,0 л", "1,0 × 30 = 30 л/мин",
          "Цулцанд: (1,0 − 0,15) × 30 = 25,5 л/мин"}},
    };
    for (const Case& c : cases) {
        LnSpiro s;
        s.setScenario(c.scenario);
        const double at = recordTime(s, c.scenario);
        if (c.scenario == LnScenario::rest)
            EXPECT_NEAR(at, 8.01, 1.0 / 60) << "the second full breath ends";
        ASSERT_TRUE(s.minutes.contains(c.scenario));
        const LnMinute m = s.minutes.at(c.scenario);
        EXPECT_NEAR(m.period, c.period, 1e-6);
        EXPECT_EQ(m.tidal, c.tidal);
        const QStringList steps = lnMinuteSteps(m);
        ASSERT_EQ(steps.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(steps[i], u(c.steps[i]));
    }
}

TEST_F(LnSpiroTest, AScenarioChangeMidBreathDropsThatBreathAndTheNext)
{
    LnSpiro s;
    runFor(s, 1);  // inside the first breath in
    s.setScenario(LnScenario::exercise);
    // The open breath fails, the next is the first of the count: the third closes the record.
    const double at = recordTime(s, LnScenario::exercise);
    // The rest breath ends at 4.01 s; two exercise breaths of 2 s follow.
    EXPECT_NEAR(at, 8.01, 1.0 / 60);
    EXPECT_FALSE(s.minutes.contains(LnScenario::rest));
}

TEST_F(LnSpiroTest, DeepBreathThenRecovery)
{
    LnSpiro s;
    runFor(s, 0.5);
    s.deepBreath();
    double top = 0;
    double heldFor = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        s.advance(1.0 / 60);
        top = std::max(top, s.volume);
        if (s.segment == LnSeg::holdTop)
            heldFor += 1.0 / 60;
    }
    EXPECT_NEAR(top, 4.2, 1e-9);
    EXPECT_NEAR(heldFor, 0.6, 1.0 / 60 + 1e-9);
    EXPECT_FALSE(s.deepPending);
    EXPECT_TRUE(s.reachedTop());
    EXPECT_FALSE(s.reachedBottom());
}

// The panel counts down the ordinary breaths the minute waits for, and says which breaths count:
// a deep breath is none and starts the count again, so after it the panel still waits, for two
// ordinary breaths, not for "2 waves" the learner has just drawn.
TEST_F(LnSpiroTest, ThePanelCountsDownTheOrdinaryBreathsTheMinuteWaitsFor)
{
    LnSpiro s;
    EXPECT_EQ(s.ordinaryBreathsLeft(), 2);
    EXPECT_EQ(lnWaitForBreaths(s.ordinaryBreathsLeft()), u("2 энгийн амьсгал хүлээ"));
    runFor(s, 0.5);
    s.deepBreath();
    // The deep breath, its recovery and the first ordinary breath after it.
    while (s.ordinaryBreathsLeft() == 2 && s.time < 30)
        s.advance(1.0 / 60);
    EXPECT_TRUE(s.reachedTop());
    EXPECT_EQ(s.ordinaryBreathsLeft(), 1);
    EXPECT_EQ(lnWaitForBreaths(s.ordinaryBreathsLeft()), u("1 энгийн амьсгал хүлээ"));
    // A deep breath now breaks the count again.
    s.deepBreath();
    while (s.segment != LnSeg::deepIn && s.time < 30)
        s.advance(1.0 / 60);
    EXPECT_EQ(s.ordinaryBreathsLeft(), 2);
    EXPECT_GT(recordTime(s, LnScenario::rest), 0);
    EXPECT_EQ(s.ordinaryBreathsLeft(), 0);
}

// The catalogue preview's script.
TEST_F(LnSpiroTest, PreviewScriptKeepsItsSamples)
{
    LnSpiro s;
    s.advance(8);
    s.deepBreath();
    s.advance(4);
    s.fullOut();
    s.advance(14);
    EXPECT_NEAR(s.time, 26, 1e-9);
    EXPECT_EQ(s.samples().size(), 434u);
    EXPECT_NEAR(s.maxSeen(), 4.2, 1e-6);
    EXPECT_NEAR(s.minSeen(), 1.1, 1e-6);
    EXPECT_TRUE(s.segment == LnSeg::tidalIn || s.segment == LnSeg::tidalOut) << "back in quiet breathing";
}

// The first time after `from` at which the trace crosses `volume` (−1: never).
double crossing(const LnSpiro& s, double volume, double from = 0)
{
    const auto& samples = s.samples();
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const LnSample a = samples[i - 1];
        const LnSample b = samples[i];
        if (a.time < from || (a.volume - volume) * (b.volume - volume) > 0 || a.volume == b.volume)
            continue;
        return a.time + (volume - a.volume) / (b.volume - a.volume) * (b.time - a.time);
    }
    return -1;
}

TEST_F(LnSpiroTest, TappedMarksKeepTheNearerAndMeasureTheVitalCapacity)
{
    LnSpiro s;
    runFor(s, 0.5);
    s.deepBreath();
    runFor(s, 4);
    s.fullOut();
    runFor(s, 12);
    const double t419 = crossing(s, 4.19);
    const double t415 = crossing(s, 4.15);
    const double t112 = crossing(s, 1.12, t419);
    ASSERT_GT(t419, 0);
    ASSERT_GT(t415, 0);
    ASSERT_GT(t112, t419);
    s.markAt(t419);
    s.markAt(t112);
    s.markAt(t415);
    ASSERT_TRUE(s.markTop && s.markBottom);
    EXPECT_NEAR(*s.markTop, 4.15, 1e-9);
    EXPECT_NEAR(*s.markBottom, 1.12, 1e-9);
    EXPECT_TRUE(s.vitalMeasured()) << "a woman: 4.2 and 1.1 within 0.06";
    // A bottom tap first is swapped under a later top one.
    s.clearMarks();
    s.markAt(t112);
    s.markAt(t419);
    EXPECT_NEAR(*s.markTop, 4.19, 1e-9);
    EXPECT_NEAR(*s.markBottom, 1.12, 1e-9);

    LnSpiro man;
    man.setPerson(LnPerson::male);
    man.markTop = 4.15;
    man.markBottom = 1.12;
    EXPECT_FALSE(man.vitalMeasured()) << "a man's lungs hold 6.0 and keep 1.2";
}

TEST_F(LnSpiroTest, TraceLookupAtItsEdgesAndBetweenSamples)
{
    LnSpiro s;
    EXPECT_EQ(*s.valueAt(-5), s.vol().resting()) << "before the first sample";
    runFor(s, 2);
    const LnSample last = s.samples().back();
    EXPECT_EQ(*s.valueAt(1e6), last.volume);
    const LnSample a = s.samples()[3];
    const LnSample b = s.samples()[4];
    EXPECT_NEAR(*s.valueAt((a.time + b.time) / 2), (a.volume + b.volume) / 2, 1e-12);
    EXPECT_EQ(s.firstSampleFrom(b.time), 4u);
    EXPECT_EQ(s.firstSampleFrom(a.time + 1e-6), 4u);
    EXPECT_EQ(s.firstSampleFrom(-1), 0u);
    EXPECT_EQ(s.firstSampleFrom(1e6), s.samples().size());
}

TEST_F(LnSpiroTest, WindowHoldsTwoMinutesInTheRing)
{
    LnSpiro s;
    runFor(s, 200);
    const auto& samples = s.samples();
    EXPECT_GE(samples.front().time, s.time - 120);
    EXPECT_LT(samples.front().time, s.time - 119.9);
    EXPECT_LE(samples.size(), LnSpiro::kSampleRoom);
    for (std::size_t i = 1; i < samples.size(); ++i)
        ASSERT_GT(samples[i].time, samples[i - 1].time) << i;
}

// The deepest breath counts while it is in the two minutes kept and is forgotten after them, as is
// every sample when the person changes; asked each frame, the extremes are always those of the
// samples kept.
TEST_F(LnSpiroTest, TheExtremesAreThoseOfTheSamplesKept)
{
    LnSpiro s;
    const auto scanned = [&s] {
        double most = s.samples()[0].volume, least = most;
        for (std::size_t i = 0; i < s.samples().size(); ++i) {
            most = std::max(most, s.samples()[i].volume);
            least = std::min(least, s.samples()[i].volume);
        }
        return std::pair{most, least};
    };
    s.deepBreath();
    bool sawTop = false;
    for (int i = 0; i < 150 * 60; ++i) {
        s.advance(1.0 / 60);
        if (i == 20 * 60)
            s.fullOut();
        sawTop = sawTop || s.reachedTop();
        ASSERT_EQ(std::pair(s.maxSeen(), s.minSeen()), scanned()) << "at " << s.time;
    }
    EXPECT_TRUE(sawTop);
    EXPECT_FALSE(s.reachedTop()) << "the deepest breath left the window";
    EXPECT_FALSE(s.reachedBottom());
    s.deepBreath();
    s.advance(8);
    ASSERT_TRUE(s.reachedTop());
    s.setPerson(s.person == LnPerson::female ? LnPerson::male : LnPerson::female);
    EXPECT_FALSE(s.reachedTop()) << "a new person starts a new trace";
    EXPECT_EQ(std::pair(s.maxSeen(), s.minSeen()), scanned());
}

TEST_F(LnSpiroTest, PersonChangeRestartsOnlyWhenItChanges)
{
    LnSpiro s;
    runFor(s, 10);
    s.setPerson(LnPerson::female);
    EXPECT_GT(s.time, 9);
    s.setPerson(LnPerson::male);
    EXPECT_EQ(s.time, 0);
    EXPECT_EQ(s.samples().size(), 1u);
    EXPECT_EQ(s.volume, 2.2);
    EXPECT_TRUE(s.minutes.empty());
}

TEST_F(LnSpiroTest, NumbersAsTheLearnerReadsThem)
{
    struct Case {
        const char* lang;
        QString text;
        const char* expected;
    };
    const Case cases[] = {
        {"mn", lnNum(1, -0.04), "0,0"},
        {"mn", lnNum(1, -1.25), "−1,3"},
        {"mn", lnShort(3.0000001), "3"},
        {"mn", lnShort(2.5), "2,5"},
        {"mn", lnShort(2.05), "2,05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, u(c.expected)) << c.expected;
    L10n::current().setTable(QStringLiteral("en"), {});
    EXPECT_EQ(lnShort(7.5), u("7.5"));
    EXPECT_EQ(lnNum(1, -0.04), u("0.0"));
}

}  // namespace
}  // namespace zirvel::lungs
