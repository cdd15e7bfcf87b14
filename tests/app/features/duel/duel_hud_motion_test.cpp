#include "app/features/duel/duel_hud_motion.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace std::chrono_literals;

namespace {

double at(int ms)
{
    return double(ms) / kDuelScoreFxMs;
}

DuelState playing(int me, int opp, std::chrono::milliseconds remaining = 40s)
{
    DuelState s;
    s.phase = DuelPhase::playing;
    s.duelId = QStringLiteral("d1");
    s.myScore = me;
    s.oppScore = opp;
    s.remaining = remaining;
    s.duration = 60s;
    return s;
}

}  // namespace

TEST(DuelHudMotion, BadgesPeakAndSettleOnTime)
{
    EXPECT_NEAR(duelMyBadgeScale(at(136)), 1.32, 1e-9);
    EXPECT_DOUBLE_EQ(duelMyBadgeScale(at(340)), 1.0);
    EXPECT_DOUBLE_EQ(duelMyBadgeScale(at(800)), 1.0);
    EXPECT_GT(duelMyBadgeScale(at(60)), 1.0);
    EXPECT_LT(duelMyBadgeScale(at(60)), 1.32);
    EXPECT_NEAR(duelOppBadgeScale(at(120)), 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(duelOppBadgeScale(at(300)), 1.0);
    // Never above the peak on the way down.
    for (int ms = 0; ms <= 800; ms += 8) {
        EXPECT_LE(duelMyBadgeScale(at(ms)), 1.32 + 1e-9) << ms;
        EXPECT_GE(duelMyBadgeScale(at(ms)), 1.0) << ms;
    }
}

TEST(DuelHudMotion, TimeBarTurnsRedPulsesAndGlowsAsTimeRunsOut)
{
    struct Row {
        std::chrono::milliseconds left;
        bool reduce;
        bool danger;
        int pulse;
        bool glow;
    };
    const Row rows[] = {
        {12s, false, false, 0, false},   {10s, false, false, 0, false},
        {9900ms, false, true, 1000, false}, {5s, false, true, 1000, false},
        {4900ms, false, true, 500, true},   {0ms, false, true, 0, false},
        {4900ms, true, true, 0, false},     {9900ms, true, true, 0, false},
    };
    for (const Row& r : rows) {
        const DuelTimeBar bar = duelTimeBar(r.left, 60s, true, r.reduce);
        EXPECT_EQ(bar.danger, r.danger) << r.left.count();
        EXPECT_EQ(bar.pulseMs, r.pulse) << r.left.count();
        EXPECT_EQ(bar.glow, r.glow) << r.left.count();
    }
    EXPECT_EQ(duelTimeBarFill(duelTimeBar(12s, 60s, true, false), 0.3), QColor(0xFF, 0xD1, 0x66));
    const DuelTimeBar red = duelTimeBar(9900ms, 60s, true, false);
    EXPECT_EQ(duelTimeBarFill(red, 0.0), QColor(0xD9, 0x4B, 0x3D));
    EXPECT_EQ(duelTimeBarFill(red, 0.5), QColor(0xF5, 0xA9, 0x9F));
    // Without a running pulse the danger fill is plain red.
    EXPECT_EQ(duelTimeBarFill(duelTimeBar(4900ms, 60s, true, true), 0.5), QColor(0xD9, 0x4B, 0x3D));
    EXPECT_DOUBLE_EQ(duelTimeBar(0ms, 60s, true, false).fraction, 0.0);
    EXPECT_DOUBLE_EQ(duelTimeBar(30s, 0ms, true, false).fraction, 0.0);
    EXPECT_DOUBLE_EQ(duelTimeBar(30s, 60s, true, false).fraction, 0.5);
    // No pulse outside play.
    EXPECT_EQ(duelTimeBar(4900ms, 60s, false, false).pulseMs, 0);
}

TEST(DuelHudMotion, ShakeAndChipFollowTheirKeyFrames)
{
    EXPECT_DOUBLE_EQ(duelShakeOffset(0.0), 0.0);
    EXPECT_DOUBLE_EQ(duelShakeOffset(0.2), -6.0);
    EXPECT_DOUBLE_EQ(duelShakeOffset(0.4), 6.0);
    EXPECT_DOUBLE_EQ(duelShakeOffset(0.3), 0.0);
    EXPECT_DOUBLE_EQ(duelShakeOffset(1.0), 0.0);

    EXPECT_DOUBLE_EQ(duelChipMotion(0.0).opacity, 0.0);
    EXPECT_DOUBLE_EQ(duelChipMotion(0.0).dy, 10.0);
    EXPECT_NEAR(duelChipMotion(0.18).scale, 1.05, 1e-9);
    EXPECT_DOUBLE_EQ(duelChipMotion(0.5).opacity, 1.0);
    EXPECT_NEAR(duelChipMotion(0.85).opacity, 0.5, 1e-9);
    EXPECT_NEAR(duelChipMotion(1.0).dy, -14.0, 1e-9);
    EXPECT_EQ(duelDeltaText(2), QStringLiteral("+2"));
    EXPECT_EQ(duelDeltaText(-1), QString(QChar(0x2212)) + QStringLiteral("1"));
}

TEST(DuelHudMotion, ReactionsFireOnlyWithinOnePlayingDuel)
{
    const DuelState before = playing(0, 0);
    DuelState gain = playing(1, 0);
    DuelHudReaction r = duelHudReaction(before, gain, false);
    EXPECT_TRUE(r.haptic && r.meFx && r.crown);
    EXPECT_EQ(r.meDelta, 1);
    EXPECT_FALSE(r.oppFx || r.ping || r.shake);

    DuelState other = gain;
    other.duelId = QStringLiteral("d2");
    r = duelHudReaction(before, other, false);
    EXPECT_FALSE(r.haptic || r.meFx || r.crown);
    DuelState over = gain;
    over.phase = DuelPhase::ended;
    r = duelHudReaction(before, over, false);
    EXPECT_FALSE(r.haptic || r.meFx || r.crown);
    DuelState noId = before;
    noId.duelId.reset();
    EXPECT_FALSE(duelHudReaction(noId, gain, false).haptic);

    // Reduced motion: the haptic tap only.
    r = duelHudReaction(before, gain, true);
    EXPECT_TRUE(r.haptic);
    EXPECT_FALSE(r.meFx || r.crown || r.ping || r.clockPop);
}

TEST(DuelHudMotion, OpponentProgressPingsAndWrongAnswersShakeEachTime)
{
    const DuelState before = playing(2, 1);
    DuelState progress = before;
    progress.oppProgress = 1;
    DuelHudReaction r = duelHudReaction(before, progress, false);
    EXPECT_TRUE(r.ping);
    EXPECT_FALSE(r.oppFx || r.crown);

    DuelState wrong1 = before;
    wrong1.lastAnswer = LastAnswer{0, 1, 2, false};
    EXPECT_TRUE(duelHudReaction(before, wrong1, false).shake);
    DuelState wrong2 = wrong1;
    wrong2.lastAnswer = LastAnswer{1, 1, 0, false};
    EXPECT_TRUE(duelHudReaction(wrong1, wrong2, false).shake);
    // A rebuild with the same record shakes nothing.
    EXPECT_FALSE(duelHudReaction(wrong2, wrong2, false).shake);

    // The lead changing hands brings the crown; equal scores or a kept lead do not.
    EXPECT_TRUE(duelHudReaction(playing(2, 3), playing(4, 3), false).crown);
    EXPECT_FALSE(duelHudReaction(playing(2, 1), playing(3, 1), false).crown);
    EXPECT_FALSE(duelHudReaction(playing(2, 1), playing(2, 2), false).crown);

    // The clock pops once a second during the last ten.
    EXPECT_TRUE(duelHudReaction(playing(0, 0, 9200ms), playing(0, 0, 8800ms), false).clockPop);
    EXPECT_FALSE(duelHudReaction(playing(0, 0, 8800ms), playing(0, 0, 8600ms), false).clockPop);
    EXPECT_FALSE(duelHudReaction(playing(0, 0, 12200ms), playing(0, 0, 11800ms), false).clockPop);
}
