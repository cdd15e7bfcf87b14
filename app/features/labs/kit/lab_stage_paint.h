#pragma once
// Drawings several lab stages share, each taking the lab's own constants: the thermometer beside
// a vessel, the steam over hot water, the clock face of a wait's chip, the stroke width that stays
// readable on a small stage, and small round marks (bubbles, cells, dots) kept as images.
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <QtGlobal>

class QPainter;
class QBrush;
class QPen;

namespace zirvel {

// A stroke `width` units wide in a drawing scaled by `u`, in the drawing's units: it shows
// width·u pixels, never under 0.75·width.
double labStrokeWidth(double width, double u);

// A thermometer standing with its bulb's centre at (x, bulbY) and its tube's top at `top`, the
// stage's scale `u` setting the tube's width; `level` (0 … 1) fills the red column.
void paintLabThermometer(QPainter& p, double x, double top, double bulbY, double u, double level);

// Three wisps rising over hot water in a drawing scaled by `u`: centred at x = −dx, 0, dx, starting
// at `baseY` and fading as they climb 26 units in one `loop` (0 … 1, repeating).
void paintLabSteam(QPainter& p, double u, quint32 colour, double dx, double baseY, double loop);

// The clock face of a wait's chip: white dial, twelve ticks, the yellow sector and the orange hand
// of `turn` (the part of one turn gone by, 0 before the clock starts).
class LabClockFacePainter : public platform::ui::Painter {
public:
    explicit LabClockFacePainter(double turn) : m_turn(turn) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    double turn() const { return m_turn; }

private:
    double m_turn;
};

// An ellipse filled with `fill` (a solid colour or none) under `pen` (a solid pen or none) at
// `centre`, blitted on a plain raster painter from a kept image once it has been drawn at that
// size and place within a device pixel, instead of stroked and filled again. A mark that moves
// (`moving`) lands on the nearest eighth of a device pixel, so it comes back as one of 64 images.
// Nothing may clip it but a rectangle.
void paintLabMark(QPainter& p, QPointF centre, double rx, double ry, const QBrush& fill, const QPen& pen,
                  bool moving = true);

}  // namespace zirvel
