#pragma once
// The hot/cold duel's play area: the element board coloured by the heat of the player's taps,
// the clue card over the empty top of the table, and a status strip with the last tap or the
// lock, the opponent's progress and the round's result.
#include "app/features/duel/areas/duel_board_geometry.h"
#include "app/features/duel/duel_frame_views.h"

#include <functional>
#include <memory>

namespace zirvel {

class DuelController;
struct HotColdExt;

// Playing, a round open and undecided, no tap awaited, not locked and time left.
bool hotColdCanTap(const DuelState& state);
// The look of one cell; shared constant looks, so the board's frequent refresh copies nothing.
const DuelCellLook& hotColdCellLook(const HotColdExt& ext, bool canTap, int number);

DuelLiveView* makeHotColdArea(const QuizElements& elements, const DuelState& state,
                              std::function<void(int)> onTap);
// Behind the element gate (a failed load offers a retry), tapping through the controller.
QGraphicsWidget* makeHotColdArea(const DuelState& state,
                                 const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel
