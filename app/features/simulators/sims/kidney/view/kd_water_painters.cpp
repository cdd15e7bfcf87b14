#include "app/features/simulators/sims/kidney/view/kd_water_painters.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/kidney/model/kd_geom.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::kidney {

namespace {

using namespace zirvel::bio;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kMedulla = 0xFFF2E6EF;
constexpr QRgb kDuct = 0xFF8EC9E8;
constexpr QRgb kCell = 0xFFF6C9BE;
constexpr QRgb kNucleus = 0xFF8E6BB8;
constexpr double kSamplesAcross = 96;

const BioKitLook& look()
{
    return BioKitLook::standard();
}

QPainterPath roundedRect(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

QPainterPath oval(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// Dashes `on` long starting every `every` along the path (the last one cut at its end).
QPainterPath dashesEvery(const QPainterPath& path, double on, double every)
{
    return bkDashed(path, {on, every - on});
}

const BkGradient& sheen()
{
    static const BkGradient g{false, 0, 0, 1, 1, {0x40FFFFFF, 0x00FFFFFF, 0x1F2A1F1D}, {0, 0.5, 1}, false};
    return g;
}

void paintDuctStatic(QPainter& p, QSizeF size, const KdDuctGeom& g, int open)
{
    const double w = size.width();
    const double h = size.height();
    const double L = g.lumen.left();
    const double R = g.lumen.right();
    const double W = R - L;
    const double b = g.cellWidth;
    p.save();
    p.setClipPath(roundedRect(QRectF(0, 0, w, h), 8), Qt::IntersectClip);
    bkFill(p, look(), roundedRect(QRectF(0, 0, w, h), 8), kMedulla);
    QPainterPath lumen;
    lumen.addRect(g.lumen);
    bkFill(p, look(), lumen, kDuct);
    QPainterPath streak;
    streak.addRect(QRectF(L + 0.1 * W, g.lumen.top(), 0.1 * W, g.lumen.height()));
    bkFill(p, look(), streak, bkA(kWhite, 0.35));
    const double hc = 1.32 * b;
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? L - b : R;
        for (double top = -0.3 * hc; top < h; top += 1.4 * b) {
            const QRectF cell(x, top, b, hc);
            const QPainterPath shape = roundedRect(cell, 0.23 * b);
            bkFill(p, look(), shape, kCell);
            bkGradFill(p, look(), shape, sheen(), cell);
            const QPointF nucleus(x + (side == 0 ? 0.4 : 0.6) * b, top + hc / 2);
            bkFill(p, look(), oval(nucleus, 0.235 * b, 0.225 * hc), kNucleus);
            bkFill(p, look(), oval(nucleus + QPointF(-0.067 * b, -0.1 * hc), 0.065 * b, 0.075 * hc), bkA(kWhite, 0.4));
            bkInk(p, look(), shape, std::max(0.053 * b, 0.8));
        }
    }
    bkInk(p, look(), line({L, 0}, {L, h}), std::max(0.08 * b, 1.1));
    bkInk(p, look(), line({R, 0}, {R, h}), std::max(0.08 * b, 1.1));
    bkInk(p, look(), line({L - b, 0}, {L - b, h}), std::max(0.067 * b, 0.9));
    bkInk(p, look(), line({R + b, 0}, {R + b, h}), std::max(0.067 * b, 0.9));
    const double C = std::max(0.33 * b, 5.0);
    const double D = std::max(0.53 * b, 8.0);
    const double gap = g.tissueGap();
    for (int i = 0; i < KdDuctGeom::kRows; ++i) {
        const double y = g.rowY(i);
        for (int side = 0; side < 2; ++side) {
            const double edge = side == 0 ? L : R;
            const double dir = side == 0 ? -1 : 1;
            if (i < open) {
                const QPainterPath pore = roundedRect(QRectF(edge - C / 2, y - D / 2, C, D), 0.3 * C);
                bkFill(p, look(), pore, kKdWater);
                bkInk(p, look(), pore, 0.9);
                bkStroke(p, look(), line({edge, y - 0.31 * D}, {edge, y + 0.31 * D}), kWhite, 1.2, bk_style::roundCap);
                if (g.showsArrows()) {
                    const double ay = y - 5;
                    const double x0 = edge + dir * (b + 2);
                    const double x1 = x0 + dir * std::min(gap - 3, 8.0);
                    QPainterPath arrow = line({x0, ay}, {x1, ay});
                    arrow.moveTo(x1 - dir * 3, ay - 2.4);
                    arrow.lineTo(x1, ay);
                    arrow.lineTo(x1 - dir * 3, ay + 2.4);
                    bkStroke(p, look(), arrow, kKdWater, 1.4, bk_style::round);
                }
            } else {
                const QPainterPath waiting = oval({edge + dir * 0.24 * b, y}, 1.8, 1.8);
                bkFill(p, look(), waiting, bkA(kKdWater, 0.35));
                bkStroke(p, look(), waiting, kKdWater, 1, bk_style::butt);
            }
        }
    }
    const double cx = (L + R) / 2;
    QPainterPath flow = line({cx, 0.03 * h + 3}, {cx, h - 8});
    flow.moveTo(cx - 4, h - 14);
    flow.lineTo(cx, h - 8);
    flow.lineTo(cx + 4, h - 14);
    bkInk(p, look(), flow, 2);
    p.restore();
}

}  // namespace

void KdDayChartPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    bkFill(p, look(), roundedRect(QRectF(0, 0, w, h), 5), kWhite);
    QPainterPath band;
    band.addRect(QRectF(0, 0.35 * h, w, 0.3 * h));
    bkFill(p, look(), band, bkA(kKdBand, 0.16));
    bkStroke(p, look(), line({0, 0.5 * h}, {w, 0.5 * h}), bkA(kKdBand, 0.6), 1, bk_style::butt);
    const auto curve = [&](const std::vector<double>& values, auto y) {
        QPainterPath path;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QPointF q(double(i) * w / kSamplesAcross, y(values[i]));
            if (i == 0)
                path.moveTo(q);
            else
                path.lineTo(q);
        }
        return path;
    };
    if (m_adh && m_adh->size() >= 2) {
        const QPainterPath adh = curve(*m_adh, [h](double v) { return (1 - 0.95 * v) * h; });
        bkStroke(p, look(), dashesEvery(adh, 4, 7), kKdAdhLine, 2, bk_style::butt);
    }
    if (m_blood && m_blood->size() >= 2) {
        const QPainterPath blood =
            curve(*m_blood, [h](double v) { return std::clamp(1 - (v - 280) / 40, 0.0, 1.0) * h; });
        bkStroke(p, look(), blood, kKdBloodLine, 2.6, bk_style::roundJoin);
    }
    bkInk(p, look(), roundedRect(QRectF(0.6, 0.6, w - 1.2, h - 1.2), 5), 1.2, 1.0, bk_style::butt);
}

void KdDuctPainter::paint(QPainter& p, QSizeF size) const
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const KdDuctGeom g(size);
    const int open = kdOpenPores(m_adh);
    bkCached(p, look(), QStringLiteral("kd-duct|%1|%2|%3").arg(size.width()).arg(size.height()).arg(open),
             [size, g, open](QPainter& painter, const BioKitLook&) { paintDuctStatic(painter, size, g, open); });
    const double W = g.lumen.width();
    for (int i = 0; i < open; ++i) {
        const double m = std::fmod(0.17 * i + m_phase, 1.0);
        const double y = g.rowY(i);
        for (int side = 0; side < 2; ++side) {
            const double x0 = side == 0 ? g.lumen.left() + 0.22 * W : g.lumen.right() - 0.22 * W;
            const double target = side == 0 ? 3 : size.width() - 3;
            const QPainterPath dot = oval({x0 + (target - x0) * m, y}, 2.6, 2.6);
            bkFill(p, look(), dot, kKdWater);
            bkInk(p, look(), dot, 0.8, 1.0, bk_style::butt);
        }
    }
}

bool KdDuctPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const KdDuctPainter&>(old);
    return o.m_adh != m_adh || o.m_phase != m_phase;
}

}  // namespace zirvel::kidney
