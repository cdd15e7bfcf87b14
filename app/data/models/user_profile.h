#pragma once
// Another user's public profile (GET /api/users/<id>).
#include "app/data/models/friends.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <optional>

namespace zirvel {

struct UserProfile {
    QString id;
    QString name;
    std::optional<QString> avatarUrl;
    std::optional<QString> country;
    bool isTeacher = false;
    int stars = 0;
    int duelWins = 0;
    int raceWins = 0;
    int xp = 0;
    std::optional<QDateTime> memberSince;
    QString friendship = QStringLiteral("none");
    std::optional<QString> requestId;
    bool blockedByMe = false;
    QStringList classes;
    std::optional<bool> online;
    std::optional<FriendScreen> screen;
    bool canDuel = false;

    // A value of the wrong type for a string, boolean, number or list key fails the read.
    static UserProfile fromJson(const boost::json::object& map);
    bool isSelf() const { return friendship == u"self"; }
    bool isFriend() const { return friendship == u"friends"; }
    // Nothing while presence is unknown.
    std::optional<QString> presenceLabel() const;
};

}  // namespace zirvel
