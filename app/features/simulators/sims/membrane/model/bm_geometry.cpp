#include "app/features/simulators/sims/membrane/model/bm_geometry.h"

#include "app/features/simulators/sims/membrane/model/bm_diffusion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zirvel::membrane {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double positiveMod(double x, double m)
{
    const double r = std::fmod(x, m);
    return r < 0 ? r + m : r;
}

}  // namespace

BmBoxGeom BmBoxGeom::of(QSizeF canvas)
{
    const double base = 0.873 * canvas.height();
    BmBoxGeom g;
    g.scale = std::max(0.0, std::min((canvas.width() - 12) / 249.6, (base - 6) / 126));
    g.origin = {canvas.width() / 2, base};
    g.benchTop = base - 15.8 * g.scale;
    return g;
}

QPointF bmChamberPoint(double x, double y)
{
    return {x / 2 * 234 - 117, y * 100 - 104};
}

double bmParticleRadius(bool large, double scale)
{
    return large ? std::max(6 / scale, 3.7) : std::max(3 / scale, 1.9);
}

BmMembraneParts bmMembraneParts(const std::vector<double>& poreCenters)
{
    constexpr double top = -110;
    constexpr double bottom = -3;
    const double half = kBmPoreHalf * 100;
    BmMembraneParts parts;
    double y = top;
    for (double p : poreCenters) {
        const double centre = p * 100 - 104;
        const double gapTop = centre - half;
        const double gapBottom = centre + half;
        if (gapTop > y)
            parts.solids.emplace_back(y, gapTop);
        parts.edges.push_back(gapTop);
        parts.edges.push_back(gapBottom);
        y = gapBottom;
    }
    if (bottom > y)
        parts.solids.emplace_back(y, bottom);
    return parts;
}

QPointF bmChartPoint(double t, int n, int total, double tMax, QSizeF canvas)
{
    return {4 + t / tMax * (canvas.width() - 6), 4 + (1 - double(n) / total) * (canvas.height() - 8)};
}

std::vector<BmWaterDot> bmWaterDots(QPointF centre, double inner, double outer, double clock, double rate)
{
    const double n = std::clamp(rate * 30, -6.0, 6.0);
    const int extraIn = n > 0 ? int(std::lround(n)) : 0;
    const int extraOut = n < 0 ? int(std::lround(-n)) : 0;
    std::vector<BmWaterDot> dots;
    const auto group = [&](int count, bool inward, double phase) {
        for (int i = 0; i < count; ++i) {
            const double theta = positiveMod(i * 2.399 + phase, kTwoPi);
            const double f = positiveMod(clock * 0.8 + i * 0.37 + phase, 1);
            const double radius = inward ? outer + (inner - outer) * f : inner + (outer - inner) * f;
            dots.push_back({centre + QPointF(std::cos(theta), std::sin(theta)) * radius,
                            std::sin(f * std::numbers::pi), inward});
        }
    };
    group(3 + extraIn, true, 0.3);
    group(3 + extraOut, false, 1.7);
    return dots;
}

std::vector<BmArrow> bmNetArrows(QSizeF canvas, QPointF centre, double halfX, double halfY, double gap,
                                 double length, double rate)
{
    std::vector<BmArrow> arrows;
    if (std::abs(rate) < kBmArrowMinRate)
        return arrows;
    const double sw = std::clamp(std::abs(rate) * 60 + 2.2, 2.2, 5.5);
    const std::array<QPointF, 4> directions = {QPointF(0, -1), QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0)};
    for (const QPointF& dir : directions) {
        const bool vertical = dir.x() == 0;
        const double m = vertical ? halfY : halfX;
        double room = 0;
        if (vertical)
            room = dir.y() < 0 ? centre.y() : canvas.height() - centre.y();
        else
            room = dir.x() < 0 ? centre.x() : canvas.width() - centre.x();
        const double outerR = std::min(m + length, room - 3 - sw / 2);
        const double innerR = m + gap;
        if (outerR - innerR < 2.5 * sw)
            continue;
        const double startR = rate > 0 ? outerR : innerR;
        const double tipR = rate > 0 ? innerR : outerR;
        const QPointF from = centre + dir * startR;
        const QPointF tip = centre + dir * tipR;
        const QPointF back = (from - tip) / std::abs(startR - tipR);  // unit vector back along the shaft
        const QPointF side(-back.y(), back.x());
        const double d = 2.2 * sw;
        arrows.push_back({from, tip, tip + back * d + side * 0.8 * d, tip + back * d - side * 0.8 * d, sw});
    }
    return arrows;
}

double bmPlantScale(double v, QSizeF canvas)
{
    return (1 + 0.35 * std::max(v - 1, 0.0)) * std::min(0.7 * canvas.width(), 0.98 * canvas.height()) / 200;
}

double bmPlasmolysis(double v)
{
    return std::clamp((0.985 - v) / 0.12, 0.0, 1.0);
}

