#pragma once
// The rock-paper-scissors duel's play area: the round on the shared clock, three pick buttons
// while its pick window is open, then the wait for the reveal and the reveal itself.
#include "app/features/duel/duel_frame_views.h"

#include <functional>
#include <memory>

namespace zirvel {

class DuelController;

// A pick's picture: rock as its emoji, scissors and paper drawn, anything else an hourglass.
QGraphicsWidget* makeRpsIcon(const QString& pick, double size);

DuelLiveView* makeRpsArea(const DuelState& state, std::function<void(QString)> onPick);
QGraphicsWidget* makeRpsArea(const DuelState& state,
                             const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel
