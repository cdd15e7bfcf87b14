#pragma once
// The population screen's line chart: runs over years or days with a left and an optional right
// axis, guide lines (a carrying capacity, the learner's guess), event marks, catch bars and a
// pasture band along the bottom; and the small growth curve of the catalogue card. Texts come
// translated from the screen.
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel::population {

struct PopSeries {
    std::vector<QPointF> points;  // data units, in drawing order
    QColor color;
    double width = 2.6;
    bool rightAxis = false;
};

struct PopHLine {
    double value = 0;  // on the left axis
    QColor color;
    QString label;     // empty: none
    bool dotted = false;
};

struct PopVMark {
    double value = 0;  // on the x axis
    QString label;
    QColor color;
};

struct PopChart {
    double xMax = 20;
    double yMax = 1200;
    std::optional<double> rightMax;
    QString xTitle;
    std::vector<PopSeries> series;
    std::vector<PopHLine> hLines;
    std::vector<PopVMark> vMarks;
    std::vector<QPointF> bars;  // (x, value) on the left axis
    QFont font;
    QColor textColor = QColor(0xFF4F3E38);
    QColor barColor = QColor(0xFFE9A23B);
    std::optional<QColor> leftColor, rightColor;
    QString leftTitle, rightTitle;
    std::vector<QPointF> band;  // (x, level 0..1)
    QColor bandColor = QColor(0xFFCFE3A6);
};

// Whether the chart's frame (titles, grid, tick labels, axes) and the finished stretches of the
// runs' lines are blitted from kept images (the default), or all is drawn anew every time and
// each line whole (tests compare the two).
void popKeepChartParts(bool keep);

// Where the chart's plot lies in a box of `size`; empty when it is 10 or less wide or high.
QRectF popPlotRect(const PopChart& chart, QSizeF size);

class PopChartPainter final : public platform::ui::Painter {
public:
    explicit PopChartPainter(PopChart chart)
        : m_chart(std::move(chart))
    {
    }
    const PopChart& chart() const { return m_chart; }
    void paint(QPainter& p, QSizeF size) const override;
    // A new chart comes with every state of the screen: always drawn anew.
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    PopChart m_chart;
};

// The catalogue card's curve: (year, population) from 0 to 20 years and 0 to 1200 animals under
// a dashed capacity of 1000.
class PopPreviewCurvePainter final : public platform::ui::Painter {
public:
    explicit PopPreviewCurvePainter(std::vector<QPointF> points)
        : m_points(std::move(points))
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }

private:
    std::vector<QPointF> m_points;
};

}  // namespace zirvel::population
