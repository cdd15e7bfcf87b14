#pragma once
// The membrane transport lab's picture in the simulator list: a lab membrane with its four
// proteins and a few particles of four species as they stand after three seconds, without
// names. The world is made once (seed 5) and never moves; every card draws the same one.
#include "app/features/simulators/sims/membrane_transport/model/mt_world.h"

#include <QRectF>
#include <QSizeF>

class QGraphicsWidget;

namespace zirvel::membrane_transport {

const MtWorld& mtPreviewWorld();
// Where the picture stands in a card of that size: centred, 1.5 times as wide as high.
QRectF mtPreviewBox(QSizeF card);

QGraphicsWidget* bioMembraneTransportPreview();

}  // namespace zirvel::membrane_transport
