#pragma once
// The plant transport lab's picture in the simulator list: the potometer still, in bright light
// with the fan on, the bubble at 64 mm.
class QGraphicsWidget;

namespace zirvel::plant {

QGraphicsWidget* bioPlantTransportPreview();

}  // namespace zirvel::plant
