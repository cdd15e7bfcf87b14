#include "app/features/simulators/sims/exercise/model/ex_play.h"

namespace zirvel::exercise {

double exPlaySpeed(const ExRun& run)
{
    return run.phase == ExPhase::exercise && run.activity == ExActivity::sprint ? 6 : 30;
}

ExPlayStep ExPlayer::advance(ExRun& run, double dt)
{
    ExPlayStep out;
    if (!(dt > 0))
        return out;
    carry += exPlaySpeed(run) * dt;
    while (carry >= 1 && run.phase != ExPhase::done && run.phase != ExPhase::ready) {
        carry -= 1;
        const ExPhase before = run.phase;
        run.step();
        ++out.steps;
        if (before == ExPhase::exercise && run.phase == ExPhase::recovery)
            out.stopped = true;
        if (run.phase == ExPhase::done) {
            out.done = true;
            carry = 0;
        }
    }
    return out;
}

}  // namespace zirvel::exercise
