#include "app/data/models/user_profile.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

namespace {
QStringList textList(const boost::json::object& map, std::string_view key)
{
    const boost::json::value* v = jsonf::present(map, key);
    if (!v)
        return {};
    if (!v->is_array())
        throw DataTypeError("profile: " + std::string(key) + " is not a list");
    QStringList out;
    for (const auto& item : v->as_array()) {
        if (item.is_string())
            out << jsonf::text(item.as_string());
        else
            out << jsonf::serialize(item);  // each element as text
    }
    return out;
}
}  // namespace

UserProfile UserProfile::fromJson(const boost::json::object& map)
{
    using namespace jsonf::strict;
    UserProfile p;
    p.id = optString(map, "id").value_or(QString());
    p.name = optString(map, "name").value_or(zirvel::tr(QStringLiteral("Хэрэглэгч")));
    p.avatarUrl = optString(map, "avatarUrl");
    p.country = optString(map, "country");
    p.isTeacher = optBool(map, "isTeacher").value_or(false);
    p.stars = intOr(map, "stars", 0);
    p.duelWins = intOr(map, "duelWins", 0);
    p.raceWins = intOr(map, "raceWins", 0);
    p.xp = intOr(map, "xp", 0);
    if (const auto since = optString(map, "memberSince"))
        p.memberSince = jsonf::parseIsoDate(*since);
    p.friendship = optString(map, "friendship").value_or(QStringLiteral("none"));
    p.requestId = optString(map, "requestId");
    p.blockedByMe = optBool(map, "blockedByMe").value_or(false);
    p.classes = textList(map, "classes");
    p.online = optBool(map, "online");
    p.screen = FriendScreen::fromJson(jsonf::present(map, "screen"));
    p.canDuel = optBool(map, "canDuel").value_or(p.friendship == u"friends");
    return p;
}

std::optional<QString> UserProfile::presenceLabel() const
{
    // Presence is shared between friends only: whatever the reply says of anyone else is no
    // reading of theirs, and "offline" there would be a false one.
    if (!online || !(isFriend() || isSelf()))
        return std::nullopt;
    return presenceStatusLabel(*online, screen);
}

}  // namespace zirvel