const std::vector<QPointF>& bmPlantInnerPoints()
{
    static const std::vector<QPointF> points = [] {
        // The inside edge: straight sides between quarter circles of radius 10, clockwise from
        // the top edge's left end.
        constexpr double hw = 92, hh = 62, r = 10;
        constexpr double sx = 2 * (hw - r), sy = 2 * (hh - r), arc = std::numbers::pi / 2 * r;
        const double perimeter = 2 * sx + 2 * sy + 4 * arc;
        const auto at = [&](double s) -> QPointF {
            const auto corner = [&](double cx, double cy, double start, double t) {
                const double a = start + t / r;
                return QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
            };
            const double pi = std::numbers::pi;
            if (s < sx)
                return {-hw + r + s, -hh};
            s -= sx;
            if (s < arc)
                return corner(hw - r, -hh + r, -pi / 2, s);
            s -= arc;
            if (s < sy)
                return {hw, -hh + r + s};
            s -= sy;
            if (s < arc)
                return corner(hw - r, hh - r, 0, s);
            s -= arc;
            if (s < sx)
                return {hw - r - s, hh};
            s -= sx;
            if (s < arc)
                return corner(-hw + r, hh - r, pi / 2, s);
            s -= arc;
            if (s < sy)
                return {-hw, hh - r - s};
            s -= sy;
            return corner(-hw + r, -hh + r, pi, s);
        };
        std::vector<QPointF> pts;
        for (int i = 0; i < 120; ++i)
            pts.push_back(at(perimeter * i / 120));
        return pts;
    }();
    return points;
}

BmProtoplast bmProtoplast(double v)
{
    const double a = std::lround(v * 1000) / 1000.0;
    const double d = std::sqrt(std::min(a, 1.0));
    const double w = a < 0.985 ? (1 - a) * 0.5 : 0;
    BmProtoplast out;
    if (w > 0) {
        for (const QPointF& q : bmPlantInnerPoints()) {
            const double theta = std::atan2(q.y(), q.x());
            const double k = (1 + 0.5 * w * std::sin(3 * theta + 0.7) + 0.3 * w * std::sin(5 * theta + 2.1)) * d;
            out.polygon << q * k;
        }
        return out;
    }
    out.roundedRect = QRectF(QPointF(-92 * d, -62 * d), QPointF(92 * d, 62 * d));
    out.radius = 10 * d;
    return out;
}

double bmCrenation(double v)
{
    return std::clamp((0.92 - v) / 0.35, 0.0, 1.0);
}

double bmSwelling(double v)
{
    return std::clamp((v - 1) / 0.5, 0.0, 1.0);
}

QPolygonF bmCrenated(double c)
{
    const double amplitude = std::lround(c * 50) / 50.0 * 15 * 0.16;
    QPolygonF outline;
    for (int i = 0; i <= 120; ++i) {
        const double theta = i / 120.0 * kTwoPi;
        const double spike = std::max(std::cos(11 * theta), 0.0);
        const double radius = 15 + amplitude * spike * spike * spike;
        outline << QPointF(std::cos(theta), std::sin(theta)) * radius;
    }
    return outline;
}

double bmTubeScale(QSizeF box)
{
    return std::max(0.0, std::min((box.height() - 3) / 141.5, 0.85 * box.width() / 34));
}

BmPotatoShape bmPotatoShape(double changePct, double progress)
{
    const double f = changePct * progress / 100;
    BmPotatoShape s;
    s.widthFactor = 1 + 0.6 * f;
    s.heightFactor = (1 + 1.5 * f) * 0.92;
    const double half = 7 * s.widthFactor;
    s.lift = 15 - std::sqrt(std::max(0.0, 144 - half * half));
    return s;
}

double bmRackHalfSpan(int tubeCount, double labelWidth, double width, double scale)
{
    const double cw = (width - labelWidth) / tubeCount;
    return std::min(tubeCount / 2.0 * cw / scale - cw / scale / 2 + 30, (width - labelWidth) / 2 / scale - 2);
}

BmGraphGeom BmGraphGeom::of(QSizeF canvas)
{
    return of(canvas, QMarginsF(30, 10, 10, 22));
}

BmGraphGeom BmGraphGeom::of(QSizeF canvas, QMarginsF room)
{
    const double left = room.left();
    const double top = room.top();
    const double right = std::max(left + 1, canvas.width() - room.right());
    const double bottom = std::max(top + 1, canvas.height() - room.bottom());
    return {QRectF(QPointF(left, top), QPointF(right, bottom))};
}

double BmGraphGeom::xOf(double c) const
{
    return plot.left() + c / 0.6 * plot.width();
}

double BmGraphGeom::yOf(double pct) const
{
    return plot.center().y() - pct / 20 * plot.height() / 2;
}

double BmGraphGeom::cOf(double x) const
{
    if (plot.width() <= 0)
        return 0;
    return std::clamp((x - plot.left()) / plot.width() * 0.6, 0.0, 0.6);
}

}  // namespace zirvel::membrane
