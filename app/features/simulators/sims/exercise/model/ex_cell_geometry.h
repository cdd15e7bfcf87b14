#pragma once
// What the muscle cell board shows at the cell's time, in its 400 × 200 design space: blood
// cells and oxygen flowing along the capillary, oxygen entering the fibre, the lactic acid dots,
// the sarcomere shift of a working fibre, and each recent glucose on its way with its ATP label.
#include "app/features/simulators/sims/exercise/model/ex_lab.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace zirvel::exercise {

inline constexpr QPointF kExGlucoseEntry{40, 105};
inline constexpr QPointF kExMito0{150, 78};
inline constexpr QPointF kExMito1{262, 128};
inline constexpr QPointF kExAnaerobicPoint{100, 140};
inline constexpr int kExLacticDotsShown = 40;

// A design point on the board, whose own units are 1.3 design units offset by (5, 20).
QPointF exToBoard(QPointF design);

struct ExRedCell {
    QPointF at;
    double tiltDegrees = 0;
};
std::vector<ExRedCell> exRedCells(double time);
std::vector<QPointF> exCapillaryOxygen(const ExCell& cell);
std::vector<QPointF> exFibreOxygen(const ExCell& cell);
std::vector<QPointF> exLacticDots(const ExCell& cell);
// Design units the bands and Z lines move right while the fibre works.
double exSarcomereShift(const ExCell& cell);

struct ExGlucoseToken {
    QPointF at;
};
struct ExProductDot {
    QPointF at;
    double alpha = 1;
};
struct ExAtpLabel {
    QPointF at;
    bool aerobic = true;  // "+32", else "+2"
    double alpha = 1;
};
struct ExCellEvents {
    std::vector<ExGlucoseToken> tokens;
    std::vector<ExProductDot> products;
    std::vector<ExAtpLabel> labels;
};
ExCellEvents exCellEvents(const ExCell& cell);

}  // namespace zirvel::exercise
