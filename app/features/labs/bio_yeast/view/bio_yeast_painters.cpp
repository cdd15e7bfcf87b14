#include "app/features/labs/bio_yeast/view/bio_yeast_painters.h"

#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::labs::bio_yeast {

namespace ui = platform::ui;
using namespace lab_kit;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr quint32 kGlass = 0xFFE4F1F6;
constexpr quint32 kTan = 0xFFC9A876;
constexpr quint32 kBeige = 0xFFD9C3A0;
constexpr quint32 kGreyBlue = 0xFFC9D6DE;

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

double h(int i, double c)
{
    return fractSinHash(i, c);
}

struct BubbleRow {
    double x, phase, r;
};
constexpr BubbleRow kBubbles[10] = {{-34, 0.05, 3.2}, {-12, 0.42, 2.4}, {14, 0.18, 3.0}, {32, 0.66, 2.6},
                                    {-24, 0.8, 2.2},  {4, 0.55, 3.4},   {24, 0.3, 2.0},  {-40, 0.92, 2.6},
                                    {40, 0.12, 2.2},  {-4, 0.74, 2.8}};
struct CellRow {
    double x, y, size, bud;
};
constexpr CellRow kCells[5] = {
    {-0.42, -0.22, 0.24, 0.6}, {0.12, -0.46, 0.17, 2.2}, {0.36, 0.16, 0.26, -0.4}, {-0.18, 0.4, 0.2, 2.8}, {0.5, -0.3, 0.12, 1.0}};

QPainterPath surfaceCurve(double e)
{
    QPainterPath path(QPointF(-60, -76 - e));
    path.quadTo(-30, -76 + 1.6 * e, 0, -76);
    path.quadTo(30, -76 - 1.6 * e, 60, -76 + e);
    return path;
}

}  // namespace

const QPainterPath& bioYeastBottlePath()
{
    static const QPainterPath path = [] {
        QPainterPath p(QPointF(-18, -170));
        p.lineTo(-18, -142);
        p.cubicTo(-50, -132, -56, -112, -56, -92);
        p.lineTo(-56, -16);
        p.quadTo(-56, 0, -40, 0);
        p.lineTo(40, 0);
        p.quadTo(56, 0, 56, -16);
        p.lineTo(56, -92);
        p.cubicTo(56, -112, 50, -132, 18, -142);
        p.lineTo(18, -170);
        p.closeSubpath();
        return p;
    }();
    return path;
}

double bioYeastThermoLevel(std::optional<BioYeastTemp> temp)
{
    if (!temp)
        return 0.15;
    switch (*temp) {
    case BioYeastTemp::cool:
        return 0.38;
    case BioYeastTemp::warm:
        return 0.6;
    case BioYeastTemp::hot:
        return 0.9;
    }
    return 0.15;
}

// A stroke `x` bottle units wide shows x·u pixels, never under 0.75·x.
double BioYeastStagePainter::sw(double x) const
{
    return std::max(0.75 * x, x * m_geo.u) / m_geo.u;
}

void BioYeastStagePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    if (m_showFloor)
        paintLabFloor(p, size, m_geo.floorTop);
    if (m_scene.step == BioYeastStep::water)
        paintThermometer(p);
    p.save();
    p.translate(m_geo.cx, m_geo.floorTop);
    p.scale(m_geo.u, m_geo.u);
    const double wg = m_motion.wiggle;
    if (m_scene.step == BioYeastStep::mix && wg > 0 && wg < 1)
        p.rotate(std::sin(6 * kPi * wg) * 0.14 * (1 - wg) * 180 / kPi);
    paintBottle(p);
    if (m_scene.balloon)
        paintBalloon(p);
    p.restore();
    if (m_scene.step == BioYeastStep::wait && m_showZoom)
        paintZoom(p);
}

