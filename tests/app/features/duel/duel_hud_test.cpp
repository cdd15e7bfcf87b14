// The head-up strip playing its effects on the fake clock: what shows, when, and what the
// no-animations setting keeps.
#include "app/features/duel/duel_hud.h"
#include "platform/media/haptics.h"
#include "platform/media/reduce_motion.h"
#include "platform/time/animation_controller.h"
#include "platform/time/fake_time.h"
#include "platform/ui/motion/item_motion.h"

#include <QGraphicsScene>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace std::chrono_literals;
namespace haptics = platform::media::haptics;

namespace {

QGraphicsObject* findIn(QGraphicsItem* root, const QString& key)
{
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == key)
        return o;
    for (QGraphicsItem* child : root->childItems())
        if (auto* found = findIn(child, key))
            return found;
    return nullptr;
}

DuelState playing(const QString& id = QStringLiteral("d1"))
{
    DuelState s;
    s.phase = DuelPhase::playing;
    s.duelId = id;
    s.mode = DuelMode::quizBlitz;
    s.opponent = DuelOpponent{QStringLiteral("Сараа"), std::nullopt, false};
    s.duration = 60s;
    s.remaining = 40s;
    return s;
}

class DuelHudTest : public ::testing::Test {
protected:
    DuelHudTest()
    {
        // One frame a millisecond, so effect times can be read off exactly.
        time->setFrameRate(1000);
        haptics::clearLog();
        platform::media::setReduceMotion(false);
    }
    ~DuelHudTest() override { platform::media::setReduceMotion(false); }

    void open(const DuelState& s)
    {
        state = s;
        hud = new DuelHud(s, [] {});
        scene.addItem(hud);
        hud->setGeometry(QRectF(0, 0, 1000, 48));
    }
    template <class F> void change(F&& f)
    {
        f(state);
        hud->setState(state);
    }
    // The first frame after a start shows the start value; runs count from there.
    void startFrame() { time.advanceMs(1); }
    double scaleOf(const char* key) const
    {
        return platform::ui::motionOf(findIn(hud, QString::fromUtf8(key))).scaleX;
    }

    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    DuelHud* hud = nullptr;
    DuelState state;
};

}  // namespace

TEST_F(DuelHudTest, ScoreBadgesSwellOnTimeAndChipsFloatFromThem)
{
    open(playing());
    change([](DuelState& s) {
        s.myScore = 2;
        s.oppScore = 1;
    });
    EXPECT_EQ(haptics::count(platform::media::Haptic::LightImpact), 1);
    startFrame();
    time.advanceMs(120);
    EXPECT_NEAR(scaleOf("duel-hud-opp-score"), 1.2, 0.005);
    time.advanceMs(16);
    EXPECT_NEAR(scaleOf("duel-hud-me-score"), 1.32, 0.005);
    // My chip floats over my badge with sparks, the opponent's in its blue over its badge.
    QGraphicsObject* mine = hud->scoreChip(true);
    QGraphicsObject* theirs = hud->scoreChip(false);
    ASSERT_TRUE(mine && theirs);
    EXPECT_TRUE(mine->isVisible());
    EXPECT_TRUE(theirs->isVisible());
    const auto centre = [](QGraphicsItem* i) { return i->mapToScene(i->boundingRect().center()); };
    time.advanceMs(17);  // the links follow on the next frame
    QGraphicsObject* myBadge = findIn(hud, QStringLiteral("duel-hud-me-score"));
    QGraphicsObject* oppBadge = findIn(hud, QStringLiteral("duel-hud-opp-score"));
    const QPointF myBadgeCentre = myBadge->mapToScene(myBadge->boundingRect().center());
    EXPECT_NEAR((centre(mine) - myBadgeCentre).manhattanLength(), 0, 1);
    EXPECT_NEAR((centre(theirs) - oppBadge->mapToScene(oppBadge->boundingRect().center()))
                    .manhattanLength(),
                0, 1);
    time.advanceMs(300 - 153);
    EXPECT_DOUBLE_EQ(scaleOf("duel-hud-opp-score"), 1);
    EXPECT_GT(scaleOf("duel-hud-me-score"), 1);
    time.advanceMs(40);
    EXPECT_DOUBLE_EQ(scaleOf("duel-hud-me-score"), 1);
    EXPECT_TRUE(mine->isVisible());
    time.advanceMs(800 - 340);
    EXPECT_FALSE(mine->isVisible());
    EXPECT_FALSE(theirs->isVisible());
    // A loss floats too (red, without sparks) but gives no tap.
    change([](DuelState& s) { s.myScore = 1; });
    startFrame();
    time.advanceMs(100);
    EXPECT_TRUE(mine->isVisible());
    EXPECT_EQ(haptics::count(platform::media::Haptic::LightImpact), 1);
}

