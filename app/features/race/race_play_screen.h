#pragma once
// The page at "/race/play": the board, the dice and the roll button, the players with their
// marks, the event banner, and the overlays for the start countdown, the user's own question or
// choice, the end of the race and a lost connection.
#include <QGraphicsWidget>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

QGraphicsWidget* makeRacePlayScreen(platform::state::ProviderContainer& container,
                                    platform::router::Router& router);

}  // namespace zirvel
