#include "app/data/eesh/eesh_local_store.h"

#include "app/core/json/json_fields.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"

#include <boost/json/array.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>

namespace zirvel {

namespace json = boost::json;

namespace {

QString keyText(json::string_view key)
{
    return jsonf::text(key);
}

QStringList textsOf(const json::value* v)
{
    QStringList out;
    if (!v || !v->is_array())
        return out;
    for (const json::value& item : v->as_array())
        out.push_back(item.is_string() ? jsonf::text(item.as_string())
                                       : jsonf::lenient::textValue(&item).value_or(
                                           jsonf::text(json::serialize(item))));
    return out;
}

const json::object* objectAt(const json::object& m, std::string_view key)
{
    const json::value* v = jsonf::present(m, key);
    return v && v->is_object() ? &v->as_object() : nullptr;
}

}  // namespace

json::object EeshLocalSnapshot::toJson() const
{
    json::object o;
    if (attempt)
        o["attempt"] = *attempt;
    json::object answerMap;
    for (const auto& [task, answer] : answers)
        answerMap[jsonf::jstr(task)] = answer.toJson();
    o["answers"] = std::move(answerMap);
    o["dirty"] = jsonf::jstrList(dirty);
    o["flagged"] = jsonf::jstrList(flagged);
    o["flagsDirty"] = flagsDirty;
    json::object struckMap;
    for (const auto& [task, letters] : struck)
        struckMap[jsonf::jstr(task)] = jsonf::jstrList(letters);
    o["struck"] = std::move(struckMap);
    o["index"] = index;
    if (!timeMs.empty()) {
        json::object times;
        for (const auto& [task, ms] : timeMs)
            times[jsonf::jstr(task)] = ms;
        o["timeMs"] = std::move(times);
    }
    if (clockOffsetMs)
        o["clockOffsetMs"] = *clockOffsetMs;
    return o;
}

EeshLocalSnapshot EeshLocalSnapshot::fromJson(const json::object& m)
{
    EeshLocalSnapshot s;
    if (const json::object* answers = objectAt(m, "answers"))
        for (const auto& entry : *answers)
            if (auto answer = EeshAnswer::fromJson(&entry.value()))
                s.answers.emplace(keyText(entry.key()), std::move(*answer));
    if (const json::object* attempt = objectAt(m, "attempt"))
        s.attempt = *attempt;
    s.dirty = textsOf(jsonf::present(m, "dirty"));
    s.flagged = textsOf(jsonf::present(m, "flagged"));
    const json::value* flagsDirty = jsonf::present(m, "flagsDirty");
    s.flagsDirty = flagsDirty && flagsDirty->is_bool() && flagsDirty->as_bool();
    if (const json::object* struck = objectAt(m, "struck"))
        for (const auto& entry : *struck)
            s.struck.emplace(keyText(entry.key()), textsOf(&entry.value()));
    if (const json::value* index = jsonf::present(m, "index"); index && jsonf::isNumber(*index))
        s.index = jsonf::truncated(*index);
    if (const json::object* times = objectAt(m, "timeMs"))
        for (const auto& entry : *times)
            if (jsonf::isNumber(entry.value()))
                s.timeMs.emplace(keyText(entry.key()), jsonf::truncated(entry.value()));
    if (const json::value* offset = jsonf::present(m, "clockOffsetMs");
        offset && jsonf::isNumber(*offset) && std::isfinite(offset->to_number<double>())
        && std::abs(offset->to_number<double>()) < 1e15)
        s.clockOffsetMs = qint64(offset->to_number<double>());
    return s;
}

QString EeshLocalStore::keyOf(const QString& attemptId)
{
    return QStringLiteral("eesh_attempt_v1_") + attemptId;
}

QString EeshLocalStore::indexKey()
{
    return QStringLiteral("eesh_attempt_index_v1");
}

namespace {

// attempt id → milliseconds since the epoch of its last write.
QCoro::Task<std::map<QString, qint64>> readIndex()
{
    std::map<QString, qint64> out;
    const std::optional<QString> text =
        co_await platform::storage::preferences().getString(EeshLocalStore::indexKey());
    if (!text)
        co_return out;
    if (const std::optional<json::object> map = jsonf::parseObject(*text))
        for (const auto& entry : *map)
            if (jsonf::isNumber(entry.value()))
                out.emplace(keyText(entry.key()), qint64(entry.value().to_number<double>()));
    co_return out;
}

QCoro::Task<void> writeIndex(std::map<QString, qint64> index)
{
    auto& prefs = platform::storage::preferences();
    if (index.empty()) {
        co_await prefs.remove(EeshLocalStore::indexKey());
        co_return;
    }
    json::object o;
    for (const auto& [id, at] : index)
        o[jsonf::jstr(id)] = at;
    co_await prefs.setString(EeshLocalStore::indexKey(), jsonf::serialize(o));
}

}  // namespace

QCoro::Task<void> EeshLocalStore::pruneOnce() const
{
    if (m_pruned)
        co_return;
    m_pruned = true;
    try {
        std::map<QString, qint64> index = co_await readIndex();
        const qint64 oldest = platform::time::nowMs() - keepMs;
        bool changed = false;
        for (auto it = index.begin(); it != index.end();) {
            if (it->second < oldest) {
                co_await platform::storage::preferences().remove(keyOf(it->first));
                it = index.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
        if (changed)
            co_await writeIndex(std::move(index));
    } catch (...) {
    }
}

QCoro::Task<void> EeshLocalStore::clearAll() const
{
    try {
        const std::map<QString, qint64> index = co_await readIndex();
        for (const auto& entry : index)
            co_await platform::storage::preferences().remove(keyOf(entry.first));
        co_await platform::storage::preferences().remove(indexKey());
    } catch (...) {
    }
}

QString EeshLocalStore::ownerKey()
{
    return QStringLiteral("eesh_attempt_owner_v1");
}

std::optional<QString> EeshLocalStore::ownerToKeep(const std::optional<QString>& before,
                                                   const QString& now)
{
    if (!now.isEmpty())
        return now;
    if (before && !before->isEmpty())
        return now;
    return std::nullopt;
}

QCoro::Task<void> EeshLocalStore::keepOnlyFor(QString userId) const
{
    try {
        auto& prefs = platform::storage::preferences();
        const std::optional<QString> owner = co_await prefs.getString(ownerKey());
        if (owner.value_or(QString()) == userId)
            co_return;
        // Copies from before owners were kept are taken to be the first user's.
        if (owner)
            co_await clearAll();
        co_await prefs.setString(ownerKey(), userId);
    } catch (...) {
    }
}

QCoro::Task<std::optional<EeshLocalSnapshot>> EeshLocalStore::read(QString attemptId) const
{
    co_await pruneOnce();
    try {
        const std::optional<QString> text =
            co_await platform::storage::preferences().getString(keyOf(attemptId));
        if (!text)
            co_return std::nullopt;
        const std::optional<json::object> map = jsonf::parseObject(*text);
        if (!map)
            co_return std::nullopt;
        const EeshLocalSnapshot snapshot = EeshLocalSnapshot::fromJson(*map);
        co_return snapshot;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<void> EeshLocalStore::write(QString attemptId, EeshLocalSnapshot snapshot) const
{
    try {
        const QString text = jsonf::serialize(snapshot.toJson());
        co_await platform::storage::preferences().setString(keyOf(attemptId), text);
        std::map<QString, qint64> index = co_await readIndex();
        index[attemptId] = platform::time::nowMs();
        co_await writeIndex(std::move(index));
    } catch (...) {
    }
}

QCoro::Task<void> EeshLocalStore::clear(QString attemptId) const
{
    try {
        co_await platform::storage::preferences().remove(keyOf(attemptId));
        std::map<QString, qint64> index = co_await readIndex();
        if (index.erase(attemptId))
            co_await writeIndex(std::move(index));
    } catch (...) {
    }
}

}  // namespace zirvel
