#pragma once
// This installation's random id (32 lower-case hex digits), sent as x-device-id and in the
// realtime auth. Created once and kept in the secure store for good.
#include "platform/state/services.h"

#include <QCoroTask>
#include <QString>
#include <coroutine>
#include <optional>
#include <vector>

namespace zirvel {

class DeviceId {
public:
    static QCoro::Task<QString> get();

    // 16 secure random bytes as 32 lower-case hex digits.
    static QString generate();

    QCoro::Task<QString> load();

private:
    std::optional<QString> m_id;
    // Callers that arrive while the first read is running wait for it, so two first requests
    // never create two different ids.
    bool m_loading = false;
    std::vector<std::coroutine_handle<>> m_waiting;
};

extern const platform::state::ServiceProvider<DeviceId> deviceIdProvider;

} // namespace zirvel
