#pragma once
// The figure kit's lowest layer: the look every figure is drawn with, the drawing calls through
// which every figure paints (ink outlines, coloured strokes, fills, gradient fills and strokes),
// constant gradients with their brush cache, and the placement of a figure.
//
// Figures are drawn in kit units: x to the right, y down, at the painter's transform; a standing
// object has its foot on the origin. The standard outline is 2.4 units wide and scales with the
// look's ink scale. The calls keep the painter's save stack and transform as they found them;
// they leave their own pen and brush set.
#include "app/features/simulators/sims/common/model/lab_look.h"

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QPainter;

namespace zirvel::bio {

constexpr QRgb kBkInk = 0xFF2A1F1D;

// Stroke style bits: bits 0-1 the cap (1 round, 2 square, else butt), bits 2-3 the join (4 round,
// 8 bevel, else miter).
namespace bk_style {
constexpr int butt = 0;
constexpr int roundCap = 1;
constexpr int squareCap = 2;
constexpr int roundJoin = 4;
constexpr int bevelJoin = 8;
constexpr int round = roundCap | roundJoin;
}  // namespace bk_style

Qt::PenCapStyle bkCapOf(int style);
Qt::PenJoinStyle bkJoinOf(int style);

class BioKitLook {
public:
    BioKitLook() = default;
    // The look callers pass when they have none of their own.
    static const BioKitLook& standard();

    // Every look of this kit builds on the lab kit's default look.
    const LabLook& base() const { return kLabLook; }
    QRgb baseInk() const { return base().inkColor; }
    const std::optional<QRgb>& inkOverride() const { return m_ink; }
    QRgb ink() const { return m_ink.value_or(baseInk()); }
    double inkScale() const { return m_inkScale; }
    double alpha() const { return m_alpha; }

    BioKitLook withInkScale(double scale) const;
    // Alpha multiplied by the factor clamped to 0..1.
    BioKitLook faded(double factor) const;
    BioKitLook tinted(QRgb ink) const;

    bool operator==(const BioKitLook&) const = default;

private:
    std::optional<QRgb> m_ink;
    double m_inkScale = 1.0;
    double m_alpha = 1.0;
};

// The colour with its alpha multiplied by factor; the colour itself for a factor of exactly 1.
QRgb bkA(QRgb colour, double factor);

// A constant gradient. In box units (userSpace false) (0, 0) is the top-left and (1, 1) the
// bottom-right corner of the rectangle it is drawn over, so a radial one over a non-square box is
// an ellipse; in user space the coordinates are kit units. Ends continue past the last stops.
// Brushes are cached per (gradient object, rectangle): a gradient must be one object that lives
// for the run (a function-local constant or one built once), or the cache never hits.
struct BkGradient {
    bool radial = false;
    double x1 = 0, y1 = 0;  // linear: start; radial: centre
    double x2 = 0, y2 = 0;  // linear: end; radial: x2 the radius
    std::vector<QRgb> colors;
    std::vector<double> stops;
    bool userSpace = false;

