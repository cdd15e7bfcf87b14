#pragma once
// What the senses lab holds while it is open: the mode shown, the four models and the skin
// test's controls, with the per-frame advance of the timed models, the ear's step button, the
// slider stops and the mode a lesson link opens.
#include "app/features/simulators/sims/senses/model/sn_eye.h"
#include "app/features/simulators/sims/senses/model/sn_model.h"

#include <QString>
#include <array>
#include <optional>

namespace zirvel::senses {

struct SnLab {
    SnMode mode = SnMode::eye;
    SnEye eye;
    SnPupil pupil;
    SnEar ear;
    SnSkinLog log;
    SnSkin part = SnSkin::fingertip;
    int mm = 6;
    bool touched = false;
    std::optional<int> touchedMm;
};

// The frequency slider's stops in Hz, and the tree's distances in metres.
inline constexpr std::array<double, 20> kSnHzSteps{10,    20,    50,    100,   250,   500,   1000,
                                                   2000,  4000,  8000,  12000, 16000, 20000, 25000,
                                                   30000, 45000, 60000, 80000, 110000, 120000};
inline constexpr std::array<double, 15> kSnDistances{0.1, 0.12, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5,
                                                     0.7, 1.0,  1.5,  2.0, 3.0,  5.0, 10.0};

// What one frame changed: the pupil still moving, the ear advanced, and the sound's run finished
// in this frame (the moment its pop plays).
struct SnTick {
    bool pupilMoving = false;
    bool earAdvanced = false;
    bool earFinished = false;
    // The stage needs a repaint and the task a check: something moved in the mode shown.
    bool shownMoved = false;
};

// Advances both timed models by dt seconds (already cleaned up by the frame rule), whatever mode
// is shown.
SnTick snTick(SnLab& lab, double dt);
// The ear's step button: it stops the play, and on a finished run starts again at step 1. True when
// this step finished the run (the pop plays once, as it does when playing).
bool snStepEar(SnLab& lab);

SnMode snModeForSlug(const QString& slug);
// A lesson on eye defects starts with the long eyeball.
bool snDefectStartForSlug(const QString& slug);

}  // namespace zirvel::senses
