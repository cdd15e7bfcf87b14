#pragma once
// The leaderboard of one scope: the user's classes, the user's own line and the ranked rows.
// Strict readers: a present value of the wrong type throws DataTypeError.
#include "app/data/models/friends.h"

#include <QString>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace zirvel {

struct LeaderboardEntry {
    QString id;
    int rank = 0;
    QString name;
    std::optional<QString> avatarUrl;
    int xp = 0;
    int stars = 0;
    int duelWins = 0;
    int raceWins = 0;
    bool isMe = false;
    std::optional<QString> className;

    static LeaderboardEntry fromJson(const boost::json::object& map);
    QString displayName() const { return nameWithClass(name, className); }
};

struct LeaderboardMe {
    int rank = 0;
    int xp = 0;
    int stars = 0;
    int duelWins = 0;
    int raceWins = 0;

    static LeaderboardMe fromJson(const boost::json::object* map);
};

struct LeaderboardClass {
    std::optional<QString> id;
    QString name;
    std::optional<QString> school;

    static LeaderboardClass fromJson(const boost::json::object& map);
    QString scopeKey() const;
};

struct LeaderboardSnapshot {
    QString scope = QStringLiteral("global");  // the scope the server used
    std::optional<QString> classId;
    std::vector<LeaderboardClass> classes;
    LeaderboardMe me;
    std::vector<LeaderboardEntry> items;

    static LeaderboardSnapshot fromJson(const boost::json::object& map);
    // "class:<id>" for a class scope with an id; else the scope.
    QString scopeKey() const;
};

}  // namespace zirvel
