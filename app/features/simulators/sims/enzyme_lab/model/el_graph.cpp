#include "app/features/simulators/sims/enzyme_lab/model/el_graph.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

QString key3(double x)
{
    return QString::number(x, 'f', 3);
}

QString seriesKey(const ElResult& r, ElVar xVar)
{
    if (xVar != ElVar::substrate)
        return r.cond.enzymeLabel();
    QString key = r.cond.amountText();
    if (r.cond.inhibitor != ElInhibitor::none)
        key += QStringLiteral(" · ") + elInhibitorName(r.cond.inhibitor).toLower();
    return key;
}

quint32 seriesColor(const ElResult& r, ElVar xVar)
{
    if (xVar != ElVar::substrate)
        return r.cond.info().color;
    switch (r.cond.inhibitor) {
    case ElInhibitor::noncompetitive: return 0xFFD94B3D;
    case ElInhibitor::competitive: return 0xFFE9A23B;
    case ElInhibitor::none: break;
    }
    if (elSame(r.cond.amount, 1))
        return 0xFF3D84C6;
    if (elSame(r.cond.amount, 2))
        return 0xFF8E5CD4;
    return 0xFF4CAF6A;
}

}  // namespace

ElGraph elGraph(const std::vector<ElResult>& results, const ElCond& cond, ElVar xVar)
{
    ElGraph g;
    g.xVar = xVar;
    const bool phGraph = xVar == ElVar::ph;
    std::set<ElVar> apart = {xVar};
    if (xVar == ElVar::substrate)
        apart.insert(ElVar::amount);
    for (const ElResult& r : results) {
        if (!phGraph && r.cond.enzyme != cond.enzyme)
            continue;
        const QStringList d =
            elDiffs(r.cond, cond, apart, phGraph, xVar == ElVar::substrate);
        const bool otherSource = phGraph && r.cond.enzyme == ElEnzyme::catalase
                                 && cond.enzyme == ElEnzyme::catalase
                                 && r.cond.source != cond.source;
        if (!d.isEmpty() || otherSource) {
            g.others.push_back(r);
            continue;
        }
        const QString key = seriesKey(r, xVar);
        auto it = std::find_if(g.series.begin(), g.series.end(),
                               [&](const ElSeries& s) { return s.label == key; });
        if (it == g.series.end()) {
            const QString text = xVar == ElVar::substrate ? key : elEnzymeLabelText(r.cond);
            g.series.push_back({key, text, seriesColor(r, xVar), {}});
            it = g.series.end() - 1;
        }
        const QString x = key3(r.cond.value(xVar));
        auto same = std::find_if(it->points.begin(), it->points.end(), [&](const ElResult& p) {
            return key3(p.cond.value(xVar)) == x;
        });
        if (same != it->points.end())
            *same = r;
        else
            it->points.push_back(r);
    }
    for (ElSeries& s : g.series)
        std::stable_sort(s.points.begin(), s.points.end(), [&](const ElResult& a, const ElResult& b) {
            return a.cond.value(xVar) < b.cond.value(xVar);
        });
    return g;
}

double ElGraph::yOf(const ElResult& r) const
{
    return xVar == ElVar::ph ? r.activityPct : r.rate;
}

double ElGraph::yMax() const
{
    if (xVar == ElVar::ph)
        return 100;
    double m = 0;
    for (const ElSeries& s : series)
        for (const ElResult& r : s.points)
            m = std::max(m, r.rate);
    for (const ElResult& r : others)
        m = std::max(m, r.rate);
    for (double top : {2.0, 5.0, 10.0, 20.0})
        if (m <= top)
            return top;
    return std::ceil(m / 10) * 10;
}

std::pair<double, double> elAxisRange(ElVar var)
{
    switch (var) {
    case ElVar::temp: return {0, 100};
    case ElVar::ph: return {1, 13};
    case ElVar::substrate: return {0, 5};
    case ElVar::amount: return {0, 3};
    }
    return {0, 1};
}

}  // namespace zirvel
