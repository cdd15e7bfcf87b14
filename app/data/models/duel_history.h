#pragma once
// The user's duel record and recent duels as GET /api/me/duels answers them. Strict: a present
// value of the wrong type throws DataTypeError.
#include "app/data/models/duel_mode.h"
#include "app/data/models/duel_records.h"

#include <QDateTime>
#include <QString>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace zirvel {

struct DuelHistoryItem {
    QString id;
    std::optional<DuelMode> mode;
    QString result;
    QString endReason;
    int myScore = 0;
    QString opponentName;
    bool opponentIsBot = false;
    int opponentScore = 0;
    std::optional<QDateTime> endedAt;
    QString subject;

    static DuelHistoryItem fromJson(const boost::json::object& map);
};

struct DuelHistory {
    std::vector<DuelHistoryItem> items;
    DuelStats stats;

    static DuelHistory fromJson(const boost::json::object& reply);
};

}  // namespace zirvel
