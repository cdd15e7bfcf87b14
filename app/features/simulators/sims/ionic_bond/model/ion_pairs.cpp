#include "app/features/simulators/sims/ionic_bond/model/ion_pairs.h"

#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::ib {

namespace {

constexpr double kFlightShare = 0.75;  // of the run; the pull takes the rest
constexpr double kFlightStagger = 0.18;
constexpr double kPull = 0.06;  // of the width, each side

double degrees(double d)
{
    return d * std::numbers::pi / 180;
}

// The centres of `count` atoms in one column at x, before the pull.
std::vector<QPointF> column(int count, double x, QSizeF size)
{
    std::vector<double> heights;
    if (count == 1)
        heights = {0.5};
    else if (count == 2)
        heights = {0.28, 0.72};
    else
        heights = {0.18, 0.5, 0.82};
    std::vector<QPointF> centres;
    for (int i = 0; i < count; ++i)
        centres.emplace_back(x * size.width(), heights[size_t(std::min(i, int(heights.size()) - 1))] * size.height());
    return centres;
}

// The angle a metal's electron starts from on its shell.
double startAngle(const IonPair& pair, int electron)
{
    if (pair.metalCount >= 2 || pair.lost == 1)
        return 0;
    if (pair.lost == 2)
        return degrees(electron == 0 ? -45 : 45);
    return degrees(-60 + 60 * std::min(electron, 2));
}

}  // namespace

std::vector<IonTransfer> IonPair::plan() const
{
    std::vector<IonTransfer> transfers;
    if (nonMetalCount > 1) {
        for (int i = 0; i < nonMetalCount; ++i)
            transfers.push_back({0, i, i, nonMetalOuter});
    } else if (metalCount > 1) {
        for (int i = 0; i < metalCount; ++i)
            transfers.push_back({i, 0, 0, nonMetalOuter + i});
    } else {
        for (int i = 0; i < lost; ++i)
            transfers.push_back({0, 0, i, nonMetalOuter + i});
    }
    return transfers;
}

const std::vector<IonPair>& ionPairs()
{
    static const std::vector<IonPair> pairs{
        {"Na", 1, 1, "Cl", 1, 7, "NaCl", QStringLiteral("Натрийн хлорид")},
        {"Na", 1, 1, "F", 1, 7, "NaF", QStringLiteral("Натрийн фторид")},
        {"Li", 1, 1, "F", 1, 7, "LiF", QStringLiteral("Литийн фторид")},
        {"Li", 1, 1, "Cl", 1, 7, "LiCl", QStringLiteral("Литийн хлорид")},
        {"K", 1, 1, "F", 1, 7, "KF", QStringLiteral("Калийн фторид")},
        {"K", 1, 1, "Cl", 1, 7, "KCl", QStringLiteral("Калийн хлорид")},
        {"K", 1, 1, "Br", 1, 7, "KBr", QStringLiteral("Калийн бромид")},
        {"Na", 1, 1, "Br", 1, 7, "NaBr", QStringLiteral("Натрийн бромид")},
        {"Mg", 1, 2, "O", 1, 6, "MgO", QStringLiteral("Магнийн оксид")},
        {"Ca", 1, 2, "O", 1, 6, "CaO", QStringLiteral("Кальцийн оксид")},
        {"Mg", 1, 2, "S", 1, 6, "MgS", QStringLiteral("Магнийн сульфид")},
        {"Ca", 1, 2, "S", 1, 6, "CaS", QStringLiteral("Кальцийн сульфид")},
        {"Na", 2, 1, "O", 1, 6, QStringLiteral("Na₂O"), QStringLiteral("Натрийн оксид")},
        {"K", 2, 1, "O", 1, 6, QStringLiteral("K₂O"), QStringLiteral("Калийн оксид")},
        {"Na", 2, 1, "S", 1, 6, QStringLiteral("Na₂S"), QStringLiteral("Натрийн сульфид")},
        {"Mg", 1, 2, "Cl", 2, 7, QStringLiteral("MgCl₂"), QStringLiteral("Магнийн хлорид")},
        {"Ca", 1, 2, "Cl", 2, 7, QStringLiteral("CaCl₂"), QStringLiteral("Кальцийн хлорид")},
        {"Mg", 1, 2, "Br", 2, 7, QStringLiteral("MgBr₂"), QStringLiteral("Магнийн бромид")},
        {"Ca", 1, 2, "F", 2, 7, QStringLiteral("CaF₂"), QStringLiteral("Кальцийн фторид")},
        {"Al", 1, 3, "F", 3, 7, QStringLiteral("AlF₃"), QStringLiteral("Хөнгөн цагааны фторид")},
    };
    return pairs;
}

