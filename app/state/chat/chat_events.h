#pragma once
// Small helpers shared by the chat controllers for realtime events and background requests.
#include "app/core/services/socket_service.h"

#include <QCoroTask>
#include <boost/json/object.hpp>
#include <exception>
#include <functional>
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

}  // namespace zirvel::chatevents
