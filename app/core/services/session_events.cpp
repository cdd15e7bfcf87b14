#include "app/core/services/session_events.h"

namespace zirvel {

const platform::state::ServiceProvider<SessionEvents>
    sessionEventsProvider("sessionEvents",
                          [](platform::state::Ref&) { return std::make_shared<SessionEvents>(); });

void SessionEvents::triggerForcedLogout(ForcedLogoutReason reason)
{
    lastReason = reason;
    forcedLogouts.setValue(forcedLogouts.value() + 1);
}

} // namespace zirvel
