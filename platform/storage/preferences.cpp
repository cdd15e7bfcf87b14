#include "platform/storage/preferences.h"

#include "platform/storage/app_files.h"
#include "platform/storage/storage_health.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace platform::storage {

QCoro::Task<std::optional<PrefValue>> Preferences::get(const QString& key)
{
    co_return load(key);
}

QCoro::Task<void> Preferences::put(const QString& key, std::optional<PrefValue> value)
{
    store(key, std::move(value));
    co_return;
}

namespace {
template <typename T> std::optional<T> as(const std::optional<PrefValue>& v)
{
    if (v && std::holds_alternative<T>(*v))
        return std::get<T>(*v);
    return std::nullopt;
}
}  // namespace

QCoro::Task<std::optional<QString>> Preferences::getString(const QString& key)
{
    co_return as<QString>(co_await get(key));
}

QCoro::Task<std::optional<bool>> Preferences::getBool(const QString& key)
{
    co_return as<bool>(co_await get(key));
}

QCoro::Task<std::optional<qint64>> Preferences::getInt(const QString& key)
{
    co_return as<qint64>(co_await get(key));
}

QCoro::Task<std::optional<QStringList>> Preferences::getStringList(const QString& key)
{
    co_return as<QStringList>(co_await get(key));
}

QCoro::Task<bool> Preferences::containsKey(const QString& key)
{
    co_return (co_await get(key)).has_value();
}

QCoro::Task<void> Preferences::setString(const QString& key, const QString& value)
{
    co_await put(key, PrefValue(value));
}

QCoro::Task<void> Preferences::setBool(const QString& key, bool value)
{
    co_await put(key, PrefValue(value));
}

QCoro::Task<void> Preferences::setInt(const QString& key, qint64 value)
{
    co_await put(key, PrefValue(value));
}

QCoro::Task<void> Preferences::setStringList(const QString& key, const QStringList& value)
{
    co_await put(key, PrefValue(value));
}

QCoro::Task<void> Preferences::remove(const QString& key)
{
    co_await put(key, std::nullopt);
}

// ---- file-backed ----

FilePreferences::FilePreferences(QString path)
    : m_path(std::move(path))
    , m_health(platform::state::services().read(storageHealthProvider))
{
}

namespace {

enum class ReadStatus { missing, whole, damaged, unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::missing;
    PreferencesDocument doc;
};

ReadResult readDocument(const QString& path)
{
    ReadResult result;
    QFile file(path);
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ReadStatus::unreadable;
        return result;
    }
    // Bounded: a file past the limit is read up to it, and the members wholly inside it count.
    const qint64 size = file.size();
    const QByteArray bytes = file.read(std::min(size, kMaxPreferencesBytes));
    if (bytes.size() < std::min(size, kMaxPreferencesBytes) && file.error() != QFile::NoError) {
        result.status = ReadStatus::unreadable;
        return result;
    }
    result.doc = readPreferencesText(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                     size > kMaxPreferencesBytes);
    result.status = result.doc.damaged ? ReadStatus::damaged : ReadStatus::whole;
    return result;
}

// A free name for a value kept aside: "<key>_unreadable", then "_2", "_3", ...
QString asideName(const QString& key, const std::map<QString, PrefValue>& values,
                  const std::map<QString, std::string>& others)
{
    const QString base = key + QStringLiteral("_unreadable");
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? base : QString(base + u'_' + QString::number(n));
        if (!values.count(name) && !others.count(name))
            return name;
    }
}

}  // namespace

FilePreferences::Stamp FilePreferences::stampNow() const
{
    Stamp stamp;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return stamp;
    stamp.size = qint64(st.st_size);
    stamp.inode = quint64(st.st_ino);
#ifdef Q_OS_MACOS
    stamp.modifiedNs = qint64(st.st_mtimespec.tv_sec) * 1000000000 + st.st_mtimespec.tv_nsec;
#else
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
#endif
#else
    const QFileInfo info(m_path);
    if (!info.exists())
        return stamp;
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return stamp;
}

