#include "platform/ui/paint/rounded_rect.h"

#include <algorithm>

namespace platform::ui {

QPainterPath roundedRectPath(const QRectF& rect, const CornerRadii& radii)
{
    QPainterPath path;
    const QRectF r = rect.normalized();
    if (r.isEmpty())
        return path;
    double tl = std::max(radii.topLeft, 0.0);
    double tr = std::max(radii.topRight, 0.0);
    double br = std::max(radii.bottomRight, 0.0);
    double bl = std::max(radii.bottomLeft, 0.0);
    double scale = 1;
    const auto fit = [&scale](double side, double a, double b) {
        if (a + b > side)
            scale = std::min(scale, side / (a + b));
    };
    fit(r.width(), tl, tr);
    fit(r.width(), bl, br);
    fit(r.height(), tl, bl);
    fit(r.height(), tr, br);
    tl *= scale;
    tr *= scale;
    br *= scale;
    bl *= scale;

    // Qt's arc angles: degrees counter-clockwise from +x; a negative sweep turns clockwise on
    // screen.
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    if (tr > 0)
        path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0)
        path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0)
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0)
        path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

QPainterPath roundedRectPath(const QRectF& rect, double top, double bottom)
{
    return roundedRectPath(rect, CornerRadii{top, top, bottom, bottom});
}

}  // namespace platform::ui
