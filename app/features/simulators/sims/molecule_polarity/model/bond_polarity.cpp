#include "app/features/simulators/sims/molecule_polarity/model/bond_polarity.h"

#include <algorithm>
#include <cmath>

namespace zirvel::mp {

namespace {

constexpr quint32 kCream = 0xFFF6F3EC;
constexpr quint32 kBlue = 0xFF2E5BE0;
constexpr quint32 kRed = 0xFFE23B2E;

quint32 mix(quint32 from, quint32 to, double t)
{
    auto channel = [&](int shift) {
        const double a = double((from >> shift) & 0xFF);
        const double b = double((to >> shift) & 0xFF);
        return quint32(std::lround(a + (b - a) * t)) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(0, 0);
}

// A clamp that never sees lo > hi: an axis narrower than the label centres it.
double keepInside(double v, double extent, double size)
{
    if (size >= extent)
        return extent / 2;
    return std::clamp(v, size / 2, extent - size / 2);
}

}  // namespace

double polarityNorm(double a, double b)
{
    return std::clamp(std::abs(b - a) / 2, 0.0, 1.0);
}

quint32 potentialColor(double q)
{
    const double m = std::clamp(std::abs(q), 0.0, 1.0);
    return mix(kCream, q >= 0 ? kBlue : kRed, m);
}

MpGeometry mpGeometry(QSizeF canvas, double enA, double enB, double angle)
{
    MpGeometry g;
    const double w = canvas.width();
    const double h = canvas.height();
    g.centre = QPointF(0.5 * w, 0.42 * h);
    const QPointF u(std::cos(angle), std::sin(angle));
    g.halfBond = 0.11 * w;
    g.radius = 0.058 * w;
    g.a = g.centre - g.halfBond * u;
    g.b = g.centre + g.halfBond * u;
    g.p = polarityNorm(enA, enB);
    g.qA = enA > enB ? -g.p : g.p;
    g.qB = enA > enB ? g.p : -g.p;
    g.polar = g.p > kNonPolar;
    g.arrowDir = enA > enB ? -u : u;
    g.arrowNormal = QPointF(-g.arrowDir.y(), g.arrowDir.x());
    g.arrowStart = (g.a + g.b) / 2 + 1.35 * g.radius * g.arrowNormal;
    g.arrowEnd = g.arrowStart + (0.5 * g.halfBond + 1.2 * g.halfBond * g.p) * g.arrowDir;
    g.labelA = g.a + (g.radius + 14) * unit(g.a - g.b);
    g.labelB = g.b + (g.radius + 14) * unit(g.b - g.a);
    return g;
}

QPointF labelCentre(QSizeF canvas, QPointF at, QSizeF label)
{
    return QPointF(keepInside(at.x(), canvas.width(), label.width()),
                   keepInside(at.y(), canvas.height(), label.height()));
}

void MpTurn::setEnA(double v)
{
    m_enA = std::clamp(v, kMinEn, kMaxEn);
}

void MpTurn::setEnB(double v)
{
    m_enB = std::clamp(v, kMinEn, kMaxEn);
}

void MpTurn::reset()
{
    m_enA = 2.0;
    m_enB = 3.0;
    m_fieldOn = false;
    m_angle = 0;
}

double MpTurn::fieldTarget() const
{
    return m_enB >= m_enA ? M_PI : 0.0;
}

bool MpTurn::step()
{
    if (!m_fieldOn || polarityNorm(m_enA, m_enB) < kNonPolar)
        return false;
    const double t = fieldTarget();
    const double d = std::atan2(std::sin(t - m_angle), std::cos(t - m_angle));
    if (std::abs(d) < kSettled)
        return false;
    m_angle += kTurnShare * d;
    return true;
}

bool MpTurn::tick(platform::time::Micros elapsed)
{
    const int steps = m_stepper.advance(m_delta.next(elapsed));
    bool changed = false;
    for (int i = 0; i < steps; ++i)
        changed = step() || changed;
    return changed;
}

bool MpTurn::rotateTo(QPointF point, QSizeF stage)
{
    if (m_fieldOn || stage.isEmpty())
        return false;
    m_angle = std::atan2(point.y() - 0.42 * stage.height(), point.x() - 0.5 * stage.width());
    return true;
}

}  // namespace zirvel::mp
