#pragma once
// The progress page's geometry without the page: where the chart's points and target go, how the
// chapter map splits into columns, how wide the chart card is, and a tile's colour band.
#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

namespace zirvel {

// The plot of a W × H chart whose "100" label is `labelWidth` wide.
struct EeshChartFrame {
    double left;    // L: label width + 8
    double right;   // R: W − 14
    double bottom;  // B: H − 18
    double y(double percent) const;
};
EeshChartFrame eeshChartFrame(double width, double height, double labelWidth);

// One point in the middle; n ≥ 2 from L + 16 to R − 16, evenly.
std::vector<QPointF> eeshChartPoints(const EeshChartFrame& frame, const std::vector<int>& percents);

// Whether the target's number is drawn: at least one text height away from the 100 and 50 labels.
bool eeshTargetLabelShown(const EeshChartFrame& frame, double target, double textHeight);

// Columns of the chapter map by its width: 4 from 560, 3 from 390, 2 from 220, else 1.
int eeshMapColumns(double width);

// The chart card's width in a body of `bodyWidth`: 0.42 of it within 240…460.
double eeshChartCardWidth(double bodyWidth);

enum class EeshBand { none, red, yellow, green };
// A chapter's band; none without answers.
EeshBand eeshChapterBand(std::optional<int> percent, int answered);

}  // namespace zirvel