void BioYeastStagePainter::paintThermometer(QPainter& p) const
{
    const double u = m_geo.u;
    const double tw = std::clamp(12 * u, 9.0, 16.0);
    const double x = m_geo.thermoX();
    const double top = m_geo.thermoTop();
    const double bulbY = m_geo.floorTop - 22 * u;
    const QRectF tube(x - tw / 2, top, tw, bulbY - top);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(tube, tw / 2, tw / 2);
    const double level = bioYeastThermoLevel(m_scene.temp);
    const double colTop = bulbY - (bulbY - top - 0.4 * tw) * level;
    p.setBrush(argb(kRed));
    p.drawRect(QRectF(x - 0.22 * tw, colTop, 0.44 * tw, bulbY - colTop));
    p.setBrush(Qt::NoBrush);
    p.setPen(labStroke(3));
    p.drawRoundedRect(tube, tw / 2, tw / 2);
    p.setBrush(argb(kRed));
    p.drawEllipse(QPointF(x, bulbY), 0.95 * tw, 0.95 * tw);
}

void BioYeastStagePainter::paintBottle(QPainter& p) const
{
    const QPainterPath& bottle = bioYeastBottlePath();
    p.setPen(Qt::NoPen);
    p.setBrush(argb(kGlass));
    p.drawPath(bottle);
    if (m_scene.temp) {
        p.save();
        p.setClipPath(bottle, Qt::IntersectClip);
        paintLiquid(p);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    QColor shine(Qt::white);
    shine.setAlphaF(0.8);
    p.setBrush(shine);
    p.drawRoundedRect(QRectF(QPointF(-44, -112), QPointF(-37, -32)), 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(labStroke(sw(3.5)));
    p.drawPath(bottle);
    if (!m_scene.balloon) {
        p.setBrush(argb(kGlass));
        p.setPen(labStroke(sw(3)));
        p.drawRoundedRect(QRectF(QPointF(-24, -178), QPointF(24, -168)), 4, 4);
        if (m_scene.temp == BioYeastTemp::hot && m_scene.step != BioYeastStep::wait)
            paintSteam(p);
    }
}

void BioYeastStagePainter::paintLiquid(QPainter& p) const
{
    const BioYeastScene& s = m_scene;
    const double a = s.yeast ? s.mix : 0;
    const bool waiting = s.step == BioYeastStep::wait || s.step == BioYeastStep::result;
    const double loop = m_motion.loop;
    const QColor body = waiting && s.yeast ? argb(0xFFD9B98A) : ui::blendToward(argb(0xFFE4F2FB), argb(kBeige), a);
    const QColor surface = s.yeast && a > 0 ? ui::blendToward(argb(kBlue), argb(kTan), a) : argb(kBlue);
    const double wg = m_motion.wiggle;
    const double e = s.step == BioYeastStep::mix ? std::sin(4 * kPi * wg) * 6 * (1 - wg) : 0;

    const QPainterPath curve = surfaceCurve(e);
    QPainterPath liquid = curve;
    liquid.lineTo(60, 4);
    liquid.lineTo(-60, 4);
    liquid.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(liquid);

    if (s.sugar > 0 && a < 1 && !waiting) {
        const double A = -(6.0 * s.sugar + 6) * (1 - a);
        QPainterPath heap(QPointF(-58, 0));
        heap.lineTo(-58, 0.5 * A);
        heap.quadTo(-40, 1.1 * A, -20, 0.7 * A);
        heap.quadTo(0, 1.25 * A, 20, 0.75 * A);
        heap.quadTo(40, 1.1 * A, 58, 0.5 * A);
        heap.lineTo(58, 0);
        heap.closeSubpath();
        p.setBrush(Qt::white);
        p.setPen(labStroke(sw(1.6), kGreyBlue));
        p.drawPath(heap);
    }

    if (waiting && s.yeast && s.foam > 0.01) {
        const double T = 20 * s.foam + 3;
        const double B = -76 - T;
        QPainterPath foam(QPointF(-60, -74));
        foam.lineTo(-60, B + 4);
        for (int i = 0; i < 6; ++i) {
            const double x = 20.0 * i - 60;
            const double peak = B - (3 * h(i, 234.699) + 4 + 2 * s.activity * std::sin(2 * kPi * (0.17 * i + loop)));
            foam.quadTo(x + 10, peak, x + 20, i % 2 ? B + 3 : B + 1);
        }
        foam.lineTo(60, -74);
        foam.closeSubpath();
        p.setBrush(argb(0xFFF6E9CF));
        p.setPen(labStroke(sw(2.2), kTan));
        p.drawPath(foam);
        p.setBrush(argb(0xFFFFF6EA));
        p.setPen(labStroke(sw(1.2), kTan));
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(22.0 * i - 46 + 6 * h(i, 312.932), -76 - (0.4 * h(i, 391.165) + 0.3) * T), 2.2, 2.2);
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(labStroke(sw(3), surface.rgba()));
        p.drawPath(curve);
    }

    if (s.yeast && a < 1 && !waiting) {
        const int n = int(std::lround((1 - a) * 8));
        p.setBrush(argb(kBeige));
        p.setPen(labStroke(sw(1.2), 0xFF8C6B3E));
        for (int i = 0; i < n; ++i) {
            const double r = h(i, 469.398) + 2.2;
            p.drawEllipse(QPointF(12.0 * i - 42 + 3 * h(i, 78.233), 3 * h(i, 156.466) - 75), r, r);
        }
    }

    int n = 0;
    if (waiting)
        n = int(std::lround(10 * s.activity));
    else if (s.step == BioYeastStep::mix)
        n = int(std::lround(4 * s.mix));
    n = std::min(n, 10);
    if (n > 0) {
        QColor white(Qt::white);
        white.setAlphaF(0.85);
        p.setBrush(white);
        p.setPen(labStroke(sw(1.4), waiting ? kTan : kBlue));
        const double k = waiting ? 1.6 : 1;
        for (int i = 0; i < n; ++i) {
            const BubbleRow& b = kBubbles[i];
            const double m = labFract(b.phase + k * loop);
            p.drawEllipse(QPointF(b.x + 2 * std::sin(2 * kPi * (i + m)), -6 - 64 * m), b.r, b.r);
        }
    }
}

void BioYeastStagePainter::paintSteam(QPainter& p) const
{
    const double u = m_geo.u;
    QPen pen = labStroke(std::max(2.6 * u, 1.95) / u, 0xFFB9C7D6);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double m = labFract(i / 3.0 + m_motion.loop);
        const double x = 12.0 * i - 12;
        const double y0 = -184 - 26 * m;
        QPainterPath wisp(QPointF(x, y0));
        wisp.quadTo(x - 5, y0 - 7, x, y0 - 14);
        wisp.quadTo(x + 5, y0 - 21, x, y0 - 28);
        QColor c = pen.color();
        c.setAlphaF(std::clamp(std::sin(kPi * m), 0.0, 1.0));
        pen.setColor(c);
        p.setPen(pen);
        p.drawPath(wisp);
    }
}

