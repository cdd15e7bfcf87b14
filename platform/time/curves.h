#pragma once
// Easing curves, t in [0, 1] -> progress (overshooting curves leave [0, 1] on the way).
#include <functional>

namespace platform::time {

// A CSS-style cubic Bézier from (0,0) to (1,1) with control points (x1,y1) and (x2,y2).
class CubicBezier {
public:
    constexpr CubicBezier(double x1, double y1, double x2, double y2)
        : m_x1(x1)
        , m_y1(y1)
        , m_x2(x2)
        , m_y2(y2)
    {
    }
    double operator()(double t) const;

private:
    double m_x1, m_y1, m_x2, m_y2;
};

using Curve = std::function<double(double)>;

namespace curves {
double linear(double t);
double easeIn(double t);          // (0.42, 0, 1, 1)
double easeOut(double t);         // (0, 0, 0.58, 1)
double easeInOut(double t);       // (0.42, 0, 0.58, 1)
double easeInCubic(double t);     // (0.55, 0.055, 0.675, 0.19)
double easeOutCubic(double t);    // (0.215, 0.61, 0.355, 1)
double easeInOutCubic(double t);  // the polynomial 4t³ / 1 − (−2t + 2)³ / 2, not a Bézier
double easeInBack(double t);      // (0.6, −0.28, 0.735, 0.045): dips below 0 first
double easeOutBack(double t);     // (0.175, 0.885, 0.32, 1.275)
double overshootStrong(double t); // (0.34, 1.56, 0.64, 1)
double overshootSoft(double t);   // (0.34, 1.3, 0.64, 1)
double elasticOut(double t);      // period 0.4
} // namespace curves

// The curve run backwards in time: flipped(c)(t) = 1 − c(1 − t), for reverse runs.
Curve flipped(Curve curve);
// A curve that holds 0 until `begin` and reaches its end at `end` (fractions of the run).
Curve interval(double begin, double end, Curve curve = curves::linear);
// The same ramp read at one time: 0 up to `begin`, rising linearly, 1 from `end` on.
double interval(double t, double begin, double end);

} // namespace platform::time
