#include "app/features/simulators/sims/atomic_interactions/model/lj_pair.h"

#include <algorithm>
#include <cmath>

namespace zirvel::ai {

namespace {

const double kTwoToSixth = std::pow(2.0, 1.0 / 6.0);

}  // namespace

const std::array<LjPair, 6> kLjPairs{{
    {kNeon, kNeon},
    {kArgon, kArgon},
    {kOxygen, kOxygen},
    {kNeon, kArgon},
    {kNeon, kOxygen},
    {kArgon, kOxygen},
}};

double LjPair::sigma() const
{
    return custom ? customSigma : (fixed.sigma + moving.sigma) / 2;
}

double LjPair::epsilon() const
{
    return custom ? customEpsilon : std::sqrt(fixed.epsilon * moving.epsilon);
}

double LjPair::rMin() const
{
    return kTwoToSixth * sigma();
}

double LjPair::reducedMass() const
{
    return fixed.mass * moving.mass / (fixed.mass + moving.mass);
}

double LjPair::potential(double r) const
{
    if (r <= 1e-4)
        return 1e9;
    const double a = std::pow(sigma() / r, 6);
    return 4 * epsilon() * (a * a - a);
}

double LjPair::force(double r) const
{
    if (r <= 1e-4)
        return 1e9;
    const double a = std::pow(sigma() / r, 6);
    return 24 * epsilon() / r * (2 * a * a - a);
}

LjPair ljPairAt(int index, double customEpsilon)
{
    if (index >= 0 && index < int(kLjPairs.size()))
        return kLjPairs[size_t(index)];
    return {kArgon, kArgon, true, customEpsilon, 0.85};
}

double ljZoomIn(double zoom)
{
    return std::clamp(zoom * 1.4, 0.4, 6.0);
}

double ljZoomOut(double zoom)
{
    return std::clamp(zoom / 1.4, 0.4, 6.0);
}

LjMotion::LjMotion(const LjPair& pair)
    : m_pair(pair)
{
    resetMotion();
}

void LjMotion::setPair(const LjPair& pair)
{
    m_pair = pair;
    resetMotion();
}

void LjMotion::resetMotion()
{
    m_distance = 1.28 * m_pair.rMin();
    m_velocity = 0;
}

void LjMotion::tick(platform::time::Micros elapsed)
{
    double dt = m_delta.next(elapsed);
    // A stall moves the atom one step, not the whole gap.
    if (dt > 0.1)
        dt = platform::time::kFrameSeconds;
    for (int n = m_stepper.advance(dt); n > 0; --n)
        step();
}

void LjMotion::step()
{
    ++m_steps;
    if (!m_running || m_dragging)
        return;
    const double s = m_slow ? 0.35 : 1.0;
    const double h = std::clamp(s * 4 * platform::time::kFrameSeconds, 0.0, 0.05);
    const double sub = h / 4;
    const double mu = m_pair.reducedMass();
    const double inner = innerLimit();
    for (int i = 0; i < 4; ++i) {
        m_velocity += m_pair.force(m_distance) / mu * sub;
        m_distance += m_velocity * sub;
        if (m_distance < inner) {
            m_distance = inner;
            if (m_velocity < 0)
                m_velocity = -0.6 * m_velocity;
        }
        if (m_distance > kOuterLimit) {
            m_distance = kOuterLimit;
            if (m_velocity > 0)
                m_velocity = 0;
        }
    }
}

void LjMotion::dragBy(double dModel)
{
    m_distance = std::clamp(m_distance + dModel, innerLimit(), kOuterLimit);
    m_velocity = 0;
}

LjSceneGeometry ljSceneGeometry(const LjPair& pair, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double base = 0.26 * h;
    LjSceneGeometry g;
    g.fixedX = pair.fixed.sigma / 0.85 * base + 0.06 * w;
    g.scale = std::clamp((w - g.fixedX - base * pair.moving.sigma / 0.85 - 0.05 * w) / 2.6, 1.0,
                         std::max(w, 1.0));
    g.centreY = 0.54 * h;
    g.fixedRadius = base * pair.fixed.sigma / 0.85;
    g.movingRadius = base * pair.moving.sigma / 0.85;
    return g;
}

LjArrow ljForceArrow(const LjPair& pair, double distance, QPointF movingCentre, double movingRadius)
{
    const double f = pair.force(distance);
    const double sign = f >= 0 ? 1 : -1;
    const double length = std::min(9 * std::abs(f), 1.6 * movingRadius) + 0.4 * movingRadius;
    const QPointF from = movingCentre + QPointF((4 + movingRadius) * sign, 0);
    return {from, from + QPointF(sign * length, 0), f >= 0 ? 0xFFD94B3Du : 0xFF3D84C6u};
}

LjGraphBox ljGraphBox(QSizeF size, double zoom)
{
    LjGraphBox b;
    b.left = 0.1 * size.width();
    b.top = 0.06 * size.height();
    b.right = 0.97 * size.width();
    b.bottom = 0.82 * size.height();
    b.zeroY = b.top + 0.3 * (b.bottom - b.top);
    b.k = (b.bottom - b.zeroY) / 1.12 * zoom;
    return b;
}

LjGraphBox ljPreviewGraphBox(QSizeF size)
{
    LjGraphBox b;
    b.left = 0.12 * size.width();
    b.top = 0.1 * size.height();
    b.right = 0.92 * size.width();
    b.bottom = 0.5 * size.height();
    b.zeroY = b.top + 0.32 * (b.bottom - b.top);
    b.k = (b.bottom - b.zeroY) / 1.12;
    return b;
}

int ljGraphSamples(double plotWidth)
{
    const double whole = std::isfinite(plotWidth) ? std::trunc(plotWidth) : 0;
    return int(std::clamp(whole, 60.0, 600.0));
}

std::vector<std::vector<QPointF>> ljCurvePieces(const LjPair& pair, const LjGraphBox& box, int n)
{
    std::vector<std::vector<QPointF>> pieces;
    bool penDown = false;
    for (int i = 0; i <= n; ++i) {
        const double r = double(i) / n * 2.6;
        if (r < 0.001)
            continue;
        const double y = box.y(pair.potential(r));
        if (y < box.top || y > box.bottom) {
            penDown = false;
            continue;
        }
        if (!penDown)
            pieces.emplace_back();
        pieces.back().emplace_back(box.x(r), y);
        penDown = true;
    }
    return pieces;
}

QPointF ljCurrentPoint(const LjPair& pair, const LjGraphBox& box, double distance)
{
    return {std::clamp(box.x(distance), box.left, box.right),
            std::clamp(box.y(pair.potential(distance)), box.top, box.bottom)};
}

}  // namespace zirvel::ai
