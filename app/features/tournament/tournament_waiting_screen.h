#pragma once
// The page at "/tournament/:id/match/:idx": the waiting room of one match. It joins the room,
// tells the duel or race controller to expect the match, counts down to the deadline and hands
// over to the play screen once the server starts the match; after a won duel it waits for the
// next opponent.
#include <QGraphicsWidget>
#include <QString>
#include <optional>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

// `id` is none when the route's id is not a safe one; `idx` is -1 when not a number.
QGraphicsWidget* makeTournamentWaitingScreen(platform::state::ProviderContainer& container,
                                             platform::router::Router& router, std::optional<QString> id,
                                             int idx);

}  // namespace zirvel
