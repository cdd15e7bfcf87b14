#pragma once
// Where the photosynthesis stages put things: the 260 × 158 design box fitted into a view, the
// stage units the figures are placed in, the lamp's pose for each distance (solved once and kept),
// where a rising bubble lies inside the tube and the thermometer's red column.
#include "app/features/simulators/sims/photosynthesis/model/ps_model.h"

#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

namespace zirvel::photosynthesis {

struct PsFit {
    double scale = 1;
    QPointF origin;  // the design box's top left in the view
};

// The box centred in the view and raised by 32 units.
PsFit psFit(QSizeF size);
// Design box → stage units.
QPointF psToStage(QPointF design);

// Stage units per centimetre of lamp distance (the same on the drawn ruler).
inline constexpr double kPsStagePerCm = 5.06;
// The lamp's stand stays at this stage x or right of it; the arm rises to keep it there.
inline constexpr double kPsStandMinX = 79;
inline constexpr double kPsBenchY = 262;

struct PsLampGeo {
    double standX = 0;
    QPointF shoulder{-34, -140};
    QPointF elbow;      // where the head pivots, lamp units
    double headAngle = 0;
    QPointF head;       // the head's light point, stage units
    bool folded = false;
    double fold = 0;    // 0 with the arm level, 1 fully raised
    // Only when folded, lamp units.
    QPainterPath lowerArm, upperArm, lowerSpring, upperSpring;
};

// The point the lamp aims at on each stage (the plant).
QPointF psAim(bool indicatorStage);
// Solved once per distance and stage, then kept.
const PsLampGeo& psLamp(int distance, bool indicatorStage);
int psLampCacheSize();
// The right end of the distance the rulers measure, and how many 30 cm rulers cover it.
double psRulerEnd(bool indicatorStage);
int psRulerCount(double headX, double endX);

// The rise at which a bubble's path meets the water line in the tube.
inline constexpr double kPsTubeSurface = 0.9189146502083796;
// Stage point → the tube's own units inside the beaker.
QPointF psTubeLocal(QPointF stage);
// Where a bubble is in tube units, and its drawn size there.
QPointF psBubbleInTube(const PsBubble& b);
double psBubbleSizeInTube(const PsBubble& b);

// The column's height for a water temperature (the tube tops out at 52 °C), and its path in
// thermometer units; the path is kept while the height does not change.
double psThermoHeight(double temperature);
const QPainterPath& psThermoColumn(double temperature);
int psThermoPathsMade();

}  // namespace zirvel::photosynthesis
