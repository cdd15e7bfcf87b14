#pragma once
// The preferences store: small typed values under snake_case keys. Every call is asynchronous
// and may fail with StorageError; callers that treat preferences as best effort catch it.
#include "platform/storage/preferences_file.h"
#include "platform/storage/storage_error.h"

#include <QCoroTask>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace platform::storage {

class StorageHealth;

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

    // Whether changes wait in memory because they could not be written yet (a full or read-only
    // disk).
    virtual bool hasUnsavedChanges() const { return false; }
    // Tries again to write what waits; true when nothing waits any more.
    virtual bool retryUnsaved() { return true; }

protected:
    // A value of another type than asked reads as missing.
    virtual std::optional<PrefValue> load(const QString& key) = 0;
    virtual void store(const QString& key, std::optional<PrefValue> value) = 0;

private:
    QCoro::Task<std::optional<PrefValue>> get(const QString& key);
    QCoro::Task<void> put(const QString& key, std::optional<PrefValue> value);
};

// Preferences kept in one JSON file (preferences_file.h), replaced atomically on each change that
// changes something, its previous good version kept as "<path>.bak". A change is applied to what
// is on disk now, under a lock file beside it: the file is read again first when another process
// changed it since.
//
// Reading never loses the file: a damaged one is set aside ("<path>.broken") and its last good
// copy read instead, with the members still readable in the damaged one over it (a file cut
// short keeps its newest values); one read in part because of the limits is copied aside first. A
// write that fails (a full or read-only disk) does not throw: the change stays in memory, readable
// for the session, and goes to disk with the next write that succeeds; the failure goes to
// StorageHealth.
class FilePreferences final : public Preferences {
public:
    // Reports to the health of the service container current when it is made.
    explicit FilePreferences(QString path);

    bool hasUnsavedChanges() const override { return !m_pending.empty(); }
    bool retryUnsaved() override;

protected:
    std::optional<PrefValue> load(const QString& key) override;
    void store(const QString& key, std::optional<PrefValue> value) override;

private:
    struct Stamp {
        qint64 size = -1;
        qint64 modifiedNs = 0;
        quint64 inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stampNow() const;
    void ensureLoaded();
    void readFromDisk();
    void apply(const QString& key, const std::optional<PrefValue>& value);
    bool save();

    QString m_path;
    std::shared_ptr<StorageHealth> m_health;
    bool m_loaded = false;
    // The file now on disk was read whole and may become the backup.
    bool m_mainGood = false;
    Stamp m_stamp;
    std::map<QString, PrefValue> m_values;
    std::map<QString, std::string> m_others;
    // Changes not on disk yet, in the order made (a later one for a key replaces it).
    std::vector<std::pair<QString, std::optional<PrefValue>>> m_pending;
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
