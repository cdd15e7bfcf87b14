#pragma once
// Draws a chart: grid, ticks and their labels, axis titles, lines or bars, a legend, markers and
// the learner's pick. The layout rules are free functions, so a game maps a tap with the same
// numbers the painter used.
#include "app/features/activities/content/chart/graph_chart.h"

#include <QGraphicsWidget>
#include <QRectF>
#include <optional>

namespace zirvel::biokit {

struct ChartStyle {
    bool wide = true;
    bool decimalComma = false;
    double textScale = 1.0;
    // Between the y axis and its numbers: a chart that rings points on its first x value leaves
    // room for the rings.
    double tickGap = 8;
};

QRectF chartPlotRect(const GraphChart& chart, QSizeF size, const ChartStyle& style);
double chartXToPx(const GraphAxis& axis, const QRectF& plot, double x);
double chartYToPx(const GraphAxis& axis, const QRectF& plot, double y);
double chartPxToX(const GraphAxis& axis, const QRectF& plot, double px);
// The bar category under px; none on a line chart or outside the plot's width.
std::optional<int> chartCategoryAt(const GraphChart& chart, const QRectF& plot, double px);
double chartXTickGap(const GraphChart& chart, bool wide);
// Labels go on every n-th tick so that they do not overlap.
int chartLabelStride(double tickSpacing, double labelHeight);
// The bar of series j in category i, horizontally; its vertical extent follows the value.
std::pair<double, double> chartBarSpan(const GraphChart& chart, const QRectF& plot, int i, int j);
// The font size the category labels share so that each fits its slot in three lines.
double chartCategoryFont(const GraphChart& chart, double width, const ChartStyle& style);

// The pick is drawn in ink, or red once a check has refused it (`pickWrong`).
void paintGraphChart(QPainter* painter, const GraphChart& chart, QSizeF size,
                     const ChartStyle& style, std::optional<double> pickX,
                     std::optional<int> pickIndex, bool pickWrong = false);
// Text layouts the chart made since the process started (later paints reuse them).
int chartTextLayouts();

class GraphChartView : public QGraphicsWidget {
    Q_OBJECT
public:
    GraphChartView(GraphChart chart, ChartStyle style, QGraphicsItem* parent = nullptr);
    void setPick(std::optional<double> pickX, std::optional<int> pickIndex,
                 bool wrong = false);
    const GraphChart& chart() const { return m_chart; }
    QRectF plotRect() const { return chartPlotRect(m_chart, size(), m_style); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    GraphChart m_chart;
    ChartStyle m_style;
    std::optional<double> m_pickX;
    std::optional<int> m_pickIndex;
    bool m_pickWrong = false;
};

}  // namespace zirvel::biokit
