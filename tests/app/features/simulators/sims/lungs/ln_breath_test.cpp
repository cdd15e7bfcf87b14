#include "app/features/simulators/sims/lungs/model/ln_breath.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zirvel::lungs {
namespace {

// Advances in 1/60 s frames until `seconds` of jar time have passed.
template <class Model>
void runFor(Model& m, double seconds, double hz = 60)
{
    const int frames = int(std::lround(seconds * hz));
    for (int i = 0; i < frames; ++i)
        m.advance(1.0 / hz);
}

TEST(LnJar, ResetStandsAtRest)
{
    LnJar jar;
    jar.setSheet(0.7);
    jar.setHole(true);
    jar.advance(1);
    jar.reset();
    EXPECT_NEAR(jar.balloonVolume, 0.15, 1e-9);
    EXPECT_NEAR(jar.balloonPressure, 101.3, 1e-9);
    EXPECT_NEAR(jar.jarPressure, 101.3, 1e-9);
    EXPECT_EQ(jar.fill(), 0);
    EXPECT_EQ(jar.press(), LnPress::equal);
    EXPECT_DOUBLE_EQ(jar.volumeGauge(), 0.5);
    EXPECT_FALSE(jar.hole);
    EXPECT_FALSE(jar.chain.times[0]);
}

TEST(LnJar, BalloonsFillAsTheSheetIsPulledDown)
{
    struct Case {
        const char* what;
        bool glide;   // moveSheetTo(1), else setSheet(1)
        double at;
        double fill;
    };
    const Case cases[] = {
        {"glide, 0.5 s", true, 0.5, 0.629},
        {"glide, 1 s", true, 1.0, 0.895},
        {"glide, 2 s", true, 2.0, 1.000},
        {"jump, 0.5 s", false, 0.5, 0.757},
    };
    for (const Case& c : cases) {
        LnJar jar;
        if (c.glide)
            EXPECT_EQ(jar.moveSheetTo(1), 1);
        else
            jar.setSheet(1);
        runFor(jar, c.at);
        EXPECT_NEAR(jar.fill(), c.fill, 1e-3) << c.what;
    }
}

TEST(LnJar, PulledSheetSettlesWithTheBalloonsStretchedAndTheJarThin)
{
    LnJar jar;
    jar.moveSheetTo(1);
    runFor(jar, 12);
    EXPECT_NEAR(jar.fill(), 1.011, 1e-3);
    EXPECT_NEAR(jar.balloonVolume, 0.4028, 1e-4);
    EXPECT_NEAR(jar.jarPressure, 96.24, 0.01);
    EXPECT_NEAR(jar.balloonPressure, 101.3, 1e-3) << "no flow once settled";
    EXPECT_EQ(jar.flowDir(), LnFlow::none);
    EXPECT_GE(jar.maxFill, 0.8);
    // The settled balloon balances its wall against the two gases.
    EXPECT_NEAR(jar.balloonPressure - jar.jarPressure, 20 * (jar.balloonVolume - 0.15), 1e-6);
}

TEST(LnJar, AnOpenHoleKeepsTheBalloonsSmall)
{
    LnJar jar;
    jar.setHole(true);
    jar.moveSheetTo(1);
    double peak = 0;
    double heldPassedAt = -1;
    for (int i = 0; i < 60 * 4; ++i) {
        jar.advance(1.0 / 60);
        peak = std::max(peak, jar.fill());
        if (heldPassedAt < 0 && jar.holeHeld >= 1)
            heldPassedAt = jar.time;
    }
    EXPECT_NEAR(peak, 0.217, 1e-3);
    EXPECT_NEAR(heldPassedAt, 1.30, 1.0 / 60 + 1e-9);
    EXPECT_LT(jar.fill(), 0.05) << "falling back once the jar fills through the hole";
    EXPECT_EQ(jar.jarPress(), LnPress::equal);
    EXPECT_EQ(jar.holeFlow(), LnFlow::none);
    jar.setHole(false);
    EXPECT_EQ(jar.holeHeld, 0);
    EXPECT_EQ(jar.holeFlow(), LnFlow::none);
}

TEST(LnJar, HoleFlowIsInwardWhileTheJarIsThin)
{
    LnJar jar;
    jar.setSheet(1);
    jar.advance(0.004);
    jar.setHole(true);
    EXPECT_LT(jar.jarPressure, 101.3 - 0.12);
    EXPECT_EQ(jar.holeFlow(), LnFlow::inward);
}

TEST(LnJar, ChainRecordsEachLinkWhenItFirstShows)
{
    LnJar jar;
    jar.moveSheetTo(1);
    runFor(jar, 1);
    ASSERT_TRUE(jar.chain.pulling);
    const double expected[4] = {0.004, 0.004, 0.004, 0.012};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(jar.chain.times[std::size_t(i)]) << i;
        EXPECT_NEAR(*jar.chain.times[std::size_t(i)], expected[i], 1e-9) << i;
    }
    // After a rest of more than 0.3 s, pushing the sheet back starts a new record.
    runFor(jar, 1);
    jar.moveSheetTo(0);
    jar.advance(0.004);
    EXPECT_FALSE(jar.chain.pulling);
    ASSERT_TRUE(jar.chain.times[0]);
    EXPECT_NEAR(*jar.chain.times[0], jar.time, 1e-12);
    runFor(jar, 1);
    EXPECT_TRUE(jar.chain.times[2]) << "the balloons' pressure rose above the outside";
    EXPECT_TRUE(jar.chain.times[3]) << "air went out";
}

