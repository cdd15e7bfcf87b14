#pragma once
// The page at "/tournaments": every announced tournament as one horizontal row of cards.
#include <QGraphicsWidget>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

QGraphicsWidget* makeTournamentListScreen(platform::state::ProviderContainer& container,
                                          platform::router::Router& router);

}  // namespace zirvel
