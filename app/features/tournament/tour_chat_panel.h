#pragma once
// The chat column of a tournament's pages: the tournament's own room in a narrow form. Guests are
// asked to sign in (and no room is opened for them); a muted user sees why instead of the input,
// and so does a user under the chat's age limit.
#include <QGraphicsWidget>
#include <QString>
#include <functional>
#include <optional>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

// `id` must be a checked route id: the room's id is "tour:" followed by it.
QGraphicsWidget* makeTourChatPanel(platform::state::ProviderContainer& container, platform::router::Router* router,
                                   QString id, std::optional<QString> subtitle, std::function<void()> onClose);
// A new subtitle or close action for a panel made above; what is typed stays.
void setTourChatHeader(QGraphicsWidget* panel, std::optional<QString> subtitle, std::function<void()> onClose);

}  // namespace zirvel
