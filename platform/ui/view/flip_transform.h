#pragma once
// Turning about the vertical axis with a real perspective. QTransform::rotate(a, Qt::YAxis)
// projects at a fixed eye distance of 1024, so the matrix is built here from a perspective
// term p (about 1 / eye distance: 0.0015, 0.002).
#include "platform/ui/motion/keyed_switcher.h"

#include <QTransform>

namespace platform::ui {

// Rotation by `degrees` about the vertical axis through the origin, seen with perspective `p`:
// x' = x·cos a / w, y' = y / w with w = 1 − p·x·sin a.
QTransform perspectiveRotateY(double degrees, double perspective);

namespace transitions {
// A card flip: the leaving child turns away from 0 to 90° while the entering one turns in from
// −90° to 0, each shown only for its half (so give the switcher a linear curve for an even
// turn). Uses the item's motion projection, leaving its other motion parts alone.
SwitchTransition flip(double perspective);
} // namespace transitions

} // namespace platform::ui
