#pragma once
// The app-wide signal that the server ended the session.
#include "platform/state/notifier.h"
#include "platform/state/services.h"

#include <memory>

namespace zirvel {

enum class ForcedLogoutReason { deviceMismatch, expired };

class SessionEvents {
public:
    // Grows by one on every forced logout; the root view signs out when it changes.
    platform::state::Notifier<int> forcedLogouts{0};
    ForcedLogoutReason lastReason = ForcedLogoutReason::expired;

    void triggerForcedLogout(ForcedLogoutReason reason = ForcedLogoutReason::expired);
};

extern const platform::state::ServiceProvider<SessionEvents> sessionEventsProvider;

} // namespace zirvel
