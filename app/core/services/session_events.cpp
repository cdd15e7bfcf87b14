#include "app/core/services/session_events.h"

namespace zirvel {

std::unique_ptr<SessionEvents>& SessionEvents::slot()
{
    static std::unique_ptr<SessionEvents> events;
    return events;
}

SessionEvents& SessionEvents::instance()
{
    auto& events = slot();
    if (!events)
        events = std::make_unique<SessionEvents>();
    return *events;
}

void SessionEvents::resetForTest()
{
    slot().reset();
}

void SessionEvents::triggerForcedLogout(ForcedLogoutReason reason)
{
    lastReason = reason;
    forcedLogouts.setValue(forcedLogouts.value() + 1);
}

} // namespace zirvel
