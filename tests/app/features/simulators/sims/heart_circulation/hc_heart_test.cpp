#include "app/features/simulators/sims/heart_circulation/model/hc_heart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zirvel::heartcirc;

TEST(HcTimingTest, BeatInstantsScaleWithTheSquareRootOfThePeriod)
{
    struct Row {
        double bpm, atrial, slOpen, peakAt, slClose, avOpen, diastole;
    };
    const Row rows[] = {
        {40, 0.1369, 0.2054, 0.3423, 0.5477, 0.6162, 0.9523},
        {75, 0.1, 0.15, 0.25, 0.4, 0.45, 0.4},
        {120, 0.0791, 0.1186, 0.1976, 0.3162, 0.3558, 0.1838},
        {180, 0.0645, 0.0968, 0.1614, 0.2582, 0.2905, 0.0751},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bpm);
        const HcTiming t(row.bpm);
        EXPECT_NEAR(t.atrial(), row.atrial, 1e-4);
        EXPECT_NEAR(t.slOpen(), row.slOpen, 1e-4);
        EXPECT_NEAR(t.peakAt(), row.peakAt, 1e-4);
        EXPECT_NEAR(t.slClose(), row.slClose, 1e-4);
        EXPECT_NEAR(t.avOpen(), row.avOpen, 1e-4);
        EXPECT_NEAR(t.diastole(), row.diastole, 1e-4);
        // The beat is atrial systole, ventricular systole and the joint diastole, nothing else.
        EXPECT_NEAR(t.atrial() + t.ventricular() + t.diastole(), t.period(), 1e-12);
    }
}

TEST(HcSnapTest, VentriclePressuresAtTheValveMomentsAt75)
{
    struct Row {
        const char* name;
        double t, left, right;
        HcPhase phase;
        bool avOpen, slOpen;
    };
    const Row rows[] = {
        {"start of atrial systole", 0, 5.5, 2.75, HcPhase::atrialSystole, true, false},
        {"semilunar valves about to open", 0.15, 80, 10, HcPhase::ventricularSystole, false, false},
        {"pressure peak", 0.25, 120, 25, HcPhase::ventricularSystole, false, true},
        {"semilunar valves shut", 0.4, 100, 21, HcPhase::diastole, false, false},
        {"AV valves open again", 0.45, 8.5, 4.25, HcPhase::diastole, true, false},
    };
    const HcTiming timing(75);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HcSnap snap = hcSnapAt(timing, row.t);
        EXPECT_NEAR(snap.leftPressure, row.left, 1e-4);
        EXPECT_NEAR(snap.rightPressure, row.right, 1e-4);
        EXPECT_EQ(snap.phase, row.phase);
        EXPECT_EQ(snap.avOpenNow, row.avOpen);
        EXPECT_EQ(snap.slOpenNow, row.slOpen);
    }
    const HcSnap mid = hcSnapAt(timing, 0.05);
    EXPECT_NEAR(mid.atrialSqueeze, 1, 1e-12);
    EXPECT_EQ(mid.ventricleSqueeze, 0);
}

TEST(HcSnapTest, TheVentricleStepsUpByATwelfthOfTheAtriumWhenTheAvValvesShut)
{
    const HcTiming timing(75);
    const double a = timing.atrial();
    EXPECT_NEAR(hcSidePressures(timing, kHcLeftSide, std::nextafter(a, 0.0)).ventricular, 5.5,
                1e-6);
    EXPECT_NEAR(hcSidePressures(timing, kHcLeftSide, a).ventricular, 6, 1e-12);
    EXPECT_NEAR(hcSidePressures(timing, kHcRightSide, a).ventricular, 3, 1e-12);
}

TEST(HcSnapTest, TimesWrapIntoOneBeat)
{
    const HcTiming timing(75);
    struct Row {
        double t, same;
    };
    for (const Row& row : {Row{0.8, 0}, Row{-0.1, 0.7}, Row{2.3, 0.7}, Row{-1.75, 0.65}}) {
        SCOPED_TRACE(row.t);
        const HcSnap a = hcSnapAt(timing, row.t);
        const HcSnap b = hcSnapAt(timing, row.same);
        EXPECT_EQ(a.phase, b.phase);
        EXPECT_NEAR(a.leftPressure, b.leftPressure, 1e-9);
        EXPECT_NEAR(a.rightPressure, b.rightPressure, 1e-9);
        EXPECT_NEAR(a.ventricleSqueeze, b.ventricleSqueeze, 1e-9);
    }
}

TEST(HcHeartTest, StepInstantsAndTheirHandling)
{
    const HcTiming timing(75);
    const double expected[] = {0.05, 0.125, 0.25, 0.425, 0.59};
    for (int step = 0; step < 5; ++step)
        EXPECT_NEAR(hcStepTime(step, timing), expected[step], 1e-12) << step;
    EXPECT_EQ(hcStepTime(9, timing), hcStepTime(4, timing));
    EXPECT_EQ(hcStepTime(-1, timing), hcStepTime(4, timing));

    HcHeart heart;
    heart.setStep(2);
    heart.advance(0.3);
    EXPECT_NEAR(heart.cycleTime(), 0.25, 1e-12) << "a standing heart does not move";
    heart.setBpm(120);
    EXPECT_NEAR(heart.cycleTime(), 0.1976, 1e-4) << "the new rate's peak";
    heart.setStep(std::nullopt);
    EXPECT_NEAR(heart.cycleTime(), 0.1976, 1e-4) << "running on from the instant shown";
}

