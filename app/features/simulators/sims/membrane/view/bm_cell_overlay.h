#pragma once
// What both osmosis cells share: the water dots streaming across the cell's boundary (three each
// way, more on the side of the net flow) and up to four arrows of net water flow, drawn live over
// the figure in canvas pixels; and the kept images of the figure's still parts, made again only
// when the volume the cell is shown at changes.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <vector>

class QPainter;

namespace zirvel::membrane {

// The volume a cell is drawn at: its outline, `radiusAtOne` device pixels from the centre at
// volume 1 and growing with the square root of the volume, moves in steps of a quarter pixel, so
// a shrinking cell's picture is made again only once its outline has moved that far. Volume 1
// stays 1.
double bmShownVolume(double v, double radiusAtOne);

// Whether the cells' still parts (the solution, the wall, the body at its shown volume) are
// blitted from kept images (the default) or drawn each time (tests compare the two).
void bmKeepCellParts(bool keep);

// Draws figure, which paints in canvas pixels and nothing outside `bounds`, through the cells'
// kept image for key, or directly while keeping is off.
void bmKeptCellPart(QPainter& p, const QString& key, const QRectF& bounds, const bio::BioKitFigure& figure);

void bmPaintWaterDots(QPainter& p, QPointF centre, double inner, double outer, double clock, double rate);
void bmPaintNetArrows(QPainter& p, QSizeF canvas, QPointF centre, double halfX, double halfY, double gap,
                      double length, double rate);
// The box the water dots (out to `outer` from the centre, at any clock) and the net arrows (as
// bmPaintNetArrows draws them) may touch, with their antialiased edges.
QRectF bmOverlayArea(QSizeF canvas, QPointF centre, double outer, double halfX, double halfY, double gap,
                     double length, double rate);
// Where a cell's picture moved between two frames: both frames' boxes of what moves, grown to
// whole pixels with a pixel to spare.
std::vector<QRectF> bmMovedArea(const QRectF& before, const QRectF& after);

// Which volume each cell's body is drawn at, frame by frame. Remaking a body's kept picture is the
// dearest part of an osmosis frame, so while both cells change the bodies take turns, one a frame,
// and neither is remade on a frame that also renews the texts: the other body stays at the volume
// it was last drawn at, at most three frames behind, while its water dots and arrows move on. A
// cell that changes alone follows every frame but the texts' one.
class BmBodyTurns {
public:
    // The volumes to draw the plant cell's and the red cell's bodies at on `frame` (a count that
    // grows by one a frame), their own volumes being `volumes`; `textsRenewed` when that frame
    // renews the texts. Asked again on the same frame, it answers as it did.
    std::array<double, 2> bodyVolumes(const std::array<double, 2>& volumes, long frame, bool textsRenewed);
    // A new picture of the cells: each body starts at its own volume.
    void restart();

private:
    std::array<double, 2> m_drawn{};
    bool m_known = false;
    long m_frame = 0;
    int m_turn = 0;
};

}  // namespace zirvel::membrane
