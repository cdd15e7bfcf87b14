#pragma once
// Where everything sits on the soda lab's stage for a stage size and step: the floor, the bottle
// (body, neck, cap) in units of `u`, the CO₂ cylinder, the zoom window, the thermometer and the
// places the screen lays its chips on. The painter and the overlays both read it, so they line up.
#include "app/features/labs/soda/model/soda_model.h"

#include <QRectF>
#include <QSizeF>

namespace zirvel::labs::soda {

struct SodaStageGeo {
    SodaStageGeo(QSizeF size, SodaStep step);

    QSizeF size;
    SodaStep step;
    double floorH, floorTop, zoomR, u, cx;

    static constexpr double kMinUnit = 0.35;

    double bottom() const { return floorTop + 1.5; }
    double bodyH() const { return 186 * u; }
    double bodyTop() const { return bottom() - bodyH(); }
    QRectF bodyRect() const { return {cx - 65 * u, bodyTop(), 130 * u, bodyH()}; }
    double bodyTopRadius() const { return 46 * u; }
    double bodyBottomRadius() const { return 28 * u; }
    double neckW() const { return 56 * u; }
    double neckH() const { return 24 * u; }
    double neckTop() const { return bottom() - 186 * u - 24 * u; }
    QRectF neckRect() const { return {cx - 28 * u, neckTop(), 56 * u, 30 * u}; }
    double capW() const { return 50 * u; }
    double capH() const { return 22 * u; }
    double capTop() const { return neckTop() - 22 * u; }
    QRectF capRect() const { return {cx - 25 * u, neckTop() - 22 * u, 50 * u, 24 * u}; }
    double cylH() const { return 158 * u; }
    QRectF cylRect() const { return {16, bottom() - 158 * u, 64 * u, 158 * u}; }
    QPointF zoomC() const { return {size.width() - 16 - zoomR, zoomR + 14}; }
    double rightL() const { return cx + 65 * u; }
    double thermoCx() const { return rightL() + (size.width() - rightL()) / 2; }
    double thermoW() const;
    double thermoChipTop() const { return floorTop - 10 - 34; }
    QRectF thermoTube() const;
    double recipeW() const;
};

}  // namespace zirvel::labs::soda
