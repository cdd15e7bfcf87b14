#pragma once
// The content layer's analytics events go through one function whose receiver is set by the app
// at start-up (nothing is logged until then).
#include <QString>
#include <boost/json/object.hpp>
#include <functional>

namespace zirvel {

using ContentEventHook =
    std::function<void(const QString& name, const boost::json::object& params)>;

void logContentEvent(const QString& name, const boost::json::object& params);
// Replaces the receiver; an empty hook drops events.
void setContentEventHook(ContentEventHook hook);

}  // namespace zirvel
