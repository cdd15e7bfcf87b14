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
// A screen's chat column across its rebuilds: made on first use (later uses give the kept panel
// its new header), put under `parent` at `rect`. Dropping it closes its room.
void placeTourChatColumn(QGraphicsWidget*& panel, QGraphicsItem* parent, platform::state::ProviderContainer& container,
                         platform::router::Router* router, const QString& id, std::optional<QString> subtitle,
                         std::function<void()> onClose, const QRectF& rect);
void dropTourChatColumn(QGraphicsWidget*& panel);

}  // namespace zirvel
