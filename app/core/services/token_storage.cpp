#include "app/core/services/token_storage.h"

#include "app/core/services/safe_secure_storage.h"
#include "platform/storage/storage_error.h"

namespace zirvel {

namespace {
const QString kTokenKey = QStringLiteral("auth_token");
const QString kUserKey = QStringLiteral("auth_user_cache");
} // namespace

const platform::state::ServiceProvider<TokenStorage>
    tokenStorageProvider("tokenStorage",
                         [](platform::state::Ref&) { return std::make_shared<TokenStorage>(); });

QCoro::Task<std::optional<QString>> TokenStorage::readEntry(QString key, Entry* entry)
{
    try {
        auto value = co_await service(safeSecureStorageProvider).read(key);
        if (!entry->storeFailed)
            co_return value;
    } catch (const platform::storage::StorageError&) {
        entry->storeFailed = true;
    }
    // A copy: QCoro's return_value moves from a non-const lvalue.
    const std::optional<QString> kept = entry->value;
    co_return kept;
}

QCoro::Task<void> TokenStorage::writeEntry(QString key, std::optional<QString> value, Entry* entry)
{
    entry->value = value;
    try {
        if (value)
            co_await service(safeSecureStorageProvider).write(key, *value);
        else
            co_await service(safeSecureStorageProvider).remove(key);
        entry->storeFailed = false;
        entry->value.reset();
    } catch (const platform::storage::StorageError&) {
        entry->storeFailed = true;
    }
}

QCoro::Task<std::optional<QString>> TokenStorage::read()
{
    co_return co_await readEntry(kTokenKey, &m_token);
}

QCoro::Task<void> TokenStorage::save(QString token)
{
    co_await writeEntry(kTokenKey, std::move(token), &m_token);
}

QCoro::Task<void> TokenStorage::clear()
{
    co_await writeEntry(kTokenKey, std::nullopt, &m_token);
    co_await writeEntry(kUserKey, std::nullopt, &m_user);
}

QCoro::Task<std::optional<QString>> TokenStorage::readUser()
{
    co_return co_await readEntry(kUserKey, &m_user);
}

QCoro::Task<void> TokenStorage::saveUser(QString json)
{
    co_await writeEntry(kUserKey, std::move(json), &m_user);
}

} // namespace zirvel
