#include "app/core/services/token_storage.h"

#include "platform/storage/secure_store.h"

namespace zirvel {

namespace {
const QString kToken = QStringLiteral("auth_token");
const QString kUser = QStringLiteral("auth_user_cache");
}  // namespace

TokenStorage& TokenStorage::instance()
{
    static TokenStorage storage;
    return storage;
}

QCoro::Task<std::optional<QString>> TokenStorage::read()
{
    co_return co_await platform::storage::secureStore().read(kToken);
}

QCoro::Task<void> TokenStorage::save(const QString& token)
{
    co_await platform::storage::secureStore().write(kToken, token);
}

QCoro::Task<void> TokenStorage::clear()
{
    co_await platform::storage::secureStore().remove(kToken);
    co_await platform::storage::secureStore().remove(kUser);
}

QCoro::Task<std::optional<QString>> TokenStorage::readUser()
{
    co_return co_await platform::storage::secureStore().read(kUser);
}

QCoro::Task<void> TokenStorage::saveUser(const QString& json)
{
    co_await platform::storage::secureStore().write(kUser, json);
}

}  // namespace zirvel