TEST(HcHeartTest, ARunningHeartKeepsItsShareOfTheBeatWhenTheRateChanges)
{
    HcHeart heart;
    heart.advance(0.4);
    heart.setBpm(150);
    EXPECT_NEAR(heart.cycleTime(), 0.2, 1e-12);
    heart.setBpm(150);
    EXPECT_NEAR(heart.cycleTime(), 0.2, 1e-12);
    heart.setBpm(200);
    EXPECT_EQ(heart.bpm(), 180);
    heart.setBpm(10);
    EXPECT_EQ(heart.bpm(), 40);
    heart.advance(1.6);
    EXPECT_GE(heart.cycleTime(), 0);
    EXPECT_LT(heart.cycleTime(), 1.5);
    heart.reset();
    EXPECT_EQ(heart.bpm(), 75);
    EXPECT_EQ(heart.cycleTime(), 0);
    EXPECT_FALSE(heart.step());
}

// Backflow time collected over one beat run in 1 ms frames, and where it was collected.
struct Collected {
    double total = 0;
    double first = -1;
    double last = -1;
};

Collected collectOneBeat(HcValve valve)
{
    HcHeart heart;
    heart.setFaulty(valve);
    Collected c;
    for (int i = 0; i < 800; ++i) {
        const double before = heart.backflowTime();
        const double at = heart.cycleTime();
        heart.advance(0.001);
        if (heart.backflowTime() > before) {
            if (c.first < 0)
                c.first = at;
            c.last = at;
        }
    }
    c.total = heart.backflowTime();
    return c;
}

TEST(HcHeartTest, ALeakingValveSendsBloodBackOnlyInItsWindow)
{
    const Collected mitral = collectOneBeat(HcValve::mitral);
    EXPECT_NEAR(mitral.total, 0.35, 0.0015);
    EXPECT_NEAR(mitral.first, 0.1, 0.0015);
    EXPECT_LT(mitral.last, 0.45);

    // A semilunar leak: from the moment it shuts to the end of atrial systole of the next beat.
    const Collected aortic = collectOneBeat(HcValve::aortic);
    EXPECT_NEAR(aortic.total, 0.5, 0.0015);
    EXPECT_NEAR(aortic.first, 0, 1e-9);

    HcHeart running;
    running.setFaulty(HcValve::aortic);
    EXPECT_EQ(running.backflowTime(), 0) << "running: counted from now on";
    HcHeart standing;
    standing.setStep(4);
    standing.setFaulty(HcValve::aortic);
    EXPECT_EQ(standing.backflowTime(), 1) << "a still picture of a leak counts as seen";
    standing.setFaulty(HcValve::mitral);
    EXPECT_EQ(standing.backflowTime(), 0) << "the mitral valve is open in early filling";
    standing.setStep(1);
    EXPECT_EQ(standing.backflowTime(), 1);
}

TEST(HcHeartTest, StrokeVolumeOutputAndLeaks)
{
    struct Row {
        double bpm, output;
    };
    for (const Row& row : {Row{40, 2.8}, Row{75, 5.25}, Row{80, 5.6}, Row{120, 11.4},
                           Row{160, 19.2}, Row{180, 21.6}})
        EXPECT_NEAR(hcCardiacOutput(row.bpm), row.output, 1e-9) << row.bpm;

    HcHeart heart;
    heart.setFaulty(HcValve::aortic);
    EXPECT_NEAR(heart.leftForward(), 49, 1e-9);
    EXPECT_NEAR(heart.rightForward(), 70, 1e-9);
    EXPECT_NEAR(heart.backVolume(), 21, 1e-9);
    heart.setBpm(160);
    heart.setFaulty(HcValve::pulmonary);
    EXPECT_NEAR(heart.rightForward(), 84, 1e-9);
    EXPECT_NEAR(heart.leftForward(), 120, 1e-9);
    heart.setFaulty(std::nullopt);
    EXPECT_EQ(heart.backVolume(), 0);
}

TEST(HcHeartTest, HeartSoundsFollowTheValvesShuttingForATenthOfASecond)
{
    struct Row {
        double t;
        std::optional<double> lub, dub;
    };
    const Row rows[] = {
        {0.05, std::nullopt, std::nullopt}, {0.1, 0.0, std::nullopt},
        {0.14, 0.04, std::nullopt},         {0.21, std::nullopt, std::nullopt},
        {0.44, std::nullopt, 0.04},         {0.51, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        HcHeart heart;
        heart.advance(row.t);
        ASSERT_EQ(heart.sinceLub().has_value(), row.lub.has_value());
        ASSERT_EQ(heart.sinceDub().has_value(), row.dub.has_value());
        if (row.lub)
            EXPECT_NEAR(*heart.sinceLub(), *row.lub, 1e-9);
        if (row.dub)
            EXPECT_NEAR(*heart.sinceDub(), *row.dub, 1e-9);
    }
}

TEST(HcHeartTest, ChamberBoxes)
{
    struct Row {
        double x, y;
        std::optional<HcChamber> chamber;
    };
    const Row rows[] = {
        {60, 115, std::nullopt},
        {90, 114, HcChamber::rightAtrium},
        {22, 56, HcChamber::rightAtrium},
        {137, 60, HcChamber::leftAtrium},
        {70, 150, HcChamber::rightVentricle},
        {200, 214, HcChamber::leftVentricle},
        {112, 150, std::nullopt},
        {-5, -5, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(hcChamberAt(row.x, row.y), row.chamber) << row.x << "," << row.y;
}

}  // namespace
