#include "app/data/models/tour_records.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/state/services.h"
#include "platform/time/clock.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <limits>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::lenient;

namespace {

// The server's clock minus the local one, as last heard.
struct ServerOffset {
    qint64 ms = 0;
};
const platform::state::ServiceProvider<ServerOffset>
    serverOffsetProvider("tourClock",
                         [](platform::state::Ref&) { return std::make_shared<ServerOffset>(); });

qint64& offsetOfServer()
{
    return service(serverOffsetProvider).ms;
}

}  // namespace

std::optional<TournamentTag> TournamentTag::fromJson(const json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.as_object();
    const auto id = str(jsonf::present(o, "id"));
    const auto idx = intOf(jsonf::present(o, "idx"));
    if (!id || !idx)
        return std::nullopt;
    return TournamentTag{*id, *idx, str(jsonf::present(o, "label")).value_or(QString()),
                         str(jsonf::present(o, "name")).value_or(QString())};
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
    const auto id = str(jsonf::present(o, "id"));
    const auto idx = intOf(jsonf::present(o, "idx"));
    if (!id || !idx)
        return std::nullopt;
    TourClock::sync(jsonf::present(o, "serverNow"));
    TourMatchReady out;
    out.id = *id;
    out.name = str(jsonf::present(o, "name")).value_or(QString());
    out.idx = *idx;
    out.label = str(jsonf::present(o, "label")).value_or(QString());
    out.deadline = date(jsonf::present(o, "deadline"));
    out.replay = flag(jsonf::present(o, "replay"));
    return out;
}

std::optional<TourPerson> TourPerson::fromJson(const json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.as_object();
    const auto id = str(jsonf::present(o, "id"));
    if (!id)
        return std::nullopt;
    return TourPerson{*id, str(jsonf::present(o, "name")).value_or(tr(QStringLiteral("Хэрэглэгч")))};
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
    return {str(jsonf::present(map, "id")).value_or(QString()),
            str(jsonf::present(map, "name")).value_or(tr(QStringLiteral("Тоглогч"))),
            flag(jsonf::present(map, "joined")), flag(jsonf::present(map, "present"))};
}

std::vector<TourWaitingPlayer> TourWaitingPlayer::listFrom(const json::value& value)
{
    std::vector<TourWaitingPlayer> out;
    for (const json::object* item : maps(&value))
        out.push_back(fromJson(*item));
    return out;
}

qint64 TourClock::offsetMs()
{
    return offsetOfServer();
}

void TourClock::sync(const json::value* serverNow)
{
    qint64 offset = 0;
    if (const auto server = int64(serverNow);
        server && !__builtin_sub_overflow(*server, platform::time::nowMs(), &offset))
        offsetOfServer() = offset;
}

QDateTime TourClock::now()
{
    return QDateTime::fromMSecsSinceEpoch(platform::time::nowMs() + offsetOfServer()).toLocalTime();
}

std::chrono::milliseconds TourClock::until(const std::optional<QDateTime>& time)
{
    if (!time)
        return std::chrono::milliseconds(0);
    const qint64 target = time->toMSecsSinceEpoch();
    qint64 serverNow = 0;
    qint64 left = 0;
    if (__builtin_add_overflow(platform::time::nowMs(), offsetOfServer(), &serverNow))
        return std::chrono::milliseconds(0);
    if (__builtin_sub_overflow(target, serverNow, &left))
        left = target > serverNow ? std::numeric_limits<qint64>::max() : 0;
    return std::chrono::milliseconds(std::max<qint64>(left, 0));
}

}  // namespace zirvel
