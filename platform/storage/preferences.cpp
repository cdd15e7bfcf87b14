#include "platform/storage/preferences.h"

#include "platform/json/json_text.h"
#include "platform/storage/app_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <boost/json.hpp>

namespace platform::storage {

namespace json = boost::json;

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
template <typename T>
std::optional<T> as(const std::optional<PrefValue>& v)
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

FilePreferences::FilePreferences(QString path) : m_path(std::move(path)) {}

namespace {
void ensureParentOf(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
}

std::string toStd(const QString& s)
{
    return s.toStdString();
}
}  // namespace

std::map<QString, PrefValue> FilePreferences::readFile() const
{
    std::map<QString, PrefValue> values;
    QFile file(m_path);
    if (!file.exists())
        return values;
    if (!file.open(QIODevice::ReadOnly))
        throw StorageError(StorageError::Kind::Io, QStringLiteral("preferences unreadable"));
    const QByteArray bytes = file.readAll();
    json::error_code ec;
    json::value root = json::parse(json::string_view(bytes.constData(), size_t(bytes.size())), ec);
    if (ec || !root.is_object()) {
        // A broken file is set aside rather than lost, and the app starts with defaults.
        file.close();
        setAsideBroken(m_path);
        return values;
    }
    for (const auto& [k, v] : root.as_object()) {
        const QString key = jsontext::toQString(k);
        if (v.is_string()) {
            values[key] = jsontext::toQString(v.as_string());
        } else if (v.is_bool()) {
            values[key] = v.as_bool();
        } else if (v.is_int64()) {
            values[key] = qint64(v.as_int64());
        } else if (v.is_array()) {
            QStringList list;
            for (const auto& item : v.as_array())
                if (item.is_string())
                    list.push_back(jsontext::toQString(item.as_string()));
            values[key] = list;
        }
    }
    return values;
}

void FilePreferences::ensureLoaded()
{
    if (m_loaded)
        return;
    m_values = readFile();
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

void FilePreferences::store(const QString& key, std::optional<PrefValue> value)
{
    // The change is applied to what is on disk now, under a lock: a value another process (or
    // an older copy of this store) wrote since this one loaded is kept, not overwritten.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    ensureParentOf(m_path);
    if (!lock.tryLock(2000))
        throw StorageError(StorageError::Kind::Unavailable, QStringLiteral("preferences locked"));
    ensureLoaded();
    auto previous = m_values;
    m_values = readFile();
    if (value)
        m_values[key] = *value;
    else
        m_values.erase(key);

    json::object root;
    for (const auto& [k, v] : m_values) {
        json::value jv;
        if (auto s = std::get_if<QString>(&v))
            jv = json::string(toStd(*s));
        else if (auto b = std::get_if<bool>(&v))
            jv = *b;
        else if (auto i = std::get_if<qint64>(&v))
            jv = std::int64_t(*i);
        else if (auto l = std::get_if<QStringList>(&v)) {
            json::array arr;
            for (const QString& item : *l)
                arr.emplace_back(json::string(toStd(item)));
            jv = std::move(arr);
        }
        root[toStd(k)] = std::move(jv);
    }
    const std::string text = json::serialize(root);
    try {
        writeFileAtomically(m_path, QByteArray::fromStdString(text));
    } catch (...) {
        m_values = std::move(previous);  // memory and disk stay in step
        throw;
    }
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
