#include "app/features/simulators/sims/exercise/model/ex_chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace zirvel::exercise {

double exChartSpan(int duration, double time)
{
    return 120 * std::ceil(std::max(duration + 300.0, time + 30) / 120);
}

ExChartAreas exChartAreas(double w, double h, double x)
{
    const double b = h - x - 6;
    const double left = 2.4 * x;
    const double right = w - 4;
    return {QRectF(QPointF(left, 4), QPointF(right, 0.6 * b + 4)),
            QRectF(QPointF(left, 0.6 * b + 8), QPointF(right, 0.8 * b + 4)),
            QRectF(QPointF(left, 0.8 * b + 8), QPointF(right, h - x - 2))};
}

double exChartX(const QRectF& plot, double span, double time)
{
    const double f = span > 0 ? std::clamp(time / span, 0.0, 1.0) : 0;
    return plot.left() + f * plot.width();
}

double exChartLevel(const QRectF& plot, double value)
{
    return plot.bottom() - std::clamp(value / 200, 0.0, 1.0) * plot.height();
}

std::vector<ExMinuteLabel> exMinuteLabels(const QRectF& plot, double span, double fontSize)
{
    const int n = int(std::lround(span / 60));
    const int step = n <= 8 ? 1 : n <= 16 ? 2 : 4;
    std::vector<ExMinuteLabel> out;
    for (int k = 0; k <= n; k += step) {
        const double x = exChartX(plot, span, 60.0 * k);
        if (x > plot.right() - 2.6 * fontSize)
            continue;
        out.push_back({k, x});
    }
    return out;
}

std::vector<ExEnergySegment> exEnergySegments(double pc, double anaerobic, double aerobic)
{
    std::vector<ExEnergySegment> out;
    const double shares[] = {pc, anaerobic, aerobic};
    for (int kind = 0; kind < 3; ++kind) {
        if (shares[kind] > 0.005)
            out.push_back({kind, std::max(int(std::lround(shares[kind] * 1000)), 1)});
    }
    return out;
}

double ExRecoveryFrame::columnX(int column) const
{
    const double g = right - left - 12;
    return left + 8 + column * g / 10;
}

double ExRecoveryFrame::level(double bpm) const
{
    return bottom - std::clamp((bpm - 40) / 140, 0.0, 1.0) * (bottom - top);
}

ExRecoveryFrame exRecoveryFrame(double w, double h, double f)
{
    const double l = 1.2 * f;
    ExRecoveryFrame r;
    r.left = 2.2 * l;
    r.right = w - 5;
    r.top = 5;
    r.bottom = h - l - 3;
    return r;
}

}  // namespace zirvel::exercise