void BioYeastStagePainter::paintBalloon(QPainter& p) const
{
    const double f = m_scene.fill;
    const double s = std::clamp(f / 0.3, 0.0, 1.0);
    const double sway = m_scene.step == BioYeastStep::wait && s > 0.5 ? 0.03 * std::sin(2 * kPi * m_motion.loop) : 0;
    p.save();
    p.translate(0, -190);
    p.rotate((-1.75 * (1 - s) + sway) * 180 / kPi);
    const double e = 35 * f + 19;
    const double half = (0.45 * s + 0.55) * e;
    p.setBrush(argb(0xFFF27A62));
    p.setPen(labStroke(sw(3.2)));
    p.drawEllipse(QPointF(0, -1.034 * e), half, 1.1 * e);
    if (s > 0.2) {
        QPainterPath shine(QPointF(-0.55 * half, -1.43 * e));
        shine.quadTo(-0.4 * half, -1.782 * e, -0.05 * half, -1.87 * e);
        QColor c(Qt::white);
        c.setAlphaF(0.75 * s);
        QPen pen = labStroke(std::max(0.09 * e, 2.0));
        pen.setColor(c);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen);
        p.drawPath(shine);
    }
    p.restore();
    p.setBrush(argb(0xFFE55B44));
    p.setPen(labStroke(sw(3)));
    p.drawRoundedRect(QRectF(QPointF(-20, -194), QPointF(20, -164)), 5, 5);
}

