#include "platform/time/curves.h"

#include <cmath>
#include <numbers>

namespace platform::time {

namespace {
double bezier(double a, double b, double m)
{
    return 3 * a * (1 - m) * (1 - m) * m + 3 * b * (1 - m) * m * m + m * m * m;
}
} // namespace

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

double easeIn(double t)
{
    static constexpr CubicBezier curve(0.42, 0, 1, 1);
    return curve(t);
}

double easeInOut(double t)
{
    static constexpr CubicBezier curve(0.42, 0, 0.58, 1);
    return curve(t);
}

double easeInCubic(double t)
{
    static constexpr CubicBezier curve(0.55, 0.055, 0.675, 0.19);
    return curve(t);
}

double easeOutCubic(double t)
{
    static constexpr CubicBezier curve(0.215, 0.61, 0.355, 1);
    return curve(t);
}

double easeInOutCubic(double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    if (t < 0.5)
        return 4 * t * t * t;
    const double u = -2 * t + 2;
    return 1 - u * u * u / 2;
}

double easeInBack(double t)
{
    static constexpr CubicBezier curve(0.6, -0.28, 0.735, 0.045);
    return curve(t);
}

double overshootStrong(double t)
{
    static constexpr CubicBezier curve(0.34, 1.56, 0.64, 1);
    return curve(t);
}

double overshootSoft(double t)
{
    static constexpr CubicBezier curve(0.34, 1.3, 0.64, 1);
    return curve(t);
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

} // namespace curves

Curve flipped(Curve curve)
{
    return [curve = std::move(curve)](double t) { return 1 - curve(1 - t); };
}

Curve interval(double begin, double end, Curve curve)
{
    return [begin, end, curve = std::move(curve)](double t) {
        if (t <= begin)
            return 0.0;
        if (t >= end)
            return 1.0;
        return curve((t - begin) / (end - begin));
    };
}

double interval(double t, double begin, double end)
{
    if (t <= begin)
        return 0.0;
    if (t >= end)
        return 1.0;
    return (t - begin) / (end - begin);
}

} // namespace platform::time
