#pragma once
// The page at "/duel/play": one live duel from the search to the result. It shows the frame view
// of the duel's phase, guards the way out of a running duel, and turns the result's actions into
// navigation. Everything it shows follows from the duel controller's state.
#include <QGraphicsWidget>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

QGraphicsWidget* makeDuelPlayScreen(platform::state::ProviderContainer& container,
                                    platform::router::Router& router);

}  // namespace zirvel
