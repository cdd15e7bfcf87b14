#include "app/features/simulators/sims/membrane/view/bm_rbc_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/membrane/model/bm_colours.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"
#include "app/features/simulators/sims/membrane/view/bm_cell_overlay.h"
#include "app/features/simulators/sims/membrane/view/bm_palette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::membrane {

using namespace zirvel::bio;

namespace {

const QPainterPath& discShape()
{
    static const QPainterPath path = bkShape(QStringLiteral("O0 0 15 15"));
    return path;
}

const QPainterPath& shineShape()
{
    static const QPainterPath path = bkShape(QStringLiteral("M-10,-7 A12,12 0 0 1 -2,-12"));
    return path;
}

QRgb mixed(QRgb a, QRgb b, double t)
{
    const auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)), m(qAlpha(a), qAlpha(b)));
}

void paintGhost(QPainter& p, QPointF centre, double r)
{
    const double rr = 1.35 * r;
    const double d = 2.7 * rr;
    bkSoftOval(p, BioKitLook::standard(), QRectF(centre - QPointF(d / 2, d / 2), QSizeF(d, d)),
               bkA(kBmHaemoglobinRed, 0.16), 0.17 * rr);
    QPainterPath ghost;
    ghost.addEllipse(centre, rr, rr);
    bkFillExact(p, ghost, QColor::fromRgba(bkA(kBmGhostPink, 0.35)));
    QPainterPath arcs;
    const QRectF box(centre - QPointF(rr, rr), QSizeF(2 * rr, 2 * rr));
    for (int i = 0; i < 9; ++i) {
        const double start = i * 2 * std::numbers::pi / 9;
        // Qt counts angles counter-clockwise in degrees; y grows downward here.
        arcs.arcMoveTo(box, -start * 180 / std::numbers::pi);
        arcs.arcTo(box, -start * 180 / std::numbers::pi, -0.5 * 180 / std::numbers::pi);
    }
    bkStrokeExact(p, arcs, QColor::fromRgba(bkA(kBmDarkRed, 0.55)), 2.2, bk_style::round);
}

}  // namespace

const QPainterPath& bmCrenatedPath(double c)
{
    static int key = -1;
    static QPainterPath path;
    const int k = int(std::lround(std::clamp(c, 0.0, 1.0) * 50));
    if (k != key) {
        path = QPainterPath();
        path.addPolygon(bmCrenated(k / 50.0));
        path.closeSubpath();
        key = k;
    }
    return path;
}

BmRbcPainter::BmRbcPainter(std::shared_ptr<const BmRedCell> cell, double saltPct, std::function<double()> clock,
                           std::optional<double> bodyV)
    : m_cell(std::move(cell))
    , m_at(m_cell ? *m_cell : BmRedCell{})
    , m_bodyV(bodyV.value_or(m_at.v))
    , m_saltPct(saltPct)
    , m_clock(std::move(clock))
{
}

QRectF BmRbcPainter::movingArea(QSizeF size) const
{
    // A burst cell's ghost stays as it is.
    if (m_at.burst)
        return {};
    const QPointF centre(size.width() / 2, size.height() / 2 + 0.02 * size.height());
    // The shown volume is within a quarter pixel of the cell's own; two pixels cover it.
    const double r = 0.22 * std::min(size.width(), size.height()) * std::sqrt(std::max(m_bodyV, 0.0));
    if (!(r > 0))
        return {};
    const double reach = 1.3 * r + 6;
    const QRectF body(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
    const double half = (1 + 0.16 * bmCrenation(m_bodyV)) * r + 1;
    return body | bmOverlayArea(size, centre, 1.35 * r + 2, half, half, 6, std::min(0.17 * size.height(), 30.0),
                                m_at.rate);
}

std::optional<std::vector<QRectF>> BmRbcPainter::changedAreas(const platform::ui::Painter& old, QSizeF size) const
{
    const auto& before = static_cast<const BmRbcPainter&>(old);
    // Another solution, or the cell bursting or renewed, colours the whole picture.
    if (!m_cell || !before.m_cell || before.m_saltPct != m_saltPct || before.m_at.burst != m_at.burst)
        return std::nullopt;
    return bmMovedArea(before.movingArea(size), movingArea(size));
}

void BmRbcPainter::paint(QPainter& p, QSizeF size) const
{
    if (!m_cell)
        return;
    const BmRedCell& cell = m_at;
    QPainterPath canvas;
    canvas.addRect(QRectF(QPointF(0, 0), size));
    bkFillExact(p, canvas, bmSolutionColor(m_saltPct, cell.burst));
    const QPointF centre(size.width() / 2, size.height() / 2 + 0.02 * size.height());
    double r = 0.22 * std::min(size.width(), size.height());
    if (!(r > 0))
        return;
    const QString sized = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    if (cell.burst) {
        // The ghost's soft rim reaches about 2.3 radii out.
        const double reach = 2.35 * r;
        bmKeptCellPart(p, QStringLiteral("bm-rbc-ghost/") + sized,
                       QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)),
                       [&](QPainter& q, const BioKitLook&) { paintGhost(q, centre, r); });
        return;
    }
    const double v = bmShownVolume(std::max(m_bodyV, 0.0), r * bioKitCanvasScale(p));
    const double c = bmCrenation(v);
    const double u = bmSwelling(v);
    r *= std::sqrt(v);
    if (!(r > 0))
        return;
    const double k = std::min(1.0, 3.5 / (1.8 * r / 15));
    const double scale = r / 15;
    // The spikes reach 1.16 of the radius; the outline and the shine a little beyond.
    const double reach = 1.3 * r + 4;
    bmKeptCellPart(p, QStringLiteral("bm-rbc-body/%1/%2").arg(sized).arg(v, 0, 'g', 17),
                   QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)),
                   [&](QPainter& q, const BioKitLook& look) {
                       bioKitPlace(q, look, centre, [c, u](QPainter& f, const BioKitLook& lk) {
                           if (c == 0 && u == 0) {
                               paintBcRbc(f, lk);
                               return;
                           }
                           const QPainterPath& outline = c > 0 ? bmCrenatedPath(c) : discShape();
                           const QRectF box(-15, -15, 30, 30);
                           bkGradFill(f, lk, outline, bcRbcGradient(), box);
                           if (u > 0)
                               bkFill(f, lk, outline, bkA(kBmHaemoglobinRed, 0.75 * u));
                           bkStroke(f, lk, shineShape(), 0x99FFFFFF, 2.2, bk_style::roundCap);
                           // The outline is a fine polygon: its own corners are the curve, and
                           // mitred they cost far less to draw than rounded.
                           bkInk(f, lk.tinted(mixed(lk.ink(), kBmDarkRed, c)), outline, 1.8 + 0.4 * c, 1,
                                 bk_style::butt);
                       }, scale, false, 0, bioKitInkScale(scale) * k);
                   });
    const double clock = m_clock ? m_clock() : 0;
    bmPaintWaterDots(p, centre, 0.65 * r, 1.35 * r, clock, cell.rate);
    const double half = (1 + 0.16 * c) * r;
    bmPaintNetArrows(p, size, centre, half, half, 6, std::min(0.17 * size.height(), 30.0), cell.rate);
}

}  // namespace zirvel::membrane
