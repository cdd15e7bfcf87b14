#pragma once
// What the selection lab does frame by frame, apart from its drawing: the learner's 10-second
// hunt, queued birds' generations every 0.45 s, the dish living a day every 0.4 s and the
// fading rings of caught moths. At most one model step is taken per frame. The screen owns a
// ticker that runs only while `animating()`, and calls `tick` with the ticker's elapsed time.
#include "app/features/simulators/sims/selection/model/sl_models.h"
#include "platform/time/frame_step.h"

#include <functional>

namespace zirvel::selection {

inline constexpr double kSlHuntSeconds = 10.0;
inline constexpr double kSlGenSeconds = 0.45;
inline constexpr double kSlDaySeconds = 0.4;
inline constexpr double kSlFadeSeconds = 1.2;

class SlFlow {
public:
    SlFlow();

    SlMode mode = SlMode::moth;
    SlMothPop pop{1};
    SlDish dish;
    SlHerd herd;
    int mothSeed = 1, dishSeed = 1, herdSeed = 1;
    bool iAmHunter = true;
    bool hunting = false;
    double huntLeft = 0;
    double fade = 0;
    int gensLeft = 0;
    double genClock = 0;
    bool dishRunning = false;
    double dayClock = 0;

    // Called after every model change (the screen checks its task and repaints there).
    std::function<void()> changed;

    // One frame; `elapsed` is the ticker's time in seconds. Returns whether the view must be
    // laid out again (a new whole second of the hunt or the end of a fade), apart from changes.
    bool tick(double elapsed);
    // One frame of dt seconds, already cleaned up (a first, stalled or backward frame is 1/60 s).
    bool frame(double dt);
    bool animating() const { return hunting || fade > 0 || gensLeft > 0 || dishRunning; }
    // The ticker was started: its first frame counts one 60th of a second.
    void restartClock() { m_delta.reset(); }

    void startHunt();
    void endHunt();
    void runGens(int n);
    void stepDay();
    void runDish();
    void stopAll();
    void setMode(SlMode next);
    void resetMoths();
    void resetDish();
    void resetHerd();
    // The hunt's countdown as shown: whole seconds left, rounded up.
    int huntSecondsShown() const;

private:
    void apply(const std::function<void()>& change);
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::substituting();
};

}  // namespace zirvel::selection
