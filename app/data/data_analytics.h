#pragma once
// The data layer's way to analytics: records and repositories log through these functions, and
// the app wires them to the analytics service at start-up. Unwired, they do nothing.
#include <QString>
#include <boost/json/object.hpp>
#include <functional>

namespace zirvel {

class AppUser;

void logDataEvent(const QString& name, const boost::json::object& params);
// A user signed in or registered: analytics learns the user (and refreshes its activity time).
void noteSignedInUser(const AppUser& user);

using DataEventHook = std::function<void(const QString& name, const boost::json::object& params)>;
using SignedInUserHook = std::function<void(const AppUser& user)>;
void setDataEventHook(DataEventHook hook);
void setSignedInUserHook(SignedInUserHook hook);

}  // namespace zirvel