    // The brush laid over rect, from the cache of the 256 most recently used.
    const QBrush& shaderFor(const QRectF& rect) const;
};

void bkInk(QPainter& p, const BioKitLook& look, const QPainterPath& path, double width,
           double alpha = 1.0, int style = bk_style::round);
void bkStroke(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
              double width, int style = bk_style::butt);
void bkFill(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour);
void bkInkFill(QPainter& p, const BioKitLook& look, const QPainterPath& path, double alpha = 1.0);
void bkGradFill(QPainter& p, const BioKitLook& look, const QPainterPath& path,
                const BkGradient& gradient, const QRectF& rect, double alpha = 1.0);
void bkGradRect(QPainter& p, const BioKitLook& look, const QRectF& rect, const BkGradient& gradient,
                double alpha = 1.0);
void bkGradStroke(QPainter& p, const BioKitLook& look, const QPainterPath& path,
                  const BkGradient& gradient, const QRectF& rect, int style, double width);

class BkShapes;

// One drawing call of a figure painted from a table of calls: shape `shape` (and the `count` - 1
// shapes after it) filled in `colour`, stroked in `colour` `width` wide, inked `width` wide at
// `alpha`, or filled and then inked (the kit's usual part: a colour in its outline). Figures that differ only in their colours, widths and shape numbers write each a table
// and share bkPaintOps; the helpers below read as the calls they stand for.
struct BkOp {
    enum Kind : unsigned char { fill, stroke, ink, inkFill, fillInk } kind;
    int shape;
    QRgb colour = 0;
    double width = 0;
    double alpha = 1;
    int style = bk_style::butt;
    int count = 1;
};
constexpr BkOp bkFillOp(int shape, QRgb colour, int count = 1)
{
    return {BkOp::fill, shape, colour, 0, 1, bk_style::butt, count};
}
constexpr BkOp bkStrokeOp(int shape, QRgb colour, double width, int style = bk_style::butt, int count = 1)
{
    return {BkOp::stroke, shape, colour, width, 1, style, count};
}
constexpr BkOp bkInkOp(int shape, double width, double alpha = 1.0, int style = bk_style::round, int count = 1)
{
    return {BkOp::ink, shape, 0, width, alpha, style, count};
}
constexpr BkOp bkFillInkOp(int shape, QRgb colour, double width, int style = bk_style::round)
{
    return {BkOp::fillInk, shape, colour, width, 1, style, 1};
}
constexpr BkOp bkInkFillOp(int shape, double alpha = 1.0)
{
    return {BkOp::inkFill, shape, 0, 0, alpha, bk_style::butt, 1};
}
// Runs the calls in their order over `shapes`.
void bkPaintOps(QPainter& p, const BioKitLook& look, const BkShapes& shapes, const BkOp* ops, std::size_t n);
template <std::size_t N>
void bkPaintOps(QPainter& p, const BioKitLook& look, const BkShapes& shapes, const BkOp (&ops)[N])
{
    bkPaintOps(p, look, shapes, ops, N);
}
// A figure's run of calls written in place, where some take the figure's colour arguments.
inline void bkPaintOps(QPainter& p, const BioKitLook& look, const BkShapes& shapes,
                       std::initializer_list<BkOp> ops)
{
    bkPaintOps(p, look, shapes, ops.begin(), ops.size());
}

// The kit's shared pen and brush with a colour used as it is (no look): for the soft layers, whose
// alphas are already worked out.
void bkStrokeExact(QPainter& p, const QPainterPath& path, const QColor& colour, double width,
                   int style);
void bkFillExact(QPainter& p, const QPainterPath& path, const QColor& colour);

// The ink scale that keeps a 2.4-unit outline at least 1.1 device pixels wide at `scale` device
// pixels per kit unit; 1 for a scale that is not positive and finite.
double bioKitInkScale(double scale);
// The painter's scale, view included: √|det| of the 2×2 part of its full transform, or 0.
double bioKitCanvasScale(const QPainter& p);

// A figure: draws in kit units under a look and leaves the painter's save stack as it found it.
using BioKitFigure = std::function<void(QPainter&, const BioKitLook&)>;

// Draws figure with its origin at `at`, turned by `rotation` radians, scaled, and mirrored about
// its vertical axis; the look's ink scale is replaced by `inkScale`, or when none by bioKitInkScale
// of the placed scale. Nothing for a scale that is not positive and finite.
void bioKitPlace(QPainter& p, const BioKitLook& look, QPointF at, const BioKitFigure& figure,
                 double scale = 1, bool mirror = false, double rotation = 0,
                 std::optional<double> inkScale = std::nullopt);

// The gradient recipes the generated figures share.
const BkGradient& bkSheen();            // light from the left, the right side darker
const BkGradient& bkBallSheen();        // a round highlight up and to the left
const BkGradient& bkBallSheenStrong();  // a stronger one
const BkGradient& bkMetal();            // legs, pans and instruments

// For tests: the number of cached brushes, and whether one is cached.
std::size_t bkShaderCacheSize();
bool bkShaderCached(const BkGradient& gradient, const QRectF& rect);

}  // namespace zirvel::bio
