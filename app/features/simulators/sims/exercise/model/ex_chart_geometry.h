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
// `label` is the label height (1.2 × the font size).
ExChartAreas exChartAreas(double width, double height, double label);
// X of a time on a plot; times outside 0..span sit at its edges.
double exChartX(const QRectF& plot, double span, double time);
// Y of a value on a 0..200 plot; values above sit at the top edge.
double exChartLevel(const QRectF& plot, double value);

struct ExMinuteLabel {
    int minute = 0;
    double x = 0;
};
// The minute labels under the energy strip; none beyond right − 2.6 × the font size, which
// keeps the corner for the unit.
std::vector<ExMinuteLabel> exMinuteLabels(const QRectF& plot, double span, double fontSize);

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
    // Column 0 is the rest column, column m + 1 minute m.
    double columnX(int column) const;
    // 40 bpm at the bottom, 180 at the top.
    double level(double bpm) const;
};
ExRecoveryFrame exRecoveryFrame(double width, double height, double fontSize);

}  // namespace zirvel::exercise
