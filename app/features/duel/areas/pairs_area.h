#pragma once
// The pairs duel's play area: the shared board of cards, whose turn it is and for how long, and
// a flip when the player taps a card on his turn.
#include "app/features/duel/duel_frame_views.h"

#include <functional>
#include <memory>

namespace zirvel {

class DuelController;

struct PairsActions {
    std::function<void(int)> flip;
    // Whether it is the signed-in player's turn in this state.
    std::function<bool(const DuelState&)> myTurn;
};

DuelLiveView* makePairsArea(const DuelState& state, PairsActions actions);
QGraphicsWidget* makePairsArea(const DuelState& state,
                               const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel
