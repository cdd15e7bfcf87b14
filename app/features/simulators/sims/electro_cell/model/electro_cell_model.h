#pragma once
// The zinc-copper cell's drawing, worked out without painting: where the beakers, rods, wire and
// bulb lie in a picture of a given size, the point at a fraction of a polyline's length, and the
// six electrons running along the wire from the zinc rod to the copper rod.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <vector>

namespace zirvel::ec {

// The point at the fraction `f` of the polyline's length (held within 0…1); the first point of
// a polyline of no length, the origin without points.
QPointF ecAlong(const std::vector<QPointF>& points, double f);

struct EcLayout {
    QRectF frame;        // the whole picture inset by 2
    QRectF zincBeaker;   // left
    QRectF copperBeaker; // right
    QRectF zincRod;
    QRectF copperRod;
    double wireY = 0;
    QPointF bulb;
    double bulbRadius = 15;
    // Zinc rod top, the corner above it, the bulb's two sides, the corner above the copper rod,
    // the copper rod top.
    std::vector<QPointF> wire;
};
EcLayout ecLayout(QSizeF size);

// The cell's EMF under standard conditions, V: E°(Cu²⁺/Cu) − E°(Zn²⁺/Zn) = 0.342 − (−0.762).
inline constexpr double kEcZincPotential = -0.7618;
inline constexpr double kEcCopperPotential = 0.3419;
inline constexpr double kEcCellVolts = kEcCopperPotential - kEcZincPotential;
inline constexpr int kEcElectrons = 6;
// Where electron i stands along the wire at the controller's value t: (i / 6 + t) mod 1.
double ecElectronFraction(int i, double t);
std::array<QPointF, kEcElectrons> ecElectrons(const EcLayout& layout, double t);

}  // namespace zirvel::ec
