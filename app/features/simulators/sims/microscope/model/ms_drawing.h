#pragma once
// The numbers the microscope's painters draw by: the palette of each slide under each stain, the
// zoom steps a sample picture is recorded at, stroke widths that keep a floor in screen
// pixels, the gap drawn in the side view and the outline of the printed letter.
#include "app/features/simulators/sims/microscope/model/ms_scope.h"

#include <QColor>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zirvel::microscope {

// Base (cytoplasm or paper), wall and nucleus colours, and the two mixes that made them, which
// the tissue routines also use as ink strengths.
struct MsLook {
    QColor base;
    QColor wall;
    QColor nucleus;
    double wallMix;
    double nucleusMix;
};

MsLook msLook(MsSlide slide, MsStain stain);

// Pictures are recorded at 1.05^step pixels per micrometre, so the detail changes in 5 % steps.
int msZoomStep(double pixelsPerUm);
inline double msStepScale(int step)
{
    return std::pow(1.05, step);
}
// "slide-stain-step", e.g. "2-0--37" (the step keeps its sign).
QString msPictureKey(MsSlide slide, MsStain stain, int step);

// A width in micrometres never thinner than `pixels` on screen.
inline double msMinWidth(double widthUm, double pixels, double pixelsPerUm)
{
    return std::max(widthUm, pixels / pixelsPerUm);
}

// The side view's gap in pixels: 1.5 px when touching, `maxPx` at 20 mm, growing on (unclamped)
// logarithmically so the last micrometres before touching stay visible.
double msGapPx(double gapUm, double maxPx);

// The ribs of a focus wheel seen edge-on, `gap` apart and scrolled up by `turn` pixels, as bands
// from `y` down by `thickness`, thinner towards the top and bottom as on a cylinder.
struct MsRib {
    double y;
    double thickness;
};
std::vector<MsRib> msWheelRibs(double turn, double gap, double height);

// The letter "р" in micrometres, upright (y down); the field shows it turned by 180°.
const QPainterPath& msLetterPath();

}  // namespace zirvel::microscope
