#pragma once
// The live state of a tournament match (a duel's scoreboard or a race group's track), and the
// comparison of two successive snapshots into lines of the live feed.
#include "app/data/models/tournament.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <boost/json/value.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

struct TourSnapPlayer {
    QString id;
    QString name;
    int score = 0;
    int answered = 0;
    bool connected = true;
    int pos = 1;
    bool left = false;
};

struct TourRaceRoll {
    QString userId;
    int face = 0;
    int to = 1;
    bool operator==(const TourRaceRoll&) const = default;
};

struct TourLiveSnap {
    int idx = 0;
    TourKind kind = TourKind::duel;
    QString status;  // "countdown", "active" or "ended"
    std::vector<TourSnapPlayer> players;
    std::optional<QDateTime> startAt;
    std::optional<QDateTime> endsAt;
    std::optional<int> rounds;
    int goal = 25;
    std::optional<QString> turnUserId;
    std::optional<TourRaceRoll> last;

    // None unless snap is an object.
    static std::optional<TourLiveSnap> fromJson(int idx, const boost::json::value* kind,
                                                const boost::json::value& snap);
    const TourSnapPlayer* playerOf(const QString& userId) const;
};

struct TourFeedEntry {
    QDateTime at;
    QString userId;  // empty for the whole match
    QString name;
    QString kind;  // start, score, wrong, offline, online, end, roll, left
    int count = 0;
    std::optional<int> detail;
};

struct TourDuelDiff {
    std::vector<TourFeedEntry> entries;
    QStringList scorers;  // one id per point gained
};

TourDuelDiff tourDuelDiff(const std::optional<TourLiveSnap>& previous, const TourLiveSnap& next);
std::vector<TourFeedEntry> tourRaceDiff(const std::optional<TourLiveSnap>& previous,
                                        const TourLiveSnap& next);

}  // namespace zirvel
