#include "app/core/services/device_id.h"

#include "app/core/services/safe_secure_storage.h"
#include "platform/app/hashing.h"

namespace zirvel {

namespace {
const QString kDeviceIdKey = QStringLiteral("device_id");

struct JoinLoad {
    std::vector<std::coroutine_handle<>>* waiting;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { waiting->push_back(h); }
    void await_resume() const noexcept {}
};
} // namespace

const platform::state::ServiceProvider<DeviceId>
    deviceIdProvider("deviceId",
                     [](platform::state::Ref&) { return std::make_shared<DeviceId>(); });

QCoro::Task<QString> DeviceId::get()
{
    return platform::state::service(deviceIdProvider).load();
}

QString DeviceId::generate()
{
    return QString::fromLatin1(platform::app::secureRandomBytes(16).toHex());
}

QCoro::Task<QString> DeviceId::load()
{
    while (!m_id && m_loading)
        co_await JoinLoad{&m_waiting};
    if (m_id) {
        // A copy: QCoro's return_value moves from a non-const lvalue.
        const QString id = *m_id;
        co_return id;
    }

    m_loading = true;
    std::optional<QString> stored;
    try {
        stored = co_await service(safeSecureStorageProvider).read(kDeviceIdKey);
    } catch (...) {
        stored.reset(); // no usable store: the id lives for this run only
    }
    QString id = stored.value_or(QString());
    if (id.isEmpty()) {
        id = generate();
        try {
            co_await service(safeSecureStorageProvider).write(kDeviceIdKey, id);
        } catch (...) {
        }
    }
    m_id = id;
    m_loading = false;
    for (auto h : std::exchange(m_waiting, {}))
        h.resume();
    co_return id;
}

} // namespace zirvel
