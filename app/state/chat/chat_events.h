#pragma once
// Small helpers shared by the chat controllers for realtime events and background requests.
#include "app/core/services/socket_service.h"
#include "app/data/models/chat_reactions.h"
#include "app/state/chat/message_list.h"
#include "platform/state/elements.h"
#include "platform/state/providers.h"

#include <QCoroTask>
#include <boost/json/object.hpp>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel::chatevents {

// An event listener whose unreadable events are reported instead of escaping into the socket.
SocketService::Listener guarded(std::function<void(const SocketEvent&)> listener);

// Reports a failure that did not come from the HTTP client (an unreadable reply).
void reportUnlessHttp(const std::exception_ptr& failure);

// Runs a request whose outcome does not matter.
QCoro::Task<void> ignoreFailure(QCoro::Task<void> task);

// The acknowledgement's "data.message" when it is an object.
const boost::json::object* messageOf(const std::optional<boost::json::object>& ack);

// A request's value, or the failure it ended with.
template <typename T> struct Attempt {
    std::optional<T> value;
    std::exception_ptr failure;
};

// Awaits a request, keeping its failure instead of throwing it.
template <typename T> QCoro::Task<Attempt<T>> attempt(QCoro::Task<T> task)
{
    Attempt<T> out;
    try {
        auto got = co_await std::move(task);
        out.value = std::move(got);
    } catch (...) {
        out.failure = std::current_exception();
    }
    co_return out;
}

// The current time in microseconds since the epoch, as sends carry it.
QString newClientId();

// A send's payload: the addressee, then the message's fields, then a fresh client id.
boost::json::object sendPayload(boost::json::object payload, boost::json::object fields);

// A reaction's payload: the addressee, then the message and the kind (null removes it).
boost::json::object reactPayload(boost::json::object payload, const QString& messageId,
                                 const std::optional<QString>& kind);

// The counts and the user's own reaction a reaction acknowledgement confirms.
struct ReactionReply {
    ReactionCounts counts;
    std::optional<QString> mine;
};
ReactionReply reactionReplyOf(const std::optional<boost::json::object>& ack);

// The controllers of one chat each (by peer or room): made by `make(ref, key)`, started at once
// and disposed with their provider once nothing reads them.
template <typename Controller, typename Make>
platform::state::Family<platform::state::NotifierProvider<Controller>, QString>
chatControllerFamily(const char* name, Make make)
{
    return platform::state::NotifierProvider<Controller>::template family<QString>(
        name,
        [make](platform::state::Ref& ref, const QString& key) {
            std::shared_ptr<Controller> controller = make(ref, key);
            ref.onDispose([c = controller.get()] { c->dispose(); });
            controller->start();
            return controller;
        },
        platform::state::autoDispose);
}

// Loads the page older than the oldest message held, one load at a time per chat, from the
// repository's history of the chat `key` (a peer or a room). A failure reaches the caller.
template <typename Controller, typename Repo>
QCoro::Task<void> loadOlder(Controller& controller, bool& loading, std::shared_ptr<Repo> repo,
                            QString key)
{
    if (loading || !controller.state().hasMore || !controller.state().nextBefore)
        co_return;
    loading = true;
    const platform::state::AliveToken alive = controller.alive();
    const QString before = *controller.state().nextBefore;
    auto page = co_await attempt(repo->history(key, before));
    if (!alive)
        co_return;
    loading = false;
    if (page.failure)
        std::rethrow_exception(page.failure);
    auto next = controller.state().next();
    chatlist::takeOlderPage(next, std::move(*page.value));
    controller.setState(std::move(next));
}

}  // namespace zirvel::chatevents
