#include "app/data/models/leaderboard.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::strict;

LeaderboardEntry LeaderboardEntry::fromJson(const json::object& map)
{
    LeaderboardEntry e;
    e.id = optString(map, "id").value_or(QString());
    e.rank = intOr(map, "rank", 0);
    e.name = optString(map, "name").value_or(tr(QStringLiteral("Хэрэглэгч")));
    e.avatarUrl = optString(map, "avatarUrl");
    e.xp = intOr(map, "xp", 0);
    e.stars = intOr(map, "stars", 0);
    e.duelWins = intOr(map, "duelWins", 0);
    e.raceWins = intOr(map, "raceWins", 0);
    e.isMe = optBool(map, "isMe").value_or(false);
    e.className = optString(map, "className");
    return e;
}

LeaderboardMe LeaderboardMe::fromJson(const json::object* map)
{
    if (!map)
        return {};
    return {intOr(*map, "rank", 0), intOr(*map, "xp", 0), intOr(*map, "stars", 0),
            intOr(*map, "duelWins", 0), intOr(*map, "raceWins", 0)};
}

LeaderboardClass LeaderboardClass::fromJson(const json::object& map)
{
    return {optString(map, "id"), optString(map, "name").value_or(QString()),
            optString(map, "school")};
}

QString LeaderboardClass::scopeKey() const
{
    return id ? QStringLiteral("class:") + *id : QStringLiteral("class");
}

LeaderboardSnapshot LeaderboardSnapshot::fromJson(const json::object& map)
{
    LeaderboardSnapshot s;
    s.scope = optString(map, "scope").value_or(QStringLiteral("global"));
    s.classId = optString(map, "classId");
    const json::value* classes = jsonf::present(map, "classes");
    const json::value* classroom = jsonf::present(map, "classroom");
    if (classes && classes->is_array()) {
        for (const json::value& item : classes->as_array())
            if (item.is_object())
                s.classes.push_back(LeaderboardClass::fromJson(item.as_object()));
    } else if (classroom && classroom->is_object()) {
        // The older single-class form: a scope without a class id.
        LeaderboardClass c = LeaderboardClass::fromJson(classroom->as_object());
        c.id.reset();
        s.classes.push_back(std::move(c));
    }
    s.me = LeaderboardMe::fromJson(jsonf::strict::optObject(map, "me"));
    for (const json::object* item : jsonf::strict::objectList(map, "items"))
        s.items.push_back(LeaderboardEntry::fromJson(*item));
    return s;
}

QString LeaderboardSnapshot::scopeKey() const
{
    if (scope != QLatin1String("class"))
        return scope;
    return classId ? QStringLiteral("class:") + *classId : QStringLiteral("class");
}

}  // namespace zirvel
