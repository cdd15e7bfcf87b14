#pragma once
// The page at "/tournament/:id/live/:idx", open to guests: one match watched live (a duel's
// scoreboard, scorers and feed, or a race's lanes), or a summary once it is not live.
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

QGraphicsWidget* makeTournamentLiveScreen(platform::state::ProviderContainer& container,
                                          platform::router::Router& router, std::optional<QString> id, int idx);

}  // namespace zirvel
