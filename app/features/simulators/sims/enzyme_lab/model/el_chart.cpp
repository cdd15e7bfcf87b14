#include "app/features/simulators/sims/enzyme_lab/model/el_chart.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

QString elXTitle(ElVar var)
{
    switch (var) {
    case ElVar::temp: return QStringLiteral("Температур, °C");
    case ElVar::ph: return QStringLiteral("pH");
    case ElVar::substrate: return QStringLiteral("Субстрат, %");
    case ElVar::amount: return QStringLiteral("Энзим");
    }
    return {};
}

QString elResultsYTitle(ElVar var)
{
    return var == ElVar::ph ? QStringLiteral("Идэвх, %")
                            : QStringLiteral("Эхлэл урвалын хурд (харьцангуй)");
}

std::vector<double> elTicks(ElVar var, bool large)
{
    switch (var) {
    case ElVar::temp:
        return large ? std::vector<double>{0, 37, 60, 100} : std::vector<double>{0, 20, 37, 60, 80, 100};
    case ElVar::ph:
        return large ? std::vector<double>{1, 4, 7, 10, 13} : std::vector<double>{1, 3, 5, 7, 9, 11, 13};
    case ElVar::substrate: return {0, 1, 2, 3, 4, 5};
    case ElVar::amount: return {0, 1, 2, 3};
    }
    return {};
}

QString elTickText(double v)
{
    return v == std::round(v) ? QString::number(qint64(std::round(v))) : elNum(1, v);
}

double elChartLeft(double labelSize)
{
    return labelSize > 9.5 ? 34 : 30;
}

double elChartBottom(double labelSize)
{
    return labelSize > 9.5 ? 2 * labelSize + 8 : 22;
}

double elChartTop(double labelSize, double titleHeight)
{
    const double top = titleHeight + 2 + labelSize / 2;
    return labelSize > 9.5 ? top + 3 : std::max(top + 2, 18.0);
}

QPointF elResultPoint(const ElGraph& graph, const ElResult& r, const QRectF& plot)
{
    const auto [lo, hi] = elAxisRange(graph.xVar);
    const double x = plot.left() + (graph.xOf(r) - lo) / (hi - lo) * plot.width();
    const double ymax = graph.yMax();
    const double share = ymax > 0 ? std::clamp(graph.yOf(r) / ymax, 0.0, 1.05) : 0;
    return {x, plot.bottom() - share * plot.height()};
}

double elProgressSpan(const ElRun* run)
{
    if (!run)
        return 60;
    return std::max(60.0, std::ceil(run->elapsed / 60 - 1e-9) * 60);
}

std::vector<double> elProgressTicks(double span)
{
    return {0, span / 4, span / 2, 3 * span / 4, span};
}

ElProgressLines elProgressLines(const ElRun& run, const QRectF& plot, double span)
{
    ElProgressLines lines;
    if (run.progress.empty() || span <= 0)
        return lines;
    // The rate is drawn against what fresh enzyme does at body temperature in the same tube. So
    // a run that starts slow because it is too hot, too cold or was boiled starts low on the
    // chart, as its readout says.
    ElCond body = run.cond.with(ElVar::temp, 37);
    body.pretreat = ElPretreat::fresh;
    double ref = elInitialRate(body);
    for (const ElProgressPoint& p : run.progress)
        ref = std::max(ref, p.rate);
    for (const ElProgressPoint& p : run.progress) {
        const double x = plot.left() + p.t / span * plot.width();
        lines.product << QPointF(x, plot.bottom() - p.share * plot.height());
        lines.rate << QPointF(x, ref > 0 ? plot.bottom() - 0.9 * (p.rate / ref) * plot.height()
                                         : plot.bottom());
    }
    return lines;
}

}  // namespace zirvel
