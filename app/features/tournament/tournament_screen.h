#pragma once
// The page at "/tournament/:id", open to guests: one tournament through its life, with the
// user's match, the strips, the body for its state and its chat beside it.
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

// `id` is none when the route's id is not a safe one: the page then finds no tournament.
QGraphicsWidget* makeTournamentScreen(platform::state::ProviderContainer& container,
                                      platform::router::Router& router, std::optional<QString> id);

}  // namespace zirvel
