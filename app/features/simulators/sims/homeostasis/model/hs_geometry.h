#pragma once
// Where the homeostasis screen puts things, as pure functions of sizes and model values: fitting
// a drawing's design box into a canvas, the five nodes of the feedback loop, the graph margins,
// and how many flakes, drops and glucose tokens the painters draw.
#include <QPointF>
#include <QSizeF>
#include <array>

namespace zirvel::homeostasis {

// A design box drawn whole and centred in a canvas: scale, then offset.
struct HsFit {
    double scale = 1;
    QPointF offset;
};
HsFit hsFit(QSizeF canvas, QSizeF design);
inline constexpr QSizeF kHsFigureDesign{160, 250};
inline constexpr QSizeF kHsOrgansDesign{170, 250};
inline HsFit hsOrgansFit(QSizeF canvas)
{
    return hsFit(canvas, kHsOrgansDesign);
}

// The loop's nodes top to bottom: the top 26 px stay free for the delay chip, 4 at the bottom.
struct HsLoopLayout {
    std::array<QPointF, 5> centres;
    double radius = 0;
    double row = 0;
};
HsLoopLayout hsLoopLayout(QSizeF stage);
// How far the signal dot has run down its arrow: once per delay period of model time.
double hsLoopDotPhase(double timeMin, double delayMin);

// The graph's left and bottom margins for its axis text size.
double hsGraphLeft(double labelSize);
double hsGraphBottom(double labelSize);

// The height of the screen's bottom bar.
double hsBarHeight(double available, bool compact);
// The skin inset of the body-temperature stage at a stage width.
QSizeF hsSkinInset(double stageWidth);

// What the painters draw in number.
int hsFlakeCount(double envC);      // 16 at −30 °C, none from 0 up
int hsFigureDropCount(double sweat);  // up to 7 drops on the figure
int hsSkinDropCount(double sweat);    // up to 3 in the skin inset
bool hsShiverMarks(double shiver);
int hsTokenCount(double glucose);   // glucose tokens in the blood: 2 to 44

}  // namespace zirvel::homeostasis
