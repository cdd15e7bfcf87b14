#include "app/features/labs/volcano/view/volcano_painters.h"

#include "app/features/labs/kit/lab_kit.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/path_measure.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::labs::volcano {

namespace {

namespace curves = platform::time::curves;
using platform::ui::scaleAlpha;

constexpr quint32 kClay = 0xFFB07A4F;
constexpr quint32 kRidge = 0xFF8E5C38;
constexpr quint32 kCrater = 0xFF5B3A22;

double sw(double w, double s)
{
    return std::max(w, 0.75 * w / s);
}

QPen pen(const QColor& c, double width)
{
    QPen p(c, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QColor wisp()
{
    static const QColor c = [] {
        const auto water = chemNamedLook(kitchenChem(), QStringLiteral("water"));
        return platform::ui::blendToward(water ? water->color() : QColor::fromRgba(0xFFCDE8F6),
                                         QColor::fromRgba(0xFF7A6B63), 0.1);
    }();
    return c;
}

// The flows and their shines, each measured once.
struct Flows {
    std::array<platform::ui::PathMeasure, 2> paths, highlights;
};

const Flows& flows()
{
    static const Flows f = [] {
        const auto curve = [](QPointF a, QPointF b, QPointF c, QPointF d) {
            QPainterPath p(a);
            p.cubicTo(b, c, d);
            return platform::ui::PathMeasure(p);
        };
        return Flows{{curve({214, 120}, {200, 142}, {186, 172}, {176, 206}),
                      curve({266, 120}, {280, 144}, {294, 176}, {304, 212})},
                     {curve({211, 124}, {197, 146}, {183, 176}, {173, 210}),
                      curve({263, 124}, {277, 148}, {291, 180}, {301, 216})}};
    }();
    return f;
}

void flowPass(QPainter& p, const std::array<platform::ui::PathMeasure, 2>& paths, double v,
              const QPen& stroke)
{
    if (v <= 0.005)
        return;
    for (const auto& m : paths) {
        if (m.contours().empty())
            continue;
        const auto& c = m.contours().front();
        p.strokePath(c.extract(0, std::clamp(v, 0.0, 1.0) * c.length()), stroke);
    }
}

// A 1.1 s triangle wave, eased in and out.
double bob(double T, double phase)
{
    double l = 2 * labFract((T - phase) / 1.1);
    if (l >= 1)
        l = 2 - l;
    return curves::easeInOut(l);
}

}  // namespace

void paintVolcanoCone(QPainter& p, double s)
{
    QPainterPath cone(QPointF(96, 272));
    cone.cubicTo(150, 236, 188, 168, 204, 124);
    cone.lineTo(276, 124);
    cone.cubicTo(292, 168, 330, 236, 384, 272);
    cone.closeSubpath();
    p.fillPath(cone, QColor::fromRgba(kClay));
    p.strokePath(cone, labStroke(sw(3.5, s)));
    QPainterPath ridges(QPointF(150, 238));
    ridges.cubicTo(170, 226, 182, 214, 190, 196);
    ridges.moveTo(330, 238);
    ridges.cubicTo(314, 228, 302, 214, 294, 196);
    p.strokePath(ridges, pen(QColor::fromRgba(kRidge), 5));
    p.setBrush(QColor::fromRgba(kCrater));
    p.setPen(labStroke(sw(3, s)));
    p.drawEllipse(QPointF(240, 124), 37, 9);
}

void paintVolcanoFlows(QPainter& p, const QColor& colour, double flow, double thin)
{
    if (flow <= 0.005)
        return;
    const double w = 1 - 0.2 * std::clamp(thin, 0.0, 1.0);
    const Flows& f = flows();
    flowPass(p, f.paths, flow, labStroke(24 * w));
    flowPass(p, f.paths, flow, pen(colour, 18 * w));
    flowPass(p, f.highlights, flow - 0.08, pen(scaleAlpha(Qt::white, 0.7), 3 * w));
}

void paintVolcanoFoam(QPainter& p, const VolcanoFoamLook& look)
{
    const double b = look.size;
    if (b <= 0.01)
        return;
    const double a = look.scale * b;
    const double d = sw(6, a);
    const double T = look.live ? look.clock : 0;
    p.save();
    p.translate(240, 124);
    p.scale(b, b);
    p.translate(-240, -124);

    static const struct {
        double x, y, r, phase;
    } blobs[] = {{240, 120, 26, 0.0}, {204, 128, 12, 0.3}, {276, 128, 12, 0.5},
                 {212, 112, 20, 0.15}, {268, 112, 20, 0.7}, {240, 98, 30, 0.4},
                 {226, 84, 15, 0.9}, {256, 82, 15, 0.25}, {240, 72, 13, 0.6}};
    // An ink pass a little larger, then the colour: the blobs merge into one cloud with a rim.
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(Qt::NoPen);
        p.setBrush(pass == 0 ? QColor::fromRgba(lab_kit::kInk) : look.colour);
        for (const auto& bl : blobs) {
            const double l = bob(T, bl.phase);
            const double m = (1 + 0.07 * l) * bl.r;
            const double r = pass == 0 ? m + d / 2 : m;
            p.drawEllipse(QPointF(bl.x, bl.y + bl.r - m - 3 * l), r, r);
        }
    }
    if (look.soap) {
        static const struct {
            double x, y, r;
        } dots[] = {{222, 96, 5}, {246, 108, 6}, {260, 96, 4.5}, {232, 124, 4}, {268, 122, 3.5}, {212, 120, 3}};
        p.setBrush(scaleAlpha(Qt::white, 0.75));
        for (const auto& dot : dots)
            p.drawEllipse(QPointF(dot.x, dot.y), dot.r, dot.r);
    }
    static const struct {
        double x, y, r, phase;
    } pops[] = {{250, 92, 4, 0.0}, {226, 104, 3, 0.4}, {264, 116, 3.5, 0.8}, {238, 78, 3, 0.2},
                {214, 120, 2.5, 1.0}, {262, 98, 2.5, 0.6}, {232, 112, 3, 1.1}, {272, 124, 2.5, 0.3}};
    p.setBrush(Qt::NoBrush);
    for (const auto& r : pops) {
        double opacity = 1, scale = 1;
        if (look.live) {
            const double z = labFract((T - r.phase) / 1.3);
            if (z >= 0.8)
                continue;
            if (z < 0.35) {
                const double e = curves::easeOut(z / 0.35);
                opacity = e;
                scale = 0.2 + 0.8 * e;
            } else {
                const double e = curves::easeOut((z - 0.35) / 0.45);
                opacity = 1 - e;
                scale = 1 + 0.6 * e;
            }
        }
        if (opacity <= 0.01)
            continue;
        p.setPen(pen(scaleAlpha(Qt::white, opacity), scale * sw(2.5, a)));
        p.drawEllipse(QPointF(r.x, r.y), r.r * scale, r.r * scale);
    }
    QPainterPath shine(QPointF(224, 80));
    shine.quadTo(230, 67, 244, 65);
    p.strokePath(shine, pen(Qt::white, sw(4, a)));
    if (look.live) {
        static const struct {
            double x, y, r, phase;
        } puffs[] = {{230, 66, 2.5, 0.0}, {244, 62, 3, 0.5}, {252, 68, 2, 1.0}, {236, 64, 2, 1.3}};
        for (const auto& puff : puffs) {
            const double q = labFract((T - puff.phase) / 1.7);
            const double opacity = q < 0.15 ? 0.9 * q / 0.15 : 0.9 * (1 - (q - 0.15) / 0.85);
            if (opacity <= 0.01)
                continue;
            p.setPen(pen(scaleAlpha(wisp(), opacity), sw(2, a)));
            p.drawEllipse(QPointF(puff.x, puff.y - 64 * q), puff.r, puff.r);
        }
    }
    p.restore();
}

void VolcanoMiniPainter::paint(QPainter& p, QSizeF size) const
{
    const double k = std::min(size.width() / 296, size.height() / 226);
    if (!(k > 0))
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(size.width() / 2, size.height() / 2);
    p.scale(k, k);
    p.translate(-240, -163);
    paintVolcanoCone(p, k);
    paintVolcanoFlows(p, m_colour, m_flow, 0);
    paintVolcanoFoam(p, {.colour = m_colour,
                         .scale = k,
                         .size = std::clamp(1.3 * m_level, 0.45, 1.1),
                         .live = false});
    p.restore();
}

bool VolcanoMiniPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const VolcanoMiniPainter&>(old);
    return o.m_colour != m_colour || o.m_level != m_level || o.m_flow != m_flow;
}

}  // namespace zirvel::labs::volcano
