#pragma once
// What the population screen's chart shows of the run on view: its axes, lines, guides, marks,
// bars and band, in the screen's text style.
#include "app/features/simulators/sims/population/view/pop_chart_painter.h"

#include <QFont>

namespace zirvel::population {

class PopController;

PopChart popChartFor(const PopController& c, const QFont& font);

// One item of the legend above the chart: a swatch (a short line, or a box for a band or bars)
// and its label; a plain item is a note without a swatch.
struct PopLegendItem {
    QColor color;
    QString label;
    bool box = false;
    bool plain = false;
};
std::vector<PopLegendItem> popLegendFor(const PopController& c);

}  // namespace zirvel::population
