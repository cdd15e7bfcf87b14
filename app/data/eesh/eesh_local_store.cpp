#include "app/data/eesh/eesh_local_store.h"

#include "app/core/json/json_fields.h"
#include "platform/storage/preferences.h"

#include <boost/json/array.hpp>
#include <boost/json/serialize.hpp>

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
    return s;
}

QString EeshLocalStore::keyOf(const QString& attemptId)
{
    return QStringLiteral("eesh_attempt_v1_") + attemptId;
}

QCoro::Task<std::optional<EeshLocalSnapshot>> EeshLocalStore::read(QString attemptId) const
{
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
    } catch (...) {
    }
}

QCoro::Task<void> EeshLocalStore::clear(QString attemptId) const
{
    try {
        co_await platform::storage::preferences().remove(keyOf(attemptId));
    } catch (...) {
    }
}

}  // namespace zirvel