void FilePreferences::readFromDisk()
{
    StorageHealth& health = *m_health;
    const QString backup = backupPathOf(m_path);
    ReadResult main = readDocument(m_path);
    m_mainGood = false;
    const auto useBackup = [&]() -> bool {
        ReadResult copy = readDocument(backup);
        if (copy.status != ReadStatus::whole)
            return false;
        m_values = std::move(copy.doc.values);
        m_others = std::move(copy.doc.others);
        return true;
    };
    switch (main.status) {
    case ReadStatus::whole:
        m_values = std::move(main.doc.values);
        m_others = std::move(main.doc.others);
        if (main.doc.trimmed) {
            // The whole original stays beside it before anything writes the shorter file.
            const auto kept = keepBrokenCopy(m_path);
            health.reportDamaged({m_path, Recovery::trimmed, kept.value_or(QString())});
        } else {
            m_mainGood = true;
        }
        break;
    case ReadStatus::damaged: {
        // Set aside, never written over. Read instead: the last good copy with the members that
        // could still be read from the damaged file over it (a file cut short keeps its newest
        // values), or those members alone when there is no good copy.
        const auto kept = setAsideBroken(m_path);
        const bool restored = useBackup();
        if (!restored) {
            m_values.clear();
            m_others.clear();
        }
        for (auto& [key, value] : main.doc.values) {
            m_others.erase(key);
            m_values[key] = std::move(value);
        }
        for (auto& [key, text] : main.doc.others) {
            m_values.erase(key);
            m_others[key] = std::move(text);
        }
        const bool any = !m_values.empty() || !m_others.empty();
        health.reportDamaged({m_path,
                              restored ? Recovery::backup
                              : any    ? Recovery::salvaged
                                       : Recovery::defaults,
                              kept.value_or(QString())});
        break;
    }
    case ReadStatus::missing:
        m_values.clear();
        m_others.clear();
        if (QFileInfo::exists(backup) && useBackup())
            health.reportDamaged({m_path, Recovery::backup, QString()});
        break;
    case ReadStatus::unreadable:
        if (!useBackup())
            throw StorageError(StorageError::Kind::Io, QStringLiteral("preferences unreadable"));
        health.reportDamaged({m_path, Recovery::backup, QString()});
        break;
    }
    m_stamp = stampNow();
}

void FilePreferences::ensureLoaded()
{
    if (m_loaded)
        return;
    // What a writer killed half-way left; this store is the file's only writer in the process.
    removeStaleTemporaries(m_path);
    readFromDisk();
    m_loaded = true;
}

std::optional<PrefValue> FilePreferences::load(const QString& key)
{
    ensureLoaded();
    auto it = m_values.find(key);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void FilePreferences::apply(const QString& key, const std::optional<PrefValue>& value)
{
    // A member of another shape under the name is kept aside, not dropped.
    if (auto other = m_others.find(key); other != m_others.end()) {
        std::string text = std::move(other->second);
        m_others.erase(other);
        m_others[asideName(key, m_values, m_others)] = std::move(text);
    }
    if (value)
        m_values[key] = *value;
    else
        m_values.erase(key);
}

void FilePreferences::store(const QString& key, std::optional<PrefValue> value)
{
    ensureLoaded();
    if (m_pending.empty() && !m_others.count(key) && stampNow() == m_stamp) {
        // Nothing to write for a value that is there already (or a missing one that is removed).
        const auto it = m_values.find(key);
        if (value ? it != m_values.end() && it->second == *value : it == m_values.end())
            return;
    }
    m_pending.emplace_back(key, value);
    apply(key, value);
    save();
}

bool FilePreferences::retryUnsaved()
{
    if (m_pending.empty())
        return true;
    return save();
}

bool FilePreferences::save()
{
    StorageHealth& health = *m_health;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(2000) && lock.error() == QLockFile::LockFailedError) {
        // Another process holds it: the change waits in memory for the next write.
        health.reportWriteFailed(
            StorageError(StorageError::Kind::Unavailable, QStringLiteral("preferences locked")));
        return false;
    }
    // A lock file that cannot be made (a full or read-only folder) does not stop the write: it
    // fails itself, with the real cause, or goes through.
    try {
        if (stampNow() != m_stamp) {
            // Another process (or an older copy of this store) wrote since: its values are
            // kept, with the changes made here on top.
            readFromDisk();
            for (const auto& [key, value] : m_pending)
                apply(key, value);
        }
        const std::string text = writePreferencesText(m_values, m_others);
        writeFileAtomically(m_path, QByteArray::fromStdString(text),
                            WriteOptions{.keepBackup = m_mainGood});
    } catch (const StorageError& error) {
        health.reportWriteFailed(error);
        return false;
    }
    m_pending.clear();
    m_mainGood = true;
    m_stamp = stampNow();
    health.reportWritesCaughtUp();
    return true;
}

// ---- in-memory ----

void MemoryPreferences::maybeFail()
{
    if (m_failNext > 0) {
        --m_failNext;
        throw StorageError(StorageError::Kind::Unavailable, QStringLiteral("preferences failed"));
    }
    if (m_failing)
        throw StorageError(StorageError::Kind::Unavailable, QStringLiteral("preferences failed"));
}

std::optional<PrefValue> MemoryPreferences::load(const QString& key)
{
    maybeFail();
    auto it = m_values.find(key);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void MemoryPreferences::store(const QString& key, std::optional<PrefValue> value)
{
    maybeFail();
    if (value)
        m_values[key] = *value;
    else
        m_values.erase(key);
}

// ---- process-wide ----

namespace {
std::shared_ptr<Preferences>& currentPrefs()
{
    static std::shared_ptr<Preferences> p;
    return p;
}
}  // namespace

Preferences& preferences()
{
    auto& p = currentPrefs();
    if (!p)
        p = std::make_shared<FilePreferences>(appFiles().path(QStringLiteral("preferences.json")));
    return *p;
}

std::shared_ptr<Preferences> setPreferences(std::shared_ptr<Preferences> prefs)
{
    auto previous = currentPrefs();
    currentPrefs() = std::move(prefs);
    return previous;
}

}  // namespace platform::storage
