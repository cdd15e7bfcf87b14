#pragma once
// The instrument from the side: the nose piece with its turret and three objectives, the stage
// with the slide, the lamp's light from below, and the gap between the objective in place and
// the slide with its size in millimetres, red when the objective is about to touch.
#include "app/features/simulators/sims/microscope/model/ms_scope.h"

#include <QPainter>
#include <QSizeF>

namespace zirvel::microscope {

struct MsSideView {
    MsObjective objective = MsObjective::x4;
    double gapUm = 0;
    bool danger = false;
    double light = 0;
    MsSlide slide = MsSlide::onion;
    MsStain stain = MsStain::none;
    double labelSize = 10;
};

// Where things stand in a view of `size`, in pixels: the nose's scale and origin height, the
// front lens, the gap, the stage's scale and origin height.
struct MsSideLayout {
    double noseScale, noseY, lensY, gapPx, stageScale, stageY;
};
MsSideLayout msSideLayout(QSizeF size, MsObjective objective, double gapUm);

void msPaintSide(QPainter& p, QSizeF size, const MsSideView& view);

}  // namespace zirvel::microscope
