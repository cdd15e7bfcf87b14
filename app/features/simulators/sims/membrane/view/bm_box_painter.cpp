#include "app/features/simulators/sims/membrane/view/bm_box_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/membrane/model/bm_colours.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"
#include "app/features/simulators/sims/membrane/view/bm_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace zirvel::membrane {

using namespace zirvel::bio;

namespace {

const QPainterPath& surfaceLine()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        p.moveTo(-117, -104);
        p.lineTo(117, -104);
        return p;
    }();
    return path;
}

void paintMembrane(QPainter& p, const BioKitLook& look, const std::vector<double>& poreCenters)
{
    const BmMembraneParts parts = bmMembraneParts(poreCenters);
    constexpr double x0 = -3.5;
    constexpr double x1 = 3.5;
    QPainterPath bodies;
    QPainterPath sides;
    for (const auto& [top, bottom] : parts.solids) {
        bodies.addRect(QRectF(QPointF(x0, top), QPointF(x1, bottom)));
        sides.moveTo(x0, top);
        sides.lineTo(x0, bottom);
        sides.moveTo(x1, top);
        sides.lineTo(x1, bottom);
    }
    QPainterPath edges;
    for (double y : parts.edges) {
        edges.moveTo(x0, y);
        edges.lineTo(x1, y);
    }
    bkFill(p, look, bodies, bkA(kBmMembraneTan, 0.92));
    bkStroke(p, look, edges, kBmMembraneBrown, 1.1);
    bkStroke(p, look, sides, bkA(kBmMembraneBrown, 0.75), 1.1);
}

}  // namespace

QString bmChamberUnderKey(QSizeF canvas)
{
    return QStringLiteral("bm-dc-under/%1x%2").arg(canvas.width()).arg(canvas.height());
}

QString bmParticleKey(bool large, double scale)
{
    return QStringLiteral("bm-particle/%1/%2").arg(large ? 1 : 0).arg(scale);
}

QString bmChamberOverKey(QSizeF canvas, int pores)
{
    return QStringLiteral("bm-dc-over/%1x%2/%3").arg(canvas.width()).arg(canvas.height()).arg(pores);
}

BmBoxPainter::BmBoxPainter(std::shared_ptr<const BmDiffusion> diffusion)
    : m_diffusion(std::move(diffusion))
{
}

void BmBoxPainter::paint(QPainter& p, QSizeF size) const
{
    const BmBoxGeom g = BmBoxGeom::of(size);
    if (!(g.scale > 0) || !m_diffusion)
        return;
    const BioKitLook& look = BioKitLook::standard();
    const BmDiffusion& d = *m_diffusion;

    bkCached(p, look, bmChamberUnderKey(size), [size, g](QPainter& q, const BioKitLook& lk) {
        bkFillExact(q, [&] {
            QPainterPath r;
            r.addRect(QRectF(QPointF(0, 0), size));
            return r;
        }(), QColor::fromRgba(kBmWall));
        bkBench(q, lk, QRectF(QPointF(0, g.benchTop), QPointF(size.width(), size.height())));
        bioKitPlace(q, lk, g.origin, [](QPainter& f, const BioKitLook& fl) {
            paintBgDcBack(f, fl);
            f.save();
            f.setClipPath(bgDcClip(), Qt::IntersectClip);
            bkLiquid(f, fl, kBmPureWater, -120, 120, -104, 6, 1.0, 2.6, false);
            f.restore();
        }, g.scale);
    });

    bioKitPlace(p, look, g.origin, [&d, &g](QPainter& f, const BioKitLook& fl) {
        f.save();
        // The particles keep their radius from the walls, so the chamber's box is clip enough.
        f.setClipRect(bgDcClip().boundingRect(), Qt::IntersectClip);
        const double s = g.scale;
        const double rSmall = bmParticleRadius(false, s);
        const double rLarge = bmParticleRadius(true, s);
        const QColor outline = QColor::fromRgba(bkA(fl.ink(), 0.75));
        const double outlineWidth = std::max(0.9 / s, 0.7);
        const QTransform t = f.transform();
        const QTransform back = t.inverted();
        for (const BmParticle& particle : d.particles) {
            const double r = particle.large ? rLarge : rSmall;
            // Each particle stands on a whole device pixel (at most half a pixel from its place),
            // so that the one kept picture of its kind is shown again rather than drawn anew.
            const QPointF device = t.map(bmChamberPoint(particle.x, particle.y));
            f.save();
            f.translate(back.map(QPointF(std::round(device.x()), std::round(device.y()))));
            bkCached(f, fl, bmParticleKey(particle.large, s),
                     [r, outline, outlineWidth, large = particle.large](QPainter& q, const BioKitLook&) {
                         QPainterPath circle;
                         circle.addEllipse(QPointF(0, 0), r, r);
                         bkFillExact(q, circle, QColor::fromRgba(large ? kBmLargeParticle : kBmSmallParticle));
                         bkStrokeExact(q, circle, outline, outlineWidth, bk_style::butt);
                         circle.clear();
                         circle.addEllipse(QPointF(-0.35 * r, -0.33 * r), 0.32 * r, 0.32 * r);
                         bkFillExact(q, circle, QColor(255, 255, 255, 178));
                     });
            f.restore();
        }
        f.restore();
    }, g.scale);
    const std::vector<double> pores = d.poreCenters();
    bkCached(p, look, bmChamberOverKey(size, d.pores), [g, pores](QPainter& q, const BioKitLook& lk) {
        bioKitPlace(q, lk, g.origin, [&pores](QPainter& f, const BioKitLook& fl) {
            bkInk(f, fl, surfaceLine(), 1.0, 0.3, bk_style::butt);
            paintMembrane(f, fl, pores);
            paintBgDcFront(f, fl);
        }, g.scale);
    });
}

BmChartPainter::BmChartPainter(std::shared_ptr<const BmDiffusion> diffusion)
    : m_diffusion(std::move(diffusion))
{
}

void BmChartPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    const QColor ink = QColor::fromRgba(kBkInk);
    QPainterPath axes;
    axes.moveTo(4, 2);
    axes.lineTo(4, h - 4);
    axes.lineTo(w, h - 4);
    bkStrokeExact(p, axes, ink, 1.2, bk_style::butt);
    if (!m_diffusion || m_diffusion->samples.empty())
        return;
    const auto& samples = m_diffusion->samples;
    const int total = std::max(1, samples.front().left + samples.front().right);
    const double tMax = std::max(20.0, samples.back().t);
    QPolygonF left;
    QPolygonF right;
    left.reserve(qsizetype(samples.size()));
    right.reserve(qsizetype(samples.size()));
    for (const BmSample& s : samples) {
        left << bmChartPoint(s.t, s.left, total, tMax, size);
        right << bmChartPoint(s.t, s.right, total, tMax, size);
    }
    QPainterPath line;
    line.addPolygon(left);
    bkStrokeExact(p, line, QColor::fromRgba(kBmLeftLine), 2.5, bk_style::roundJoin);
    line.clear();
    line.addPolygon(right);
    bkStrokeExact(p, line, QColor::fromRgba(kBmRightLine), 2.5, bk_style::roundJoin);

    const double half = 4 + 0.5 * (h - 8);
    QPainterPath dashes;
    for (double x = 6; x < w; x += 8) {
        dashes.moveTo(x, half);
        dashes.lineTo(x + 4, half);
    }
    bkStrokeExact(p, dashes, QColor::fromRgba(bkA(kBmHalfLine, 0.5)), 1.0, bk_style::butt);
}

}  // namespace zirvel::membrane
