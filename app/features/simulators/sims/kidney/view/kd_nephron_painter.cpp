#include "app/features/simulators/sims/kidney/view/kd_nephron_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/kidney/view/kd_glyphs.h"

#include <QPainterPath>
#include <cmath>

namespace zirvel::kidney {

namespace {

using namespace zirvel::bio;

constexpr QRgb kStripe = 0xFFE6D3E1;
constexpr QRgb kBorder = 0xFF9C8893;
constexpr QRgb kVein = 0xFF3F74BC;
constexpr QRgb kGlomerulusDisc = 0xFFA8322A;
constexpr QRgb kCoil = 0xFFC0392B;
constexpr QRgb kRing = 0xFFE2B93A;
constexpr QRgb kCapsuleSpace = 0xFFFFF7D6;
constexpr QRgb kBrushBorder = 0xFFC98A3A;
constexpr QRgb kLumen = 0xFFFFF3DD;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr double kMedullaTop = 0.47;
constexpr double kDuctX = 1.1;

const BioKitLook& look()
{
    return BioKitLook::standard();
}

QPainterPath straight(const KdFit& fit, const KdPoly& points)
{
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF q = fit.to(points[i]);
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    return path;
}

// Corners cut by quadratic curves of up to 8 u, and at most 0.45 of the shorter neighbour.
QPainterPath rounded(const KdFit& fit, const KdPoly& points)
{
    QPainterPath path;
    if (points.empty())
        return path;
    const double u = fit.scale / 282;
    std::vector<QPointF> q;
    for (const KdPt& p : points)
        q.push_back(fit.to(p));
    path.moveTo(q.front());
    for (std::size_t i = 1; i + 1 < q.size(); ++i) {
        const QPointF in = q[i] - q[i - 1];
        const QPointF out = q[i + 1] - q[i];
        const double d1 = std::hypot(in.x(), in.y());
        const double d2 = std::hypot(out.x(), out.y());
        if (d1 < 1e-6 || d2 < 1e-6) {
            path.lineTo(q[i]);
            continue;
        }
        const double r1 = std::min(8 * u, 0.45 * d1);
        const double r2 = std::min(8 * u, 0.45 * d2);
        path.lineTo(q[i] - in / d1 * r1);
        path.quadTo(q[i], q[i] + out / d2 * r2);
    }
    path.lineTo(q.back());
    return path;
}

QPainterPath arc(QPointF c, double r, double startDeg, double sweepDeg)
{
    QPainterPath path;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt's angles run counter-clockwise with y up; the sweep here is clockwise on screen.
    path.arcMoveTo(box, -startDeg);
    path.arcTo(box, -startDeg, -sweepDeg);
    return path;
}

QPainterPath coil(QPointF centre, QPointF end, double n)
{
    QPainterPath path;
    const double a = 0.98 * n;
    const auto at = [&](double theta, double r) { return centre + QPointF(std::cos(theta), std::sin(theta)) * r; };
    for (int i = 0; i <= 180; ++i) {
        const double t = i * 2 * M_PI / 180;
        const QPointF q = at(t, (0.62 + 0.38 * std::cos(6 * t)) * a);
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    for (int i = 1; i <= 180; ++i) {
        const double t = i * 2 * M_PI / 180;
        path.lineTo(at(t, (0.36 + 0.25 * std::cos(6 * (t - 58 * M_PI / 180))) * a));
    }
    path.lineTo(centre + QPointF(0.549 * n, -0.277 * n));
    path.quadTo(centre + QPointF(0.727 * n, -0.545 * n), centre + QPointF(0.499 * n, -0.774 * n));
    path.lineTo(end);
    return path;
}

void paintZones(QPainter& p, QSizeF size, const KdFit& fit)
{
    const double w = size.width();
    const double h = size.height();
    const double u = fit.scale / 282;
    const double yb = fit.to({0, kMedullaTop}).y();
    QPainterPath top;
    top.addRect(QRectF(0, 0, w, yb));
    bkFill(p, look(), top, kKdCortex);
    QPainterPath bottom;
    bottom.addRect(QRectF(0, yb, w, h - yb));
    bkFill(p, look(), bottom, kKdMedulla);
    const double c = 34 * u;
    if (c > 0) {
        const int n = int(std::ceil(w / 2 / c));
        QPainterPath stripes;
        for (int i = -n - 1; i <= n; ++i) {
            stripes.moveTo((i + 0.5) * c + w / 2, yb + 4 * u);
            stripes.lineTo((i + 0.5) * c * 0.92 + w / 2, h);
        }
        bkStroke(p, look(), stripes, kStripe, 5 * u, bk_style::roundCap);
    }
    QPainterPath border;
    border.moveTo(0, yb);
    border.lineTo(w, yb);
    bkStroke(p, look(), bkDashed(border, {5, 4}), kBorder, 1.3, bk_style::butt);
}

// The eight side branches from the peritubular capillary toward the tubule (start, control, end).
const KdPoly& branchPoints()
{
    static const KdPoly points{
        {0.12, 0.2},  {0.15, 0.21}, {0.18, 0.24}, {0.12, 0.34}, {0.16, 0.35}, {0.2, 0.37},
        {0.12, 0.5},  {0.2, 0.47},  {0.28, 0.43}, {0.3, 0.56},  {0.35, 0.5},  {0.41, 0.46},
        {0.52, 0.54}, {0.53, 0.5},  {0.57, 0.47}, {0.74, 0.58}, {0.66, 0.62}, {0.61, 0.66},
        {0.78, 0.8},  {0.68, 0.8},  {0.61, 0.82}, {0.4, 0.96},  {0.42, 0.9},  {0.44, 0.86},
    };
    return points;
}

void paintNephron(QPainter& p, QSizeF size, const KdFit& fit)
{
    const double s = fit.scale;
    const double u = s / 282;
    const double e = std::max(s / 188, 1.1);
    const auto tube = [&](const QPainterPath& path, QRgb colour, double width, double edge) {
        bkTube(p, look(), path, colour, width, edge, true, true);
    };

    // 1. Side branches of the capillary.
    QPainterPath branches;
    const KdPoly& b = branchPoints();
    for (std::size_t i = 0; i + 2 < b.size(); i += 3) {
        branches.moveTo(fit.to(b[i]));
        branches.quadTo(fit.to(b[i + 1]), fit.to(b[i + 2]));
    }
    bkInk(p, look(), branches, 2.4 * u + 2 * std::max(1.1 * u, 1.0));
    bkStroke(p, look(), branches, kdPartColour(KdPart::capillaries), 2.4 * u, bk_style::round);
    bkInk(p, look(), branches.translated(0.53 * u, 0.29 * u), 0.77 * u, 0.12);

    // 2. Peritubular capillary.
    QPainterPath capillary = rounded(fit, kdSegPoints(KdSeg::capLoop));
    capillary.addPath(rounded(fit, kdSegPoints(KdSeg::capPct)));
    tube(capillary, kdPartColour(KdPart::capillaries), 5.08 * u, std::max(1.2 * u, 1.1));

    // 3. Vein, out past the left edge.
    KdPoly vein = kdSegPoints(KdSeg::vein);
    vein[2].x = (-10 - fit.origin.x()) / s;
    tube(rounded(fit, vein), kVein, 0.035 * s, e);

    // 4. Efferent arteriole; 5. collecting duct over the whole height.
    tube(rounded(fit, kdSegPoints(KdSeg::efferent)), kdPartColour(KdPart::efferent), 7.33 * u, e);
    QPainterPath duct;
    duct.moveTo(fit.to({kDuctX, 0}).x(), -8);
    duct.lineTo(fit.to({kDuctX, 0}).x(), size.height() + 8);
    tube(duct, kdPartColour(KdPart::collecting), 0.06 * s, e);

    // 6. Proximal tubule with its brush border and lumen.
    const QPainterPath pct = rounded(fit, kdSegPoints(KdSeg::pct));
    bkInk(p, look(), pct, 0.05 * s + 2 * e);
    bkStroke(p, look(), pct, kdPartColour(KdPart::pct), 0.05 * s, bk_style::round);
    bkTubeShade(p, look(), pct, 0.05 * s);
    bkStroke(p, look(), bkDashed(pct, {1 * u, 1.6 * u}), bkA(kBrushBorder, 0.7), 0.03 * s, bk_style::roundJoin);
    bkStroke(p, look(), pct, kLumen, 0.015 * s, bk_style::round);

    // 7–9. The loop: descending limb, thick ascending limb, thin bend over it.
    tube(rounded(fit, kdSegPoints(KdSeg::loopDesc)), kdPartColour(KdPart::loopDesc), 9.02 * u, e);
    const KdPoly& asc = kdSegPoints(KdSeg::loopAsc);
    tube(rounded(fit, KdPoly(asc.begin() + 3, asc.end())), kdPartColour(KdPart::loopAsc), 0.045 * s, e);
    tube(rounded(fit, KdPoly(asc.begin(), asc.begin() + 4)), kdPartColour(KdPart::loopDesc), 9.02 * u, e);

    // 10. Distal tubule.
    tube(rounded(fit, kdSegPoints(KdSeg::dct)), kdPartColour(KdPart::dct), 0.045 * s, e);

    // 11. Bowman's capsule, open at the top.
    const QPointF c = fit.to(kKdGlomerulusCentre);
    const double r = 0.11 * s;
    const QPainterPath capsule = arc(c, r, -50.4, 280.8);
    bkInk(p, look(), capsule, 0.05 * s + 2 * e, 1.0, bk_style::roundCap);
    bkStroke(p, look(), capsule, kdPartColour(KdPart::bowman), 0.05 * s, bk_style::roundCap);
    bkStroke(p, look(), arc(c, r - 2.54 * u, -50.4, 280.8), bkA(kWhite, 0.45), std::max(2 * u, 1.0),
             bk_style::roundCap);
    QPainterPath space;
    space.addEllipse(c, r - 0.025 * s, r - 0.025 * s);
    bkFill(p, look(), space, kCapsuleSpace);
    bkInk(p, look(), arc(c, r - 7.45 * u, -50.4, 280.8), std::max(1.2 * u, 0.8), 0.55, bk_style::butt);

    // 12. Afferent arteriole from above the canvas.
    QPainterPath afferent;
    const QPointF a1 = fit.to(kdSegPoints(KdSeg::afferent)[1]);
    afferent.moveTo(a1.x(), -3);
    afferent.lineTo(a1);
    tube(afferent, kdPartColour(KdPart::afferent), 9.02 * u, e);

    // 13. Glomerulus: disc, coil and dashed ring.
    const double n = 0.055 * s;
    QPainterPath disc;
    disc.addEllipse(c, 0.8 * n, 0.8 * n);
    bkFill(p, look(), disc, kGlomerulusDisc);
    const QPainterPath knot = coil(c, fit.to(kdSegPoints(KdSeg::efferent).front()), n);
    bkInk(p, look(), knot, 5.2 * u);
    bkStroke(p, look(), knot, kCoil, 3.4 * u, bk_style::round);
    bkInk(p, look(), knot.translated(0.75 * u, 0.41 * u), 1.09 * u, 0.12);
    bkStroke(p, look(), knot.translated(-0.6 * u, -0.6 * u), bkA(kWhite, 0.3), 1 * u, bk_style::butt);
    bkStroke(p, look(), bkDashed(arc(c, 1.206 * n, -64.8, 309.6), {4 * u, 2.2 * u}), kRing, 2.2 * u,
             bk_style::roundCap);
}

void paintHighlight(QPainter& p, const KdFit& fit, KdPart part)
{
    const double s = fit.scale;
    const QRgb glow = bkA(kKdGlow, 0.45);
    const auto ring = [&](double r) {
        QPainterPath path;
        path.addEllipse(fit.to(kKdGlomerulusCentre), r, r);
        bkStroke(p, look(), path, glow, 0.05 * s, bk_style::butt);
    };
    const auto line = [&](const KdPoly& points) {
        bkStroke(p, look(), rounded(fit, points), glow, 0.11 * s, bk_style::round);
    };
    switch (part) {
    case KdPart::glomerulus:
        ring(0.075 * s);
        return;
    case KdPart::bowman:
        ring(0.14 * s);
        return;
    case KdPart::afferent:
        line(kdSegPoints(KdSeg::afferent));
        return;
    case KdPart::efferent:
        line(kdSegPoints(KdSeg::efferent));
        return;
    case KdPart::capillaries:
        line(kdSegPoints(KdSeg::capPct));
        line(kdSegPoints(KdSeg::capLoop));
        return;
    case KdPart::pct:
        line(kdSegPoints(KdSeg::pct));
        return;
    case KdPart::loopDesc:
        line(kdSegPoints(KdSeg::loopDesc));
        return;
    case KdPart::loopAsc:
        line(kdSegPoints(KdSeg::loopAsc));
        return;
    case KdPart::dct:
        line(kdSegPoints(KdSeg::dct));
        return;
    case KdPart::collecting:
        line({{kDuctX, 0}, {kDuctX, 1}});
        return;
    }
}

QString sizeKey(const char* name, QSizeF size)
{
    return QStringLiteral("%1|%2|%3").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
}

}  // namespace

QRgb kdPartColour(KdPart part)
{
    static const QRgb colours[] = {0xFFD94B3D, 0xFFC0392B, 0xFFF4D35E, 0xFFF1C27D, 0xFFF4A261,
                                   0xFFE9C46A, 0xFFB9D98A, 0xFF8EC9E8, 0xFFE06A5E, 0xFF9B59B6};
    return colours[int(part)];
}

void KdNephronPainter::paint(QPainter& painter, QSizeF size) const
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const KdFit fit = KdFit::of(size);
    // A canvas with no room for the frame draws nothing rather than dividing by a zero scale.
    if (!fit.drawable())
        return;
    bkCached(painter, look(), sizeKey("kd-nephron-zones", size),
             [size, fit](QPainter& p, const BioKitLook&) { paintZones(p, size, fit); });
    const bool glowOver = m_selected == KdPart::glomerulus;
    if (m_selected && !glowOver)
        paintHighlight(painter, fit, *m_selected);
    bkCached(painter, look(), sizeKey("kd-nephron", size),
             [size, fit](QPainter& p, const BioKitLook&) { paintNephron(p, size, fit); });
    if (glowOver)
        paintHighlight(painter, fit, *m_selected);
    if (m_followed && !m_followed->done()) {
        const KdPoly ahead = kdRouteAhead(*m_followed);
        if (ahead.size() >= 2)
            bkInk(painter, look(), bkDashed(straight(fit, ahead), {3.5, 3.5}), 1.6, 0.75, bk_style::roundJoin);
    }
    const double grow = std::max(fit.scale, 1.0);
    if (m_particles) {
        for (const KdParticle& particle : *m_particles) {
            const KdKind kind = particle.route().kind;
            kdPaintParticleKept(painter, kind, fit.to(particle.pos()), kdParticleSize(kind) * grow);
        }
    }
    if (m_followed) {
        const KdKind kind = m_followed->route().kind;
        kdPaintParticle(painter, kind, fit.to(m_followed->pos()), 1.5 * kdParticleSize(kind) * grow, true);
    }
}

}  // namespace zirvel::kidney
