#include "app/features/simulators/sims/reaction_time/view/rt_path_painter.h"

#include "app/features/simulators/sims/reaction_time/model/rt_path.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::reaction_time {

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kSkin = 0xFFF2C9A5;
constexpr QRgb kBrain = 0xFFF6C6CF;
constexpr QRgb kBrainLine = 0xFFD48A9A;
constexpr QRgb kCord = 0xFFD8CBB8;
constexpr QRgb kMuscle = 0xFFD9655B;
constexpr QRgb kWood = 0xFFF6E3B0;
constexpr QRgb kPain = 0xFFD9659C;
constexpr QRgb kImpulse = 0xFFFFD166;

QPen pen(QRgb colour, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    return QPen(QColor::fromRgba(colour), width, Qt::SolidLine, cap, Qt::RoundJoin);
}

// An open polyline through the points.
QPainterPath polyline(const std::vector<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    return path;
}

void shape(QPainter& p, const QPainterPath& path, QRgb fill, QRgb line, double width)
{
    p.setBrush(QColor::fromRgba(fill));
    p.setPen(pen(line, width));
    p.drawPath(path);
}

// 5 on and 4 off along each segment, each segment starting with a dash.
void painBranch(QPainter& p, double s)
{
    p.setPen(pen(kPain, 2.4 * s));
    const QPointF points[] = {{98, 166}, {100, 124}, {112, 84}};
    for (int i = 0; i < 2; ++i) {
        const QPointF a = points[i], b = points[i + 1];
        const QPointF ad = a * s, bd = b * s;
        const double length = std::hypot(bd.x() - ad.x(), bd.y() - ad.y());
        const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        for (double d = 0; d < length; d += 9)
            p.drawLine(a + dir * (d / s), a + dir * (std::min(d + 5, length) / s));
    }
}

}  // namespace

bool RtPathPainter::shouldRepaint(const Painter& old) const
{
    const auto* before = dynamic_cast<const RtPathPainter*>(&old);
    return !before || !(before->m_in == m_in);
}

void RtPathPainter::paint(QPainter& p, QSizeF size) const
{
    const RtPathGeom g(size);
    if (!(g.scale > 0))
        return;
    const double s = g.scale;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(g.origin);
    p.scale(s, s);
    // Widths below are screen units, so divide by the scale inside the design frame.
    const double u = 1;

    QPainterPath torso;
    torso.addPolygon(QPolygonF({{60, 160}, {54, 230}, {60, 284}, {130, 284}, {136, 220}, {130, 160}, {60, 160}}));
    shape(p, torso, kSkin, kInk, 2 * u);

    QPainterPath arm(QPointF(104, 170));
    arm.quadTo(160, 160, 210, 190);
    arm.quadTo(250, 212, 318, 180);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kInk, 33 * u));
    p.drawPath(arm);
    p.setPen(pen(kSkin, 29 * u));
    p.drawPath(arm);

    QPainterPath head;
    head.addEllipse(QPointF(124, 82), 54, 54);
    shape(p, head, kSkin, kInk, 2 * u);
    QPainterPath brain;
    brain.addEllipse(QPointF(116, 66), 25, 43);
    shape(p, brain, kBrain, kBrainLine, 1.6 * u);
    p.setPen(pen(kCord, 10 * u));
    p.drawLine(QPointF(94, 112), QPointF(94, 280));
    QPainterPath eye;
    eye.addEllipse(QPointF(164, 88), 7, 7);
    shape(p, eye, 0xFFFFFFFF, kInk, 1.6 * u);
    QPainterPath pupil;
    pupil.addEllipse(QPointF(167, 88), 3, 3);
    shape(p, pupil, kInk, kInk, 0.1);
    QPainterPath ear;
    const QRectF earBox(112 - 8, 96 - 8, 16, 16);
    const double from = -1.2 * 180 / std::numbers::pi, span = -(3.6 + 1.2) * 180 / std::numbers::pi;
    ear.arcMoveTo(earBox, -from);
    ear.arcTo(earBox, -from, span);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kInk, 1.8 * u));
    p.drawPath(ear);
    p.save();
    p.translate(246, 198);
    p.rotate(0.35 * 180 / std::numbers::pi);
    QPainterPath muscle;
    muscle.addEllipse(QPointF(0, 0), 10, 31);
    shape(p, muscle, kMuscle, kInk, 1.4 * u);
    p.restore();
    QPainterPath hand;
    hand.addEllipse(QPointF(326, 180), 15, 15);
    shape(p, hand, kSkin, kInk, 1.8 * u);
    QPainterPath ruler;
    ruler.addRoundedRect(QRectF(QPointF(338, 96), QPointF(354, 266)), 3, 3);
    shape(p, ruler, kWood, kInk, 1.6 * u);
    p.fillRect(QRectF(QPointF(339.14, 98), QPointF(342.69, 264)), QColor::fromRgba(0xFFFBF0D2));
    p.fillRect(QRectF(QPointF(351.71, 98), QPointF(353.14, 264)), QColor::fromRgba(0xFFE2C98C));
    QPainterPath hole;
    hole.addEllipse(QPointF(347.71, 100.57), 1.49, 1.49);
    shape(p, hole, 0xFFFFF8EC, kInk, 1 * u);
    if (m_in.reflex) {
        QPainterPath hot;
        hot.addEllipse(QPointF(334, 178), 6, 6);
        shape(p, hot, kPain, kInk, 1.4 * u);
    }

    const RtRoute route = m_in.reflex ? rtReflexPath() : rtReactionPath(m_in.viaEar);
    p.setBrush(Qt::NoBrush);
    for (const RtPathPart& part : route) {
        p.setPen(pen((rtSegmentColour(part.segment) & 0x00FFFFFFu) | 0x59000000u, 5 * u));  // 35 %
        p.drawPath(polyline(part.points));
    }
    if (m_in.reflex)
        painBranch(p, s);
    const RtTravelled travelled = rtTravelled(route, m_in.progress);
    for (std::size_t i = 0; i < travelled.parts.size(); ++i) {
        p.setPen(pen(rtSegmentColour(route[i].segment), 5 * u));
        p.drawPath(polyline(travelled.parts[i]));
    }
    if (m_in.progress > 0 && m_in.progress < 1 && travelled.impulse) {
        QPainterPath impulse;
        impulse.addEllipse(*travelled.impulse, 7, 7);
        shape(p, impulse, kImpulse, kInk, 1.8 * u);
    }
    p.restore();
}

}  // namespace zirvel::reaction_time
