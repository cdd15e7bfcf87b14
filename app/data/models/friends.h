#pragma once
// The user's friends as GET /api/me/friends lists them, and the presence text shown for a friend,
// a room member or a profile. Strict readers: a present value of the wrong type throws
// DataTypeError.
#include <QDateTime>
#include <QString>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace zirvel {

// What a present user is doing.
struct FriendScreen {
    QString type;  // "activity", "simulator" or another kind
    std::optional<QString> title;
    // The record's id (an activity's, a simulator's): the reader names it in its own language.
    std::optional<QString> id;

    // None unless the value is an object with a string `type`.
    static std::optional<FriendScreen> fromJson(const boost::json::value* value);
    bool operator==(const FriendScreen&) const = default;
};

// The translated presence text, by the first rule that holds: offline, playing a titled screen,
// doing a task, playing a simulator, online.
QString presenceStatusLabel(bool online, const std::optional<FriendScreen>& screen);

// The name, and the class in brackets when there is one.
QString nameWithClass(const QString& name, const std::optional<QString>& className);

struct Friend {
    QString id;
    QString name;
    std::optional<QString> avatarUrl;
    std::optional<QString> className;
    bool online = false;
    std::optional<FriendScreen> screen;
    std::optional<QDateTime> lastSeenAt;
    int unread = 0;

    static Friend fromJson(const boost::json::object& map);
    // No screen when clearScreen; otherwise the given screen, else the current one.
    Friend copyWith(bool online, std::optional<FriendScreen> screen = std::nullopt,
                    bool clearScreen = false) const;
    QString statusLabel() const { return presenceStatusLabel(online, screen); }
    QString displayName() const { return nameWithClass(name, className); }
};

struct FriendRequest {
    QString requestId;
    QString id;  // the other user
    QString name;
    std::optional<QString> className;

    // The other user is `from` for an incoming request and `to` for an outgoing one.
    static FriendRequest fromJson(const boost::json::object& map, bool incoming);
    QString displayName() const { return nameWithClass(name, className); }
};

// A user the signed-in user blocked.
struct BlockedUser {
    QString id;
    QString name;
    std::optional<QString> avatarUrl;

    // Throws DataTypeError without a text `id`.
    static BlockedUser fromJson(const boost::json::object& map);
};

struct FriendsSnapshot {
    QString friendCode;
    std::vector<Friend> friends;
    std::vector<FriendRequest> pendingIncoming;
    std::vector<FriendRequest> pendingOutgoing;

    static FriendsSnapshot fromJson(const boost::json::object& map);
    FriendsSnapshot copyWith(std::vector<Friend> friends) const;
};

}  // namespace zirvel
