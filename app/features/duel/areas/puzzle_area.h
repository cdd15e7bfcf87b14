#pragma once
// The picture puzzle duel's play area: the player's 3 × 3 board of picture pieces (two taps swap
// two pieces), the whole picture as the goal, both players' pieces in place and the finish.
#include "app/features/duel/duel_frame_views.h"

#include <QImage>
#include <functional>
#include <memory>

namespace zirvel {

class DuelController;

struct PuzzleActions {
    std::function<void(int)> tap;
    // Reads a picture file; the content store's when none.
    std::function<QImage(const QString&)> loadPicture;
};

DuelLiveView* makePuzzleArea(const DuelState& state, PuzzleActions actions);
QGraphicsWidget* makePuzzleArea(const DuelState& state,
                                const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel
