#include "app/features/labs/bio_leaf_colors/model/bio_leaf_colors_geo.h"

#include <algorithm>
#include <cmath>

namespace zirvel::labs::leaf {

LeafGeo::LeafGeo(QSizeF s)
    : size(s)
    , scale(std::min(s.width() / kW, s.height() / kH))
    , offsetX((s.width() - kW * scale) / 2)
    , offsetY((s.height() - kH * scale) / 2)
{
}

QRectF LeafGeo::rubZone() const
{
    const double m = std::max(22.0, 14 * scale);
    const double w = 330 * scale + 2 * m;
    const double h = 100 * scale + 2 * m;
    const QPointF c = rubLeafCenter();
    return {c.x() - w / 2, c.y() - h / 2, w, h};
}

QRectF LeafGeo::rubMoveZone() const
{
    const double g = std::max(30.0, 24 * scale);
    return rubZone().adjusted(-g, -g, g, g);
}

QRectF LeafGeo::dipZone() const
{
    const double g = std::max(24.0, 16 * scale);
    return strip(0, 0).adjusted(-g, -g, g, g);
}

double LeafGeo::dipDrag() const
{
    return std::max(24.0, 22 * scale);
}

QRectF LeafGeo::movingBand(LeafStep step) const
{
    if (step == LeafStep::rub)
        return {};
    const double left = step == LeafStep::dip ? 0 : std::floor(p(84, 0).x());
    const double right = std::ceil(p(254, 0).x());
    return {left, 0, right - left, size.height()};
}

std::optional<QPointF> leafHintFor(const LeafColorsLab& lab, const LeafGeo& geo)
{
    if (lab.step == LeafStep::rub && !lab.spotEnough())
        return geo.p(330, 200);
    if (lab.step == LeafStep::dip && !lab.strip.startAt)
        return geo.strip(0, 0).center();
    return std::nullopt;
}

std::vector<LeafLabel> leafLabels(const LeafColorsLab& lab, const LeafGeo& geo, double now)
{
    std::vector<LeafLabel> out;
    if (lab.step == LeafStep::rub)
        return out;
    const double f0 = lab.front(now);
    const double f1 = lab.otherFront(now);
    const bool show0 = lab.strip.startAt && f0 >= 0.6 && lab.strip.strength >= 0.599999999;
    const bool show1 = lab.step == LeafStep::compare && lab.other.startAt && f1 >= 0.6;
    const LeafSeason second = otherSeason(lab.first);
    for (LeafPigment p : kLeafPigments) {
        int i = -1;
        double f = 0;
        if (show1 && leafPigmentIn(p, second)) {
            i = 1;
            f = f1;
        } else if (show0 && leafPigmentIn(p, lab.first)) {
            i = 0;
            f = f0;
        }
        if (i < 0)
            continue;
        const QPointF anchor(geo.strip(i, 1).right() + 2, geo.bandY(i, f, p));
        out.push_back({p, i, anchor, anchor.y() - 12});
    }
    for (size_t k = 1; k < out.size(); ++k)
        out[k].top = std::max(out[k].top, out[k - 1].top + kLeafLabelGap);
    const double lowest = geo.size.height() - 28;
    if (!out.empty() && out.back().top > lowest) {
        out.back().top = lowest;
        for (size_t k = out.size() - 1; k-- > 0;)
            out[k].top = std::min(out[k].top, out[k + 1].top - kLeafLabelGap);
    }
    return out;
}

}  // namespace zirvel::labs::leaf
