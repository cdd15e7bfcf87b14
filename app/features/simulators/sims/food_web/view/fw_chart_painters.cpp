#include "app/features/simulators/sims/food_web/view/fw_chart_painters.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/food_web/view/fw_figure_painter.h"
#include "app/features/simulators/sims/food_web/view/fw_web_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::foodweb {

using namespace zirvel::bio;

namespace {

QColor towardsInk(QRgb rgb, double t)
{
    const QColor a = QColor::fromRgba(rgb), b = QColor::fromRgba(kFwInk);
    auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                  mix(a.alpha(), b.alpha()));
}

// The soil under the energy row, with litter and mushrooms between the steps; kept as a picture
// per place and size.
void soilBand(QPainter& p, const QRectF& rect, const std::vector<double>& mids, double r)
{
    QStringList midKey;
    for (double m : mids)
        midKey << QString::number(std::lround(m));
    const QString key = QStringLiteral("fw-soil|%1|%2|%3|%4|%5")
                            .arg(std::lround(rect.left()))
                            .arg(std::lround(rect.top()))
                            .arg(std::lround(rect.width()))
                            .arg(std::lround(r))
                            .arg(midKey.join(u','));
    bkCached(p, BioKitLook::standard(), key, [rect, mids, r](QPainter& q, const BioKitLook& look) {
        static const BkGradient soil{false, 0, 0, 0, 1, {0xFF6B5444, 0xFF4E3D31}, {0, 1}};
        q.save();
        q.setRenderHint(QPainter::Antialiasing);
        QPainterPath band;
        band.addRoundedRect(rect, 8, 8);
        bkGradFill(q, look, band, soil, rect);
        q.setClipPath(band, Qt::IntersectClip);
        const int n = std::clamp(int(std::lround(rect.width() / 881 * 70)), 8, 160);
        for (int i = 0; i < n; ++i) {
            const double h1 = fractSinHash(i, 78.233);
            const double h2 = fractSinHash(i, 156.466);
            const double h3 = fractSinHash(i, 234.699);
            const QPointF c(rect.left() + rect.width() * h1,
                            rect.top() + rect.height() * (0.1 + 0.8 * h2));
            const double rad = rect.height() / 26 * (0.8 + 1.2 * h3);
            QPainterPath dot;
            dot.addEllipse(c, rad, rad);
            q.fillPath(dot, QColor::fromRgba(0x8C8A7560));
        }
        q.setClipping(false);
        QPen edge(QColor::fromRgba(kFwBrown), 3);
        edge.setCapStyle(Qt::RoundCap);
        q.setPen(edge);
        q.drawLine(QPointF(rect.left() + 6, rect.top() + 1.5), QPointF(rect.right() - 6, rect.top() + 1.5));
        q.strokePath(band, QPen(QColor::fromRgba(kFwInk), 2));
        const double u = r / 28;
        const double ink = std::clamp(0.045 * 0.8 * r, 0.6, 1.1);
        auto place = [&](QPointF at, void (*figure)(QPainter&, const BioKitLook&), double scale) {
            bioKitPlace(q, look, at,
                        [figure, ink](QPainter& f, const BioKitLook& l) {
                            const double s = bioKitCanvasScale(f);
                            figure(f, l.withInkScale(s > 0 ? std::max(1.0, ink / (2.4 * s)) : 1.0));
                        },
                        scale, false, 0, 1.0);
        };
        for (double x : mids) {
            place(QPointF(x + 8 * u, rect.top() + 2 * u), paintBpLitter, 0.36 * u);
            place(QPointF(x, rect.top() + 3 * u), paintBpMushroom, 0.3 * u);
            place(QPointF(x + 18 * u, rect.top() + 3 * u), paintBpMushroom, 0.22 * u);
        }
        q.restore();
    });
}

}  // namespace

// ---- Population chart ----

double FwGraphPainter::scaleTop() const
{
    const double x0 = std::max(0.0, m_year - m_window);
    double top = 2;
    for (const auto& [points, colour] : m_series)
        for (const auto& [x, y] : points)
            if (x >= x0)
                top = std::max(top, 1.1 * y);
    return std::ceil(2 * top) / 2;
}

void FwGraphPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    const double x0 = std::max(0.0, m_year - m_window);
    const double x1 = std::max(x0 + m_window, m_year);
    const double top = scaleTop();
    auto map = [&](double x, double y) {
        return QPointF(W * (x - x0) / (x1 - x0), H - std::clamp(y / top, 0.0, 1.0) * (H - 6));
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPen guide(bioColour(kFwInk, 0.35), 1);
    fwDashedLine(p, map(x0, 1), map(x1, 1), guide, 3, 3);
    p.setPen(guide);
    p.drawLine(QPointF(0, H), QPointF(W, H));
    for (const auto& [points, colour] : m_series) {
        FwSeries visible;
        for (const auto& pt : points)
            if (pt.first >= x0 - 1e-9)
                visible.push_back(pt);
        if (visible.size() < 2)
            continue;
        QPolygonF line;
        for (const auto& [x, y] : visible)
            line << map(x, y);
        QPen pen(QColor::fromRgba(colour), 2.4);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        const QColor mark = towardsInk(colour, 0.35);
        for (double peak : fwPeaks(visible)) {
            for (const auto& [x, y] : visible) {
                if (std::abs(x - peak) > 1e-6)
                    continue;
                const QPointF c = map(x, y);
                QPainterPath tri;
                tri.moveTo(c.x(), c.y() - 3);
                tri.lineTo(c.x() - 4, c.y() - 10);
                tri.lineTo(c.x() + 4, c.y() - 10);
                tri.closeSubpath();
                p.fillPath(tri, mark);
                break;
            }
        }
    }
    p.restore();
}

// ---- Pyramid bar ----

void FwBarPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    const double f = std::clamp(std::isnan(m_frac) ? 0.0 : m_frac, 0.03, 1.0);
    const QRectF bar((W - W * f) / 2, 0, W * f, H);
    QPainterPath rounded;
    rounded.addRoundedRect(bar, 4, 4);
    double total = 0;
    for (const auto& [id, amount] : m_shares)
        total += amount;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(rounded, Qt::IntersectClip);
    double x = bar.left();
    for (const auto& [id, amount] : m_shares) {
        const double w = total > 0 ? bar.width() * amount / total : 0;
        p.fillRect(QRectF(x, 0, w, H), QColor::fromRgba(fwColor(id)));
        x += w;
    }
    p.setClipping(false);
    p.strokePath(rounded, QPen(QColor::fromRgba(kFwInk), 2));
    p.restore();
}

bool FwBarPainter::shouldRepaint(const Painter& old) const
{
    const auto& before = static_cast<const FwBarPainter&>(old);
    return !(before.m_frac == m_frac) || before.m_shares != m_shares;
}

// ---- Energy row ----

double FwEnergyPainter::arrowWidth(int i) const
{
    const double e0 = !m_in.energy.empty() && m_in.energy[0] > 0 ? m_in.energy[0] : 1;
    const double next = size_t(i + 1) < m_in.energy.size() ? m_in.energy[size_t(i + 1)] : 0;
    return 1.2 + 6.5 * std::pow(std::clamp(next / e0, 0.0, 1.0), 0.25);
}

void FwEnergyPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    const std::vector<double>& xs = m_in.xs;
    const int n = int(xs.size());
    const double r = m_in.radius, y = m_in.rowY;
    const int k = std::min(m_in.shown, n);
    p.fillRect(QRectF(0, 0, W, H), Qt::white);
    if (n < 2)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    fwPaintSun(p, QPointF(0.9 * r, y), 0.62 * r);
    const QColor sun = QColor::fromRgba(kFwSunYellow);
    auto hArrow = [&](double xa, double xb, double w) {
        p.setPen(QPen(sun, w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(xa, y), QPointF(xb - 6, y));
        fwArrowHead(p, QPointF(xb, y), QPointF(1, 0), sun, w + 6);
    };
    hArrow(1.6 * r, xs[0] - r - 3, 7.5);
    for (int i = 0; i + 1 < n && i + 1 < m_in.shown; ++i)
        hArrow(xs[size_t(i)] + r + 3, xs[size_t(i + 1)] - r - 3, arrowWidth(i));

    QPen heat(QColor::fromRgba(kFwHeatRed), 2.6);
    heat.setCapStyle(Qt::RoundCap);
    const double rise = std::min(y - r - 14, 40.0);
    const double y0 = y - r - 6;
    for (int i = 0; i < k; ++i) {
        const int m = i == 0 ? 3 : 2;
        for (int j = 0; j < m; ++j) {
            const double x = xs[size_t(i)] + (j - (m - 1) / 2.0) * 0.5 * r;
            QPainterPath wiggle(QPointF(x, y0));
            for (int s = 1; s <= 8; ++s)
                wiggle.lineTo(x + 2.5 * std::sin(1.4 * s + 4 * m_in.phase), y0 - rise * s / 8);
            p.strokePath(wiggle, heat);
            fwArrowHead(p, QPointF(x, y0 - rise - 2), QPointF(0, -1), QColor::fromRgba(kFwHeatRed), 7);
        }
    }

    const double yS = H - 30;
    std::vector<double> mids;
    for (int i = 0; i + 1 < n; ++i)
        mids.push_back((xs[size_t(i)] + xs[size_t(i + 1)]) / 2);
    soilBand(p, QRectF(QPointF(xs[0] - 1.2 * r, yS), QPointF(xs[size_t(n - 1)] + 1.2 * r, yS + 24)),
             mids, r);

    const QColor brown = QColor::fromRgba(kFwBrown);
    if ((yS - 4) - (y + r + 32) > 8) {
        p.setPen(QPen(brown, 2));
        for (int i = 0; i < k; ++i) {
            p.drawLine(QPointF(xs[size_t(i)], y + r + 32), QPointF(xs[size_t(i)], yS - 8));
            fwArrowHead(p, QPointF(xs[size_t(i)], yS - 2), QPointF(0, 1), brown, 7);
        }
    }
    QPainterPath back(QPointF(xs[0] - 1.2 * r + 2, yS + 12));
    back.quadTo(QPointF(xs[0] - 2.3 * r, yS - 10), QPointF(xs[0] - 0.8 * r, y + 0.9 * r));
    p.strokePath(back, QPen(brown, 2));
    fwArrowHead(p, QPointF(xs[0] - 0.75 * r, y + 0.85 * r), QPointF(0.6, -1), brown, 7);
    p.restore();
}

// ---- Toxin face ----

std::vector<QPointF> FwDotsPainter::dotCentres(QSizeF size) const
{
    std::vector<QPointF> out;
    if (m_gone || m_count <= 0)
        return out;
    const QPointF c(size.width() / 2, size.height() / 2);
    const double R = std::min(size.width(), size.height()) / 2 - 1.5;
    const double d = std::max(0.075 * R, 1.2);
    // A single dot sits at the centre; more spread out from it by the golden angle.
    if (m_count == 1)
        return {c};
    for (int i = 0; i < m_count; ++i) {
        const double theta = 2.39996 * i;
        const double rho = std::sqrt((i + 0.5) / m_count) * (R - 2.2 * d);
        out.push_back(c + rho * QPointF(std::cos(theta), std::sin(theta)));
    }
    return out;
}

void FwDotsPainter::paint(QPainter& p, QSizeF size) const
{
    const QPointF c(size.width() / 2, size.height() / 2);
    const double R = std::min(size.width(), size.height()) / 2 - 1.5;
    if (R <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(c, R, R);
    p.fillPath(disc, m_gone ? QColor::fromRgba(kFwAbsentDisc) : bioColour(0xFFFFFFFF, 0.85));
    if (m_gone) {
        p.restore();
        FwDashedCirclePainter(kFwAbsentGrey).paint(p, size);
        return;
    }
    p.strokePath(disc, QPen(QColor::fromRgba(m_colour), 2.6));
    const double d = std::max(0.075 * R, 1.2);
    QPainterPath dots;
    for (const QPointF& at : dotCentres(size))
        dots.addEllipse(at, d, d);
    p.fillPath(dots, QColor::fromRgba(kFwToxinPurple));
    p.restore();
}

bool FwDotsPainter::shouldRepaint(const Painter& old) const
{
    const auto& before = static_cast<const FwDotsPainter&>(old);
    return before.m_count != m_count || before.m_colour != m_colour || before.m_gone != m_gone;
}

}  // namespace zirvel::foodweb
