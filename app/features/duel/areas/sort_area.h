#pragma once
// The sorting duel's play area: one item on a card between two bins; dragging or flicking the
// card sideways, or tapping a bin, answers; a judged answer flashes for 900 ms.
#include "app/features/duel/duel_frame_views.h"

#include <functional>
#include <memory>

namespace zirvel {

class DuelController;

DuelLiveView* makeSortArea(const DuelState& state, std::function<void(int)> onAnswer);
QGraphicsWidget* makeSortArea(const DuelState& state,
                              const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel
