#pragma once
// The stage seen from above: the plate with its aperture lit by the lamp, the slide pushed by the
// scope's slide offset with the sample patch on it, the cover slip and the two clips. The
// learner drags here to move the slide and sees which part lies over the light.
#include "app/features/simulators/sims/microscope/model/ms_scope.h"

#include <QPainter>
#include <QRgb>
#include <QSizeF>

namespace zirvel::microscope {

// The colour of the sample on the slide (also the slide buttons' swatches without a stain).
QRgb msSampleTint(MsSlide slide, MsStain stain);
// The aperture from dark grey with no light to warm yellow at full light.
QRgb msLampColour(double light);
// Where the slide's centre lands: a fifth of the view from the middle at the offset's limits.
QPointF msStageSlideAt(QSizeF size, QPointF slideOffset);

// Keeps the plate, the slide and the clips as images (on by default; off draws them in full).
void msKeepStageParts(bool keep);
void msPaintStage(QPainter& p, QSizeF size, MsSlide slide, MsStain stain, QPointF slideOffset, double light);

}  // namespace zirvel::microscope
