#pragma once
// The metallic-bonding stage: twelve positive ions fixed in a grid of three rows of four, and 28
// free electrons drifting between them (seeded with 12, so every opening starts alike). Places
// are fractions of the stage's width and height.
#include "app/features/simulators/sims/common/model/electron_drift.h"

#include <QPointF>
#include <vector>

namespace zirvel::sea {

inline constexpr int kSeaElectrons = 28;
inline constexpr std::uint64_t kSeaSeed = 12;

// Row by row: x 0.18, 0.39, 0.60, 0.81 and y 0.24, 0.50, 0.76.
std::vector<QPointF> seaIons();

}  // namespace zirvel::sea
