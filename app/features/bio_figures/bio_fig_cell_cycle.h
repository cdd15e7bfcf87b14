#pragma once
// The cell cycle as a ring of five phases turning clockwise, a pictogram in each, three
// checkpoint signs, and the resting state G0 beside the ring, reached from G1. Drawn in a
// 1024 × 1024 design frame; the figure draws no text, its regions carry the names.
#include "app/features/bio_figures/bio_figure.h"

#include <QRgb>

namespace zirvel {

struct CycleSector {
    const char* key;
    double from;  // degrees clockwise from 12 o'clock
    double to;
    QRgb color;
};

class CellCycleFigure final : public BioFigureBase {
public:
    static constexpr QPointF kCentre{471, 532};
    static constexpr double kInnerR = 158;
    static constexpr double kOuterR = 410;
    static constexpr QPointF kG0Centre{902, 904};
    static constexpr double kG0R = 88;
    static constexpr double kCheckpointR = 36;

    // Mitosis, cytokinesis, G1, S, G2.
    static const std::vector<CycleSector>& sectors();

    // The design point at `angle` degrees clockwise from 12 o'clock and `radius` from the centre.
    static QPointF at(double angle, double radius);
    // Steps along each arc: coarse for the region, fine for the painted ring.
    static int regionSteps(const CycleSector& sector);
    static int paintSteps(const CycleSector& sector);
    // Outer arc forwards, inner arc backwards: 2 (steps + 1) points.
    static std::vector<QPointF> sectorOutline(const CycleSector& sector, int steps);
    static std::vector<QPointF> sectorPoly(const CycleSector& sector);
    // A regular octagon with flat top, bottom and sides.
    static std::vector<QPointF> octagon(QPointF centre, double radius);

    QString id() const override { return QStringLiteral("bio-cell-cycle"); }
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override;
    void paint(QPainter& painter, QSizeF size,
               const std::optional<QString>& variant) const override;
};

}  // namespace zirvel
