#include "app/features/simulators/sims/exercise/model/ex_chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace zirvel::exercise {

double exChartSpan(int duration, double time)
{
    return 120 * std::ceil(std::max(duration + 300.0, time + 30) / 120);
}

ExChartAreas exChartAreas(double w, double h, double x, double top, double left)
{
    const double b = h - x - 6;
    const double l = left >= 0 ? left : 2.4 * x;
    const double right = w - 4;
    return {QRectF(QPointF(l, top), QPointF(right, 0.6 * b + 4)),
            QRectF(QPointF(l, 0.6 * b + 8), QPointF(right, 0.8 * b + 4)),
            QRectF(QPointF(l, 0.8 * b + 8), QPointF(right, h - x - 2))};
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

std::vector<ExMinuteLabel> exMinuteLabels(const QRectF& plot, double span, double digits, double unit)
{
    const int n = int(std::lround(span / 60));
    int step = n <= 8 ? 1 : n <= 16 ? 2 : 4;
    if (span > 0) {
        const double minute = plot.width() * 60 / span;
        while (step < std::max(n, 1) && minute * step < digits + 6)
            step *= 2;
    }
    std::vector<ExMinuteLabel> out;
    for (int k = 0; k <= n; k += step) {
        const double x = exChartX(plot, span, 60.0 * k);
        if (x + digits / 2 > plot.right() - unit - 4)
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
    return column <= 0 ? first : first + restGap + (column - 1) * step;
}

double ExRecoveryFrame::level(double bpm) const
{
    return bottom - std::clamp((bpm - 40) / 140, 0.0, 1.0) * (bottom - top);
}

ExRecoveryFrame exRecoveryFrame(double w, double h, double f, double line, double rest, double digit)
{
    const double l = line >= 0 ? line : 1.2 * f;
    ExRecoveryFrame r;
    r.left = 2.2 * 1.2 * f;
    r.right = w - 5;
    r.top = line >= 0 ? std::max(5.0, l / 2 + 0.5) : 5;
    r.bottom = h - l - 3;
    const double g = r.right - r.left - 12;
    r.first = std::max(r.left + 8, rest / 2 + 1);
    const double last = r.left + 8 + 0.9 * g;
    r.restGap = std::max((last - r.first) / 9, rest / 2 + digit / 2 + 6);
    r.step = std::max(0.0, (last - r.first - r.restGap) / 8);
    return r;
}

}  // namespace zirvel::exercise
