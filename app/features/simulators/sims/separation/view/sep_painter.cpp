#include "app/features/simulators/sims/separation/view/sep_painter.h"

#include "platform/time/curves.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::sep {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kGlass = 0xD9EAF4FB;
constexpr quint32 kBlue = 0xFF4DABF7;
constexpr quint32 kSteel = 0xFF9AA4AE;
constexpr quint32 kPlate = 0xFF6F7880;
constexpr quint32 kRubber = 0xFF5A4A44;
constexpr quint32 kThermoRed = 0xFFD94B3D;
constexpr quint32 kSaltSolution = 0xFF8CC7C0;
constexpr quint32 kMuddy = 0xFFA9774A;
constexpr quint32 kSand = 0xFFC79A5B;
constexpr quint32 kJacketWater = 0xFFBFE3F7;
constexpr quint32 kOuterFlame = 0xFFF0662B;
constexpr quint32 kInnerFlame = 0xFFFFD166;

QColor argb(quint32 v, double opacity = 1)
{
    QColor c = QColor::fromRgba(v);
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

QPen inkPen(double width = 1.2)
{
    return QPen(argb(kInk), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

double frac(double x)
{
    return x - std::floor(x);
}

void strokePath(QPainter& p, const QPainterPath& path, const QPen& pen)
{
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void tube(QPainter& p, QPointF from, QPointF to, QColor colour, double width)
{
    p.setPen(QPen(argb(kInk), 1.6 + width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

void shine(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(argb(0xFFFFFFFF, 0.75), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// Fills the vessel below a wavy surface at `level` (six waves a loop).
void liquid(QPainter& p, const QPainterPath& vessel, QColor colour, double level, double t,
            double amp = 0.35)
{
    const QRectF b = vessel.boundingRect();
    QPainterPath surface;
    const double x0 = b.left() - 2, x1 = b.right() + 2;
    surface.moveTo(x0, level + amp * std::sin(0.4 * x0 + 12 * kPi * t));
    for (double x = x0 + 1.5; x < x1; x += 1.5)
        surface.lineTo(x, level + amp * std::sin(0.4 * x + 12 * kPi * t));
    surface.lineTo(x1, level + amp * std::sin(0.4 * x1 + 12 * kPi * t));
    surface.lineTo(x1, b.bottom() + 2);
    surface.lineTo(x0, b.bottom() + 2);
    surface.closeSubpath();
    p.save();
    p.setClipPath(vessel, Qt::IntersectClip);
    p.fillPath(surface, colour);
    p.restore();
}

void tripod(QPainter& p, double cx, double top)
{
    for (double side : {-1.0, 1.0})
        tube(p, QPointF(cx + side * 13.5, 95.5), QPointF(cx + side * 11, top + 1), argb(kSteel), 1.2);
    p.setPen(inkPen(0.9));
    p.setBrush(argb(kPlate));
    p.drawRect(QRectF(QPointF(cx - 15, top), QPointF(cx + 15, top + 1.6)));
}

QPainterPath flame(double cx, double hw, double tip, double sway)
{
    QPainterPath f(QPointF(cx, 81));
    f.cubicTo(cx + hw, 79.5, cx + 0.9 * hw + sway, 81 - (81 - tip) * 0.55, cx + sway, tip);
    f.cubicTo(cx - 0.9 * hw + sway, 81 - (81 - tip) * 0.55, cx - hw, 79.5, cx, 81);
    f.closeSubpath();
    return f;
}

}  // namespace

void SepPainter::burner(QPainter& p, double cx, double tipY) const
{
    QPainterPath body(QPointF(cx - 9, 95.5));
    body.quadTo(cx - 10.5, 86.5, cx - 3.5, 84);
    body.lineTo(cx + 3.5, 84);
    body.quadTo(cx + 10.5, 86.5, cx + 9, 95.5);
    body.closeSubpath();
    p.fillPath(body, argb(kGlass));
    liquid(p, body, argb(kBlue, 0.45), 91, m_t, 0.2);
    strokePath(p, body, inkPen());
    p.setPen(inkPen(0.9));
    p.setBrush(argb(kSteel));
    p.drawRect(QRectF(QPointF(cx - 2.2, 81), QPointF(cx + 2.2, 84)));
    const double a = 2 * kPi * m_t;
    const double f = 1 + 0.05 * std::sin(18 * a) + 0.03 * std::sin(30 * a);
    const double y1 = 81 - (81 - tipY) * f;
    const double w = 0.6 * std::sin(12 * a);
    p.setPen(inkPen(0.9));
    p.setBrush(argb(kOuterFlame));
    p.drawPath(flame(cx, 3.6, y1, w));
    p.fillPath(flame(cx, 1.8, 81 - (81 - y1) * 0.6, w), argb(kInnerFlame));
}

void SepPainter::paint(QPainter& p, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    if (W <= 0 || H <= 0)
        return;
    const double s = std::min(W / 150, H / 100);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((W - 150 * s) / 2, (H - 100 * s) / 2);
    p.scale(s, s);
    p.setPen(inkPen(1.4));
    p.drawLine(QPointF(4, 96.2), QPointF(146, 96.2));
    switch (m_tech) {
    case SepTech::filter: paintFilter(p); break;
    case SepTech::evaporate: paintEvaporate(p); break;
    case SepTech::distill: paintDistill(p); break;
    }
    p.restore();
}

void SepPainter::paintFilter(QPainter& p) const
{
    p.setPen(inkPen(0.9));
    p.setBrush(argb(kSteel));
    p.drawRoundedRect(QRectF(QPointF(14, 92.5), QPointF(50, 96)), 1, 1);
    tube(p, QPointF(22, 92.5), QPointF(22, 12), argb(kSteel), 1.8);
    tube(p, QPointF(22, 41), QPointF(64, 41), argb(kSteel), 1.4);

    QPainterPath beaker(QPointF(61, 64));
    beaker.lineTo(61, 94);
    beaker.quadTo(61, 95.5, 63, 95.5);
    beaker.lineTo(89, 95.5);
    beaker.quadTo(91, 95.5, 91, 94);
    beaker.lineTo(91, 64);
    QPainterPath beakerBody = beaker;
    beakerBody.closeSubpath();
    p.fillPath(beakerBody, argb(kGlass));
    liquid(p, beakerBody, argb(kBlue, 0.75), 86, m_t);
    strokePath(p, beaker, inkPen());
    p.drawLine(QPointF(61, 64), QPointF(58.5, 62));
    shine(p, QPointF(64.5, 90), QPointF(64.5, 70));

    QPainterPath funnel;
    funnel.addPolygon(QPolygonF({{58, 20}, {92, 20}, {77.6, 44}, {76.6, 44}, {76.6, 72}, {73.4, 72},
                                 {73.4, 44}, {72.4, 44}}));
    funnel.closeSubpath();
    p.fillPath(funnel, argb(kGlass));
    QPainterPath paper;
    paper.addPolygon(QPolygonF({{60.5, 21}, {89.5, 21}, {75.6, 41.5}, {74.4, 41.5}}));
    paper.closeSubpath();
    p.fillPath(paper, Qt::white);
    liquid(p, paper, argb(kMuddy, 0.8), 27.5, m_t, 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(argb(kSand));
    const int rows[] = {4, 3, 2};
    for (int r = 0; r < 3; ++r)
        for (int j = 0; j < rows[r]; ++j)
            p.drawEllipse(QPointF(75 + (j - (rows[r] - 1) / 2.0) * 1.9, 40 - 1.7 * r), 0.95, 0.95);
    strokePath(p, paper, inkPen(0.7));
    strokePath(p, funnel, inkPen(1.2));
    p.setPen(inkPen(1.0));
    p.drawEllipse(QPointF(75, 41), 13, 1.6);

    for (int k = 0; k < 2; ++k) {
        const double m = frac(k / 2.0 + 6 * m_t);
        if (m < 0.75) {
            const double y = 72.5 + 13 * std::pow(m / 0.75, 2);
            QPainterPath drop(QPointF(75, y - 1.8));
            drop.quadTo(76.3, y, 75, y + 1.1);
            drop.quadTo(73.7, y, 75, y - 1.8);
            p.setPen(inkPen(0.5));
            p.setBrush(argb(kBlue));
            p.drawPath(drop);
        } else {
            const double k2 = (m - 0.75) / 0.25;
            p.setPen(QPen(argb(0xFFFFFFFF, 1 - k2), 0.6));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(75, 86), (3 + 9 * k2) / 2, (1 + 1.6 * k2) / 2);
        }
    }
}

void SepPainter::paintEvaporate(QPainter& p) const
{
    burner(p, 75, 63.4);
    tripod(p, 75, 62);
    QPainterPath dish(QPointF(58, 52));
    dish.quadTo(75, 66, 92, 52);
    dish.closeSubpath();
    p.fillPath(dish, Qt::white);
    const double e = sepDryness(m_t);
    if (sepWaterShown(e))
        liquid(p, dish, argb(kBlue, 0.55), sepWaterLevel(e), m_t, 0.2);
    p.setPen(QPen(argb(kInk), 0.45, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    for (int i = 0; i < sepCrystals(e); ++i) {
        const QPointF c(67 + 2 * i, i % 2 == 1 ? 56.9 : 57.6);
        p.drawRect(QRectF(c - QPointF(0.8, 0.8), QSizeF(1.6, 1.6)));
    }
    strokePath(p, dish, inkPen());
    for (int k = 0; k < 3; ++k) {
        const double m = frac(k / 3.0 + 3 * m_t);
        const double x = 68 + 7 * k + 1.5 * std::sin(2 * kPi * m), y = 49 - 20 * m;
        QPainterPath wisp(QPointF(x - 3, y));
        wisp.quadTo(x - 1.5, y - 2.2, x, y);
        wisp.quadTo(x + 1.5, y + 2.2, x + 3, y);
        const double opacity = std::sin(kPi * m) * 0.5 * sepWispStrength(e);
        strokePath(p, wisp, QPen(argb(kInk, std::max(0.0, opacity)), 0.9, Qt::SolidLine,
                                 Qt::RoundCap, Qt::RoundJoin));
    }
}

void SepPainter::paintDistill(QPainter& p) const
{
    burner(p, 34, 65.4);
    tripod(p, 34, 64);
    tube(p, QPointF(37, 29.5), QPointF(44, 31), argb(kGlass), 1.4);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(34, 52.5), 11.5, 11.5);
    QPainterPath neck;
    neck.addRect(QRectF(QPointF(31, 18), QPointF(37, 44)));
    const QPainterPath flask = bulb.united(neck);
    p.fillPath(flask, argb(kGlass));
    liquid(p, flask, argb(kSaltSolution, 0.85), 52, m_t);
    p.save();
    p.setClipPath(flask);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        const double m = frac(i / 6.0 + 6 * m_t);
        const double x = 28 + std::fmod(2.3 * i, 12.0) + 0.8 * std::sin(2 * kPi * m + i);
        const double r = 0.9 + 0.25 * (i % 3);
        p.setBrush(argb(0xFFFFFFFF, (1 - 0.5 * m) * 0.8));
        p.drawEllipse(QPointF(x, 62 - 9.5 * m), r, r);
    }
    p.restore();
    strokePath(p, flask, inkPen());
    shine(p, QPointF(27, 50), QPointF(29, 45));
    p.setPen(inkPen(0.9));
    p.setBrush(argb(kRubber));
    p.drawRoundedRect(QRectF(QPointF(30, 15.5), QPointF(38, 19.5)), 1, 1);
    tube(p, QPointF(34, 6), QPointF(34, 28), Qt::white, 0.9);
    p.setPen(QPen(argb(kThermoRed), 0.6));
    p.drawLine(QPointF(34, 20), QPointF(34, 28.6));
    p.setPen(inkPen(0.6));
    p.setBrush(argb(kThermoRed));
    p.drawEllipse(QPointF(34, 29.3), 1.3, 1.3);

    const QPointF A(44, 31), B(110, 58);
    const QPointF d = B - A;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    const QPointF P = A + 6 * u, Q = B - 4 * u, C = B + 6 * u;
    tube(p, P - 4.2 * n, P - 7.5 * n, argb(kJacketWater), 1.2);
    tube(p, Q + 4.2 * n, Q + 7.5 * n, argb(kJacketWater), 1.2);
    tube(p, P, Q, argb(kJacketWater), 7);
    tube(p, A, C, argb(kGlass), 1.4);

    QPainterPath conical(QPointF(115, 66));
    conical.lineTo(115, 74);
    conical.lineTo(105, 93.5);
    conical.quadTo(104, 95.5, 106.5, 95.5);
    conical.lineTo(129.5, 95.5);
    conical.quadTo(132, 95.5, 131, 93.5);
    conical.lineTo(121, 74);
    conical.lineTo(121, 66);
    conical.closeSubpath();
    p.fillPath(conical, argb(kGlass));
    liquid(p, conical, argb(kBlue, 0.75), 88, m_t, 0.25);
    strokePath(p, conical, inkPen());
    shine(p, QPointF(110, 91), QPointF(114, 83));

    for (int i = 0; i < 7; ++i) {
        const double m = frac(i / 7.0 + 3 * m_t);
        QPointF at;
        QColor colour = Qt::white;
        if (m < 0.22) {
            at = QPointF(34 + 1.2 * std::sin(40 * m + i), 46 - 16.5 * m / 0.22);
        } else if (m < 0.3) {
            const double k = (m - 0.22) / 0.08;
            at = QPointF(35, 29.5) + (QPointF(44, 31) - QPointF(35, 29.5)) * k;
        } else if (m < 0.82) {
            const double k = (m - 0.3) / 0.52;
            at = A + (C - A) * k;
            const double c = platform::time::curves::easeIn(k);
            const QColor blue = argb(kBlue);
            colour = QColor::fromRgbF(float(1 + (blue.redF() - 1) * c), float(1 + (blue.greenF() - 1) * c),
                                      float(1 + (blue.blueF() - 1) * c));
        } else {
            const double k = (m - 0.82) / 0.18;
            at = QPointF(C.x() + (118 - C.x()) * k, C.y() + (87 - C.y()) * k * k);
            colour = argb(kBlue);
        }
        p.setPen(QPen(argb(kInk, 0.6), 0.35));
        p.setBrush(colour);
        p.drawEllipse(at, 0.95, 0.95);
    }
}

}  // namespace zirvel::sep
