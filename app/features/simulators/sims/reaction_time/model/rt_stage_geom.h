#pragma once
// Where the stage drawing and the time chart of the reaction-time lab put things: the stage's
// design frame (200 × 272 units, standing on the painter's bottom edge under the room kept for
// the chips), the ruler's tick step and width, the trail above a falling ruler, the distractor's
// wandering dots, and the chart's plot and axis labels. Pure functions of their inputs.
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>
#include <vector>

namespace zirvel::reaction_time {

inline constexpr double kRtStageWidth = 200;
inline constexpr double kRtStageHeight = 272;
// Where the learner's fingers close, in design units.
inline constexpr double kRtFingerY = 228;
// Design units per centimetre of the ruler.
inline constexpr double kRtUnitsPerCm = 2.1;

struct RtStageGeom {
    RtStageGeom(QSizeF size, double stageTop);
    double scale;
    QPointF origin;
    double fingerScreenY() const { return origin.y() + kRtFingerY * scale; }
};

// 1 cm while a centimetre spans 3 screen units or more, else 5 cm.
int rtTickStep(double scale);
// Never thinner than 0.8 screen units, never under 1 design unit.
double rtTickWidth(double scale);
// The stage y of the ruler's 0 cm mark after a fall.
inline double rtRulerZeroY(double fallCm)
{
    return kRtFingerY + kRtUnitsPerCm * fallCm;
}
// The ruler labels 0, 10, ..., 100 whose marks lie within the stage band −6..278.
std::vector<int> rtRulerLabels(double fallCm);
// The half-height of the motion trail, an even number 0..22 (none below 2).
int rtTrailHalfHeight(double fallCm);
// Whether a falling ruler shows its trail and speed lines.
bool rtShowsMotion(double fallCm, bool released, bool caught, bool covered);
// The six distractor dots at a time, as fractions of the painter's width and height.
std::array<QPointF, 6> rtDistractorDots(double t);

// The chart's plot inside a size for a label size.
struct RtChartGeom {
    RtChartGeom(QSizeF size, double fontSize);
    double left, top, right, bottom;
    double yOf(double seconds) const;
};
// The time axis labels and their values: 0, 0.1, ..., 0.4 when the plot is tall enough, else
// 0, 0.2, 0.4; two decimals, in Mongolian with the comma and without ",00".
std::vector<std::pair<double, QString>> rtChartLabels(const RtChartGeom& geom, double fontSize);

}  // namespace zirvel::reaction_time
