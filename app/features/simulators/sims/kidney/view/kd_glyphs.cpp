#include "app/features/simulators/sims/kidney/view/kd_glyphs.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/kidney/model/kd_geom.h"

#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace zirvel::kidney {

namespace {

using namespace zirvel::bio;

QPainterPath circle(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

const QPainterPath& unitDisc()
{
    static const QPainterPath path = circle({0, 0}, 1);
    return path;
}

const QPainterPath& hexagon()
{
    static const QPainterPath path = [] {
        QPainterPath hex;
        for (int k = 0; k < 6; ++k) {
            const double a = (30 + 60 * k) * M_PI / 180;
            const QPointF corner(std::cos(a), std::sin(a));
            if (k == 0)
                hex.moveTo(corner);
            else
                hex.lineTo(corner);
        }
        hex.closeSubpath();
        return hex;
    }();
    return path;
}

const QPainterPath& diamond()
{
    static const QPainterPath path = [] {
        QPainterPath d;
        d.moveTo(0, -1);
        d.lineTo(1, 0);
        d.lineTo(0, 1);
        d.lineTo(-1, 0);
        d.closeSubpath();
        return d;
    }();
    return path;
}

const QPainterPath& square()
{
    static const QPainterPath path = [] {
        QPainterPath s;
        s.addRect(QRectF(-0.85, -0.85, 1.7, 1.7));
        return s;
    }();
    return path;
}

const QPainterPath& cellShine()
{
    static const QPainterPath path = [] {
        QPainterPath s;
        s.moveTo(-0.62, -0.3);
        s.quadTo(-0.4, -0.66, 0, -0.7);
        return s;
    }();
    return path;
}

struct Bead {
    QPointF centre;
    double radius;
};
constexpr Bead kBeads[] = {{{-0.35, -0.195}, 0.51}, {{0.35, -0.245}, 0.46}, {{0, 0.355}, 0.48}};

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kCellCentre = 0xFFE98A80;

void outlined(QPainter& p, const BioKitLook& look, const QPainterPath& shape, QRgb fill, double w, int style)
{
    bkFill(p, look, shape, fill);
    bkInk(p, look, shape, w, 1.0, style);
}

}  // namespace

void kdPaintParticle(QPainter& p, KdKind kind, QPointF centre, double radius, bool ring)
{
    using namespace zirvel::bio;
    if (!(radius > 0) || !std::isfinite(radius))
        return;
    const BioKitLook& look = BioKitLook::standard();
    const QRgb colour = kdKindColor(kind).rgba();
    // The outline in glyph units, so that it comes out in whole pixel widths once scaled.
    const double w = kdGlyphOutline(kind, radius) / radius;
    p.save();
    p.translate(centre);
    p.scale(radius, radius);
    switch (kind) {
    case KdKind::water:
    case KdKind::urea:
        outlined(p, look, unitDisc(), colour, w, bk_style::butt);
        break;
    case KdKind::glucose:
        outlined(p, look, hexagon(), colour, w, bk_style::roundJoin);
        break;
    case KdKind::amino:
        outlined(p, look, diamond(), colour, w, bk_style::roundJoin);
        break;
    case KdKind::salt:
        outlined(p, look, square(), kWhite, w, bk_style::roundJoin);
        break;
    case KdKind::protein:
        // Ink discs a little larger first, then the beads, so the three share one outline.
        for (const Bead& b : kBeads)
            bkInkFill(p, look, circle(b.centre, b.radius + w));
        for (const Bead& b : kBeads)
            bkFill(p, look, circle(b.centre, b.radius), colour);
        break;
    case KdKind::cell: {
        bkFill(p, look, unitDisc(), colour);
        static const QPainterPath pale = [] {
            QPainterPath oval;
            oval.addEllipse(QRectF(QPointF(-0.48, -0.42), QPointF(0.48, 0.42)));
            return oval;
        }();
        bkFill(p, look, pale, kCellCentre);
        bkInk(p, look, unitDisc(), w, 1.0, bk_style::butt);
        bkStroke(p, look, cellShine(), bkA(kWhite, 0.55), 0.16, bk_style::roundCap);
        break;
    }
    }
    p.restore();
    if (ring) {
        bkInk(p, look, circle(centre, radius + kKdInnerRing), 2.4, 1.0, bk_style::butt);
        bkStroke(p, look, circle(centre, radius + kKdOuterRing), kWhite, 1.6, bk_style::butt);
    }
}

void kdPaintParticleKept(QPainter& p, KdKind kind, QPointF centre, double radius)
{
    using namespace zirvel::bio;
    if (!(radius > 0) || !std::isfinite(radius))
        return;
    QPointF at = centre;
    const QTransform device = p.deviceTransform();
    if (device.type() <= QTransform::TxScale && device.isInvertible()) {
        const QPointF d = device.map(centre);
        at = device.inverted().map(QPointF(std::round(d.x()), std::round(d.y())));
    }
    p.save();
    p.translate(at);
    bkCached(p, BioKitLook::standard(), QStringLiteral("kd-glyph-%1-%2").arg(int(kind)).arg(radius, 0, 'f', 2),
             [kind, radius](QPainter& q, const BioKitLook&) { kdPaintParticle(q, kind, {0, 0}, radius); });
    p.restore();
}

void KdParticleIcon::paint(QPainter& p, QSizeF size) const
{
    const double side = std::min(size.width(), size.height());
    if (!(side > 0))
        return;
    // The stage's own kept image of the glyph, so the chip shows exactly what the stream draws.
    kdPaintParticleKept(p, m_kind, QPointF(size.width() / 2, size.height() / 2), kdIconRadius(m_kind, side));
}

bool KdParticleIcon::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const KdParticleIcon*>(&old);
    return !o || o->m_kind != m_kind;
}

double kdIconRadius(KdKind kind, double side)
{
    const bool large = kind == KdKind::protein || kind == KdKind::cell;
    return (large ? 0.46 : 0.38) * side;
}

}  // namespace zirvel::kidney
