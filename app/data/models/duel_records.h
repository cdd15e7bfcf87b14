#pragma once
// The records that duel messages carry. Strict readers: a present value of the wrong type throws
// DataTypeError; an absent or null value takes its default. Numbers are cut to integers.
#include "app/data/models/duel_mode.h"
#include "app/data/models/eesh_image.h"
#include "app/data/models/eesh_task.h"

#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

struct DuelStats {
    int wins = 0;
    int losses = 0;
    int draws = 0;

    // Null gives three zeros.
    static DuelStats fromJson(const boost::json::object* map);
};

struct DuelOpponent {
    QString name;
    std::optional<QString> avatarUrl;
    bool isBot = false;

    static DuelOpponent fromJson(const boost::json::object& map);
};

struct DuelInvite {
    QString inviteId;
    QString id;  // the inviter
    QString name;
    std::optional<DuelMode> mode;
    bool stranger = false;
    QString subject;

    static DuelInvite fromJson(const boost::json::object& map);
};

struct DuelRound {
    QString q;
    QStringList options;
    QString emoji;
    std::optional<QString> group;
    QStringList optionEmojis;
    std::optional<std::vector<std::optional<QString>>> optionColors;
    std::optional<QString> taskId;
    std::vector<EeshImage> imgs;
    // An exam task's own text (question and lettered answers), when it is written rather than
    // drawn.
    std::optional<EeshText> text;
    std::optional<QString> unit;

    static DuelRound fromJson(const boost::json::object& map);
    // "A B №C-D" for the exam task "A-B-C-D"; the id itself when it has fewer than three parts.
    std::optional<QString> eeshLabel() const;
};

struct MemoryFace {
    QString side = QStringLiteral("R");
    QString face;
    std::optional<QString> color;

    static MemoryFace fromJson(const boost::json::object& map);
    // The picture token and the text of the face; either may be absent.
    std::pair<std::optional<QString>, std::optional<QString>> parts() const;
};

struct MemoryConfig {
    int turnMs = 10000;
    int cols = 5;
    static MemoryConfig fromJson(const boost::json::object& map);
};

struct TugConfig {
    int ropeLimit = 4;
    int roundMs = 15000;
    static TugConfig fromJson(const boost::json::object& map);
};

struct TugRound {
    int round = 0;
    QString q;
    QStringList options;
    static TugRound fromJson(const boost::json::object& map);
};

struct TugResult {
    int round = 0;
    QString winner = QStringLiteral("none");
    int correct = -1;
    std::optional<int> yourChoice;
    static TugResult fromJson(const boost::json::object& map);
};

struct PeriodicDuelRound {
    int number = 0;
    QString name;
    static PeriodicDuelRound fromJson(const boost::json::object& map);
};

struct PeriodicDuelData {
    std::vector<PeriodicDuelRound> rounds;
    int scopeMax = 54;
    static PeriodicDuelData fromJson(const boost::json::object& map);
};

struct PoolElement {
    int number = 0;
    QString symbol = QStringLiteral("?");
    QString name;
    std::optional<QString> shortText;  // key `short`
    std::optional<QString> pic;
    // Throws when `number` is missing.
    static PoolElement fromJson(const boost::json::object& map);
};

struct GuessWhoQuestion {
    QString id;
    QString label;
    static GuessWhoQuestion fromJson(const boost::json::object& map);
};

struct GuessWhoData {
    std::vector<PoolElement> pool;
    std::vector<GuessWhoQuestion> questions;
    PoolElement opponentSecret;
    int turnMs = 12000;
    int maxWrong = 3;
    // Throws when `opponentSecret` is missing.
    static GuessWhoData fromJson(const boost::json::object& map);
};

struct RpsConfig {
    int roundCount = 10;
    int roundMs = 6000;
    int pickMs = 4000;
    static RpsConfig fromJson(const boost::json::object& map);
};

// One asked guess-who question.
struct QaEntry {
    QString byUserId;
    QString qid;
    bool yes = false;
    static QaEntry fromJson(const boost::json::object& map);
};

}  // namespace zirvel
