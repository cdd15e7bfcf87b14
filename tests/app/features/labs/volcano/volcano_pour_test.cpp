#include "app/features/labs/volcano/model/volcano_pour.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <memory>

using namespace zirvel::labs::volcano;
using zirvel::LabSound;
using platform::media::Haptic;

namespace {

// The vinegar step of a volcano with its pour controller on a fake clock that pulses `hz`
// frames a second, hearing every sound, haptic and change.
struct Pouring {
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    VolcanoLab lab;
    std::vector<LabSound> sounds;
    std::vector<double> soundAt;  // s on the fake clock
    std::vector<Haptic> haptics;
    int changes = 0;
    std::unique_ptr<VolcanoPour> pour;

    explicit Pouring(int hz = 60, int spoons = 2, bool soap = true)
    {
        time->setFrameRate(hz);
        lab.reset(spoons);
        lab.soap = soap;
        pour = std::make_unique<VolcanoPour>(
            lab, VolcanoEffects{[this](LabSound s) {
                                    sounds.push_back(s);
                                    soundAt.push_back(platform::time::source().monotonicUs() / 1e6);
                                },
                                [this](Haptic h) { haptics.push_back(h); }, [this] { ++changes; }});
        pour->setStep(VolcanoStep::vinegar);
    }
    void run(int ms) { time.advanceMs(ms); }
    // A press of the pour button held for `ms`, then released (the tap action follows).
    void press(int ms)
    {
        pour->pourDown();
        run(ms);
        pour->pourUp();
        pour->pourTap();
    }
    void clearHeard()
    {
        sounds.clear();
        soundAt.clear();
        haptics.clear();
    }
};

}  // namespace

// A tap, a short hold and a long hold pour what they should at 30, 60 and 144 frames a second,
// and a long hold leaves the same foam and flow whatever the frame rate.
TEST(VolcanoPour, TapsAndHoldsPourTheSameAtEveryFrameRate)
{
    const struct {
        int holdMs;
        double ml;
    } gestures[] = {{0, 20}, {120, 20}, {400, 20}, {2000, 68}};
    for (const auto& g : gestures) {
        std::vector<double> foams, flows;
        for (int hz : {30, 60, 144}) {
            SCOPED_TRACE(testing::Message() << g.holdMs << " ms at " << hz << " Hz");
            Pouring p(hz, 4);
            p.press(g.holdMs);
            EXPECT_NEAR(p.lab.vinegarMl, g.ml, 40.0 / hz + 1e-9);
            EXPECT_GE(p.lab.vinegarMl, 20);
            foams.push_back(p.pour->foam());
            flows.push_back(p.pour->flow());
            p.run(3000);
            EXPECT_NEAR(p.pour->foam(), p.lab.foamLevel(), 1e-9);
            EXPECT_NEAR(p.pour->flow(), volcanoFlowFor(p.lab.co2Liters()), 1e-9);
        }
        if (g.holdMs == 2000) {
            // Within what one frame more or less of pouring moves them.
            EXPECT_NEAR(foams[0], foams[2], 0.01) << foams[1];
            EXPECT_NEAR(flows[0], flows[2], 0.01) << flows[1];
        }
    }
}

// Two spoons: the first tap hisses, the next three bubble, the fifth finds the soda used up.
TEST(VolcanoPour, EachTapSoundsWhatItMakes)
{
    Pouring p;
    using S = LabSound;
    const struct {
        std::vector<LabSound> sounds;
        std::vector<Haptic> haptics;
        bool moves;
    } taps[] = {
        {{S::drip, S::hiss}, {Haptic::LightImpact, Haptic::MediumImpact}, true},
        {{S::drip, S::bubble}, {Haptic::LightImpact}, true},
        {{S::drip, S::bubble}, {Haptic::LightImpact}, true},
        {{S::drip, S::bubble}, {Haptic::LightImpact}, true},
        {{S::drip}, {Haptic::LightImpact}, false},
    };
    int i = 0;
    for (const auto& t : taps) {
        SCOPED_TRACE(++i);
        p.clearHeard();
        p.pour->pourTap();
        EXPECT_EQ(p.sounds, t.sounds);
        EXPECT_EQ(p.haptics, t.haptics);
        EXPECT_EQ(p.pour->levelsMoving(), t.moves);
        EXPECT_TRUE(p.pour->tapPouring());
        p.run(450);
        EXPECT_FALSE(p.pour->tapPouring());
        p.run(2550);
    }
    EXPECT_DOUBLE_EQ(p.lab.vinegarMl, 100);

    // Again: nothing poured, nothing drawn, and the first tap hisses once more.
    p.clearHeard();
    p.pour->again();
    EXPECT_EQ(p.sounds, (std::vector<LabSound>{S::whoosh}));
    EXPECT_EQ(p.lab.vinegarMl, 0);
    EXPECT_EQ(p.pour->foam(), 0);
    EXPECT_EQ(p.pour->flow(), 0);
    p.pour->pourTap();
    EXPECT_EQ(p.sounds.back(), S::hiss);
}

