#include "app/features/simulators/sims/kidney/model/kd_geom.h"

#include <algorithm>
#include <cmath>

namespace zirvel::kidney {

KdFit KdFit::of(QSizeF size)
{
    KdFit fit;
    fit.scale = std::min((size.width() - 2 * kMargin) / kFrameWidth, size.height() - 2 * kMargin);
    fit.origin = QPointF((size.width() - kFrameWidth * fit.scale) / 2, (size.height() - fit.scale) / 2);
    return fit;
}

std::optional<KdPt> KdFit::from(QPointF o) const
{
    if (!drawable())
        return std::nullopt;
    return KdPt{(o.x() - origin.x()) / scale, (o.y() - origin.y()) / scale};
}

std::optional<KdPart> KdFit::partAt(QPointF o) const
{
    const std::optional<KdPt> p = from(o);
    if (!p)
        return std::nullopt;
    return kdPartAt(*p);
}

KdPoly kdRouteAhead(const KdParticle& particle)
{
    KdPoly out{particle.pos()};
    const auto& legs = particle.route().legs;
    const KdPoly& here = particle.currentLeg().points;
    double run = 0;
    for (std::size_t i = 1; i < here.size(); ++i) {
        run += here[i].dist(here[i - 1]);
        if (run > particle.along())
            out.push_back(here[i]);
    }
    for (std::size_t l = std::size_t(particle.leg()) + 1; l < legs.size(); ++l)
        out.insert(out.end(), legs[l].points.begin() + 1, legs[l].points.end());
    return out;
}

double kdParticleSize(KdKind kind)
{
    static const double sizes[] = {0.010, 0.014, 0.012, 0.012, 0.012, 0.020, 0.022};
    return sizes[int(kind)];
}

double kdGlyphOutline(KdKind kind, double radius)
{
    const double least = (kind == KdKind::water || kind == KdKind::urea) ? 0.6 : 0.8;
    return std::max(least, 0.28 * radius);
}

KdDuctGeom::KdDuctGeom(QSizeF s)
    : size(s)
    , lumen(QPointF(0.35 * s.width(), -2), QPointF(0.65 * s.width(), s.height() + 2))
    , cellWidth(0.16 * s.width())
{
}

double KdDuctGeom::tissueGap() const
{
    return (size.width() - lumen.width()) / 2 - cellWidth;
}

double KdDuctGeom::rowY(int row) const
{
    return (row + 0.5) * (size.height() - 4) / kRows + 2;
}

int kdOpenPores(double adh)
{
    if (!std::isfinite(adh))
        return 0;
    return int(std::clamp(std::round(adh * KdDuctGeom::kRows), 0.0, double(KdDuctGeom::kRows)));
}

KdDialyserLayout KdDialyserLayout::of(QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    KdDialyserLayout layout;
    if (h >= 120 && w >= 220) {
        const double band = 0.4 * h;
        layout.figure = QRectF(0, 0, w, band);
        layout.housing = QRectF(QPointF(6, band), QPointF(w - 6, h - 6));
        const double H = h - 6 - band;
        layout.fibre = QRectF(QPointF(14, band + 0.34 * H), QPointF(w - 14, band + 0.66 * H));
    } else {
        layout.housing = QRectF(0, 0, w, h);
        layout.fibre = QRectF(QPointF(10, 0.34 * h), QPointF(w - 10, 0.66 * h));
    }
    return layout;
}

double KdDialyserLayout::housingScale() const
{
    if (!figure)
        return 0;
    return std::min((figure->height() - 3) / 150, 0.8 * figure->width() / 612);
}

std::optional<QPointF> KdDialyserLayout::housingOrigin() const
{
    if (!figure)
        return std::nullopt;
    return QPointF(figure->center().x(), figure->top() + 2 + 102 * housingScale());
}

double kdDialyserParticleRadius(double height, const KdDialyserLayout& layout)
{
    return std::max(3.0, std::min(0.035 * height, 0.16 * layout.fibre.height()));
}

KdDialyserCounts kdDialyserCounts(const KdDialysis& dialysis)
{
    KdDialyserCounts c;
    c.bloodUrea = int(std::round(dialysis.bloodLeft(KdKind::urea) * 10));
    c.bloodGlucose = int(std::round(dialysis.bloodLeft(KdKind::glucose) * 10 * 0.6));
    c.solutionUrea = 10 - c.bloodUrea;
    c.solutionGlucose = dialysis.matched() ? 6 : 6 - c.bloodGlucose;
    return c;
}

}  // namespace zirvel::kidney
