#pragma once
// The photosynthesis lab's picture in the simulator list: the bubble stage at the first set-up
// with four bubbles on their way up. Still, without input.
#include "app/features/simulators/sims/photosynthesis/model/ps_model.h"

#include <vector>

class QGraphicsWidget;

namespace zirvel::photosynthesis {

// The four bubbles the card shows, made once.
const std::vector<PsBubble>& psPreviewBubbles();

QGraphicsWidget* bioPhotosynthesisPreview();

}  // namespace zirvel::photosynthesis
