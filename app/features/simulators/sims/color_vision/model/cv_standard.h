#pragma once
// The colour vision lab's colour standard: light amounts of the three primaries (0 to 1) as
// opaque display colours (ARGB), through a display gamma of 1/2.2.
#include <QtGlobal>

namespace zirvel::colorvision {

// The display colour of a light: each primary's display colour weighted by its gamma value,
// summed, rounded and clamped. Red, green and blue at full strength give white.
quint32 cvMixColor(double r, double g, double b);
// The grey of a rod-only sight; its brightest is (142, 142, 142), never white.
quint32 cvGreyColor(double x);
// 0 for x not above 0; otherwise x clamped to 0..1 to the power 1/2.2.
double cvGamma(double x);

}  // namespace zirvel::colorvision
