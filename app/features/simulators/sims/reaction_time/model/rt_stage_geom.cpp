#include "app/features/simulators/sims/reaction_time/model/rt_stage_geom.h"

#include "app/features/simulators/sims/reaction_time/model/rt_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::reaction_time {

RtStageGeom::RtStageGeom(QSizeF size, double stageTop)
{
    const double usable = std::max(size.height() - stageTop, 1.0);
    scale = std::max(0.0, std::min(size.width() / kRtStageWidth, usable / kRtStageHeight));
    origin = QPointF((size.width() - kRtStageWidth * scale) / 2, size.height() - kRtStageHeight * scale);
}

int rtTickStep(double scale)
{
    return kRtUnitsPerCm * scale >= 3 ? 1 : 5;
}

double rtTickWidth(double scale)
{
    return scale > 0 ? std::max(0.8 / scale, 1.0) : 1.0;
}

std::vector<int> rtRulerLabels(double fallCm)
{
    std::vector<int> labels;
    for (int v = 0; v <= 100; v += 10) {
        const double y = rtRulerZeroY(fallCm) - kRtUnitsPerCm * v;
        if (y >= -6 && y <= 278)
            labels.push_back(v);
    }
    return labels;
}

int rtTrailHalfHeight(double fallCm)
{
    const double d = kRtUnitsPerCm * fallCm;
    const int hh = 2 * int(std::round(std::min(d / 2, 22.0) / 2));
    return hh < 2 ? 0 : hh;
}

bool rtShowsMotion(double fallCm, bool released, bool caught, bool covered)
{
    return released && !caught && !covered && fallCm < 100;
}

std::array<QPointF, 6> rtDistractorDots(double t)
{
    std::array<QPointF, 6> dots;
    for (int i = 0; i < 6; ++i) {
        dots[std::size_t(i)] = QPointF(0.5 + 0.42 * std::sin((0.9 + 0.23 * i) * t + 1.7 * i),
                                       0.5 + 0.4 * std::cos((0.7 + 0.19 * i) * t + 2.3 * i));
    }
    return dots;
}

RtChartGeom::RtChartGeom(QSizeF size, double fontSize)
    : left(30 + 2.4 * (fontSize - 9))
    , top(8)
    , right(size.width() - 6)
    , bottom(size.height() - 16 - 1.2 * (fontSize - 9))
{
}

double RtChartGeom::yOf(double seconds) const
{
    return bottom - std::clamp(seconds / 0.5, 0.0, 1.0) * (bottom - top);
}

std::vector<std::pair<double, QString>> rtChartLabels(const RtChartGeom& geom, double fontSize)
{
    const bool dense = geom.bottom - geom.top >= fontSize * 64 / 9;
    std::vector<std::pair<double, QString>> labels;
    for (double v : dense ? std::vector<double>{0, 0.1, 0.2, 0.3, 0.4} : std::vector<double>{0, 0.2, 0.4}) {
        QString text = rtSecText(v);
        text.replace(QStringLiteral(",00"), QString());
        labels.emplace_back(v, text);
    }
    return labels;
}

}  // namespace zirvel::reaction_time
