#pragma once
// The data-plot activity: a small table the learner plots onto an empty chart (points of a line
// chart or heights of bars), an optional first step that puts the two variables on their axes,
// and one question about the finished graph. Content is checked whole before it is read; the
// board keeps what the learner placed, snapped to the axis grids.
#include "app/features/activities/content/chart/graph_chart.h"
#include "app/features/activities/content/chart/graph_question.h"

#include <QPointF>
#include <QStringList>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace zirvel::biokit {

// One value of the table: a series and, on a bar chart, the category index, on a line chart the
// index of the point in its series (points sorted by x).
struct DataPlotCell {
    int series = 0;
    int index = 0;
    friend bool operator==(const DataPlotCell&, const DataPlotCell&) = default;
};

struct DataPlotRow {
    std::optional<double> x;  // line charts
    QString label;            // bar charts: the category
    std::vector<std::optional<DataPlotCell>> cells;  // one per series
};

enum class DataPlotStep { axes, plot, question };

struct DataPlotDef {
    GraphChart chart;
    bool axes = false;
    GraphQuestion question;  // a pick or a choice, never a typed value
    QString intro;
    QString instruction;

    bool isBar() const { return chart.isBar(); }
    std::vector<DataPlotRow> rows() const;
    // The table's cells in the order they are offered: row by row, series by series.
    std::vector<DataPlotCell> cells() const;
    // The true position of a cell in data units.
    QPointF target(const DataPlotCell& cell) const;

    static std::optional<DataPlotDef> tryParse(const boost::json::object& content);
};

// v on the axis grid: the nearest step (halves away from zero), inside the axis, without
// floating-point noise.
double snapToGrid(const GraphAxis& axis, double v);
bool sameValue(double a, double b);

class DataPlotBoard {
public:
    explicit DataPlotBoard(const DataPlotDef* def) : m_def(def) {}

    bool isPlaced(const DataPlotCell& cell) const;
    std::optional<QPointF> placedAt(const DataPlotCell& cell) const;
    // In placement order; placing again moves a cell without changing its place in the order.
    const std::vector<std::pair<DataPlotCell, QPointF>>& placed() const { return m_placed; }
    // Snaps onto the grids; a bar keeps its own category whatever x is given.
    void place(const DataPlotCell& cell, double x, double y);
    std::optional<DataPlotCell> nextUnplaced(std::optional<DataPlotCell> after = {}) const;
    bool cellCorrect(const DataPlotCell& cell) const;
    // Unplaced cells count as wrong.
    std::vector<DataPlotCell> wrongCells() const;
    bool allCorrect() const { return wrongCells().empty(); }
    int correctCount() const;
    bool allPlaced() const;
    // The chart of what was placed: unplaced bars stand at the baseline, unplaced points are left
    // out.
    GraphChart chart() const;
    // The y the bars grow from: 0 kept inside the y axis.
    double baseline() const;

private:
    const DataPlotDef* m_def;
    std::vector<std::pair<DataPlotCell, QPointF>> m_placed;
};

QString dataPlotValue(const GraphAxis& axis, bool decimalComma, double v);
// "category · y unit" on a bar chart, "x unit · y unit" on a line chart.
QString dataPlotBubble(const DataPlotDef& def, QPointF position, bool decimalComma);
// The right answer of the question as shown in the review.
QString dataPlotAnswerText(const DataPlotDef& def, bool decimalComma);

// Every problem of a content map, in the order found; empty when the content can be read.
QStringList validateDataPlotContent(const boost::json::object& content);

}  // namespace zirvel::biokit
