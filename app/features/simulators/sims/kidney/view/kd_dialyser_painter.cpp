#include "app/features/simulators/sims/kidney/view/kd_dialyser_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/kidney/view/kd_glyphs.h"
#include "platform/app/random.h"

#include <QPainterPath>
#include <cmath>

namespace zirvel::kidney {

namespace {

using namespace zirvel::bio;

constexpr QRgb kSolution = 0xFFE7F2F8;
constexpr QRgb kPaper = 0xFFFFFDF8;
constexpr QRgb kFibre = 0xFFF6D2CC;
constexpr QRgb kFibreRim = 0xFFF3DDD3;
constexpr QRgb kBlood = 0xFFD94B3D;
constexpr QRgb kFlow = 0xFF3D84C6;
constexpr double kGolden = 0.6180339;
constexpr std::uint64_t kJitterSeed = 4;

const BioKitLook& look()
{
    return BioKitLook::standard();
}

QPainterPath arrowPath(QPointF tail, QPointF tip, double halfWidth)
{
    const QPointF v = tip - tail;
    const double len = std::hypot(v.x(), v.y());
    QPainterPath path;
    path.moveTo(tail);
    path.lineTo(tip);
    if (len <= 0)
        return path;
    const QPointF d = v / len;
    const QPointF n(-d.y(), d.x());
    path.moveTo(tip - 7 * d + halfWidth * n);
    path.lineTo(tip);
    path.lineTo(tip - 7 * d - halfWidth * n);
    return path;
}

QPainterPath roundedRect(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void paintFigure(QPainter& p, const BioKitLook& lk)
{
    p.save();
    p.translate(0, 40);
    p.scale(3.2, 1);
    paintNkShadow(p, lk);
    p.restore();
    paintBtDialyserBack(p, lk);
    p.save();
    p.setClipPath(btDialyserClip(), Qt::IntersectClip);
    QPainterPath fill;
    fill.addRect(QRectF(QPointF(-262, -60), QPointF(262, 60)));
    bkFill(p, lk, fill, kSolution);
    paintBtDialyserFibres(p, lk);
    p.restore();
    paintBtDialyserFront(p, lk);
    QPainterPath blood = arrowPath({-304, 0}, {-281, 0}, 5.2);
    blood.addPath(arrowPath({281, 0}, {304, 0}, 5.2));
    bkStroke(p, lk, blood, kBlood, 3.5, bk_style::round);
    QPainterPath fluid = arrowPath({136, -101}, {136, -80}, 5.2);
    fluid.addPath(arrowPath({-136, -80}, {-136, -101}, 5.2));
    bkStroke(p, lk, fluid, kFlow, 3.5, bk_style::round);
}

void paintStatic(QPainter& p, QSizeF size, const KdDialyserLayout& layout)
{
    QPainterPath canvas;
    canvas.addRect(QRectF(QPointF(0, 0), size));
    bkFill(p, look(), canvas, layout.figure ? kPaper : kSolution);
    const QRectF& housing = layout.housing;
    const QRectF& fibre = layout.fibre;
    if (layout.figure) {
        const double k = layout.housingScale();
        const QPointF origin = *layout.housingOrigin();
        bioKitPlace(p, look(), origin, paintFigure, k);
        const QPointF spot = origin + QPointF(46.5, 4.6) * k;
        const double rho = 18.6 * k;
        QPainterPath circle;
        circle.addEllipse(spot, rho, rho);
        bkInk(p, look(), bkDashed(circle, {4, 3}), 2, 1.0, bk_style::butt);
        QPainterPath lines;
        lines.moveTo(spot.x() - 0.9 * rho, spot.y() + 0.5 * rho);
        lines.lineTo(housing.left() + 2, housing.top());
        lines.moveTo(spot.x() + 0.9 * rho, spot.y() + 0.5 * rho);
        lines.lineTo(housing.right() - 2, housing.top());
        bkInk(p, look(), bkDashed(lines, {4, 3}), 1.4, 0.45, bk_style::butt);
        bkFill(p, look(), roundedRect(housing, 10), kSolution);
    }
    const QPainterPath tube = roundedRect(fibre, fibre.height() / 2);
    bkFill(p, look(), tube, kFibre);
    bkStroke(p, look(), tube, kFibreRim, 4.5, bk_style::butt);
    bkInk(p, look(), bkDashed(tube, {5.5, 3.5}), 2, 1.0, bk_style::butt);
    const double cy = fibre.center().y();
    bkStroke(p, look(),
             arrowPath({fibre.left() + 0.42 * fibre.width(), cy}, {fibre.left() + 0.58 * fibre.width(), cy}, 4.5),
             kBlood, 2.6, bk_style::round);
    for (double y : {(housing.top() + fibre.top()) / 2, (fibre.bottom() + housing.bottom()) / 2}) {
        bkStroke(p, look(),
                 arrowPath({housing.left() + 0.58 * housing.width(), y}, {housing.left() + 0.42 * housing.width(), y},
                           4.5),
                 kFlow, 2.6, bk_style::round);
    }
    if (layout.figure)
        bkInk(p, look(), roundedRect(housing, 10), 2, 1.0, bk_style::butt);
}

}  // namespace

void KdDialyserPainter::paint(QPainter& p, QSizeF size) const
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const KdDialyserLayout layout = KdDialyserLayout::of(size);
    bkCached(p, look(), QStringLiteral("kd-dialyser|%1|%2").arg(size.width()).arg(size.height()),
             [size, layout](QPainter& painter, const BioKitLook&) { paintStatic(painter, size, layout); });
    // The same jitter on every frame: a fresh generator each paint, one draw per particle.
    platform::app::SeededRandom random(kJitterSeed);
    const double r = kdDialyserParticleRadius(size.height(), layout);
    const QRectF& fibre = layout.fibre;
    const QRectF& housing = layout.housing;
    const auto frac = [&](int n) { return std::fmod(n * kGolden + 0.05 * random.nextDouble(), 1.0); };
    const auto inBlood = [&](KdKind kind, int count, double speed) {
        const int k = int(kind);
        const double rho = (kind == KdKind::protein || kind == KdKind::cell) ? 1.5 * r : r;
        const double c = std::max(0.0, fibre.height() - 2 * (rho + 1));
        for (int i = 0; i < count; ++i) {
            const double m = std::fmod(frac(13 * k + i) + speed * m_phase, 1.0);
            const double v = std::fmod(0.37 * i + 0.21 * k, 1.0);
            kdPaintParticle(p, kind, {fibre.left() + 8 + m * (fibre.width() - 16), fibre.top() + rho + 1 + v * c}, rho);
        }
    };
    const auto inSolution = [&](KdKind kind, int count) {
        const int k = int(kind);
        for (int i = 0; i < count; ++i) {
            const double m = std::fmod(frac(7 * k + i) + 0.6 * m_phase, 1.0);
            const double v = std::fmod(0.53 * i + 0.3 * k, 1.0);
            const double x = fibre.right() - 6 - m * (fibre.width() - 12);
            const bool above = i % 2 == 0;
            const double a = above ? housing.top() + 4 : fibre.bottom() + 4;
            const double b = above ? fibre.top() - 4 : housing.bottom() - 4;
            kdPaintParticle(p, kind, {x, a + (b - a) * (0.25 + 0.5 * v)}, r);
        }
    };
    const KdDialyserCounts n = kdDialyserCounts(m_dialysis);
    inBlood(KdKind::urea, n.bloodUrea, 0.5);
    inBlood(KdKind::glucose, n.bloodGlucose, 0.5);
    inBlood(KdKind::protein, n.bloodProtein, 0.5);
    inBlood(KdKind::cell, n.bloodCells, 0.5);
    inSolution(KdKind::urea, n.solutionUrea);
    inSolution(KdKind::glucose, n.solutionGlucose);
}

}  // namespace zirvel::kidney
