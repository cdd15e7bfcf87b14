#pragma once
// This installation's random id (32 lower-case hex digits), sent as x-device-id and in the
// realtime auth. Created once and kept in the secure store for good.
#include <QCoroTask>
#include <QString>
#include <coroutine>
#include <optional>
#include <vector>

namespace zirvel {

class DeviceId {
public:
    static DeviceId& instance();
    static QCoro::Task<QString> get() { return instance().load(); }

    // 16 secure random bytes as 32 lower-case hex digits.
    static QString generate();

    // Forgets the id held in memory (tests).
    void resetForTest();

private:
    QCoro::Task<QString> load();

    std::optional<QString> m_id;
    // Callers that arrive while the first read is running wait for it, so two first requests
    // never create two different ids.
    bool m_loading = false;
    std::vector<std::coroutine_handle<>> m_waiting;
};

} // namespace zirvel
