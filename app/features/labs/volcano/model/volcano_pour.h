#pragma once
// How vinegar gets into the volcano on the vinegar step, and what each addition sets going: the
// pour button's press, hold and tap and the tilt input turned into millilitres of the lab, the
// sounds and haptics, and the three stage levels the painter draws (foam, lava flow, thinning of
// soap-less foam). A tap pours a 20 ml portion; a press held past 300 ms pours 40 ml a second
// of frame time while held (at least 20 ml in all); without soap the foam sinks and thins 1.6 s
// after the last pour. Timers and the pour ticker die with the object, so nothing acts after the
// page that owns it has gone.
#include "app/features/labs/volcano/model/volcano_model.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/media/haptics.h"
#include "platform/time/clock.h"
#include "platform/time/curves.h"
#include "platform/time/ticker.h"

#include <functional>

namespace zirvel::labs::volcano {

// The lava-flow level of a CO₂ volume: 0 up to 0.408 l, 1 from 2.857 l (two spoons) on.
double volcanoFlowFor(double co2Liters);

// A stage level moving to a target over a time along a curve, read off the monotonic clock.
class VolcanoLevel {
public:
    explicit VolcanoLevel(double high = 1) : m_high(high) {}
    double value() const;
    bool animating() const;
    void set(double value);
    void animateTo(double target, int ms, platform::time::Curve curve);

private:
    double m_high;
    double m_from = 0, m_to = 0;
    platform::time::Micros m_start = -1, m_duration = 0;
    platform::time::Curve m_curve;
};

struct VolcanoEffects {
    std::function<void(LabSound)> sound;
    std::function<void(platform::media::Haptic)> haptic;
    std::function<void()> changed;  // the page shows the new state
};

class VolcanoPour {
public:
    static constexpr int kHoldMs = 300;
    static constexpr double kPortionMl = 20;
    static constexpr int kTapStreamMs = 450;
    static constexpr double kRateMlPerS = 40;
    static constexpr double kLongestStep = 0.1;   // s of frame time counted at most
    static constexpr double kBubbleEvery = 0.6;   // s of continuous pour between bubble sounds
    static constexpr int kCollapseWaitMs = 1600;
    static constexpr int kCollapseMs = 2600;

    VolcanoPour(VolcanoLab& lab, VolcanoEffects effects);

    // The step on screen: leaving the vinegar step stops every pour input.
    void setStep(VolcanoStep step);
    VolcanoStep step() const { return m_step; }

    // The pour button: pointer down, pointer up (or cancel), and its tap action, which runs after
    // the pointer-up of the same press.
    void pourDown();
    void pourUp();
    void pourTap();
    // A tilt report: tilted pours, level stops; only on the vinegar step.
    void onTilt(bool tilted);
    // Pours again from an empty cylinder with the same soda, soap and dye.
    void again();
    // Empties the cylinder and drops the stage's levels at once.
    void clearPour();
    void stopAllPouring();

    bool holding() const { return m_holding; }
    bool tilting() const { return m_tilting; }
    bool tapPouring() const { return m_tapPouring; }
    bool pouring() const { return m_holding || m_tilting || m_tapPouring; }
    // Whether vinegar runs from the cylinder now (pouring and some left).
    bool streaming() const { return pouring() && m_lab.vinegarMl < VolcanoLab::kCylinderMl; }
    bool collapsePending() const { return m_settleTimer.isActive(); }

    double foam() const { return m_foam.value(); }
    double flow() const { return m_flow.value(); }
    double thin() const { return m_thin.value(); }
    bool levelsMoving() const;

private:
    void startPouring();
    void stopPouring();
    void onPourTick(platform::time::Micros elapsed);
    void addVinegar(double ml, bool burst);
    void scheduleSettle();
    void play(LabSound s) const;
    void feel(platform::media::Haptic h) const;
    void changed() const;

    VolcanoLab& m_lab;
    VolcanoEffects m_effects;
    VolcanoStep m_step = VolcanoStep::soda;
    VolcanoLevel m_foam{1.3};  // may overshoot when a portion comes in
    VolcanoLevel m_flow;
    VolcanoLevel m_thin;
    platform::time::Ticker m_pourTicker;
    platform::time::Micros m_lastPourTick = 0;
    double m_bubbleClock = 0;
    double m_pourStartMl = 0;
    bool m_holding = false;
    bool m_tilting = false;
    bool m_tapPouring = false;
    bool m_swallowTap = false;
    platform::time::Timer m_holdTimer;
    platform::time::Timer m_tapTimer;
    platform::time::Timer m_settleTimer;
};

}  // namespace zirvel::labs::volcano
