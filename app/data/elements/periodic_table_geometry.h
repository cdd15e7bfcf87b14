#pragma once
// The periodic table screen's sizes and fitting rules, in grid units (logical pixels at scale 1).
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <optional>

namespace zirvel {

// 66 × 72 cells on a pitch of 70 × 76, the rows from the eighth on 10 lower.
QSizeF periodicGridSize(int columns, int rows);
QRectF periodicCellRect(int row, int col);

// Fits the whole grid with 12 to spare on each side.
double periodicFitScale(QSizeF viewport, QSizeF grid);
inline double periodicTargetScale(double fit, bool zoomed)
{
    return zoomed ? 1.8 * fit : fit;
}
// Cells show only the number and symbol while unzoomed and small.
inline bool periodicCompact(double fit, bool zoomed)
{
    return !zoomed && fit < 0.7;
}
// The grid scaled by `scale` and centred in the viewport.
QTransform periodicCentred(QSizeF viewport, QSizeF grid, double scale);
// 76 on screens below 500 high (the zoom buttons then stand in a rail at the left), else 0.
inline double periodicRailWidth(double screenHeight)
{
    return screenHeight < 500 ? 76 : 0;
}
// The element whose drawer opens at start: 1..118, else none.
std::optional<int> periodicInitialElement(std::optional<int> requested);

}  // namespace zirvel
