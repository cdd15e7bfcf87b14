#pragma once
// The selection lab's picture in the simulator list: two trunks side by side, ten moths of a
// half-dark start on clean bark (seed 3) and on sooty bark (seed 4).
class QGraphicsWidget;

namespace zirvel::selection {

class SlMothPop;

// The preview's populations, made on first use and shared by every preview card.
const SlMothPop& slPreviewCleanPop();
const SlMothPop& slPreviewSootyPop();

QGraphicsWidget* bioSelectionPreview();

}  // namespace zirvel::selection
