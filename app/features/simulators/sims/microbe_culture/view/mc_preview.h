#pragma once
// The microbe culture lab's picture in the simulator list: two dishes after two days at 25 °C,
// the unwashed finger's full of colonies beside the soap-washed one with a few. The culture is
// grown once and never moves; every card draws the same one.
#include "app/features/simulators/sims/microbe_culture/model/mc_culture.h"

class QGraphicsWidget;

namespace zirvel::microbe {

// The grown culture the picture shows: dish 1 (unwashed) and dish 3 (soap).
const McCulture& mcPreviewCulture();
inline constexpr int kMcPreviewPlates[] = {1, 3};

QGraphicsWidget* bioMicrobeCulturePreview();

}  // namespace zirvel::microbe
