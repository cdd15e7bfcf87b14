#pragma once
// The twenty-year chart: the pasture cover (0 to 100%) and the herd (0 to the scale top) over the
// years 0 to 20, a blue bar with the loss over each zud winter, an amber dot under each dry summer.
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QRectF>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QPainter;

namespace zirvel::grazing {

struct GrChartStyle {
    std::optional<double> fontSize;  // 10 when none; it sets the margins too
    QColor colour = QColor(0x6B, 0x4F, 0x3A);
    int weight = 600;
};

// The plot area of a chart of the given size, or none when it has no room.
std::optional<QRectF> grChartPlot(QSizeF size, double fontSize);
// The loss bar of a zud year: centred halfway between the year's point and the one before, at
// least 2 px high.
QRectF grChartLossBar(const QRectF& plot, int year, int lost, int yMax);

class GrChartPainter : public platform::ui::Painter {
public:
    GrChartPainter(std::vector<double> cover, std::vector<int> herd, std::map<int, int> losses,
                   std::set<int> dryYears, int yMax, GrChartStyle style = {});
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    std::vector<double> m_cover;
    std::vector<int> m_herd;
    std::map<int, int> m_losses;
    std::set<int> m_dry;
    int m_yMax = 400;
    GrChartStyle m_style;
};

}  // namespace zirvel::grazing