TEST_F(DuelHudTest, TheBarTurnsRedPulsesFasterAndGlowsAsTimeRunsOut)
{
    const QColor yellow = QColor::fromRgba(0xFFFFD166), red = QColor::fromRgba(0xFFD94B3D);
    DuelState s = playing();
    s.remaining = 12s;
    open(s);
    EXPECT_EQ(hud->timeBarFill(), yellow);
    EXPECT_FALSE(hud->pulse().isAnimating());

    change([](DuelState& s) { s.remaining = 9900ms; });
    EXPECT_EQ(hud->pulse().repeatPeriod(), 1000ms);
    EXPECT_TRUE(hud->pulse().isAnimating());
    EXPECT_EQ(hud->timeBarFill(), red);
    startFrame();
    time.advanceMs(500);  // half a period: the light red
    EXPECT_EQ(hud->timeBarFill(), QColor::fromRgba(0xFFF5A99F));
    EXPECT_DOUBLE_EQ(hud->timeBarGlow(), 0);
    // The clock pops at the new second.
    const QTransform popped = findIn(hud, QStringLiteral("duel-hud-clock"))->transform();
    EXPECT_TRUE(popped.isIdentity());  // 350 ms pop long over
    change([](DuelState& s) { s.remaining = 8900ms; });
    startFrame();
    EXPECT_GT(findIn(hud, QStringLiteral("duel-hud-clock"))->transform().m11(), 1.25);
    // Another state within the same period does not restart the pulse.
    const double before = hud->pulse().value();
    change([](DuelState& s) { s.remaining = 8800ms; });
    EXPECT_DOUBLE_EQ(hud->pulse().value(), before);

    change([](DuelState& s) { s.remaining = 4900ms; });
    EXPECT_EQ(hud->pulse().repeatPeriod(), 500ms);
    startFrame();
    // The pulse goes on from where it was, twice as fast: a quarter of its way in 125 ms, and
    // the glow is strongest at the light red half way.
    const double v0 = hud->pulse().value();
    time.advanceMs(125);
    EXPECT_NEAR(std::fmod(hud->pulse().value() - v0 + 1, 1), 0.25, 0.01);
    time.advanceMs(qint64(std::fmod(0.5 - hud->pulse().value() + 1, 1) * 500));
    EXPECT_NEAR(hud->timeBarGlow(), 0.3, 0.01);

    change([](DuelState& s) { s.remaining = 0ms; });
    EXPECT_FALSE(hud->pulse().isAnimating());
    EXPECT_EQ(hud->pulse().value(), 0);
    EXPECT_EQ(hud->timeBarFill(), red);
    EXPECT_EQ(hud->timeBarFraction(), 0);
    EXPECT_EQ(hud->timeBarGlow(), 0);
}

