#pragma once
// The secure credential store (tokens, device id). Backed by the desktop keyring; it never falls
// back to a plain-text file. Where no keyring service runs, every call fails with
// StorageError::Kind::Unavailable (where one hangs, the first call times out and the later ones
// fail at once): callers keep the secret in memory for the session only and the app stays usable.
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

// A store in front of another that stops asking it for the rest of the run once it failed as
// unavailable, timed out or denied: a keyring that does not answer (no secret service, or a locked
// one waiting on a prompt nobody sees) then costs one wait, not one on every read of the token.
// Later calls fail at once with the same kind. Other failures (Io) are passed on and not kept.
class LatchingSecureStore final : public SecureStore {
public:
    explicit LatchingSecureStore(std::shared_ptr<SecureStore> inner);
    QCoro::Task<std::optional<QString>> read(const QString& key) override;
    QCoro::Task<void> write(const QString& key, const QString& value) override;
    QCoro::Task<void> remove(const QString& key) override;
    // Whether the inner store is no longer asked.
    bool latched() const { return m_latched.has_value(); }

private:
    void throwIfLatched() const;
    void keep(const StorageError& error);
    std::shared_ptr<SecureStore> m_inner;
    std::optional<StorageError::Kind> m_latched;
};

// An in-memory store for tests; can be told to fail.
class FakeSecureStore final : public SecureStore {
public:
    void setFailing(bool failing) { m_failing = failing; }
    const std::map<QString, QString>& values() const { return m_values; }
    // How many calls reached this store, failed ones included.
    int calls() const { return m_calls; }
    QCoro::Task<std::optional<QString>> read(const QString& key) override;
    QCoro::Task<void> write(const QString& key, const QString& value) override;
    QCoro::Task<void> remove(const QString& key) override;

private:
    void maybeFail();
    std::map<QString, QString> m_values;
    bool m_failing = false;
    int m_calls = 0;
};

// The process-wide store: the keyring (behind a LatchingSecureStore) unless a test installed
// another.
SecureStore& secureStore();
std::shared_ptr<SecureStore> setSecureStore(std::shared_ptr<SecureStore> store);

}  // namespace platform::storage
