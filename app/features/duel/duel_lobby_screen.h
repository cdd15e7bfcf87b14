#pragma once
// The page at "/duel": the learner picks a duel mode in one of four groups, reads its rule and
// starts a search for a random opponent, a game against a bot or an invitation to a friend.
// `friend` (a user id) invites that friend directly; `mode` (a wire name) opens on that mode.
#include <QGraphicsWidget>
#include <optional>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

QGraphicsWidget* makeDuelLobbyScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router& router,
                                     std::optional<QString> friendId,
                                     std::optional<QString> modeWire);

}  // namespace zirvel
