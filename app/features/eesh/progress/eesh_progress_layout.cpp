#include "app/features/eesh/progress/eesh_progress_layout.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

double EeshChartFrame::y(double percent) const
{
    const double v = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
    return bottom - v / 100.0 * (bottom - 14.0);
}

EeshChartFrame eeshChartFrame(double width, double height, double labelWidth)
{
    return {labelWidth + 8.0, width - 14.0, height - 18.0};
}

std::vector<QPointF> eeshChartPoints(const EeshChartFrame& f, const std::vector<int>& percents)
{
    std::vector<QPointF> out;
    const std::size_t n = percents.size();
    out.reserve(n);
    if (n == 1) {
        out.emplace_back((f.left + f.right) / 2.0, f.y(percents[0]));
        return out;
    }
    for (std::size_t i = 0; i < n; ++i)
        out.emplace_back(f.left + 16.0 + double(i) * (f.right - f.left - 32.0) / double(n - 1),
                         f.y(percents[i]));
    return out;
}

bool eeshTargetLabelShown(const EeshChartFrame& f, double target, double textHeight)
{
    const double y = f.y(target);
    return std::abs(y - f.y(100)) >= textHeight && std::abs(y - f.y(50)) >= textHeight;
}

int eeshMapColumns(double width)
{
    if (width >= 560)
        return 4;
    if (width >= 390)
        return 3;
    if (width >= 220)
        return 2;
    return 1;
}

double eeshChartCardWidth(double bodyWidth)
{
    return std::clamp(0.42 * bodyWidth, 240.0, 460.0);
}

EeshBand eeshChapterBand(std::optional<int> percent, int answered)
{
    if (!percent || answered <= 0)
        return EeshBand::none;
    if (*percent < 50)
        return EeshBand::red;
    if (*percent < 75)
        return EeshBand::yellow;
    return EeshBand::green;
}

}  // namespace zirvel
