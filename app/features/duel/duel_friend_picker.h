#pragma once
// The dialog in which the learner picks a friend to invite to a duel of a mode. One invitation
// is sent at a time through the given action; the dialog closes with true once one went out, and
// otherwise shows the failure in place. A friend who answered busy stays "Завгүй".
#include "app/data/models/duel_mode.h"
#include "app/state/duel/duel_controller.h"

#include <QCoroTask>
#include <QGraphicsWidget>
#include <functional>
#include <optional>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

using DuelInviteAction =
    std::function<QCoro::Task<std::optional<DuelRequestError>>(QString userId, QString name)>;

// Built as the page of a dialog; `close(result)` pops it with that result.
QGraphicsWidget* makeDuelFriendPicker(platform::state::ProviderContainer& container, DuelMode mode,
                                      DuelInviteAction invite,
                                      std::function<void(bool)> close);

}  // namespace zirvel