const IonPair* ionPairOf(const QString& formula)
{
    for (const IonPair& p : ionPairs())
        if (p.formula == formula)
            return &p;
    return nullptr;
}

QString ionChargeText(int n, bool positive)
{
    static const QString digits[] = {QStringLiteral("⁰"), QStringLiteral("¹"), QStringLiteral("²"),
                                     QStringLiteral("³")};
    const QString sign = positive ? QStringLiteral("⁺") : QStringLiteral("⁻");
    if (n == 1)
        return sign;
    return digits[std::clamp(n, 0, 3)] + sign;
}

QPointF ionSlotPoint(QPointF centre, double shell, int slot)
{
    const double a = degrees(slot * 45 - 90);
    return centre + shell * QPointF(std::cos(a), std::sin(a));
}

QPointF ionArcPoint(QPointF from, QPointF to, double bend, double u)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF normal = length > 0 ? QPointF(-d.y(), d.x()) / length : QPointF();
    const QPointF c = (from + to) / 2 + normal * (0.25 * length * bend);
    const QPointF a = from + (c - from) * u;
    const QPointF b = c + (to - c) * u;
    return a + (b - a) * u;
}

IonFrame ionFrame(const IonPair& pair, QSizeF size, double v)
{
    namespace curves = platform::time::curves;
    IonFrame f;
    const double w = size.width(), h = size.height();
    f.flightPhase = std::clamp(v / kFlightShare, 0.0, 1.0);
    f.pullPhase = curves::easeInOut(std::clamp((v - kFlightShare) / (1 - kFlightShare), 0.0, 1.0));
    const int most = std::max(pair.metalCount, pair.nonMetalCount);
    const double atom = most == 1 ? 0.2 : most == 2 ? 0.15 : 0.115, electron = most < 3 ? 0.03 : 0.024;
    const double metalX = pair.metalCount == 1 ? 0.28 : 0.26, nonMetalX = pair.nonMetalCount == 1 ? 0.72 : 0.74;
    double s = std::min(w, h);
    if (pair.metalCount % 2 == 1 && pair.nonMetalCount % 2 == 1) {
        // A metal and a non-metal on one height face each other. Sized by the shorter side
        // alone, on a stage about as tall as it is wide the metal's outer electron sat on the
        // non-metal's left one, and after the pull the cation covered the electrons it gave:
        // the atoms shrink until the two electrons stay half an electron apart and the cation
        // stays clear of its partner's shell.
        const double before = (nonMetalX - metalX) * w, after = before - 2 * kPull * w;
        s = std::min({s, (before - 8) / (2 * atom + 5 * electron), (after - 4) / (2 * atom + 2 * electron)});
        s = std::max(s, 0.0);
    }
    f.atomRadius = s * atom;
    f.electronRadius = s * electron;
    f.shellRadius = f.atomRadius + f.electronRadius + 4;

    const double pull = kPull * w * f.pullPhase;
    f.metals = column(pair.metalCount, metalX, size);
    f.nonMetals = column(pair.nonMetalCount, nonMetalX, size);
    for (QPointF& c : f.metals)
        c.rx() += pull;
    for (QPointF& c : f.nonMetals)
        c.rx() -= pull;

    const std::vector<IonTransfer> plan = pair.plan();
    const int n = int(plan.size());
    const double span = 1 - kFlightStagger * (n - 1);
    f.metalCharged.assign(size_t(pair.metalCount), true);
    f.nonMetalCharged.assign(size_t(pair.nonMetalCount), true);
    for (int k = 0; k < n; ++k) {
        const IonTransfer& t = plan[size_t(k)];
        IonFlight flight;
        const double theta = startAngle(pair, t.electronIndex);
        flight.from = f.metals[size_t(t.metalIndex)] +
                      f.shellRadius * QPointF(std::cos(theta), std::sin(theta));
        flight.to = ionSlotPoint(f.nonMetals[size_t(t.nonMetalIndex)], f.shellRadius, t.slot);
        flight.bend = k % 2 == 1 ? 1 : -1;
        flight.metalIndex = t.metalIndex;
        flight.nonMetalIndex = t.nonMetalIndex;
        flight.progress = n == 1 ? f.flightPhase
                                 : std::clamp((f.flightPhase - kFlightStagger * k) / span, 0.0, 1.0);
        flight.at = ionArcPoint(flight.from, flight.to, flight.bend, curves::easeInOut(flight.progress));
        if (flight.progress < 1) {
            f.metalCharged[size_t(t.metalIndex)] = false;
            f.nonMetalCharged[size_t(t.nonMetalIndex)] = false;
        }
        f.flights.push_back(flight);
    }
    return f;
}

}  // namespace zirvel::ib
