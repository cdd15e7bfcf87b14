#pragma once
// Line and bar charts of activity content: the parsed chart with its two axes and series, the
// ranges, tick steps and snapping steps the content leaves open, and the value arithmetic the
// games and the chart painter share.
#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <boost/json/value.hpp>
#include <optional>
#include <vector>

namespace zirvel::biokit {

// 1, 2 or 5 times a power of ten near x; 1 for anything not positive and finite.
double niceStep(double x);
// Decimals (0 to 4) needed to print a step.
int decimalsOf(double step);

struct GraphAxis {
    QString label;  // Mongolian source, translated when shown
    QString unit;   // never translated
    double min = 0;
    double max = 1;
    double step = 1;
    double snap = 1;
    QStringList categories;

    // The translated label with ", unit", or the unit alone.
    QString title() const;
    bool categorical() const { return !categories.isEmpty(); }
    int decimals() const { return decimalsOf(step); }
    int snapDecimals() const { return decimalsOf(snap); }
    // Multiples of the step from min to max (at most 60).
    std::vector<double> ticks() const;
    // v rounded to the snap step, inside min..max.
    double snapValue(double v) const;
};

struct GraphSeries {
    QString id;
    QString label;
    QColor color;
    std::vector<QPointF> points;  // line series, by ascending x
    std::vector<double> values;   // bar series, one per category
    bool markers = false;

    // Straight interpolation between the points around x; none outside them.
    std::optional<double> yAt(double x) const;
};

struct GraphChart {
    QString type;  // "line" or "bar"
    GraphAxis x;
    GraphAxis y;
    std::vector<GraphSeries> series;

    bool isBar() const { return type == QStringLiteral("bar"); }
    // None for content that cannot be drawn.
    static std::optional<GraphChart> tryParse(const boost::json::value& value);
};

}  // namespace zirvel::biokit
