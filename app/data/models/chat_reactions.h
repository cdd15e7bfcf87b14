#pragma once
// Reactions on chat messages and the badge or sticker a message may share.
#include <QString>
#include <QStringList>
#include <boost/json/value.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

// heart, like, haha, angry, sad: the fixed order of display.
const QStringList& reactionKinds();
QString reactionEmoji(const QString& kind);

// Positive counts only, in the fixed order of the kinds.
using ReactionCounts = std::vector<std::pair<QString, int>>;

ReactionCounts parseReactionCounts(const boost::json::value* value);
std::optional<QString> parseMyReaction(const boost::json::value* value);
// The counts as they stand once the user's own reaction moved from previous to next.
ReactionCounts applyMyReaction(const ReactionCounts& counts, const std::optional<QString>& previous,
                               const std::optional<QString>& next);

struct ChatReward {
    QString kind;  // "badge" or "sticker"
    QString slug;

    static std::optional<ChatReward> fromJson(const boost::json::value* value);
    boost::json::value toJson() const;
    bool isBadge() const { return kind == QLatin1String("badge"); }
    bool operator==(const ChatReward&) const = default;
};

}  // namespace zirvel
