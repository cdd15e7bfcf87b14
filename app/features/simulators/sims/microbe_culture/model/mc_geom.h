#pragma once
// Geometry the painters and the screen share: where the disc slots sit on the dish, the
// millimetre scale of a 90 mm dish, and the top of the growth graph's linear axis.
#include "app/features/simulators/sims/microbe_culture/model/mc_curve.h"

#include <QPointF>
#include <QSizeF>
#include <optional>

namespace zirvel::microbe {

// The agar's radius in pixels for a dish drawn in a box of `size`.
double mcAgarRadiusPx(QSizeF size);
// Centre of disc slot i (0 at the top, then clockwise round a pentagon).
QPointF slotCenter(QSizeF size, int i);
// The agar radius is 45 mm.
double mmToPx(QSizeF size, double mm);

// The top of the linear count axis: 250, 500 or 1000 million per mL, enough for the richest
// broth among the runs shown.
double linMax(const McCurveLab& lab);
// The same from the broths of the current and the previous run (none when there is no such run).
double linMax(std::optional<McFood> run, std::optional<McFood> prev);

}  // namespace zirvel::microbe
