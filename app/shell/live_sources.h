#pragma once
// The root view's connections to the app's controllers: invitations, challenge starts, the open
// chat and room for the banner rules, and the overlay gates around the page stack.
#include "app/shell/zirvel_app.h"

namespace zirvel {

// The hooks every root view starts with.
LiveHooks appLiveHooks();

}  // namespace zirvel
