#include "app/data/models/tour_records.h"

#include "app/core/l10n/l10n_string.h"
#include "app/data/json_fields.h"
#include "platform/time/clock.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cmath>

namespace zirvel {

namespace json = boost::json;

namespace {

qint64 g_offsetMs = 0;

const json::value* member(const json::object& o, std::string_view key)
{
    return jsonf::present(o, key);
}

std::optional<QString> str(const json::value* v)
{
    if (!v || !v->is_string() || v->as_string().empty())
        return std::nullopt;
    return jsonf::text(v->as_string());
}

// Numeric strings are not numbers here.
std::optional<qint64> int64(const json::value* v)
{
    if (!v || !jsonf::isNumber(*v))
        return std::nullopt;
    if (v->is_int64())
        return v->as_int64();
    if (v->is_uint64())
        return qint64(std::min<std::uint64_t>(v->as_uint64(), INT64_MAX));
    const double d = std::trunc(v->as_double());
    if (!std::isfinite(d) || std::abs(d) > 9e18)
        return std::nullopt;
    return qint64(d);
}

std::optional<int> intOf(const json::value* v)
{
    if (!v || !jsonf::isNumber(*v))
        return std::nullopt;
    return jsonf::truncated(*v);
}

std::optional<QDateTime> date(const json::value* v)
{
    if (const auto s = str(v)) {
        const auto parsed = jsonf::parseIsoDate(*s);
        if (!parsed)
            return std::nullopt;
        return parsed->toLocalTime();
    }
    if (const auto ms = int64(v))
        return QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime();
    return std::nullopt;
}

bool flag(const json::value* v)
{
    return v && v->is_bool() && v->as_bool();
}

std::vector<const json::object*> maps(const json::value& value)
{
    std::vector<const json::object*> out;
    if (value.is_array())
        for (const json::value& item : value.as_array())
            if (item.is_object())
                out.push_back(&item.as_object());
    return out;
}

}  // namespace

std::optional<TournamentTag> TournamentTag::fromJson(const json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.as_object();
    const auto id = str(member(o, "id"));
    const auto idx = intOf(member(o, "idx"));
    if (!id || !idx)
        return std::nullopt;
    return TournamentTag{*id, *idx, str(member(o, "label")).value_or(QString()),
                         str(member(o, "name")).value_or(QString())};
}

bool TournamentTag::same(const std::optional<TournamentTag>& other) const
{
    return other && other->id == id && other->idx == idx;
}

std::optional<TourMatchReady> TourMatchReady::fromJson(const json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.as_object();
    const auto id = str(member(o, "id"));
    const auto idx = intOf(member(o, "idx"));
    if (!id || !idx)
        return std::nullopt;
    TourClock::sync(member(o, "serverNow"));
    TourMatchReady out;
    out.id = *id;
    out.name = str(member(o, "name")).value_or(QString());
    out.idx = *idx;
    out.label = str(member(o, "label")).value_or(QString());
    out.deadline = date(member(o, "deadline"));
    out.replay = flag(member(o, "replay"));
    return out;
}

std::optional<TourPerson> TourPerson::fromJson(const json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.as_object();
    const auto id = str(member(o, "id"));
    if (!id)
        return std::nullopt;
    return TourPerson{*id, str(member(o, "name")).value_or(tr(QStringLiteral("Хэрэглэгч")))};
}

std::vector<TourPerson> TourPerson::listFrom(const json::value& value)
{
    std::vector<TourPerson> out;
    if (!value.is_array())
        return out;
    for (const json::value& item : value.as_array())
        if (auto person = fromJson(item))
            out.push_back(std::move(*person));
    return out;
}

TourWaitingPlayer TourWaitingPlayer::fromJson(const json::object& map)
{
    return {str(member(map, "id")).value_or(QString()),
            str(member(map, "name")).value_or(tr(QStringLiteral("Тоглогч"))),
            flag(member(map, "joined")), flag(member(map, "present"))};
}

std::vector<TourWaitingPlayer> TourWaitingPlayer::listFrom(const json::value& value)
{
    std::vector<TourWaitingPlayer> out;
    for (const json::object* item : maps(value))
        out.push_back(fromJson(*item));
    return out;
}

qint64 TourClock::offsetMs()
{
    return g_offsetMs;
}

void TourClock::sync(const json::value* serverNow)
{
    if (const auto server = int64(serverNow))
        g_offsetMs = *server - platform::time::nowMs();
}

QDateTime TourClock::now()
{
    return QDateTime::fromMSecsSinceEpoch(platform::time::nowMs() + g_offsetMs).toLocalTime();
}

void TourClock::resetForTest()
{
    g_offsetMs = 0;
}

}  // namespace zirvel
