#pragma once
// The secure credential store (tokens, device id). Backed by the desktop keyring; it never falls
// back to a plain-text file. Where no keyring service runs, every call fails with
// StorageError::Kind::Unavailable: callers keep the secret in memory for the session only and the
// app stays usable as a guest.
#include "platform/storage/storage_error.h"

#include <QCoroTask>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace platform::storage {

class SecureStore {
public:
    virtual ~SecureStore() = default;
    // Nothing when the key is not stored.
    virtual QCoro::Task<std::optional<QString>> read(const QString& key) = 0;
    virtual QCoro::Task<void> write(const QString& key, const QString& value) = 0;
    // Deleting a missing key succeeds.
    virtual QCoro::Task<void> remove(const QString& key) = 0;
};

// The OS keyring through qtkeychain, under one service name. A call that hangs (a locked keyring
// waiting on an invisible prompt) fails with Kind::Timeout after the limit.
class KeyringSecureStore final : public SecureStore {
public:
    explicit KeyringSecureStore(QString service, int limitMs = 10000);
    QCoro::Task<std::optional<QString>> read(const QString& key) override;
    QCoro::Task<void> write(const QString& key, const QString& value) override;
    QCoro::Task<void> remove(const QString& key) override;

private:
    QString m_service;
    int m_limitMs;
};

// An in-memory store for tests; can be told to fail.
class FakeSecureStore final : public SecureStore {
public:
    void setFailing(bool failing) { m_failing = failing; }
    const std::map<QString, QString>& values() const { return m_values; }
    QCoro::Task<std::optional<QString>> read(const QString& key) override;
    QCoro::Task<void> write(const QString& key, const QString& value) override;
    QCoro::Task<void> remove(const QString& key) override;

private:
    void maybeFail() const;
    std::map<QString, QString> m_values;
    bool m_failing = false;
};

// The process-wide store: the keyring unless a test installed another.
SecureStore& secureStore();
std::shared_ptr<SecureStore> setSecureStore(std::shared_ptr<SecureStore> store);

}  // namespace platform::storage
