#pragma once
// The view a running stage's picture (the trunk with its moths, the dish with its rods) is shown
// in: its own repaint boundary, repainted on every change of the frame counter.
#include "platform/ui/paint/painter_view.h"

#include <QString>

namespace zirvel::selection {

// The picture is drawn whole on each repaint rather than from a kept still face: its moths or
// rods lie over the whole bark or agar, so a face would hold them too and be made again on
// every catch and every new day, at two or three times a frame's drawing.
platform::ui::PainterView* slStageView(platform::ui::PainterPtr painter, platform::ui::RepaintNotifier* frames,
                                       const QString& key);

}  // namespace zirvel::selection
