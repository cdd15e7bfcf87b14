#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"

#include <QPainter>

namespace zirvel::bio {

namespace {

// One path each, emptied and refilled by every call, so no call allocates a path.
QPainterPath& benchPath()
{
    static QPainterPath path;
    return path;
}

QPainterPath& liquidPath()
{
    static QPainterPath path;
    return path;
}

QPainterPath& linePath()
{
    static QPainterPath path;
    return path;
}

const QPainterPath& horizontal(double left, double right, double y)
{
    QPainterPath& line = linePath();
    line.clear();
    line.moveTo(left, y);
    line.lineTo(right, y);
    return line;
}

}  // namespace

void bkBench(QPainter& p, const BioKitLook& look, const QRectF& rect, double bottomRadius)
{
    if (!(rect.width() > 0 && rect.height() > 0))
        return;
    QPainterPath& top = benchPath();
    top.clear();
    const double r = std::clamp(bottomRadius, 0.0, std::min(rect.width(), rect.height()) / 2);
    top.moveTo(rect.topLeft());
    top.lineTo(rect.topRight());
    top.lineTo(rect.right(), rect.bottom() - r);
    if (r > 0)
        top.arcTo(QRectF(rect.right() - 2 * r, rect.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
    top.lineTo(rect.left() + r, rect.bottom());
    if (r > 0)
        top.arcTo(QRectF(rect.left(), rect.bottom() - 2 * r, 2 * r, 2 * r), 270, -90);
    top.closeSubpath();
    bkFill(p, look, top, kBkBenchTop);
    if (rect.height() > 9)
        bkStroke(p, look, horizontal(rect.left(), rect.right(), rect.top() + 7), kBkBenchLight, 3,
                 bk_style::butt);
    bkInk(p, look, horizontal(rect.left(), rect.right(), rect.top() + 1.1), 2.2, 1, bk_style::butt);
}

void bkTube(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
            double width, std::optional<double> edge, bool shade, bool shine)
{
    if (!(width > 0))
        return;
    // The edge default already holds the ink scale, so the outline is a plain stroke.
    const double outline = edge.value_or(look.inkScale() * 2.4);
    bkStroke(p, look, path, look.ink(), width + 2 * outline, bk_style::round);
    bkStroke(p, look, path, colour, width, bk_style::round);
    if (shade)
        bkTubeShade(p, look, path, width);
    if (shine) {
        p.save();
        p.translate(-0.2 * width, -0.14 * width);
        bkStroke(p, look, path, kBkShineWhite, 0.2 * width, bk_style::round);
        p.restore();
    }
}

void bkTubeShade(QPainter& p, const BioKitLook& look, const QPainterPath& path, double width)
{
    p.save();
    p.translate(0.22 * width, 0.12 * width);
    bkStroke(p, look, path, bkA(look.ink(), 0.12), 0.32 * width, bk_style::round);
    p.restore();
}

void bkLiquid(QPainter& p, const BioKitLook& look, QRgb colour, double left, double right,
              double top, double bottom, double bodyOpacity, double ry, bool surface)
{
    if (!(left < right) || !(top < bottom))
        return;
    QPainterPath& body = liquidPath();
    body.clear();
    body.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    bkFill(p, look, body, bkA(colour, bodyOpacity));
    if (surface)
        bkLiquidSurface(p, look, colour, (left + right) / 2, top, (right - left) / 2, ry);
}

void bkLiquidSurface(QPainter& p, const BioKitLook& look, QRgb colour, double cx, double cy,
                     double rx, double ry)
{
    if (!(rx > 0))
        return;
    QPainterPath& surface = liquidPath();
    surface.clear();
    surface.addEllipse(QPointF(cx, cy), rx, ry);
    bkFill(p, look, surface, colour);
    bkFill(p, look, surface, kBkShineWhite);
    bkStroke(p, look, surface, bkA(look.ink(), 0.3), 1.0, bk_style::butt);
}

}  // namespace zirvel::bio
