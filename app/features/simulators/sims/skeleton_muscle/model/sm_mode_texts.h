#pragma once
// The words the muscle and bone modes' panels and stages show beside their pictures: the muscle
// switches, the refusal and angle pills, the lever's mass and palm lines, the muscle bars, the
// bone stations' labels and the preparation buttons with their ticks.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_bone.h"

#include <QString>

namespace zirvel::sm {

// "Хоёр толгойт: асаалттай" and its kin.
QString smMuscleSwitchLabel(SmMuscle muscle, bool on);
// The pill under the arm: the refused muscle's notice while it shows, else the elbow's angle.
QString smArmPill(const SmArm& arm);
bool smArmRefusalShown(const SmArm& arm);
// "{0} кг ≈ {1} Н" for one of the book masses.
QString smMassLabel(int kg);
// How far the palm moves for each centimetre the muscle shortens.
QString smPalmLine(const SmLever& lever);
// A muscle belly's length against its length with the arm straight (biceps) or fully bent
// (triceps): 1 at that end.
double smBellyShare(SmMuscle muscle, double angle);

// A station card's label: the vinegar's whole days, the oven's state.
QString smStationLabel(SmBoneKind kind, const SmBoneLab& lab);

struct SmPrepButton {
    QString label;
    bool enabled = true;
};
// The soak and the heating: enabled until started, ticked once done.
SmPrepButton smSoakButton(const SmBoneLab& lab);
SmPrepButton smHeatButton(const SmBoneLab& lab);

}  // namespace zirvel::sm
