#include "app/features/simulators/sims/coulomb/model/coulomb.h"
#include "app/core/format/number_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::coul {

double coulombForce(double q1, double q2, double x1, double x2)
{
    const double d = std::abs(x2 - x1) / 100;
    if (d < 1e-6)
        return 0;
    return std::abs(q1) * std::abs(q2) * 1e-12 * kCoulombK / (d * d);
}

QString coulombForceNumber(double force)
{
    return numText(force, force >= 100 ? 1 : 2);
}

int coulombDirection(double q1, double q2, double x1, double x2)
{
    const int d = x1 <= x2 ? 1 : -1;
    return q1 * q2 > 0 ? -d : d;
}

double coulombArrowLength(double force, double width)
{
    return 0.16 * width * force / (180 + force);
}

quint32 coulombChargeColor(double q)
{
    if (q > 0)
        return 0xFFE23B2E;
    if (q < 0)
        return 0xFF3E6DE0;
    return 0xFF9AA0A6;
}

double rulerLeft(QSizeF size)
{
    return 0.08 * size.width();
}

double rulerRight(QSizeF size)
{
    return 0.92 * size.width();
}

double cmToPx(QSizeF size, double cm)
{
    return rulerLeft(size) + cm / 10 * (rulerRight(size) - rulerLeft(size));
}

double chargeCy(QSizeF size)
{
    return 0.44 * size.height();
}

double radiusOf(QSizeF size, double q)
{
    return 0.028 * size.width() + std::abs(q) / 10 * 0.045 * size.width();
}

double coulombContactCm(double q1, double q2)
{
    const QSizeF unit(1, 1);
    return (radiusOf(unit, q1) + radiusOf(unit, q2)) / (rulerRight(unit) - rulerLeft(unit)) * 10;
}

namespace {

double wholeCharge(double q)
{
    return std::isfinite(q) ? std::clamp(std::round(q), -10.0, 10.0) : 0.0;
}

}  // namespace

void CoulombState::setQ1(double q)
{
    m_q1 = wholeCharge(q);
    keepApart();
}

void CoulombState::setQ2(double q)
{
    m_q2 = wholeCharge(q);
    keepApart();
}

void CoulombState::keepApart()
{
    if (m_x2 - m_x1 >= gap())
        return;
    m_x2 = std::min(10.0, m_x1 + gap());
    m_x1 = m_x2 - gap();
}

void CoulombState::reset()
{
    m_q1 = -4;
    m_q2 = 8;
    m_x1 = 4;
    m_x2 = 7;
}

void CoulombState::startDrag(double x, QSizeF sceneSize)
{
    m_size = sceneSize;
    if (!(m_size.width() > 0) || !(m_size.height() > 0)) {
        m_drag = 0;
        return;
    }
    const double d1 = std::abs(x - cmToPx(m_size, m_x1));
    const double d2 = std::abs(x - cmToPx(m_size, m_x2));
    m_drag = d1 > d2 ? 2 : 1;
}

void CoulombState::updateDrag(double x)
{
    if (m_drag == 0 || !(m_size.width() > 0) || !(m_size.height() > 0))
        return;
    const double cm =
        std::clamp((x - rulerLeft(m_size)) / (rulerRight(m_size) - rulerLeft(m_size)) * 10, 0.0, 10.0);
    if (m_drag == 1)
        m_x1 = std::clamp(cm, 0.0, m_x2 - gap());
    else
        m_x2 = std::clamp(cm, m_x1 + gap(), 10.0);
}

}  // namespace zirvel::coul
