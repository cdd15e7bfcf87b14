#include "app/core/services/safe_secure_storage.h"

#include "platform/storage/secure_store.h"

namespace zirvel {

const platform::state::ServiceProvider<SafeSecureStorage>
    safeSecureStorageProvider("safeSecureStorage", [](platform::state::Ref&) {
        return std::make_shared<SafeSecureStorage>();
    });

QCoro::Task<std::optional<QString>> SafeSecureStorage::read(QString key)
{
    co_return co_await platform::storage::secureStore().read(key);
}

QCoro::Task<void> SafeSecureStorage::write(QString key, QString value)
{
    co_await platform::storage::secureStore().write(key, value);
}

QCoro::Task<void> SafeSecureStorage::remove(QString key)
{
    co_await platform::storage::secureStore().remove(key);
}

} // namespace zirvel
