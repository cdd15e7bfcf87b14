#include "app/data/elements/periodic_table_geometry.h"

#include <algorithm>

namespace zirvel {

QSizeF periodicGridSize(int columns, int rows)
{
    return QSizeF(columns * 66.0 + std::max(0, columns - 1) * 4.0,
                  rows * 72.0 + std::max(0, rows - 1) * 4.0 + 10 + 8);
}

QRectF periodicCellRect(int row, int col)
{
    return QRectF((col - 1) * 70.0, (row - 1) * 76.0 + (row >= 8 ? 10.0 : 0.0), 66, 72);
}

double periodicFitScale(QSizeF viewport, QSizeF grid)
{
    if (grid.width() <= 0 || grid.height() <= 0)
        return 1;
    return std::max(0.01, std::min((viewport.width() - 24) / grid.width(),
                                   (viewport.height() - 24) / grid.height()));
}

QTransform periodicCentred(QSizeF viewport, QSizeF grid, double scale)
{
    return QTransform::fromTranslate((viewport.width() - grid.width() * scale) / 2,
                                     (viewport.height() - grid.height() * scale) / 2)
        .scale(scale, scale);
}

std::optional<int> periodicInitialElement(std::optional<int> requested)
{
    if (requested && *requested >= 1 && *requested <= 118)
        return requested;
    return std::nullopt;
}

}  // namespace zirvel
