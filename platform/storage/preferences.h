#pragma once
// The preferences store: small typed values under snake_case keys. Every call is asynchronous
// and may fail with StorageError; callers that treat preferences as best effort catch it.
#include "platform/storage/storage_error.h"

#include <QCoroTask>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace platform::storage {

using PrefValue = std::variant<QString, bool, qint64, QStringList>;

class Preferences {
public:
    virtual ~Preferences() = default;

    QCoro::Task<std::optional<QString>> getString(const QString& key);
    QCoro::Task<std::optional<bool>> getBool(const QString& key);
    QCoro::Task<std::optional<qint64>> getInt(const QString& key);
    QCoro::Task<std::optional<QStringList>> getStringList(const QString& key);
    QCoro::Task<bool> containsKey(const QString& key);

    QCoro::Task<void> setString(const QString& key, const QString& value);
    QCoro::Task<void> setBool(const QString& key, bool value);
    QCoro::Task<void> setInt(const QString& key, qint64 value);
    QCoro::Task<void> setStringList(const QString& key, const QStringList& value);
    QCoro::Task<void> remove(const QString& key);

protected:
    // A value of another type than asked reads as missing.
    virtual std::optional<PrefValue> load(const QString& key) = 0;
    virtual void store(const QString& key, std::optional<PrefValue> value) = 0;

private:
    QCoro::Task<std::optional<PrefValue>> get(const QString& key);
    QCoro::Task<void> put(const QString& key, std::optional<PrefValue> value);
};

// Preferences kept in one JSON file, rewritten atomically on every change. A change re-reads the
// file under a lock file beside it and writes it back with only that key changed.
class FilePreferences final : public Preferences {
public:
    explicit FilePreferences(QString path);

protected:
    std::optional<PrefValue> load(const QString& key) override;
    void store(const QString& key, std::optional<PrefValue> value) override;

private:
    std::map<QString, PrefValue> readFile() const;
    void ensureLoaded();
    QString m_path;
    bool m_loaded = false;
    std::map<QString, PrefValue> m_values;
};

// In-memory preferences for tests; can be told to fail.
class MemoryPreferences final : public Preferences {
public:
    // Every following call fails until switched off again.
    void setFailing(bool failing) { m_failing = failing; }
    // Only the next n calls fail.
    void failNext(int n) { m_failNext = n; }
    const std::map<QString, PrefValue>& values() const { return m_values; }

protected:
    std::optional<PrefValue> load(const QString& key) override;
    void store(const QString& key, std::optional<PrefValue> value) override;

private:
    void maybeFail();
    std::map<QString, PrefValue> m_values;
    bool m_failing = false;
    int m_failNext = 0;
};

// The process-wide store: a FilePreferences in the app-support folder unless one was installed.
Preferences& preferences();
std::shared_ptr<Preferences> setPreferences(std::shared_ptr<Preferences> prefs);

}  // namespace platform::storage
