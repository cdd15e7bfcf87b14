#include "app/features/simulators/sims/lungs/model/ln_geom.h"

#include <algorithm>
#include <cmath>

namespace zirvel::lungs {

namespace {

QPointF bezier(QPointF a, QPointF b, QPointF c, QPointF d, double t)
{
    const double s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

struct DiaphragmPoint {
    double x, y, k;
};

constexpr DiaphragmPoint kDiaphragm[14] = {
    {168.22, 240.12, 0},  {171.9, 229.1, 12},   {184.15, 226.65, 34}, {196.4, 227.88, 40}, {211.1, 227.88, 40},
    {225.8, 231.06, 34},  {235.6, 231.55, 34},  {294.4, 231.55, 34},  {304.2, 231.06, 34}, {318.9, 227.88, 40},
    {333.6, 227.88, 40},  {345.85, 226.65, 34}, {358.1, 229.1, 12},   {361.77, 240.12, 0},
};

constexpr double kApex[6] = {104, 101, 103, 100, 104, 102};
// How far each of the smoker's twelve stubs leans, in drawing order.
constexpr double kStubLean[12] = {-2.47, -4.89, 2.11, -5.99, 0.5, -1.88, -6.19, 0.1, -6.48, -0.93, -6.02, -5.73};

}  // namespace

// ---- Bell jar ----

LnFrame lnJarDesign(QSizeF canvas)
{
    const double s = std::min(canvas.width() / 230, canvas.height() / 296);
    return LnFrame{s, QPointF((canvas.width() - 230 * s) / 2 - 150 * s, canvas.height() - 296 * s)};
}

LnSheet lnSheet(double sheet)
{
    LnSheet g;
    const double v = std::clamp(sheet, -1.0, 1.0);
    g.v = v;
    if (v >= 0) {
        // The bag's bottom is the middle of its quadratic: (72 v − 12) / 4 · 2 + (76 v − 12) / 2.
        g.extreme = 74 * v - 12;
        const double b = std::max(74 * v - 12, 0.0);
        g.stalkTop = b - 2;
        g.knobY = b + 14 - 2 * v;
        g.stretchShade = 0.12 + 0.16 * v;
        g.shaded = v > 0.02;
    } else {
        const double u = -v;
        g.dome = true;
        g.extreme = -12 - 52 * u;
        g.knobY = 14 - 66 * u;
        g.stalkTop = std::max(g.knobY - 16, -9 - 52 * u);
        g.stretchShade = 0.12;
        g.domeInk = std::clamp(52 * u / 12, 0.0, 1.0);
        g.shaded = u > 0.02;
    }
    g.stalkEnd = g.knobY - 4;
    return g;
}

QPointF lnSquashY(QPointF p, double k)
{
    return QPointF(p.x(), -12 + k * (p.y() + 12));
}

LnBalloon lnBalloon(double litres)
{
    const double r = std::clamp(std::sqrt(std::max(litres, 0.0) / 0.4), 0.0, 1.15);
    LnBalloon b;
    b.size = 22 * r + 9;
    b.inflated = litres >= 0.15;
    b.scale = b.inflated ? b.size / 31 : b.size / 22.5;
    return b;
}

// ---- Chest ----

LnFrame lnChestDesign(QSizeF canvas)
{
    const double s = std::min(canvas.width() / 370, canvas.height() / 300);
    return LnFrame{s, QPointF((canvas.width() - 370 * s) / 2 - 80 * s, -2 * s)};
}

QPointF LnRib::at(double t) const
{
    return bezier(start, control1, control2, end, t);
}

std::array<LnRib, 6> lnRibsFor(double lift, int side)
{
    const double m = side < 0 ? -1 : 1;
    const double u = 1 - lift;
    const double n = 1 - 0.02 * u;
    const double g = 8 * u;
    std::array<LnRib, 6> ribs;
    for (int i = 0; i < 6; ++i) {
        const double y1 = 77.2 + 24.01 * i + 6 * u * (1 - 0.06 * i);
        LnRib& r = ribs[std::size_t(i)];
        r.sternalEnd = QPointF(265 + 12.25 * m, 69.85 + 22.05 * i + 4 * u);
        r.start = QPointF(265 + 29.4 * m, y1);
        r.control1 = QPointF(265 + 53.9 * m * n, y1 - 2.45 - 0.49 * i);
        r.control2 = QPointF(265 + 85.75 * m * n, y1 + 7.35 + 0.6 * g);
        r.end = QPointF(265 + 99.23 * m * n, y1 + 31.85 + 0.98 * i + g);
    }
    return ribs;
}

std::array<QPointF, 14> lnDiaphragm(double diaphragm, double ribLift)
{
    const double d = std::clamp(diaphragm, 0.0, 1.0);
    const double u = 1 - ribLift;
    std::array<QPointF, 14> points;
    for (std::size_t i = 0; i < 14; ++i) {
        const DiaphragmPoint& p = kDiaphragm[i];
        points[i] = QPointF(265 + (p.x - 265) * (1 - 0.02 * u), p.y - (1 - d) * p.k);
    }
    points[0].ry() += 4.2 * u;
    points[13].ry() += 4.2 * u;
    return points;
}

double lnSternumDrop(double ribLift)
{
    return 4 * (1 - ribLift);
}

std::vector<QLineF> lnFibres(double ribLift, LnRibs ribs)
{
    std::vector<QLineF> fibres;
    if (ribs == LnRibs::relaxed)
        return fibres;
    for (int side : {-1, 1}) {
        const std::array<LnRib, 6> r = lnRibsFor(ribLift, side);
        const double e = (ribs == LnRibs::external ? 3.92 : -3.92) * side;
        for (std::size_t k = 0; k < 5; ++k) {
            for (double t : {0.5, 0.65, 0.82}) {
                const QPointF a = r[k].at(t);
                const QPointF b = r[k + 1].at(t);
                const QPointF mid = a + 0.42 * (b - a);
                fibres.emplace_back(QPointF(mid.x() - e, mid.y() - 3.92), QPointF(mid.x() + e, mid.y() + 3.92));
            }
        }
    }
    return fibres;
}

double lnLungScale(double lungFill)
{
    return 0.98 + 0.06 * std::clamp(lungFill, 0.0, 1.0);
}

// ---- Spirometer chart ----

QRectF LnChartAxes::plot(QSizeF size)
{
    return QRectF(QPointF(34, 30), QPointF(size.width() - 8, size.height() - 10));
}

double LnChartAxes::xAt(QSizeF size, double t, double now, double window)
{
    const double t0 = std::max(now - window, 0.0);
    return 34 + (t - t0) / window * (size.width() - 42);
}

double LnChartAxes::yAt(QSizeF size, double v, double maxLitres)
{
    return 30 + (1 - v / maxLitres) * (size.height() - 40);
}

double LnChartAxes::timeAtX(QSizeF size, double x, double now)
{
    const double span = size.width() - 42;
    const double share = span > 0 ? std::clamp((x - 34) / span, 0.0, 1.0) : 0.0;
    return std::max(now - kLnScreenWindow, 0.0) + share * kLnScreenWindow;
}

double lnMaxLitres(LnPerson person)
{
    return person == LnPerson::female ? 4.5 : 6.5;
}

// ---- Airway and alveoli ----

std::vector<LnGoblet> lnGoblets(bool smoker)
{
    if (smoker)
        return {{1, -2}, {4, 1}};
    return {{2, 0}};
}

bool lnIsGoblet(bool smoker, int position)
{
    for (const LnGoblet& g : lnGoblets(smoker)) {
        if (g.position == position)
            return true;
    }
    return false;
}

double lnCellApex(int position)
{
    return kApex[std::clamp(position, 0, 5)];
}

double lnMucusTop(bool smoker)
{
    return smoker ? 22 : 34;
}

std::vector<LnQuad> lnCilia(double time)
{
    std::vector<LnQuad> cilia;
    int b = 0;
    for (int i = 0; i < 6; ++i) {
        if (lnIsGoblet(false, i))
            continue;
        for (int j = 0; j < 5; ++j) {
            const double s = std::sin(7 * time - 0.6 * b);
            const double x = 33 * i + 6 + 5.6 * j;
            const double y = lnCellApex(i);
            cilia.push_back({QPointF(x, y), QPointF(x + 2 + 1.5 * s, y - 12), QPointF(x - 5 - 3 * s, y - 22)});
            ++b;
        }
    }
    return cilia;
}

std::vector<LnQuad> lnStubs()
{
    std::vector<LnQuad> stubs;
    int n = 0;
    for (int j = 0; j < 6; ++j) {
        if (lnIsGoblet(true, j))
            continue;
        for (int k = 0; k < 3; ++k) {
            const double lean = kStubLean[n++];
            const double x = 33 * j + 6 + 11.2 * k;
            const double y = lnCellApex(j);
            stubs.push_back({QPointF(x, y), QPointF(x + 0.4 * lean, y - 6), QPointF(x + lean, y - 10)});
        }
    }
    return stubs;
}

std::optional<QPointF> lnDustAt(const LnDust& dust, bool smoker)
{
    const double x = 200 * dust.along;
    if (x < -4)
        return std::nullopt;
    const double m = lnMucusTop(smoker);
    return QPointF(x, m + 6 + dust.depth * (68 - m));
}

std::vector<LnSac> lnSacs(bool emphysema)
{
    if (emphysema)
        return {{{40, 70}, 22}, {{160, 70}, 22}, {{100, 104}, 22 * std::sqrt(5.0)}};
    return {{{100, 70}, 22}, {{62, 82}, 22}, {{138, 82}, 22}, {{80, 116}, 22},
            {{120, 116}, 22}, {{54, 128}, 22}, {{146, 128}, 22}};
}

std::vector<QPointF> lnBloodCells(bool emphysema)
{
    if (emphysema)
        return {{54.45, 90.64}, {174.45, 90.64}, {130.05, 146.92}};
    return {{114.45, 90.64}, {76.45, 102.64}, {152.45, 102.64}, {94.45, 136.64}};
}

std::vector<LnCapArc> lnCapArcs(bool emphysema)
{
    std::vector<LnCapArc> arcs;
    const auto around = [&](QPointF centre, int count, double radius, double sweep) {
        for (int i = 0; i < count; ++i)
            arcs.push_back({centre, radius, 360.0 / count * i + 20, sweep, i});
    };
    const std::vector<LnSac> sacs = lnSacs(emphysema);
    if (!emphysema) {
        for (const LnSac& s : sacs)
            around(s.centre, 4, 25.2, 70);
        return arcs;
    }
    around(sacs[0].centre, 4, 25.2, 70);
    around(sacs[1].centre, 4, 25.2, 70);
    around(sacs[2].centre, 3, 3.2 + sacs[2].radius, 93.6);
    return arcs;
}

LnFrame lnSmokeFit(QSizeF canvas)
{
    const double s = std::min(canvas.width() / 200, canvas.height() / 170);
    return LnFrame{s, QPointF((canvas.width() - 200 * s) / 2, (canvas.height() - 170 * s) / 2)};
}

// ---- Arrows ----

std::optional<LnArrow> lnArrow(QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1e-6)
        return std::nullopt;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF base = to - 6 * u;
    return LnArrow{from, to, base + 4.8 * n, base - 4.8 * n};
}

std::optional<LnArrow> lnAirArrow(QPointF at, LnFlow flow, double phase)
{
    if (flow == LnFlow::none)
        return std::nullopt;
    const double m = phase - std::floor(phase);
    const double d = flow == LnFlow::inward ? 6 * m : -6 * m;
    const QPointF p1 = at + QPointF(0, d);
    const QPointF p2 = at + QPointF(0, d + 20);
    return flow == LnFlow::inward ? lnArrow(p1, p2) : lnArrow(p2, p1);
}

}  // namespace zirvel::lungs
