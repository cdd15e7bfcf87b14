#pragma once
// The walls of the particle boxes: a coordinate that has crossed a wall is put back on it and
// its velocity component turned to point inside again. Pure arithmetic on one axis, so every box
// applies it per axis in the order it needs.

#include <cmath>

namespace zirvel {

// Below `lo`: x = lo and v = |v|; above `hi`: x = hi and v = −|v|. Returns whether it bounced.
inline bool bounceInside(double& x, double& v, double lo, double hi)
{
    if (x < lo) {
        x = lo;
        v = std::abs(v);
        return true;
    }
    if (x > hi) {
        x = hi;
        v = -std::abs(v);
        return true;
    }
    return false;
}

}  // namespace zirvel
