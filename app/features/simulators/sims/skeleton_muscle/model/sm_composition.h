#pragma once
// What a bone is made of, as the bone mode's composition rows show it: two thirds of its mass
// mineral matter and one third collagen (the school value), each share shrinking as the vinegar
// dissolves the minerals or the oven burns the collagen.
#include "app/features/simulators/sims/skeleton_muscle/model/sm_bone.h"

#include <QString>

namespace zirvel::sm {

inline constexpr double kSmMineralShare = 2.0 / 3;
inline constexpr double kSmCollagenShare = 1.0 / 3;

// The share of the fresh bone's mass still there: ⅔ × mineral and ⅓ × collagen.
double smMineralShare(const SmBone& bone);
double smCollagenShare(const SmBone& bone);
// "⅔" (or "⅓") while above 0.99 of it is left, "<⅔" down to 0.01, then "0".
QString smMineralText(const SmBone& bone);
QString smCollagenText(const SmBone& bone);

}  // namespace zirvel::sm