TEST(VolcanoPour, AContinuousPourBubblesAtMostOnceInSixTenthsOfASecond)
{
    Pouring p(60, 4);
    p.press(4000);
    ASSERT_FALSE(p.sounds.empty());
    EXPECT_EQ(p.sounds[0], LabSound::drip);  // the stream starts
    std::vector<double> bubbles;
    for (std::size_t i = 0; i < p.sounds.size(); ++i)
        if (p.sounds[i] == LabSound::bubble)
            bubbles.push_back(p.soundAt[i]);
    EXPECT_EQ(std::count(p.sounds.begin(), p.sounds.end(), LabSound::hiss), 1);
    EXPECT_GE(bubbles.size(), 5u);
    EXPECT_LE(bubbles.size(), 6u);
    for (std::size_t i = 1; i < bubbles.size(); ++i)
        EXPECT_GT(bubbles[i] - bubbles[i - 1], 0.6) << i;
}

// Foam without soap sinks and thins 1.6 s after the last pour; new gas lifts it again; soap
// keeps it standing.
TEST(VolcanoPour, FoamWithoutSoapCollapsesAndNewGasLiftsIt)
{
    Pouring p(60, 2, false);
    p.pour->pourTap();
    p.run(1000);
    p.pour->pourTap();  // a pour while the collapse waits puts it off
    const double foam = p.lab.foamLevel();
    const double flow = volcanoFlowFor(p.lab.co2Liters());
    p.run(1599);
    EXPECT_TRUE(p.pour->collapsePending());
    EXPECT_EQ(p.pour->thin(), 0);
    EXPECT_NEAR(p.pour->foam(), foam, 1e-9);
    p.run(1);
    EXPECT_FALSE(p.pour->collapsePending());
    p.run(1300);
    EXPECT_GT(p.pour->thin(), 0);
    EXPECT_LT(p.pour->thin(), 1);
    p.run(1300);
    EXPECT_NEAR(p.pour->foam(), 0.35 * foam, 1e-9);
    EXPECT_NEAR(p.pour->flow(), 0.9 * flow, 1e-9);
    EXPECT_EQ(p.pour->thin(), 1);
    p.pour->pourTap();
    p.run(400);
    EXPECT_EQ(p.pour->thin(), 0);

    Pouring soapy(60, 2, true);
    soapy.pour->pourTap();
    soapy.run(6000);
    EXPECT_FALSE(soapy.pour->collapsePending());
    EXPECT_NEAR(soapy.pour->foam(), soapy.lab.foamLevel(), 1e-9);
    EXPECT_EQ(soapy.pour->thin(), 0);
}

TEST(VolcanoPour, AnEmptyCylinderStopsTheStreamWithAHeavyBump)
{
    Pouring p(60, 4);
    p.lab.vinegarMl = 190;
    p.pour->pourDown();
    p.run(300 + 400);
    EXPECT_DOUBLE_EQ(p.lab.vinegarMl, 200);
    EXPECT_TRUE(p.pour->holding());
    EXPECT_FALSE(p.pour->streaming());
    EXPECT_EQ(p.haptics.back(), Haptic::HeavyImpact);
    p.pour->pourUp();
    p.pour->pourTap();  // ends the hold only
    EXPECT_DOUBLE_EQ(p.lab.vinegarMl, 200);
    p.clearHeard();
    p.pour->pourTap();
    EXPECT_EQ(p.haptics, std::vector<Haptic>{Haptic::HeavyImpact});
    EXPECT_TRUE(p.sounds.empty());
    // A hold on an empty cylinder starts no stream.
    p.clearHeard();
    p.press(1000);
    EXPECT_TRUE(p.sounds.empty());
}

// Tilting pours only on the vinegar step; leaving the step stops every input; after the page has
// gone its timers and ticker do nothing.
TEST(VolcanoPour, TiltStepsAndThePagesEnd)
{
    Pouring p;
    p.pour->setStep(VolcanoStep::extras);
    p.pour->onTilt(true);
    p.run(1000);
    EXPECT_EQ(p.lab.vinegarMl, 0);
    EXPECT_FALSE(p.pour->tilting());

    p.pour->setStep(VolcanoStep::vinegar);
    p.pour->onTilt(true);
    p.run(1000);
    EXPECT_NEAR(p.lab.vinegarMl, 40, 40.0 / 60 + 1e-9);
    p.pour->onTilt(false);
    const double poured = p.lab.vinegarMl;
    p.run(1000);
    EXPECT_DOUBLE_EQ(p.lab.vinegarMl, poured);

    // A hold under way when the learner goes back a step stops there.
    p.pour->pourDown();
    p.run(600);
    p.pour->setStep(VolcanoStep::extras);
    const double atLeave = p.lab.vinegarMl;
    p.run(1000);
    EXPECT_DOUBLE_EQ(p.lab.vinegarMl, atLeave);
    EXPECT_FALSE(p.pour->pouring());

    // A press and a tap pending, then the page goes.
    p.pour->setStep(VolcanoStep::vinegar);
    p.pour->pourDown();
    p.pour->onTilt(true);
    p.run(500);
    p.pour.reset();
    const int changes = p.changes;
    const std::size_t heard = p.sounds.size();
    const double left = p.lab.vinegarMl;
    p.run(5000);
    EXPECT_EQ(p.changes, changes);
    EXPECT_EQ(p.sounds.size(), heard);
    EXPECT_DOUBLE_EQ(p.lab.vinegarMl, left);
}
