#pragma once
// The metal-or-non-metal simulator's model: six materials for the circuit, the three metals
// first, and the geometry of the circuit stage. Whether the bulb lights is the metal flag alone.
// QtCore only.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace zirvel::mnm {

// `name` is a source text, `emoji` the material's picture token.
struct Material {
    QString name;
    QString emoji;
    bool metal = false;
};

const std::vector<Material>& materials();

// The circuit on a stage of `size`: the bulb (radius 0.16 h, its centre at 0.26 h, or at 1.9 of
// its radius above 260 px of height) and the sample box under it (0.34 w by 0.24 h about
// (0.5 w, 0.78 h)), joined by two wires from the bulb's foot to the box's top corners.
struct CircuitGeometry {
    QPointF bulb;
    double bulbRadius = 0;
    QRectF sample;
    QPointF wireFrom[2];
    QPointF wireTo[2];
};
CircuitGeometry circuitGeometry(QSizeF size);

}  // namespace zirvel::mnm
