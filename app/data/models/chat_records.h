#pragma once
// Chat rooms, their members and messages with the cards a message can carry, and direct-chat
// messages. Record readers throw DataTypeError for a present value of the wrong type; card
// readers give no card unless their gating keys hold.
#include "app/data/models/chat_reactions.h"
#include "app/data/models/friends.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <boost/json/object.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

// The user's mute in chat rooms.
struct ChatMute {
    QDateTime until;
    bool byAdmin = false;  // after a complaint; else the swear-word filter

    static std::optional<ChatMute> fromJson(const boost::json::value* value);
    bool operator==(const ChatMute&) const = default;
    bool active() const;
    bool permanent() const;
    QString remainingLabel() const;
    QString bannerText() const;
    // When the banner may next read otherwise: the next whole minute of the time left (its
    // count steps down or the mute ends on one); none for a mute that is over or never ends.
    std::optional<qint64> msUntilBannerChanges() const;
};

struct RoomInfo {
    QString room = QStringLiteral("global");
    QString kind = QStringLiteral("global");
    std::optional<QString> classId;
    std::optional<QString> lang;
    QString name;
    std::optional<QString> school;
    QString role = QStringLiteral("student");
    int memberCount = 0;
    int unread = 0;
    bool restricted = false;
    std::optional<int> online;

    static RoomInfo fromJson(const boost::json::object& map);
    RoomInfo copyWith(std::optional<int> online, std::optional<int> unread) const;
    bool isClass() const { return kind == QLatin1String("class"); }
    bool isTeachers() const { return kind == QLatin1String("teachers"); }
    bool isLocal() const { return kind == QLatin1String("local"); }
    bool isPublic() const { return !isClass() && !isTeachers(); }
    QString label() const;
};

struct RoomsSnapshot {
    std::vector<RoomInfo> rooms;
    bool isTeacher = false;
    std::optional<ChatMute> mute;

    static RoomsSnapshot fromJson(const boost::json::object& map);
    // A copy cannot remove a mute.
    RoomsSnapshot copyWith(std::optional<std::vector<RoomInfo>> rooms,
                           std::optional<ChatMute> mute = std::nullopt) const;
};

struct RoomMember {
    QString id;
    QString name;
    std::optional<QString> avatarUrl;
    QString role = QStringLiteral("student");
    bool online = false;
    std::optional<FriendScreen> screen;
    std::optional<QDateTime> lastSeenAt;

    static RoomMember fromJson(const boost::json::object& map);
    // Clearing wins over a given screen.
    RoomMember copyWith(bool online, std::optional<FriendScreen> screen = std::nullopt,
                        bool clearScreen = false,
                        std::optional<QDateTime> lastSeenAt = std::nullopt) const;
    bool isTeacher() const { return role == QLatin1String("teacher"); }
    QString statusLabel() const { return presenceStatusLabel(online, screen); }
};

struct RoomExamRef {
    QString id;
    QString title;
    // The title in other languages, by language code, when the server sent them.
    QHash<QString, QString> titles;
    std::optional<int> itemCount;
    std::optional<QDateTime> startsAt;
    std::optional<QDateTime> endsAt;

    static std::optional<RoomExamRef> fromJson(const boost::json::value* value);
};

struct RoomEeshRef {
    QString id;
    QString kind;  // full, mini or mix
    std::optional<int> year;
    std::optional<QString> variant;
    std::vector<int> years;
    std::optional<QString> subject;
    std::optional<int> taskCount;
    std::optional<int> timeLimitSec;
    std::optional<QDateTime> startsAt;
    std::optional<QDateTime> endsAt;

    static std::optional<RoomEeshRef> fromJson(const boost::json::value* value);
};

struct RoomChallengeResult {
    bool isDraw = false;
    std::optional<QString> winnerName;
    std::vector<std::pair<QString, int>> scores;

    static std::optional<RoomChallengeResult> fromJson(const boost::json::value* value);
};

struct RoomChallenge {
    QString mode;  // a duel mode's wire name
    QString subject;
    QString status;  // open, taken, cancelled or expired
    std::optional<QDateTime> expiresAt;
    std::optional<QString> takenByName;
    std::optional<RoomChallengeResult> result;

    static std::optional<RoomChallenge> fromJson(const boost::json::value* value);
    bool isOpen() const { return status == QLatin1String("open"); }
    bool isTaken() const { return status == QLatin1String("taken"); }
};

struct RoomRiddle {
    QString kind;  // question, solved, reveal or answer
    std::optional<QString> question;
    std::optional<QString> answerName;
    std::optional<QString> answerSymbol;
    std::optional<QString> winnerName;
    int xp = 0;

    static std::optional<RoomRiddle> fromJson(const boost::json::value* value);
    bool isAnswer() const { return kind == QLatin1String("answer"); }
    QString answerLabel() const;
};

struct RoomMessage {
    QString id;
    QString room;
    QString fromUserId;
    QString name;
    std::optional<QString> avatarUrl;
    QString role = QStringLiteral("student");
    QString text;
    std::optional<QDateTime> at;
    std::optional<ChatReward> reward;
    std::optional<RoomExamRef> exam;
    std::optional<RoomEeshRef> eesh;
    std::optional<RoomChallenge> challenge;
    std::optional<RoomRiddle> riddle;
    ReactionCounts reactions;
    std::optional<QString> myReaction;

    static RoomMessage fromJson(const boost::json::object& map);
    bool isTeacher() const { return role == QLatin1String("teacher"); }

    struct Changes {
        std::optional<RoomChallenge> challenge = std::nullopt;
        std::optional<RoomRiddle> riddle = std::nullopt;
        std::optional<ReactionCounts> reactions = std::nullopt;
        std::optional<QString> myReaction = std::nullopt;
        bool clearMyReaction = false;
    };
    RoomMessage copyWith(const Changes& changes) const;
};

struct ChatMessage {
    QString id;
    QString fromUserId;
    QString text;
    std::optional<QDateTime> at;
    std::optional<ChatReward> reward;
    ReactionCounts reactions;
    std::optional<QString> myReaction;

    static ChatMessage fromJson(const boost::json::object& map);
    ChatMessage copyWith(ReactionCounts reactions, std::optional<QString> myReaction = std::nullopt,
                         bool clearMyReaction = false) const;
};

}  // namespace zirvel
