#pragma once
// The app-wide signal that the server ended the session.
#include "platform/state/notifier.h"

#include <memory>

namespace zirvel {

enum class ForcedLogoutReason { deviceMismatch, expired };

class SessionEvents {
public:
    static SessionEvents& instance();
    // A fresh instance for the next test; listeners of the old one hear nothing more.
    static void resetForTest();

    // Grows by one on every forced logout; the root view signs out when it changes.
    platform::state::Notifier<int> forcedLogouts{0};
    ForcedLogoutReason lastReason = ForcedLogoutReason::expired;

    void triggerForcedLogout(ForcedLogoutReason reason = ForcedLogoutReason::expired);

private:
    static std::unique_ptr<SessionEvents>& slot();
};

} // namespace zirvel
