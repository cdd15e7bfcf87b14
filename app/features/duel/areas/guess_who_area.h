#pragma once
// The guess-who duel's play area: both secrets' cards, the question log, the turn bar with its
// ring and lives, the question chips and the guess button with its sheet of the pool.
#include "app/features/duel/duel_frame_views.h"

#include <functional>
#include <memory>

namespace zirvel {

class DuelController;

struct GuessWhoActions {
    std::function<void(QString)> ask;
    std::function<void(int)> guess;
    std::function<std::optional<QString>()> myId;
};

DuelLiveView* makeGuessWhoArea(const DuelState& state, GuessWhoActions actions);
QGraphicsWidget* makeGuessWhoArea(const DuelState& state,
                                  const std::shared_ptr<DuelController>& controller);
// The sheet's content: the title, the fixed warning line and one tile per pool element; a tap on
// a tile calls `onPick` with its number.
QGraphicsWidget* makeGuessSheet(const GuessWhoData& data, bool biology,
                                std::function<void(const PoolElement&)> onPick);

}  // namespace zirvel
