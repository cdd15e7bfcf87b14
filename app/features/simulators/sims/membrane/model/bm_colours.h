#pragma once
// The colours of the solutions: salt water from the pale blue of pure water toward the amber of
// 5 % NaCl (reddened once a red cell has burst and released its haemoglobin), and the potato
// tubes' sucrose from the same blue toward the same amber at 0.6 mol/dm³.
#include <QColor>

namespace zirvel::membrane {

inline constexpr QRgb kBmPureWater = 0xFFE4F2FB;
inline constexpr QRgb kBmStrongSolution = 0xFFF6E3BE;
inline constexpr QRgb kBmHaemoglobinTint = 0xFFE7A49B;
// Water in the dots and arrows of both cells, and the graph's data line.
inline constexpr QRgb kBmWaterBlue = 0xFF3D84C6;

QColor bmSolutionColor(double saltPct, bool haemoglobin = false);
QColor bmSucroseColor(double molar);

}  // namespace zirvel::membrane
