// What the balloon sky shows and whether it still needs frames, from the clock alone.
#include "app/features/duel/areas/balloon_sky_frame.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

constexpr qint64 kT = 1'000'000;  // a local time
const QSizeF kSky{300, 200};       // base size 52

Balloon balloon(int id, qint64 at, const char* label = "Na")
{
    Balloon b;
    b.id = id;
    b.at = at;
    b.riseMs = 5000;
    b.label = QString::fromLatin1(label);
    return b;
}

BubblesExt sky(QList<Balloon> balloons)
{
    BubblesExt e;
    e.phase = 0;
    e.balloons = std::move(balloons);
    return e;
}

TEST(BalloonSkyFrame, OnlyBalloonsInTheAirAndInPlayAreShownWhereTheClockPutsThem)
{
    BubblesExt e = sky({balloon(1, kT - 2500), balloon(2, kT + 100), balloon(3, kT - 6000),
                        balloon(4, kT - 1000), balloon(5, kT - 1000)});
    e.popped.insert(4, {"you", true, kT - 100});
    e.pending.insert(5);
    const SkyFrame f = skyFrame(e, {}, kT, kSky);
    ASSERT_EQ(f.balloons.size(), 1);
    EXPECT_EQ(f.balloons[0].id, 1);
    EXPECT_DOUBLE_EQ(f.balloons[0].box.top(), f.balloons[0].geom.top(0.5));
    EXPECT_DOUBLE_EQ(f.base, 52);
}

TEST(BalloonSkyFrame, PressesFlashForTheirTimeUnlessTheirOwnPopBurstsInstead)
{
    const BubblesExt e = sky({balloon(1, kT - 2500), balloon(2, kT - 2500)});
    const QHash<int, qint64> presses{{1, kT - 379}, {2, kT - 380}};
    const SkyFrame f = skyFrame(e, presses, kT, kSky);
    ASSERT_EQ(f.flashes.size(), 1);
    EXPECT_EQ(f.flashes[0].id, 1);
    EXPECT_NEAR(f.flashes[0].progress, 379.0 / 380, 1e-12);
    // Centred where the balloon was when pressed.
    const BalloonGeom g = balloonGeom(2, 0.5, 52, 300, 200);
    EXPECT_EQ(f.flashes[0].box.center(), g.center(balloon(1, kT - 2500).progressAt(kT - 379)));
    EXPECT_DOUBLE_EQ(f.flashes[0].box.width(), 1.5 * g.width);

    BubblesExt popped = e;
    popped.popped.insert(1, {"you", true, kT - 200});
    EXPECT_TRUE(skyFrame(popped, presses, kT, kSky).flashes.isEmpty());
}

TEST(BalloonSkyFrame, PopsBurstForTheirTimeExceptUnscoredOnesAndThoseOutOfTheSky)
{
    BubblesExt e = sky({balloon(1, kT - 2500), balloon(2, kT - 2500), balloon(3, kT - 2500),
                        balloon(4, kT - 5200), balloon(5, kT - 2500)});
    e.popped.insert(1, {"you", true, kT - 699});
    e.popped.insert(2, {"opp", false, kT - 10});
    e.popped.insert(3, {"none", false, kT - 10});
    e.popped.insert(4, {"opp", true, kT - 100});  // left the top 100 ms before
    e.popped.insert(5, {"you", false, kT - 700});
    const QHash<int, qint64> presses{{1, kT - 900}};
    const SkyFrame f = skyFrame(e, presses, kT, kSky);
    ASSERT_EQ(f.bursts.size(), 2);
    std::map<int, SkyBurst> byId;
    for (const SkyBurst& b : f.bursts)
        byId[b.id] = b;
    ASSERT_TRUE(byId.count(1) && byId.count(2));
    EXPECT_TRUE(byId[1].mine);
    EXPECT_DOUBLE_EQ(byId[1].box.width(), 2 * 52);
    EXPECT_DOUBLE_EQ(byId[2].box.width(), 2 * 0.8 * 52);
    // The own burst stands where the balloon was pressed, not where the answer found it.
    const BalloonGeom g = balloonGeom(2, 0.5, 52, 300, 200);
    EXPECT_EQ(byId[1].box.center(), g.center(balloon(1, kT - 2500).progressAt(kT - 900)));
    EXPECT_NEAR(byId[1].progress, 699.0 / 700, 1e-12);
}

TEST(BalloonSkyFrame, FramesRunWhileSomethingMovesOrFadesAndStopWhenTheSkyIsIdle)
{
    // A balloon released later keeps the frames going.
    EXPECT_TRUE(skyNeedsFrames(sky({balloon(1, kT + 3000)}), {}, kT));
    EXPECT_TRUE(skyNeedsFrames(sky({balloon(1, kT - 4999)}), {}, kT));
    const BubblesExt gone = sky({balloon(1, kT - 5000)});
    EXPECT_FALSE(skyNeedsFrames(gone, {}, kT));
    EXPECT_FALSE(skyNeedsFrames(sky({}), {}, kT));
    EXPECT_TRUE(skyNeedsFrames(gone, {{1, kT - 379}}, kT));
    EXPECT_FALSE(skyNeedsFrames(gone, {{1, kT - 380}}, kT));
    BubblesExt popped = sky({balloon(1, kT - 1000)});
    popped.popped.insert(1, {"none", false, kT - 699});
    EXPECT_TRUE(skyNeedsFrames(popped, {}, kT));
    popped.popped[1].at = kT - 700;
    EXPECT_FALSE(skyNeedsFrames(popped, {}, kT));
    // Pops read from a phase carry no time and never animate.
    popped.popped[1].at = 0;
    EXPECT_FALSE(skyNeedsFrames(popped, {}, kT));
}

TEST(BalloonSkyFrame, PressesAreForgottenOutsideThePhaseAndAfterFourSeconds)
{
    const BubblesExt e = sky({balloon(1, kT), balloon(2, kT)});
    QHash<int, qint64> presses{{1, kT - 3999}, {2, kT - 4000}, {9, kT - 10}};
    prunePresses(presses, e, kT);
    EXPECT_EQ(presses, (QHash<int, qint64>{{1, kT - 3999}}));
}

TEST(BalloonSkyFrame, ThePaletteWrapsEveryIndex)
{
    EXPECT_EQ(balloonColour(0), QColor::fromRgba(0xFF4DAEE5));
    EXPECT_EQ(balloonColour(7), QColor::fromRgba(0xFFE95A8F));
    EXPECT_EQ(balloonColour(-1), QColor::fromRgba(0xFF0D9D88));
    EXPECT_EQ(balloonColour(-6), QColor::fromRgba(0xFF4DAEE5));
}

}  // namespace
}  // namespace zirvel