TEST_F(DuelHudTest, NothingPlaysAcrossDuelsOrOutOfPlay)
{
    struct Case {
        const char* name;
        std::function<void(DuelState&)> next;
    };
    const std::vector<Case> cases{
        {"another duel",
         [](DuelState& s) {
             s.duelId = QStringLiteral("d2");
             s.myScore = 3;
             s.oppScore = 1;
             s.lastAnswer = LastAnswer{0, 1, 2, false};
         }},
        {"the duel ended",
         [](DuelState& s) {
             s.phase = DuelPhase::ended;
             s.myScore = 3;
             s.lastAnswer = LastAnswer{0, 1, 2, false};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        haptics::clearLog();
        open(playing());
        change(c.next);
        startFrame();
        time.advanceMs(100);
        EXPECT_EQ(haptics::log().size(), 0u);
        EXPECT_DOUBLE_EQ(scaleOf("duel-hud-me-score"), 1);
        EXPECT_FALSE(hud->scoreChip(true)->isVisible());
        EXPECT_EQ(platform::ui::motionOf(findIn(hud, QStringLiteral("duel-hud-me"))).offset,
                  QPointF());
        delete hud;
    }
    hud = nullptr;
}

TEST_F(DuelHudTest, TheCrownEntersOverANewLeaderAndWrongAnswersShakeEachTime)
{
    open(playing());
    EXPECT_FALSE(hud->crown(true)->isVisible());
    EXPECT_FALSE(hud->crown(false)->isVisible());
    change([](DuelState& s) { s.oppScore = 1; });
    startFrame();
    time.advanceMs(200);
    EXPECT_TRUE(hud->crown(false)->isVisible());
    EXPECT_NEAR(hud->crown(false)->opacity(), 0.5, 0.01);
    time.advanceMs(250);
    EXPECT_EQ(hud->crown(false)->opacity(), 1);
    // The lead stays: no new entrance.
    change([](DuelState& s) { s.oppScore = 2; });
    startFrame();
    EXPECT_EQ(hud->crown(false)->opacity(), 1);
    // Level: gone at once.
    change([](DuelState& s) { s.myScore = 2; });
    EXPECT_FALSE(hud->crown(false)->isVisible());
    EXPECT_FALSE(hud->crown(true)->isVisible());

    QGraphicsObject* me = findIn(hud, QStringLiteral("duel-hud-me"));
    for (int round : {0, 1}) {
        SCOPED_TRACE(round);
        change([round](DuelState& s) { s.lastAnswer = LastAnswer{round, 0, 2, false}; });
        startFrame();
        time.advanceMs(64);  // a fifth of the 320 ms: the first key frame, 6 px left
        EXPECT_NEAR(platform::ui::motionOf(me).offset.x(), -6, 0.2);
        time.advanceMs(64);  // the second, 6 px right
        EXPECT_NEAR(platform::ui::motionOf(me).offset.x(), 6, 0.2);
        time.advanceMs(200);
        EXPECT_EQ(platform::ui::motionOf(me).offset.x(), 0);
    }
}

TEST_F(DuelHudTest, WithoutAnimationsOnlyTheCrownAndTheTapRemain)
{
    platform::media::setReduceMotion(true);
    DuelState s = playing();
    s.remaining = 4900ms;
    open(s);
    change([](DuelState& s) {
        s.myScore = 1;
        s.oppProgress = 2;
        s.lastAnswer = LastAnswer{0, 1, 0, false};
    });
    EXPECT_EQ(haptics::count(platform::media::Haptic::LightImpact), 1);
    startFrame();
    time.advanceMs(100);
    EXPECT_DOUBLE_EQ(scaleOf("duel-hud-me-score"), 1);
    EXPECT_TRUE(!hud->scoreChip(true) || !hud->scoreChip(true)->isVisible());
    EXPECT_EQ(platform::ui::motionOf(findIn(hud, QStringLiteral("duel-hud-me"))).offset, QPointF());
    EXPECT_TRUE(hud->crown(true)->isVisible());
    EXPECT_EQ(hud->crown(true)->opacity(), 1);
    EXPECT_FALSE(hud->pulse().isAnimating());
    EXPECT_EQ(hud->timeBarFill(), QColor::fromRgba(0xFFD94B3D));
    EXPECT_EQ(hud->timeBarGlow(), 0);
}

TEST_F(DuelHudTest, TheBalloonDuelFloatsNoScoreChips)
{
    DuelState s = playing();
    s.mode = DuelMode::bubbles;
    open(s);
    change([](DuelState& s) { s.myScore = 2; });
    startFrame();
    time.advanceMs(100);
    EXPECT_FALSE(hud->scoreChip(true)->isVisible());
    EXPECT_GT(scaleOf("duel-hud-me-score"), 1);  // the badge still swells
}
