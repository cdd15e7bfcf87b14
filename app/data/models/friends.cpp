#include "app/data/models/friends.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::strict;

namespace {
QString userWord()
{
    return tr(QStringLiteral("Хэрэглэгч"));
}
}  // namespace

std::optional<FriendScreen> FriendScreen::fromJson(const json::value* value)
{
    if (!value || !value->is_object())
        return std::nullopt;
    const json::object& o = value->as_object();
    const json::value* type = jsonf::present(o, "type");
    if (!type || !type->is_string())
        return std::nullopt;
    return FriendScreen{jsonf::text(type->as_string()), optString(o, "title"), optString(o, "id")};
}

QString nameWithClass(const QString& name, const std::optional<QString>& className)
{
    if (className && !className->isEmpty())
        return name + QStringLiteral(" (") + *className + QLatin1Char(')');
    return name;
}

BlockedUser BlockedUser::fromJson(const json::object& map)
{
    return {requiredString(map, "id"), optString(map, "name").value_or(userWord()),
            optString(map, "avatarUrl")};
}

QString presenceStatusLabel(bool online, const std::optional<FriendScreen>& screen)
{
    if (!online)
        return tr(QStringLiteral("Офлайн"));
    if (screen && screen->title && !screen->title->isEmpty())
        return trArgs(QStringLiteral("«{0}» тоглож байна"), {*screen->title});
    if (screen && screen->type == QLatin1String("activity"))
        return tr(QStringLiteral("Даалгавар хийж байна"));
    if (screen && screen->type == QLatin1String("simulator"))
        return tr(QStringLiteral("Симулятор тоглож байна"));
    return tr(QStringLiteral("Онлайн"));
}

Friend Friend::fromJson(const json::object& map)
{
    Friend out;
    out.id = requiredString(map, "id");
    out.name = optString(map, "name").value_or(userWord());
    out.avatarUrl = optString(map, "avatarUrl");
    out.className = optString(map, "className");
    out.online = optBool(map, "online").value_or(false);
    out.screen = FriendScreen::fromJson(jsonf::present(map, "screen"));
    if (const auto seen = optString(map, "lastSeenAt"))
        out.lastSeenAt = jsonf::parseIsoDate(*seen);
    out.unread = intOr(map, "unread", 0);
    return out;
}

Friend Friend::copyWith(bool online, std::optional<FriendScreen> screen, bool clearScreen) const
{
    Friend out = *this;
    out.online = online;
    if (clearScreen)
        out.screen.reset();
    else if (screen)
        out.screen = std::move(screen);
    return out;
}

FriendRequest FriendRequest::fromJson(const json::object& map, bool incoming)
{
    FriendRequest out;
    out.requestId = requiredString(map, "requestId");
    const json::object* other = jsonf::strict::optObject(map, incoming ? "from" : "to");
    out.name = userWord();
    if (other) {
        out.id = optString(*other, "id").value_or(QString());
        out.name = optString(*other, "name").value_or(out.name);
        out.className = optString(*other, "className");
    }
    return out;
}

FriendsSnapshot FriendsSnapshot::fromJson(const json::object& map)
{
    FriendsSnapshot out;
    out.friendCode = optString(map, "friendCode").value_or(QString());
    for (const json::object* item : jsonf::strict::objectList(map, "friends"))
        out.friends.push_back(Friend::fromJson(*item));
    for (const json::object* item : jsonf::strict::objectList(map, "pendingIncoming"))
        out.pendingIncoming.push_back(FriendRequest::fromJson(*item, true));
    for (const json::object* item : jsonf::strict::objectList(map, "pendingOutgoing"))
        out.pendingOutgoing.push_back(FriendRequest::fromJson(*item, false));
    return out;
}

FriendsSnapshot FriendsSnapshot::copyWith(std::vector<Friend> friends) const
{
    FriendsSnapshot out = *this;
    out.friends = std::move(friends);
    return out;
}

}  // namespace zirvel
