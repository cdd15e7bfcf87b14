#pragma once
// Arcs given as the drawings think of them (radians, y pointing down, a positive sweep turning
// clockwise on the screen) in the degrees Qt's arc calls take (counter-clockwise, y up).
#include <numbers>

namespace zirvel {

struct BioArcDegrees {
    double start;
    double sweep;
};

constexpr BioArcDegrees bioArcDegrees(double startRadians, double sweepRadians)
{
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    return {-startRadians * kDegrees, -sweepRadians * kDegrees};
}

}  // namespace zirvel
