#pragma once
// The graph card's charts: the recorded results against one variable and the live progress of
// the current run. Both are drawn afresh on every rebuild.
#include "app/features/simulators/sims/enzyme_lab/model/el_chart.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>
#include <optional>

namespace zirvel {

class ElResultsPainter final : public platform::ui::Painter {
public:
    ElResultsPainter(ElGraph graph, std::optional<int> highlightNo, double labelSize)
        : m_graph(std::move(graph)), m_highlight(highlightNo), m_labelSize(labelSize)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    ElGraph m_graph;
    std::optional<int> m_highlight;
    double m_labelSize;
};

class ElProgressPainter final : public platform::ui::Painter {
public:
    ElProgressPainter(std::optional<ElRun> run, double labelSize)
        : m_run(std::move(run)), m_labelSize(labelSize)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::optional<ElRun> m_run;
    double m_labelSize;
};

// The plot rectangle both charts draw into, for a canvas and a label size (the y title may wrap).
QRectF elChartPlot(QSizeF size, double labelSize, const QString& yTitle);

}  // namespace zirvel