void BioYeastStagePainter::paintZoom(QPainter& p) const
{
    const QPointF c(m_geo.zoomCx(), m_geo.zoomCy());
    const double R = m_geo.zoomR;
    const double loop = m_motion.loop;
    p.setPen(Qt::NoPen);
    p.setBrush(argb(0xFFF1F7EE));
    p.drawEllipse(c, R, R);
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, R - 1.5, R - 1.5);
    p.setClipPath(clip, Qt::IntersectClip);
    const QColor cell = m_scene.dead ? argb(0xFF8A7F74) : argb(0xFFFFFBEF);
    p.setBrush(cell);
    p.setPen(labStroke(2.2));
    for (int i = 0; i < 5; ++i) {
        const CellRow& r = kCells[i];
        const QPointF at(c.x() + r.x * R, c.y() + r.y * R);
        p.drawEllipse(at, 1.05 * r.size * R, 0.9 * r.size * R);
        if (!m_scene.dead && m_scene.activity > 0) {
            const double m = labFract(0.23 * i + loop);
            const double rb = (0.3 * m + 0.35) * r.size * R;
            const QPointF bud(at.x() + std::cos(r.bud) * (1.02 * r.size * R + 0.7 * rb),
                              at.y() + std::sin(r.bud) * (0.9 * r.size * R + 0.7 * rb));
            p.drawEllipse(bud, 1.05 * rb, 0.9 * rb);
        }
    }
    const int gas = m_scene.dead ? 0 : int(std::lround(7 * m_scene.activity));
    if (gas > 0) {
        p.setBrush(Qt::white);
        p.setPen(labStroke(2, 0xFF4DAEE5));
        for (int i = 0; i < gas; ++i) {
            const CellRow& r = kCells[i % 5];
            const double m = labFract(h(i, 547.631) + 1.3 * loop);
            const double rad = std::max((0.02 * h(i, 625.864) + 0.05) * R, 2.5);
            p.drawEllipse(QPointF(c.x() + (r.x + 0.1 * std::sin(6 * (i + m))) * R, c.y() + (r.y - r.size - 0.05 - 0.6 * m) * R),
                          rad, rad);
        }
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(labStroke(3));
    p.drawEllipse(c, R, R);
}

void BioYeastClockPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2, size.height() / 2);
    const double R = std::min(size.width(), size.height()) / 2 - 1.5;
    p.setBrush(Qt::white);
    p.setPen(labStroke(2.5));
    p.drawEllipse(c, R, R);
    p.setPen(labStroke(1.4));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const QPointF d(std::sin(a), -std::cos(a));
        p.drawLine(c + d * 0.72 * R, c + d * 0.86 * R);
    }
    const double turn = m_minutes / 60;
    if (m_minutes > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(argb(kYellow));
        const double r = 0.7 * R;
        p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90 * 16, int(std::lround(-turn * 360 * 16)));
    }
    const double a = turn * 2 * kPi;
    p.setPen(labStroke(2.4, kOrange));
    p.drawLine(c, c + QPointF(std::sin(a), -std::cos(a)) * 0.74 * R);
    p.setPen(Qt::NoPen);
    p.setBrush(argb(kInk));
    p.drawEllipse(c, 2.0, 2.0);
}

bool BioYeastClockPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const BioYeastClockPainter*>(&old);
    return !o || o->m_minutes != m_minutes;
}

void BioYeastTileIconPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const double k = std::min(size.width() / 30, size.height() / 24);
    p.translate((size.width() - 30 * k) / 2, (size.height() - 24 * k) / 2);
    p.scale(k, k);
    if (m_yeast) {
        p.setBrush(argb(kBeige));
        p.setPen(labStroke(2.1));
        p.drawEllipse(QPointF(9, 13), 6, 6);
        p.drawEllipse(QPointF(16, 8), 3.2, 3.2);
        p.drawEllipse(QPointF(21, 16), 5, 5);
        return;
    }
    p.setBrush(Qt::white);
    p.setPen(labStroke(1.8));
    p.drawRoundedRect(QRectF(QPointF(17, 12), QPointF(29, 16)), 2, 2);
    p.setPen(labStroke(2.2));
    p.drawEllipse(QPointF(10, 14), 9, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(argb(kGreyBlue));
    p.drawEllipse(QPointF(10, 12.5), 5.5, 2.5);
}

bool BioYeastTileIconPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const BioYeastTileIconPainter*>(&old);
    return !o || o->m_yeast != m_yeast;
}

}  // namespace zirvel::labs::bio_yeast
