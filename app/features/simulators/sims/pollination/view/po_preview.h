#pragma once
// The pollination lab's picture in the simulator list: the meadow with the all-insect flower
// and the bee part way along its route, four flowers already marked. It never moves.
class QGraphicsWidget;

namespace zirvel::pollination {

QGraphicsWidget* bioPollinationPreview();

}  // namespace zirvel::pollination
