#pragma once
// Easing curves, t in [0, 1] -> progress (overshooting curves leave [0, 1] on the way).
#include <functional>

namespace platform::time {

// A CSS-style cubic Bézier from (0,0) to (1,1) with control points (x1,y1) and (x2,y2).
class CubicBezier {
public:
    constexpr CubicBezier(double x1, double y1, double x2, double y2)
        : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}
    double operator()(double t) const;

private:
    double m_x1, m_y1, m_x2, m_y2;
};

using Curve = std::function<double(double)>;

namespace curves {
double linear(double t);
double easeOut(double t);      // (0, 0, 0.58, 1)
double easeOutBack(double t);  // (0.175, 0.885, 0.32, 1.275)
double elasticOut(double t);   // period 0.4
}  // namespace curves

}  // namespace platform::time
