#pragma once
// The floor strip each lab stage stands on: 13 % of the stage's height, kept within 28 … 46 px.
#include <algorithm>

namespace zirvel {

inline double labFloorHeight(double stageHeight)
{
    return std::clamp(0.13 * stageHeight, 28.0, 46.0);
}

}  // namespace zirvel
