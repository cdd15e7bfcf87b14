#pragma once
// The tug-of-war duel's play area: the rope with its knot placed by the lead, the question with
// its seconds, a status line and the answer tiles.
#include "app/features/duel/duel_frame_views.h"

#include <functional>
#include <memory>

namespace zirvel {

class DuelController;

DuelLiveView* makeTugArea(const DuelState& state, std::function<void(int)> onAnswer);
QGraphicsWidget* makeTugArea(const DuelState& state,
                             const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel
