#pragma once
// The number duel's play area: the question, the number typed so far and a telephone keypad,
// also driven from the physical keyboard while the area holds the focus.
#include "app/features/duel/duel_frame_views.h"

#include <functional>
#include <memory>

namespace zirvel {

class DuelController;

struct NumbersActions {
    std::function<void(const QString& key)> key;  // "0".."9", "back" or "clear"
    std::function<void()> submit;
};

DuelLiveView* makeNumbersArea(const DuelState& state, NumbersActions actions);
QGraphicsWidget* makeNumbersArea(const DuelState& state,
                                 const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel
