#pragma once
// Steps on the bar charts of the data-plot game, as a hand does them: the positions come from the
// game's own plot, so they follow the card at every window size.
#include "journeys/journey_app.h"

#include "app/features/activities/content/chart/data_plot_game.h"
#include "platform/ui/input/gesture_area.h"

namespace zirvel::journey {

// Where a value of a line plot lies in its chart area.
inline QPointF plotPixelOf(const biokit::DataPlotGame& game, QPointF value)
{
    const QRectF plot = game.plotRect(game.chartArea()->size());
    const auto& c = game.def().chart;
    return {plot.left() + (value.x() - c.x.min) / (c.x.max - c.x.min) * plot.width(),
            plot.bottom() - (value.y() - c.y.min) / (c.y.max - c.y.min) * plot.height()};
}

// Drags bar `index` of four up from the floor to `value` on the vertical axis.
inline void dragBarTo(JourneyApp& app, biokit::DataPlotGame& game, int index, double value)
{
    auto* area = game.chartArea();
    const QRectF plot = game.plotRect(area->size());
    const auto& y = game.def().chart.y;
    const double x = plot.left() + (index + 0.5) * plot.width() / 4;
    const double top = plot.bottom() - (value - y.min) / (y.max - y.min) * plot.height();
    app.dragInItem(area, {x, plot.bottom() - 3}, {x, top + 4});
}

// A tap in the middle of category `index` of four.
inline void tapBar(JourneyApp& app, biokit::DataPlotGame& game, int index)
{
    auto* area = game.chartArea();
    const QRectF plot = game.plotRect(area->size());
    const QPointF at(plot.left() + (index + 0.5) * plot.width() / 4, plot.center().y());
    app.dragInItem(area, at, at);
}

}  // namespace zirvel::journey
