#pragma once
// The graph card's charts: the recorded results against one variable and the live progress of
// the current run. Both are drawn afresh on every rebuild.
#include "app/features/simulators/sims/enzyme_lab/model/el_chart.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>
#include <vector>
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

// The charts' keys: each item a mark (a dot, a solid bar or two dashes) in its colour and a
// translated label. A row stands on one line, left-aligned; a wrap breaks onto new lines. Both
// are scaled down, never cut, when the canvas is too small for them.
enum class ElLegendMark { dot, bar, dashes };

struct ElLegendItem {
    QString text;
    quint32 color = 0;
    ElLegendMark mark = ElLegendMark::dot;
    bool operator==(const ElLegendItem&) const = default;
};

struct ElLegendStyle {
    double textSize = 10;
    double dot = 9;          // a dot's diameter
    double bar = 14;         // a bar's length
    double dash = 5;         // one dash's length (two dashes stand 2 apart)
    double markGap = 3;      // between the mark and its label
    double itemGap = 8;      // between items
    bool wrap = false;
    bool centred = false;
    double lineGap = 2;      // between wrapped lines
    bool operator==(const ElLegendStyle&) const = default;
};

struct ElLegendPlace {
    QRectF mark;
    QPointF baseline;  // the label's origin
    QRectF text;
};

struct ElLegendLayout {
    double scale = 1;
    std::vector<ElLegendPlace> items;  // in the canvas's coordinates, scale applied
};

ElLegendLayout elLegendLayout(const std::vector<ElLegendItem>& items, QSizeF size,
                              const ElLegendStyle& style);

// The progress chart's key: the product line in the enzyme's colour and the dashed rate line.
std::vector<ElLegendItem> elProgressLegendItems(quint32 productColor);
ElLegendStyle elProgressLegendStyle(bool compact);
// The results graph's key: the first four series.
std::vector<ElLegendItem> elSeriesLegendItems(const ElGraph& graph);
ElLegendStyle elSeriesLegendStyle(bool compact);

class ElLegendPainter final : public platform::ui::Painter {
public:
    ElLegendPainter(std::vector<ElLegendItem> items, ElLegendStyle style)
        : m_items(std::move(items)), m_style(style)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    std::vector<ElLegendItem> m_items;
    ElLegendStyle m_style;
};

// The plot rectangle both charts draw into, for a canvas and a label size (the y title may wrap).
QRectF elChartPlot(QSizeF size, double labelSize, const QString& yTitle);

}  // namespace zirvel
