#pragma once
// Where the flame test bench puts everything for a stage size: the dish on its shadow, the well,
// the ethanol pool, the salt specks, the flame with its halo and glow, the iron sparks, the
// burette with its stopcock and tip, and the falling drop. Pure functions of the inputs, the
// size and the two animation values (the flicker phase t and the drop's run d), so a frame is
// the same whenever it is drawn.
#include "app/features/simulators/sims/flame_test/model/flame_test_lab.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <optional>
#include <vector>

namespace zirvel::ft {

struct FtDot {
    QPointF centre;
    double radius = 0;
};

struct FtSpark {
    QPointF centre;
    double radius = 0;
    double whiten = 0;   // how far the flame colour is mixed towards white
    double opacity = 0;
};

struct FtTongue {
    double height = 0;
    double halfWidth = 0;
    double phase = 0;
};

struct FtStageGeometry {
    double dishWidth = 0;   // R
    double dishHeight = 0;  // e
    QPointF dishCentre;
    QRectF dish;
    QRectF shadow;
    QRectF well;
    std::vector<FtDot> backdrop;
    std::optional<QRectF> pool;
    std::vector<FtDot> specks;
    // The flame, while lit.
    bool flame = false;
    double glowRadius = 0;
    QPointF base;            // B, the bottom centre of the tongues
    double flameHeight = 0;  // L
    double halfWidth = 0;    // F
    QPointF haloCentre;
    double haloRadius = 0;
    std::array<FtTongue, 4> tongues{};  // outer, middle, core, base
    std::vector<FtSpark> sparks;
    // The burette.
    double tubeWidth = 0;  // T
    QRectF glass;
    QRectF liquid;
    double stopcock = 0;  // S
    QRectF stopcockBody;
    QRectF handle;
    QRectF highlight;
    QPolygonF tip;
    std::optional<QPointF> drop;
};

FtStageGeometry ftStageGeometry(const FtStageInputs& in, QSizeF size, double t, double d);

// The oval box of width w and height h centred at c.
QRectF ftOval(QPointF c, double w, double h);

}  // namespace zirvel::ft
