#include "platform/time/curves.h"

#include <cmath>
#include <numbers>

namespace platform::time {

namespace {
double bezier(double a, double b, double m)
{
    return 3 * a * (1 - m) * (1 - m) * m + 3 * b * (1 - m) * m * m + m * m * m;
}
}  // namespace

double CubicBezier::operator()(double t) const
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // Bisection on x(m) = t: monotonic for x control points in [0, 1], and exact enough.
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        const double x = bezier(m_x1, m_x2, mid);
        if (std::abs(t - x) < 1e-7)
            return bezier(m_y1, m_y2, mid);
        if (x < t)
            lo = mid;
        else
            hi = mid;
    }
    return bezier(m_y1, m_y2, (lo + hi) / 2);
}

namespace curves {

double linear(double t)
{
    return t;
}

double easeOut(double t)
{
    static constexpr CubicBezier curve(0, 0, 0.58, 1);
    return curve(t);
}

double easeOutBack(double t)
{
    static constexpr CubicBezier curve(0.175, 0.885, 0.32, 1.275);
    return curve(t);
}

double elasticOut(double t)
{
    constexpr double period = 0.4;
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const double s = period / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - s) * (2 * std::numbers::pi) / period) + 1;
}

}  // namespace curves
}  // namespace platform::time
