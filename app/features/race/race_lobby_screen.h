#pragma once
// The page at "/race": sets up a dice race (track length and theme), gathers friends and bots in
// a room and lets the host start; while a race runs it offers to go back to it or leave.
#include <QGraphicsWidget>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

QGraphicsWidget* makeRaceLobbyScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router& router);

}  // namespace zirvel
