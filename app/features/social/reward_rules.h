#pragma once
// What the badge and sticker picker of the chats shows, without any view: the groups per subject
// with their labels, the order inside a group, the hints under locked tiles and the text sent
// along with a picked reward.
#include "app/data/catalogue/rewards.h"
#include "app/data/models/chat_reactions.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

class UserProgress;

// One tile of the picker: the definition, and the hint under it when it is not earned yet.
template <typename T> struct RewardTile {
    T def;
    bool earned = false;
    QString lockHint;  // translated; empty for an earned tile
};

// One subject's tiles; the label is the subject (its id and title key) only when the section has
// two or more groups.
template <typename T> struct RewardGroup {
    std::optional<Subject> label;
    std::vector<RewardTile<T>> tiles;
};

// Groups in the subjects' order (chemistry first); inside each, the earned definitions by
// `order`, then the locked ones by `order`.
std::vector<RewardGroup<BadgeDef>> badgeGroups(const std::vector<BadgeDef>& badges,
                                               const UserProgress& progress);
std::vector<RewardGroup<StickerDef>> stickerGroups(const std::vector<StickerDef>& stickers,
                                                   const UserProgress& progress);

// The hint under a locked badge, by what unlocks it (the value counts as 1 when missing); the
// badge's own description for the criteria that name no number.
QString badgeLockHint(const BadgeDef& badge);
QString stickerLockHint(const StickerDef& sticker);

// The pick a tile gives: the emoji that goes as the message's text (a medal for a badge and a
// star for a sticker when the definition has none) and the reward itself.
struct RewardPick {
    QString fallbackText;
    ChatReward reward;
};
RewardPick badgePick(const BadgeDef& badge);
RewardPick stickerPick(const StickerDef& sticker);

// "earned/all" of a section, e.g. "3/24".
QString rewardCountText(int earned, int all);

// The text shown for a refused share: the rate limit's own text, a refusal the chats know in the
// learner's language (a mute, a block), the server's message to a learner who reads Mongolian,
// else the connection text.
QString rewardSendError(const std::optional<QString>& code, const std::optional<QString>& message);

}  // namespace zirvel
