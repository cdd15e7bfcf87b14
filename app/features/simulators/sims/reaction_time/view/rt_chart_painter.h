#pragma once
// The time chart at the foot of the reaction-time lab's data card: one bar per try (struck tries
// grey with a red dashed outline) and a dashed line at a mean found right, or, once both means of
// a fair test are right, one bar per condition at its mean with a whisker over the tries that
// count. Times run from 0 to 0.5 s; a pale green band marks the usual 0.15–0.45 s.
#include "platform/ui/paint/painter_view.h"

#include <optional>
#include <vector>

namespace zirvel::reaction_time {

struct RtChartInput {
    std::vector<std::vector<double>> series;  // per condition, the try times in seconds
    std::vector<std::vector<int>> strikes;    // per condition, the struck tries
    int count = 5;
    std::vector<std::optional<double>> means;  // per condition, the right mean in seconds
    bool showMeans = false;
    double fontSize = 9;
};

class RtController;
// What the data card gives the chart: the tries' times per condition, the strikes, the right means.
RtChartInput rtChartInputOf(const RtController& lab);

class RtChartPainter : public platform::ui::Painter {
public:
    explicit RtChartPainter(RtChartInput input)
        : m_in(std::move(input))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    RtChartInput m_in;
};

}  // namespace zirvel::reaction_time
