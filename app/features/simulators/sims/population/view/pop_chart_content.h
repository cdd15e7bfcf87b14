#pragma once
// What the population screen's chart shows of the run on view: its axes, lines, guides, marks,
// bars and band, in the screen's text style.
#include "app/features/simulators/sims/population/view/pop_chart_painter.h"

#include <QFont>

namespace zirvel::population {

class PopController;

PopChart popChartFor(const PopController& c, const QFont& font);

}  // namespace zirvel::population
