#include "app/features/simulators/sims/balloons/model/balloons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::bal {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

ChargeLayout seededChargeLayout(platform::app::RandomSource& random)
{
    ChargeLayout out;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 6; ++j) {
            const double u1 = random.nextDouble();
            const double u2 = random.nextDouble();
            out.sweater.push_back({0.29 + 0.084 * j + (u1 - 0.5) * 0.03,
                                   0.24 + 0.082 * i + (u2 - 0.5) * 0.03, true});
        }
    }
    for (int k = 0; k < 5; ++k) {
        const double u1 = random.nextDouble();
        const double u2 = random.nextDouble();
        const double a = u1 * 2 * kPi, f = 0.2 + 0.5 * u2;
        out.balloonNeutral.push_back({std::cos(a) * f, std::sin(a) * f * 1.2});
    }
    for (int i = 0; i < 18; ++i) {
        for (int j = 0; j < 2; ++j)
            out.wallSites.push_back({0.32 + 0.36 * j, 0.03 + 0.054 * i});
    }
    return out;
}

RelPos gainedElectronPlace(platform::app::RandomSource& random)
{
    const double u1 = random.nextDouble();
    const double u2 = random.nextDouble();
    const double g = u1 * kPi - kPi / 2, l = 0.15 + 0.62 * u2;
    return {-std::cos(g) * l, std::sin(g) * l * 0.9};
}

ChargeLayout previewChargeLayout(std::vector<RelPos>* gained)
{
    ChargeLayout out;
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 5; ++j) {
            const bool rubbed = j >= 3 && i >= 2 && i <= 5;
            out.sweater.push_back({0.3 + 0.1 * j, 0.26 + 0.09 * i, !rubbed});
        }
    }
    platform::app::SeededRandom random(3);
    for (int k = 0; k < 5; ++k) {
        const double u1 = random.nextDouble();
        const double u2 = random.nextDouble();
        out.balloonNeutral.push_back({(u1 - 0.5) * 1.1, (u2 - 0.5) * 1.3});
    }
    for (int k = 0; k < 8; ++k) {
        const double u1 = random.nextDouble();
        const double u2 = random.nextDouble();
        if (gained)
            gained->push_back({-0.1 - 0.7 * u1, (u2 - 0.5) * 1.3});
    }
    for (int i = 0; i < 14; ++i) {
        for (int j = 0; j < 2; ++j)
            out.wallSites.push_back({0.32 + 0.36 * j, 0.04 + 0.068 * i});
    }
    return out;
}

