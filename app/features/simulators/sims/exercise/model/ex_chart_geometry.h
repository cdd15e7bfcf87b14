#pragma once
// Where the exercise charts put things: the run chart's three plots, its time and value
// mapping and minute labels, and the recovery chart's frame, columns and bpm levels. Pixels.
#include <QRectF>
#include <vector>

namespace zirvel::exercise {

// Seconds the run chart spans: whole 2-minute steps covering the chosen duration plus five
// minutes of recovery, or the time run so far plus half a minute when that is longer.
double exChartSpan(int duration, double time);

struct ExChartAreas {
    QRectF main;
    QRectF lactic;
    QRectF energy;
};
// `label` is the height of the minute labels' line (1.2 × the font size by default), which the
// band under the energy strip holds and the left margin is 2.4 times of; `top` is where the main
// plot starts, room for half the top scale label.
ExChartAreas exChartAreas(double width, double height, double label, double top = 4, double left = -1);
// X of a time on a plot; times outside 0..span sit at its edges.
double exChartX(const QRectF& plot, double span, double time);
// Y of a value on a 0..200 plot; values above sit at the top edge.
double exChartLevel(const QRectF& plot, double value);

struct ExMinuteLabel {
    int minute = 0;
    double x = 0;
};
// The minute labels under the energy strip, centred on their minute. Every minute up to 8 minutes,
// every second up to 16, else every fourth; fewer (the step doubled) while neighbours would stand
// closer than their width `digits` and a gap. A label that would reach into the corner kept for
// the unit (`unit` wide, at the right edge) is left out.
std::vector<ExMinuteLabel> exMinuteLabels(const QRectF& plot, double span, double digits, double unit);

// The energy-now bar: creatine phosphate, anaerobic and aerobic in that order, each share above
// 0.005 with its weight (thousandths, at least 1); the bar splits its width by the weights.
struct ExEnergySegment {
    int kind = 0;  // 0 creatine phosphate, 1 anaerobic, 2 aerobic
    int weight = 1;
    bool operator==(const ExEnergySegment&) const = default;
};
std::vector<ExEnergySegment> exEnergySegments(double pc, double anaerobic, double aerobic);

struct ExRecoveryFrame {
    double left = 0;   // c
    double right = 0;  // e
    double top = 5;
    double bottom = 0;  // y0
    double first = 0;     // x of the rest column
    double restGap = 0;   // from the rest column to minute 0
    double step = 0;      // between minutes
    // Column 0 is the rest column, column m + 1 minute m.
    double columnX(int column) const;
    // 40 bpm at the bottom, 180 at the top.
    double level(double bpm) const;
};
// Ten even columns over the width, unless the rest label (`rest` wide) needs more room beside
// minute 0 (`digit` wide): the rest column then stands that much apart and the minutes share the
// rest. `line` is the label height, 1.2 × the font size by default.
ExRecoveryFrame exRecoveryFrame(double width, double height, double fontSize, double line = -1, double rest = 0,
                                double digit = 0);

}  // namespace zirvel::exercise
