#pragma once
// Geometry and texts of the graph card's two charts: the results against one variable and the
// live progress of a run (product share and the dashed rate), on one set of axes.
#include "app/features/simulators/sims/enzyme_lab/model/el_graph.h"

#include <QPolygonF>
#include <QRectF>

namespace zirvel {

// Mongolian source texts; the painters translate them.
QString elXTitle(ElVar var);
QString elResultsYTitle(ElVar var);
inline constexpr const char* kElProgressYTitle = "Бүтээгдэхүүн, %";
inline constexpr const char* kElProgressXTitle = "Хугацаа, с";

// Ticks of a variable's axis; the larger labels of the compact layout get fewer.
std::vector<double> elTicks(ElVar var, bool large);
// A whole number as it is, anything else with one decimal.
QString elTickText(double v);

// The chart margins for a label size, and the top margin below a y title of that height.
double elChartLeft(double labelSize);
double elChartBottom(double labelSize);
double elChartTop(double labelSize, double titleHeight);

// A result's point in the plot; y stops 5 % above the top line.
QPointF elResultPoint(const ElGraph& graph, const ElResult& result, const QRectF& plot);

// The progress chart's time span: whole minutes, at least one; and its five ticks.
double elProgressSpan(const ElRun* run);
std::vector<double> elProgressTicks(double span);
struct ElProgressLines {
    QPolygonF product;
    QPolygonF rate;
};
// The two lines of a run, the rate scaled to what fresh enzyme would do at the start.
ElProgressLines elProgressLines(const ElRun& run, const QRectF& plot, double span);

}  // namespace zirvel
