#pragma once
// The measuring duel's play area: the target, the cylinder (rising while the player pours), the
// pour button held down to pour, a drop button and "БОЛЛОО" to hand the reading in.
#include "app/features/duel/duel_frame_views.h"

#include <functional>
#include <memory>

namespace zirvel {

class DuelController;

struct MeasureActions {
    std::function<void()> pourStart;
    std::function<void()> pourStop;
    std::function<void()> drop;
    std::function<void()> submit;
};

DuelLiveView* makeMeasureArea(const DuelState& state, MeasureActions actions);
// The area with its actions sent through the controller (the submit by `measureSubmitImpl`).
QGraphicsWidget* makeMeasureArea(const DuelState& state,
                                 const std::shared_ptr<DuelController>& controller);

}  // namespace zirvel
