#include "app/features/simulators/sims/selection/model/sl_flow.h"

#include <algorithm>
#include <cmath>

namespace zirvel::selection {

SlFlow::SlFlow() = default;

void SlFlow::apply(const std::function<void()>& change)
{
    change();
    if (changed)
        changed();
}

int SlFlow::huntSecondsShown() const { return int(std::ceil(std::max(0.0, huntLeft))); }

bool SlFlow::tick(double elapsed)
{
    return frame(m_delta.next(platform::time::Micros(std::llround(elapsed * 1e6))));
}

bool SlFlow::frame(double dt)
{
    // A stalled frame does not eat the hunt's time.
    if (!(dt > 0) || dt > 0.1)
        dt = platform::time::kFrameSeconds;
    bool relayout = false;
    if (hunting) {
        const int shownBefore = huntSecondsShown();
        huntLeft -= dt;
        if (huntLeft <= 0) {
            endHunt();
            return true;
        }
        relayout = huntSecondsShown() != shownBefore;
    }
    if (fade > 0) {
        fade = std::max(0.0, fade - dt / kSlFadeSeconds);
        relayout = relayout || fade == 0;
    }
    if (gensLeft > 0) {
        genClock += dt;
        if (genClock >= kSlGenSeconds - 1e-9) {
            genClock = 0;
            apply([this] {
                pop.autoGeneration();
                gensLeft = pop.extinct() ? 0 : gensLeft - 1;
                fade = 1;
            });
            return true;
        }
    }
    if (dishRunning) {
        dayClock += dt;
        if (dayClock >= kSlDaySeconds - 1e-9) {
            dayClock = 0;
            apply([this] {
                dish.stepDay();
                if (dish.day > 13)
                    dishRunning = false;
            });
            return true;
        }
    }
    return relayout;
}

void SlFlow::startHunt()
{
    if (pop.extinct() || hunting)
        return;
    apply([this] {
        hunting = true;
        huntLeft = kSlHuntSeconds;
    });
}

void SlFlow::endHunt()
{
    if (!hunting)
        return;
    apply([this] {
        hunting = false;
        pop.reproduce();
        fade = 1;
    });
}

void SlFlow::runGens(int n)
{
    if (pop.extinct() || n <= 0)
        return;
    apply([this, n] {
        pop.autoGeneration();
        fade = 1;
        gensLeft = pop.extinct() ? 0 : n - 1;
        genClock = 0;
    });
}

void SlFlow::stepDay()
{
    apply([this] { dish.stepDay(); });
}

void SlFlow::runDish()
{
    if (dish.over())
        return;
    apply([this] {
        dishRunning = true;
        dayClock = 0;
    });
}

void SlFlow::stopAll()
{
    if (hunting) {
        pop.cancelHunt();
        hunting = false;
    }
    gensLeft = 0;
    dishRunning = false;
}

void SlFlow::setMode(SlMode next)
{
    if (next == mode)
        return;
    apply([this, next] {
        stopAll();
        mode = next;
    });
}

void SlFlow::resetMoths()
{
    apply([this] {
        stopAll();
        fade = 0;
        pop.reset(++mothSeed);
    });
}

void SlFlow::resetDish()
{
    apply([this] {
        dishRunning = false;
        dish.reset(++dishSeed);
    });
}

void SlFlow::resetHerd()
{
    apply([this] { herd.reset(++herdSeed); });
}

}  // namespace zirvel::selection
