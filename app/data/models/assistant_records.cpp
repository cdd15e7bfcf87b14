#include "app/data/models/assistant_records.h"

#include "app/core/json/json_fields.h"
#include "platform/time/clock.h"

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::strict;

namespace {
std::optional<QString> nonEmpty(std::optional<QString> text)
{
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

int numberOr(const json::object& o, std::string_view key, int fallback)
{
    const json::value* v = jsonf::present(o, key);
    return v && jsonf::isNumber(*v) ? jsonf::truncated(*v) : fallback;
}

bool isTrue(const json::object& o, std::string_view key)
{
    const json::value* v = jsonf::present(o, key);
    return v && v->is_bool() && v->as_bool();
}
}  // namespace

AssistantMessage AssistantMessage::fromJson(const json::object& map)
{
    AssistantMessage m;
    m.id = optString(map, "id").value_or(QString());
    m.role = optString(map, "role").value_or(QStringLiteral("ai"));
    m.text = optString(map, "text").value_or(QString());
    const json::value* kind = jsonf::present(map, "kind");
    m.kind = kind && kind->is_string() ? nonEmpty(jsonf::text(kind->as_string())) : std::nullopt;
    const json::value* topic = jsonf::present(map, "topic");
    m.topic =
        topic && topic->is_string() ? nonEmpty(jsonf::text(topic->as_string())) : std::nullopt;
    if (const auto ms = jsonf::lenient::int64(jsonf::present(map, "at")))
        m.at = QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime();
    else
        m.at = QDateTime::fromMSecsSinceEpoch(platform::time::nowMs());
    return m;
}

AssistantStatus AssistantStatus::fromJson(const json::object* map)
{
    AssistantStatus s;
    if (!map)
        return s;
    const json::value* mode = jsonf::present(*map, "mode");
    s.mode = mode && mode->is_string() && mode->as_string() == "human" ? QStringLiteral("human")
                                                                       : QStringLiteral("ai");
    s.pending = isTrue(*map, "pending");
    s.needsHuman = isTrue(*map, "needsHuman");
    s.unread = numberOr(*map, "unread", 0);
    s.limit = numberOr(*map, "limit", 15);
    s.usedToday = numberOr(*map, "usedToday", 0);
    return s;
}

bool AssistantStatus::limitReached() const
{
    return mode != QLatin1String("human") && limit > 0 && usedToday >= limit;
}

}  // namespace zirvel
