#pragma once
// The page at "/tournament/:id/round/:r": every match of one round as a row, with the round's
// counts, status filters and a search by player name.
#include <QGraphicsWidget>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

QGraphicsWidget* makeTournamentRoundScreen(platform::state::ProviderContainer& container,
                                           platform::router::Router& router, QString id, int round);

}  // namespace zirvel