int nearestChargedSite(const std::vector<ChargeSite>& sites, const QRectF& box, QPointF at)
{
    int nearest = -1;
    double best = 0;
    for (int i = 0; i < int(sites.size()); ++i) {
        const ChargeSite& s = sites[size_t(i)];
        if (!s.hasElectron)
            continue;
        const double d = std::hypot(box.left() + s.x * box.width() - at.x(),
                                    box.top() + s.y * box.height() - at.y());
        if (nearest < 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    return nearest;
}

double chargeRadius(QSizeF size)
{
    return std::clamp(0.016 * std::min(size.width(), size.height()), 5.0, 9.0);
}

double wallShift(QPointF site, const QRectF& wall, QPointF balloon, double radius, int gained,
                 double q)
{
    const double v = std::clamp(1 - std::abs(site.y() - balloon.y()) / (2.2 * radius), 0.0, 1.0);
    const double d = wall.left() - balloon.x();
    const double hz = d > 0 ? std::clamp(1 - d / (2.6 * radius), 0.0, 1.0) : 0.0;
    return std::clamp(v * hz * gained * 0.6, 0.0, 2.4 * q);
}

BalloonsState::BalloonsState()
{
    genCharges();
}

void BalloonsState::genCharges()
{
    ChargeLayout layout = seededChargeLayout(m_random);
    m_sweater = std::move(layout.sweater);
    m_balloonNeutral = std::move(layout.balloonNeutral);
    m_wallSites = std::move(layout.wallSites);
}

void BalloonsState::layout(QSizeF size)
{
    const double w = size.width(), h = size.height();
    if (!(w > 0) || !(h > 0))
        return;
    m_size = size;
    m_sweaterRect = QRectF(0.015 * w, 0.04 * h, 0.34 * w, 0.92 * h);
    m_wallRect = QRectF(w - 0.07 * w - 2, 0, 0.07 * w, h);
    m_radius = 0.17 * h;
    if (!m_placed) {
        m_balloon = startBalloon();
        m_placed = true;
        return;
    }
    // A shrunken stage must not leave the balloon out of reach; inside, it keeps its place.
    const double r = m_radius;
    if (m_balloon.x() < r || m_balloon.x() > w - r || m_balloon.y() < r || m_balloon.y() > h - 0.6 * r)
        m_balloon = QPointF(std::clamp(m_balloon.x(), r, std::max(r, w - r)),
                            std::clamp(m_balloon.y(), r, std::max(r, h - 0.6 * r)));
}

int BalloonsState::lostSites() const
{
    return int(std::count_if(m_sweater.begin(), m_sweater.end(),
                             [](const ChargeSite& s) { return !s.hasElectron; }));
}

bool BalloonsState::startDrag(QPointF at)
{
    const QPointF d = at - m_balloon;
    m_dragging = m_placed && std::hypot(d.x(), d.y()) < 1.3 * m_radius;
    return m_dragging;
}

void BalloonsState::dragBy(QPointF delta)
{
    if (!m_dragging)
        return;
    const double r = m_radius, w = m_size.width(), h = m_size.height();
    m_balloon = QPointF(std::clamp(m_balloon.x() + delta.x(), r, std::max(r, w - r)),
                        std::clamp(m_balloon.y() + delta.y(), r, std::max(r, h - 0.6 * r)));
    maybeTransfer(std::hypot(delta.x(), delta.y()));
}

bool BalloonsState::overlapsSweater() const
{
    const QRectF s = m_sweaterRect;
    const double x = m_balloon.x(), y = m_balloon.y();
    return x - 0.7 * m_radius < s.right() && x > s.left() && y > s.top() + 0.16 * s.height() &&
           y < s.bottom() - 0.08 * s.height();
}

void BalloonsState::maybeTransfer(double distance)
{
    if (std::isfinite(distance) && distance > 0)
        m_rubDistance += distance;
    while (m_rubDistance > kRubPerElectron && overlapsSweater()) {
        m_rubDistance -= kRubPerElectron;
        const int nearest = nearestChargedSite(m_sweater, m_sweaterRect, m_balloon);
        if (nearest < 0)
            return;
        m_sweater[size_t(nearest)].hasElectron = false;
        m_balloonGained.push_back(gainedElectronPlace(m_random));
    }
}

double BalloonsState::driftTarget() const
{
    if (m_wallOn && m_balloon.x() > m_size.width() / 2)
        return m_wallRect.left() - 0.92 * m_radius;
    return m_sweaterRect.right() - 0.32 * m_radius;
}

void BalloonsState::step()
{
    const int n = int(m_balloonGained.size());
    if (m_dragging || !m_placed || n < 1)
        return;
    const double k = std::clamp(0.05 + 0.004 * n, 0.0, 0.2);
    m_balloon.setX(m_balloon.x() + (driftTarget() - m_balloon.x()) * k);
}

void BalloonsState::tick(platform::time::Micros elapsed)
{
    for (int n = m_stepper.advance(m_delta.next(elapsed)); n > 0; --n)
        step();
}

void BalloonsState::resetBalloon()
{
    m_balloonGained.clear();
    for (ChargeSite& s : m_sweater)
        s.hasElectron = true;
    m_balloon = startBalloon();
    m_rubDistance = 0;
}

void BalloonsState::resetAll()
{
    genCharges();
    m_balloonGained.clear();
    m_wallOn = true;
    m_view = ChargeView::all;
    m_balloon = startBalloon();
    m_rubDistance = 0;
}

}  // namespace zirvel::bal
