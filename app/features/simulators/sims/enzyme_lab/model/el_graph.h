#pragma once
// The results graph: the recorded results against one variable, split into fair series (same
// conditions but the plotted variable) and the rest, shown apart.
#include "app/features/simulators/sims/enzyme_lab/model/el_lab.h"

namespace zirvel {

struct ElSeries {
    QString label;  // the key that groups the series
    QString text;   // the label as the legend shows it, translated
    quint32 color = 0;
    std::vector<ElResult> points;  // ascending by the x value, one result per x value
};

struct ElGraph {
    ElVar xVar = ElVar::temp;
    std::vector<ElSeries> series;
    std::vector<ElResult> others;

    double yMax() const;
    double yOf(const ElResult& r) const;
    double xOf(const ElResult& r) const { return r.cond.value(xVar); }
};

ElGraph elGraph(const std::vector<ElResult>& results, const ElCond& cond, ElVar xVar);
std::pair<double, double> elAxisRange(ElVar var);

}  // namespace zirvel