TEST(LnJar, ChangingDirectionWithoutRestStartsANewRecordToo)
{
    LnJar jar;
    jar.moveSheetTo(1);
    runFor(jar, 0.1);
    jar.moveSheetTo(0);
    jar.advance(0.004);
    EXPECT_FALSE(jar.chain.pulling);
    EXPECT_FALSE(jar.chain.times[3]);
}

TEST(LnJar, TargetsAreClamped)
{
    LnJar jar;
    EXPECT_EQ(jar.moveSheetTo(5), 1);
    EXPECT_EQ(jar.moveSheetTo(-3), -1);
    jar.setSheet(2);
    EXPECT_EQ(jar.sheet, 1);
    LnChest chest;
    chest.setAuto(true);
    chest.setDiaph(-2);
    EXPECT_EQ(chest.diaphragm, 0);
    EXPECT_FALSE(chest.autoBreathing);
}

TEST(LnChest, ExternalRibMusclesAloneDrawAirIn)
{
    LnChest chest;
    chest.ribs = LnRibs::external;
    double peak = 0;
    double peakAt = 0;
    double liftedAt = -1;
    double passedAt = -1;
    for (int i = 0; i < 60 * 5; ++i) {
        chest.advance(1.0 / 60);
        if (chest.flow > peak) {
            peak = chest.flow;
            peakAt = chest.time;
        }
        if (liftedAt < 0 && chest.ribLift >= 1)
            liftedAt = chest.time;
        if (passedAt < 0 && chest.ribsOnlyAir >= 0.3)
            passedAt = chest.time;
    }
    EXPECT_NEAR(liftedAt, 0.4, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(peak, 0.62, 0.01);
    EXPECT_NEAR(peakAt, 0.4, 1.0 / 60 + 1e-9);
    EXPECT_NEAR(passedAt, 0.73, 0.02);
    EXPECT_NEAR(chest.ribsOnlyAir, 0.5, 0.01);
    // Contracting the diaphragm as well: no longer the ribs alone.
    chest.setDiaph(0.1);
    chest.advance(0.004);
    EXPECT_EQ(chest.ribsOnlyAir, 0);
}

TEST(LnChest, QuietBreathingSwingsBothWays)
{
    LnChest chest;
    chest.setAuto(true);
    double lo = 0;
    double hi = 0;
    runFor(chest, 4);  // settle into the rhythm
    for (int i = 0; i < 60 * 8; ++i) {
        chest.advance(1.0 / 60);
        lo = std::min(lo, chest.flow);
        hi = std::max(hi, chest.flow);
    }
    EXPECT_NEAR(lo, -0.30, 0.01);
    EXPECT_NEAR(hi, 0.28, 0.01);
}

TEST(LnChest, StoryTellsDiaphragmRibsAndLungs)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    struct Case {
        const char* what;
        double diaphragmTo;
        LnRibs ribs;
        double runFor;
        const char* lines[3];
    };
    const Case cases[] = {
        {"at rest", 0, LnRibs::relaxed, 0.5,
         {"Өрц сул, бөмбөгөр", "Хавирга завсрын булчин сул", "Уушги цээжтэй адил хэмжээтэй"}},
        {"breathing in", 1, LnRibs::external, 0.1,
         {"Өрц агшиж, хавтгайрч доошилно", "Гадаад хавирга завсрын булчин агшиж, хавирга дээш өргөгдөнө",
          "Уушги цээжийг дагаж тэлнэ"}},
    };
    for (const Case& c : cases) {
        LnChest chest;
        chest.diaphragmTarget = c.diaphragmTo;
        chest.ribs = c.ribs;
        runFor(chest, c.runFor);
        const QStringList story = chest.story();
        ASSERT_EQ(story.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(story[i], QString::fromUtf8(c.lines[i])) << c.what << " line " << i;
    }
    // Breathing out: the diaphragm rises back and the internal muscles pull the ribs down.
    LnChest chest;
    chest.setDiaph(1);
    chest.advance(1);
    chest.diaphragmTarget = 0;
    chest.ribs = LnRibs::internal;
    chest.advance(0.1);
    const QStringList story = chest.story();
    EXPECT_EQ(story[0], QString::fromUtf8("Өрц сулрахад бөмбөгөр болж дээшилнэ"));
    EXPECT_EQ(story[1], QString::fromUtf8("Дотоод хавирга завсрын булчин агшиж, хавиргыг доош татна"));
    EXPECT_EQ(story[2], QString::fromUtf8("Уушги цээжийг дагаж агшина"));
}

TEST(LnBreath, WordsAndGaugeFollowTheirThresholds)
{
    EXPECT_EQ(lnPressOf(101.3 - 0.05), LnPress::low);
    EXPECT_EQ(lnPressOf(101.3 - 0.03), LnPress::equal);
    EXPECT_EQ(lnPressOf(101.3 + 0.05), LnPress::high);
    EXPECT_EQ(lnFlowOf(0.021), LnFlow::inward);
    EXPECT_EQ(lnFlowOf(0.02), LnFlow::none);
    EXPECT_EQ(lnFlowOf(-0.021), LnFlow::outward);
    EXPECT_EQ(lnGauge(103.8), 1);
    EXPECT_EQ(lnGauge(101.3), 0);
    EXPECT_EQ(lnGauge(90), -1);
}

}  // namespace
}  // namespace zirvel::lungs
