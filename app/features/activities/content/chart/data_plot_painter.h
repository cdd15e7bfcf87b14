#pragma once
// The painters of the data-plot game. DataPlotPainter draws, over the chart of what was placed,
// what belongs to the game: placeholders of unplaced bars, the active and wrong marks and the
// value bubble of the cell moved last. DataPlotAxesPainter draws the empty axes of the first step.
#include "app/features/activities/content/chart/data_plot_model.h"
#include "app/features/activities/content/chart/graph_chart_painter.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace zirvel::biokit {

struct DataPlotMarks {
    std::optional<DataPlotCell> active;
    std::optional<DataPlotCell> lastMoved;
    std::vector<DataPlotCell> wrong;
    bool dragging = false;
    friend bool operator==(const DataPlotMarks&, const DataPlotMarks&) = default;
};

// The chart of the board with the pick of the question step.
class PlotChartPainter : public platform::ui::Painter {
public:
    PlotChartPainter(std::shared_ptr<const GraphChart> chart, ChartStyle style,
                     std::optional<double> pickX, std::optional<int> pickCategory,
                     bool pickWrong = false);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    std::shared_ptr<const GraphChart> m_chart;
    ChartStyle m_style;
    std::optional<double> m_pickX;
    std::optional<int> m_pickCategory;
    bool m_pickWrong;
};

class DataPlotPainter : public platform::ui::Painter {
public:
    DataPlotPainter(std::shared_ptr<const DataPlotDef> def,
                    std::vector<std::pair<DataPlotCell, QPointF>> placed,
                    std::shared_ptr<const GraphChart> chart, DataPlotMarks marks, ChartStyle style);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    // Bar geometry, the same as the chart painter's bars.
    static double barCenter(const GraphChart& chart, const DataPlotCell& cell, const QRectF& plot);
    static QRectF barRect(const GraphChart& chart, const DataPlotCell& cell, const QRectF& plot,
                          double value);
    // The pixel position of a placed value.
    static QPointF pixelOf(const GraphChart& chart, const DataPlotCell& cell, QPointF value,
                           const QRectF& plot);
    // The top left of a bubble of `bubble` size for a point at p: above it, unless that leaves
    // the area at the top or covers another point while the place below does not.
    static QPointF placeBubble(QPointF p, QSizeF bubble, QSizeF area,
                               const std::vector<QPointF>& others, double gap);
    static double bubbleGap(bool wide, bool dragging);

private:
    std::shared_ptr<const DataPlotDef> m_def;
    std::vector<std::pair<DataPlotCell, QPointF>> m_placed;
    std::shared_ptr<const GraphChart> m_chart;
    DataPlotMarks m_marks;
    ChartStyle m_style;
};

class DataPlotAxesPainter : public platform::ui::Painter {
public:
    explicit DataPlotAxesPainter(QRectF rect) : m_rect(rect) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    QRectF m_rect;
};

}  // namespace zirvel::biokit
