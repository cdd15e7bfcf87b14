#pragma once
// The wrist picture's moving parts for the pulse lab's clock and recent beats: the height of the
// pulse wave, how wide and red the artery and the spot are, the throb arcs and how far the
// examiner's hand is lifted. Figure units of the forearm, whose pulse point is (−8, −15).
#include "app/features/simulators/sims/bio_common/model/bio_arc.h"

#include <QPointF>
#include <array>
#include <vector>

namespace zirvel::exercise {

inline constexpr QPointF kExPulsePoint{-8, -15};
inline constexpr double kExForearmScale = 0.679;

// Sum of the beats of the last 1.2 s, each a rise within some 60 ms to about 1.07 and a fall
// over 0.16 s; at most 1.2.
double exPulseWave(const std::vector<double>& beatTimes, double time);

struct ExThrobArc {
    QPointF centre;
    double radius = 0;
    double alpha = 0;  // before the look's alpha
    BioArcDegrees degrees{0, 0};
};

struct ExWristLook {
    double wave = 0;      // v
    double strength = 0;  // c, the wave clamped to 1
    double arteryAlpha = 0.32;
    double arteryWidth = 7;
    double spotAlpha = 0.22;
    double handLift = 0;           // figure units: 2.5 design units per unit of wave
    std::vector<ExThrobArc> arcs;  // only while the wave is above 0.25
};
ExWristLook exWristLook(const std::vector<double>& beatTimes, double clock);

}  // namespace zirvel::exercise
