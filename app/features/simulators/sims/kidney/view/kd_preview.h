#pragma once
// The kidney lab's picture in the simulator list: the nephron stage with a still stream of
// particles (seed 4, warmed up for 16 s once for the whole run), no followed particle and no glow.
#include "app/features/simulators/sims/kidney/model/kd_nephron.h"

class QGraphicsWidget;

namespace zirvel::kidney {

// The preview's stream, made and warmed up on first use and kept until the caches are cleared.
const KdStream& kdPreviewStream();

QGraphicsWidget* bioKidneyPreview();

}  // namespace zirvel::kidney
