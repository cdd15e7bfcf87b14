#pragma once
// Where the runner's joints are for a gait phase, and how many sweat drops and breath puffs it
// shows. Figure units, y growing downwards, the figure facing negative x; the origin lies on the
// ground straight below the hip. The track painter draws the kit's figure parts on these joints.
#include "app/features/simulators/sims/exercise/model/ex_run.h"

#include <QPointF>
#include <array>

namespace zirvel::exercise {

struct ExGait {
    double swing = 0;
    double knee = 0;
    double lean = 0;
};
ExGait exGait(ExActivity activity);

inline constexpr double kExThigh = 59;
inline constexpr double kExUpperArm = 44;
inline constexpr double kExTrunkTilt = 0.17453292519943295;  // 10 degrees
inline constexpr QPointF kExShoulderFromHip{-11.9, -61.9};
inline constexpr std::array<QPointF, 6> kExSolePoints = {QPointF{-31, 64.4}, QPointF{-27.6, 66.6},
                                                         QPointF{-16, 66.9}, QPointF{-4, 66.9},
                                                         QPointF{4.4, 66.4}, QPointF{7.2, 62.6}};

// (x cos a − y sin a, x sin a + y cos a).
QPointF exRot(QPointF p, double angle);

struct ExJoint {
    double first = 0;   // hip or shoulder
    double second = 0;  // knee or elbow
};
ExJoint exLeg(ExActivity activity, bool nearSide, double phase);
ExJoint exArm(ExActivity activity, bool nearSide, double phase);

struct ExSole {
    double lowestY = 0;
    double meanX = 0;
};
ExSole exSole(double hip, double knee);

struct ExPose {
    ExJoint nearLeg, farLeg, nearArm, farArm;
    double trunk = kExTrunkTilt;
    QPointF hip;
    QPointF shoulder;
    // Shadow strength under each foot (0 when raised 22 units or more) and where it lies.
    double nearShadow = 0, farShadow = 0;
    double nearShadowX = 0, farShadowX = 0;
    ExSole nearSole, farSole;
};
ExPose exPose(ExActivity activity, double stride);

// Drops shown for a sweat level 0..1 (none up to 0.08, at most 4).
int exSweatDrops(double sweat);
// Puffs shown at this breathing rate, and their opacity factor for the breath phase (0 while
// the breath is drawn in).
int exBreathPuffs(double br);
double exPuffStrength(double breath);

}  // namespace zirvel::exercise
