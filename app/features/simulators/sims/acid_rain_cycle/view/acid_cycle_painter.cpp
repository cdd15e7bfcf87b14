#include "app/features/simulators/sims/acid_rain_cycle/view/acid_cycle_painter.h"

#include "app/features/simulators/sims/acid_rain_cycle/model/acid_rain_puzzle.h"
#include "platform/app/random.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::eco {

namespace {

constexpr double kPi = 3.14159265358979323846;

QColor lerp(quint32 a, quint32 b, double t)
{
    return platform::ui::lerpColor(QColor::fromRgba(a), QColor::fromRgba(b), std::clamp(t, 0.0, 1.0));
}

QColor alpha(const QColor& c, double a)
{
    return platform::ui::withAlpha(c, std::clamp(a, 0.0, 1.0));
}

void arrow(QPainter& p, QPointF at, QPointF u, const QColor& colour)
{
    const QPointF n(-u.y(), u.x());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{at + 10 * u, at - 5 * u + 6.5 * n, at - 5 * u - 6.5 * n});
}

struct Loop {
    double L, R, T, B;
};

Loop loopOf(QSizeF s)
{
    return {0.14 * s.width(), 0.86 * s.width(), 0.16 * s.height(), 0.84 * s.height()};
}

}  // namespace

const std::vector<AcidDrop>& acidDrops()
{
    static const std::vector<AcidDrop> drops = [] {
        platform::app::SeededRandom rng(11);
        std::vector<AcidDrop> out;
        for (int i = 0; i < 22; ++i) {
            AcidDrop d{};
            d.offset = 2 * rng.nextDouble() - 1;
            d.phase = rng.nextDouble();
            d.speed = 0.85 + 0.7 * rng.nextDouble();
            d.length = 6 + 5 * rng.nextDouble();
            out.push_back(d);
        }
        return out;
    }();
    return drops;
}

const std::vector<AcidPuff>& acidPuffs()
{
    static const std::vector<AcidPuff> puffs = [] {
        platform::app::SeededRandom rng(7);
        std::vector<AcidPuff> out;
        for (int i = 0; i < 8; ++i) {
            AcidPuff q{};
            q.phase = rng.nextDouble();
            q.speed = 0.55 + 0.5 * rng.nextDouble();
            q.wobble = 2 * kPi * rng.nextDouble();
            out.push_back(q);
        }
        return out;
    }();
    return puffs;
}

double AcidLoopCache::cornerRadius(QSizeF size)
{
    const Loop l = loopOf(size);
    return std::max(0.0, std::min({(l.R - l.L) / 2, (l.B - l.T) / 2, 26.0}));
}

const QPainterPath& AcidLoopCache::loop(QSizeF size)
{
    if (size == m_size)
        return m_loop;
    m_size = size;
    ++m_builds;
    const Loop l = loopOf(size);
    const double r = cornerRadius(size);
    m_loop = QPainterPath();
    m_loop.moveTo(l.L, l.B - 30);
    m_loop.lineTo(l.L, l.T + r);
    m_loop.arcTo(QRectF(l.L, l.T, 2 * r, 2 * r), 180, -90);
    m_loop.lineTo(l.R - r, l.T);
    m_loop.arcTo(QRectF(l.R - 2 * r, l.T, 2 * r, 2 * r), 90, -90);
    m_loop.lineTo(l.R, l.B - 30);
    return m_loop;
}

bool AcidCyclePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const AcidCyclePainter&>(old);
    return o.m_t != m_t || o.m_a != m_a;
}

void AcidCyclePainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (W < 60 || H < 60)
        return;
    const Loop l = loopOf(size);
    const double t = std::clamp(m_t, 0.0, 1.0), a = m_a;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen stroke;
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);

    // 1. Track.
    stroke.setWidthF(9);
    stroke.setColor(alpha(QColor::fromRgba(0xFF2A1F1D), 0.06));
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    p.drawPath(m_cache->loop(size));
    // 2. Ground.
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(lerp(0xFFB08D66, 0xFF8FBF8A, t), 0.35));
    p.drawRoundedRect(QRectF(QPointF(l.L - 26, l.B - 4), QPointF(l.R + 26, l.B + 7)), 6, 6);
    // 3. Grass.
    stroke.setWidthF(2);
    stroke.setColor(alpha(lerp(0xFF9A8B62, 0xFF4F9E53, t), 0.75));
    p.setPen(stroke);
    for (double f : {0.08, 0.18, 0.3, 0.4, 0.52, 0.62, 0.74, 0.86}) {
        const double x = l.L + f * (l.R - l.L);
        p.drawLine(QPointF(x, l.B - 5), QPointF(x, l.B - 5 - (3 + 6 * t)));
    }
    // 4. Smoke.
    if (l.B - 40 > l.T + 40) {
        const double y0 = l.B - 40, y1 = l.T + 40;
        const QColor c = lerp(0xFF6B5B50, 0xFFD9E6EC, t);
        const int count = acidPuffCount(t);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < count; ++i) {
            const AcidPuff& q = acidPuffs()[size_t(i)];
            const double pp = std::fmod(q.phase + q.speed * a, 1.0);
            const double r = 3.5 + 6.5 * pp;
            p.setBrush(alpha(c, 0.06 + 0.38 * (1 - pp)));
            p.drawEllipse(QPointF(l.L + std::sin(5 * pp + q.wobble) * (2 + 6 * pp),
                                  y0 - pp * (y0 - y1)),
                          r, r);
        }
        const QColor ac = alpha(c, 0.9);
        arrow(p, {l.L, y1 + 0.25 * (y0 - y1)}, {0, -1}, ac);
        arrow(p, {l.L, y1 + 0.72 * (y0 - y1)}, {0, -1}, ac);
    }
    // 5. Wind.
    if (l.R - 46 > l.L + 42) {
        const double x0 = l.L + 42, s = (l.R - 46) - x0;
        const QColor w = lerp(0xFF6E7480, 0xFF8FB8DC, t);
        stroke.setWidthF(4.5);
        stroke.setColor(alpha(w, 0.85));
        p.setPen(stroke);
        for (double o = 22 * a - 22; o < s; o += 22) {
            const double from = x0 + std::max(o, 0.0), to = x0 + std::min(o + 12, s);
            if (to > from)
                p.drawLine(QPointF(from, l.T), QPointF(to, l.T));
        }
        arrow(p, {x0 + 0.3 * s, l.T}, {1, 0}, w);
        arrow(p, {x0 + 0.78 * s, l.T}, {1, 0}, w);
    }
    // 6. Rain.
    if (l.B - 30 > l.T + 34) {
        const double yTop = l.T + 34, yBot = l.B - 30;
        const QColor d = lerp(0xFFD9A02E, 0xFF3D84C6, t);
        const int count = acidDropCount(t);
        if (count > 0) {
            const double spread = std::min(0.045 * W, 14.0);
            arrow(p, {l.R + 4, yTop + 0.12 * (yBot - yTop)}, {0, 1}, d);
            for (int i = 0; i < count; ++i) {
                const AcidDrop& drop = acidDrops()[size_t(i)];
                const double pp = std::fmod(drop.phase + drop.speed * a, 1.0);
                const double x = l.R + 8 + drop.offset * spread - 7 * pp;
                const double y = yTop + pp * (yBot - yTop);
                stroke.setWidthF(2.6);
                stroke.setColor(alpha(d, 0.85));
                p.setPen(stroke);
                p.drawLine(QPointF(x, y),
                           QPointF(x - 0.32 * drop.length, std::min(y + drop.length, yBot)));
                if (pp > 0.88) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(alpha(d, std::clamp((1 - pp) * 6, 0.0, 0.7)));
                    p.drawEllipse(QPointF(x - 5, yBot - 3), 1.6, 1.6);
                    p.drawEllipse(QPointF(x + 3, yBot - 4), 1.3, 1.3);
                }
            }
        }
    }
    // 7. Evaporation.
    if (l.B - 42 > l.T + 52) {
        const double yb = l.B - 42, yt = l.T + 52;
        const QColor vapour = QColor::fromRgba(0xFF5FB7C4);
        stroke.setWidthF(2.2);
        stroke.setColor(alpha(vapour, 0.6));
        const double theta = 2 * kPi * a;
        for (int i = 0; i < 2; ++i) {
            const double xi = l.R - 22 - 12 * i, phi = 2.1 * i;
            QPainterPath wisp;
            wisp.moveTo(xi + 4 * std::sin(0.09 * yb + phi + theta), yb);
            for (double y = yb - 7; y >= yt; y -= 7)
                wisp.lineTo(xi + 4 * std::sin(0.09 * y + phi + theta), y);
            p.setPen(stroke);
            p.setBrush(Qt::NoBrush);
            p.drawPath(wisp);
            arrow(p, {xi, yt - 2}, {0, -1}, alpha(vapour, 0.85));
        }
    }
    p.restore();
}

}  // namespace zirvel::eco
