#include "platform/storage/secure_store.h"

#include "platform/time/async.h"

#include <QPointer>
#include <qt6keychain/keychain.h>

namespace platform::storage {

namespace {

struct JobResult {
    QKeychain::Error error = QKeychain::NoError;
    QString message;
    QString text;
};

// Runs a keychain job to its end (or the limit). The job deletes itself when done.
QCoro::Task<JobResult> runJob(QKeychain::Job* job, int limitMs)
{
    auto result = std::make_shared<std::optional<JobResult>>();
    job->setAutoDelete(true);
    QObject::connect(job, &QKeychain::Job::finished, job, [result](QKeychain::Job* j) {
        JobResult r{j->error(), j->errorString(), {}};
        if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(j))
            r.text = reader->textData();
        *result = r;
    });
    job->start();
    const auto deadline = platform::time::monotonicUs() + qint64(limitMs) * 1000;
    while (!result->has_value()) {
        if (platform::time::monotonicUs() >= deadline)
            co_return JobResult{QKeychain::OtherError, QStringLiteral("timeout"), {}};
        co_await platform::time::sleepFor(std::chrono::milliseconds(10));
    }
    co_return **result;
}

[[noreturn]] void fail(const JobResult& r)
{
    using Kind = StorageError::Kind;
    Kind kind = Kind::Io;
    switch (r.error) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        kind = Kind::Unavailable;
        break;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        kind = Kind::Denied;
        break;
    default:
        kind = r.message == QLatin1String("timeout") ? Kind::Timeout : Kind::Unavailable;
        break;
    }
    // The message names the failure only; it never carries the secret.
    throw StorageError(kind, QStringLiteral("secure store: ") + r.message);
}

}  // namespace

KeyringSecureStore::KeyringSecureStore(QString service, int limitMs)
    : m_service(std::move(service)), m_limitMs(limitMs)
{
}

QCoro::Task<std::optional<QString>> KeyringSecureStore::read(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(key);
    const JobResult r = co_await runJob(job, m_limitMs);
    if (r.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (r.error != QKeychain::NoError)
        fail(r);
    co_return r.text;
}

QCoro::Task<void> KeyringSecureStore::write(const QString& key, const QString& value)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(value);
    const JobResult r = co_await runJob(job, m_limitMs);
    if (r.error != QKeychain::NoError)
        fail(r);
}

QCoro::Task<void> KeyringSecureStore::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(key);
    const JobResult r = co_await runJob(job, m_limitMs);
    if (r.error != QKeychain::NoError && r.error != QKeychain::EntryNotFound)
        fail(r);
}

LatchingSecureStore::LatchingSecureStore(std::shared_ptr<SecureStore> inner)
    : m_inner(std::move(inner))
{
}

void LatchingSecureStore::throwIfLatched() const
{
    if (m_latched)
        throw StorageError(*m_latched, QStringLiteral("secure store: not asked again this run"));
}

void LatchingSecureStore::keep(const StorageError& error)
{
    using Kind = StorageError::Kind;
    if (error.kind() == Kind::Unavailable || error.kind() == Kind::Timeout || error.kind() == Kind::Denied)
        m_latched = error.kind();
}

QCoro::Task<std::optional<QString>> LatchingSecureStore::read(const QString& key)
{
    throwIfLatched();
    try {
        co_return co_await m_inner->read(key);
    } catch (const StorageError& error) {
        keep(error);
        throw;
    }
}

QCoro::Task<void> LatchingSecureStore::write(const QString& key, const QString& value)
{
    throwIfLatched();
    try {
        co_await m_inner->write(key, value);
    } catch (const StorageError& error) {
        keep(error);
        throw;
    }
}

QCoro::Task<void> LatchingSecureStore::remove(const QString& key)
{
    throwIfLatched();
    try {
        co_await m_inner->remove(key);
    } catch (const StorageError& error) {
        keep(error);
        throw;
    }
}

void FakeSecureStore::maybeFail()
{
    ++m_calls;
    if (m_failing)
        throw StorageError(StorageError::Kind::Unavailable, QStringLiteral("secure store failed"));
}

QCoro::Task<std::optional<QString>> FakeSecureStore::read(const QString& key)
{
    maybeFail();
    auto it = m_values.find(key);
    co_return it == m_values.end() ? std::nullopt : std::optional<QString>(it->second);
}

QCoro::Task<void> FakeSecureStore::write(const QString& key, const QString& value)
{
    maybeFail();
    m_values[key] = value;
    co_return;
}

QCoro::Task<void> FakeSecureStore::remove(const QString& key)
{
    maybeFail();
    m_values.erase(key);
    co_return;
}

namespace {
std::shared_ptr<SecureStore>& current()
{
    static std::shared_ptr<SecureStore> store;
    return store;
}
}  // namespace

SecureStore& secureStore()
{
    auto& s = current();
    if (!s)
        s = std::make_shared<LatchingSecureStore>(
            std::make_shared<KeyringSecureStore>(QStringLiteral("zirvel")));
    return *s;
}

std::shared_ptr<SecureStore> setSecureStore(std::shared_ptr<SecureStore> store)
{
    auto previous = current();
    current() = std::move(store);
    return previous;
}

}  // namespace platform::storage
