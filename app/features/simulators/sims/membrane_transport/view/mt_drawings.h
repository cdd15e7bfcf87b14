#pragma once
// The single elements of the membrane transport stage, each drawn into the rectangle or around
// the centre it is given at any size: the lipid bilayer with room left for proteins, the ion
// channel, the carrier (also the cotransporter), the pump, the particles in their five shapes,
// the crossing arrow, and the tissue around the membranes (villi, mitochondrion, plant cell wall,
// red blood cell). Strokes and details are shares of the size with small floors, so icons stay
// legible. Only what follows the model carries meaning: a carrier's or pump's openings follow its
// position between the faces, a channel glows after an ion passed, a pump carrying ATP shows a
// coin.
#include "app/features/simulators/sims/membrane_transport/view/mt_stage_geom.h"

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace zirvel::membrane_transport {

enum class MtShape { ion, twin, triple, hexagon, triangle };

inline constexpr QRgb kMtCarrierBody = 0xFF4DAF8C;
inline constexpr QRgb kMtCarrierInner = 0xFF2E8A6A;

// Draws what a carrier holds around its pocket's centre, at the given radius.
using MtHeldAt = std::function<void(QPointF centre, double radius)>;
// Draws what a pump holds in its pocket.
using MtHeldIn = std::function<void(const QRectF& pocket)>;

// `gaps` are the (from x, to x) stretches where proteins sit.
void mtPaintBilayer(QPainter& p, const QRectF& rect, const std::vector<MtSpan>& gaps);
// `colour` marks the ion the channel lets through; `glow` (0 to 1) lights its pore.
void mtPaintChannel(QPainter& p, const QRectF& rect, QRgb colour, double glow);
// `pos` 0 is open to the top, 1 to the bottom.
void mtPaintCarrier(QPainter& p, const QRectF& rect, const MtHeldAt& drawHeld, double pos,
                    QRgb body = kMtCarrierBody, QRgb inner = kMtCarrierInner);
void mtPaintPump(QPainter& p, const QRectF& rect, const MtHeldIn& drawHeld, bool powered,
                 double pos);
void mtPaintParticle(QPainter& p, QPointF centre, MtShape shape, QRgb colour,
                     std::optional<QRgb> second, double r);
void mtPaintArrow(QPainter& p, QPointF from, QPointF to, QRgb colour, double width, double opacity);
void mtPaintVilli(QPainter& p, const QRectF& rect, const std::vector<MtSpan>& gaps);
void mtPaintMito(QPainter& p, const QRectF& rect, bool off = false);
void mtPaintCellWall(QPainter& p, const QRectF& rect);
void mtPaintRbc(QPainter& p, QPointF centre, double s);

// The pump's pocket for a position: it pokes out of the top at 0 and out of the bottom at 1.
QRectF mtPumpPocket(const QRectF& rect, double pos);

}  // namespace zirvel::membrane_transport
