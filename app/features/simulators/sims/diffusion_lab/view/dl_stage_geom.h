#pragma once
// Where the diffusion lab's stage puts things: the vessel on its bench (wider for a larger
// volume, always the same height), the water or air inside it, the pressure gauge above the jar
// and the nose beside it; and the readings the stage draws from the temperature, the pressure
// and the field (heat of the plate, the thermometer's column, the gauge needle, the litmus
// strips, the crystal's size).
#include "app/features/simulators/sims/diffusion_lab/model/dl_field.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>

namespace zirvel::dl {

struct DlGeom {
    QSizeF size;
    double floorY = 0;
    QRectF vessel;
    QRectF inner;
    QPointF gauge;
    double gaugeR = 0;
    QPointF nose;

    // The stage point of a grid position.
    QPointF cell(double x, double y) const;
};

// 0.7 W wide at 2 L, about 0.556 W at 1 L and 0.441 W at 0.5 L; 0.6 H high, its bottom at 0.855 H.
DlGeom dlStageGeom(QSizeF size, DlMedium medium, double volL);

// The hot plate's glow and heating line: 0 up to 30 °C, 1 from 100 °C.
double dlPlateHeat(double tempC);
// The red column's share of the thermometer tube: −20 °C at the bottom, 100 °C at the top.
double dlThermometerShare(double tempC);
// The thermometer's x beside the vessel, or a negative value when there is no room for it.
double dlThermometerX(const DlGeom& geom);
// The gauge needle's angle in radians, clockwise from the right: 0.5 atm lower left, 1.75 atm
// straight up, 3 atm and above lower right.
double dlGaugeAngle(double pAtm);

// The litmus strips hang at these shares of the vessel's width and read these grid columns.
inline constexpr std::array<double, 4> kDlLitmusShares = {0.2, 0.42, 0.64, 0.86};
int dlLitmusColumn(double share);
// How blue a strip has turned: 0 below 0.15 of the even level, 1 from 0.6 (0 without a field).
double dlLitmusLevel(const DlField* field, double share);

// The crystal's half-width; below 1 it is gone.
double dlCrystalSize(double remaining);

}  // namespace zirvel::dl
