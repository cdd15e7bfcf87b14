#pragma once
// Plays a run on screen: real seconds become whole simulated seconds through a carry, 6 a real
// second during a sprint's exercise phase (so a 30 s sprint lasts 5 s), 30 otherwise. With the
// frame step cleaned to at most 0.1 s this is at most 3 steps a frame.
#include "app/features/simulators/sims/exercise/model/ex_run.h"

namespace zirvel::exercise {

// Simulated seconds per real second for the run as it stands.
double exPlaySpeed(const ExRun& run);

struct ExPlayStep {
    int steps = 0;
    bool stopped = false;  // a step of this frame ended the exercise phase
    bool done = false;     // a step of this frame reached the end of recovery
};

class ExPlayer {
public:
    // The first step comes on the next frame.
    void begin() { carry = 1; }
    void clear() { carry = 0; }
    ExPlayStep advance(ExRun& run, double dt);

    double carry = 0;
};

}  // namespace zirvel::exercise
