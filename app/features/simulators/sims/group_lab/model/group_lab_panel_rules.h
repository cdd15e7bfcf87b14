#pragma once
// What the group lab's panel and small views decide without painting: which lines, hint and
// equation box a view reveals along a run, the state of each salt-grid cell, the bars of a
// property chart and the chart's scale, bar heights and reference dashes.
#include "app/features/simulators/sims/group_lab/model/group_lab_observations.h"

#include <optional>
#include <utility>
#include <vector>

namespace zirvel::gl {

// The lines shown now: while running, a line waits for the progress to reach its `at` (a line
// at 0 shows at once); when not running, every line.
std::vector<GlObs> glVisibleLines(const GlPanel& panel, const GlView& view);
bool glHintShown(const GlPanel& panel, const GlView& view);      // from 0.6 while running
bool glEquationShown(const GlPanel& panel, const GlView& view);  // from 0.25 while running

struct GlSaltCell {
    QString key;  // gl-grid-<water>-<salt>
    bool revealed = false;
    bool current = false;  // the running row's revealed cell, outlined orange
    std::optional<QString> freed;
    bool operator==(const GlSaltCell&) const = default;
};
// The cell of a halogen water's row and the salt of column j (0, 1, 2).
GlSaltCell glSaltCell(const GlView& view, const QString& water, int j);

struct GlBar {
    QString symbol;
    std::optional<double> value;
    std::optional<QString> label;
    std::optional<quint32> color;
    bool selected = false;
    bool approx = false;
    bool radioactive = false;
    bool operator==(const GlBar&) const = default;
};
std::vector<GlBar> glBars(GlGroup group, GlMetric metric, const QString& sym);

// The top of the scale: the largest value + shift (1 without values), raised to ref + shift,
// times 1.08.
double glChartTop(const std::vector<GlBar>& bars, std::optional<double> refValue, double shift);
// A bar's height in a bar area `area` high: (value + shift) / top of it, within 0…area, never
// under 3.
double glBarHeight(double value, double shift, double top, double area);
// The reference line's dashes across a width: 4 long, one every 7 from the left, the last cut.
std::vector<std::pair<double, double>> glDashes(double width);

}  // namespace zirvel::gl
