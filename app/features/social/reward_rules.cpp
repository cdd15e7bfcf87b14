#include "app/features/social/reward_rules.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/data/models/user_progress.h"
#include "app/state/chat/chat_core.h"

#include <algorithm>

namespace zirvel {

namespace {

template <typename T>
std::vector<RewardGroup<T>> groupsOf(const std::vector<T>& defs, const OrderedIdSet& unlocked,
                                     QString (*hint)(const T&))
{
    const auto split = rewardsBySubject<T>(defs, [](const T& d) { return d.subject; });
    std::vector<RewardGroup<T>> groups;
    for (const auto& [items, subject] : split) {
        RewardGroup<T> group;
        if (split.size() >= 2)
            group.label = subject;
        for (const T& def : items) {
            const bool earned = unlocked.contains(def.slug);
            group.tiles.push_back({def, earned, earned ? QString() : hint(def)});
        }
        std::stable_sort(group.tiles.begin(), group.tiles.end(),
                         [](const RewardTile<T>& a, const RewardTile<T>& b) {
                             if (a.earned != b.earned)
                                 return a.earned;
                             return a.def.order < b.def.order;
                         });
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace

std::vector<RewardGroup<BadgeDef>> badgeGroups(const std::vector<BadgeDef>& badges,
                                               const UserProgress& progress)
{
    return groupsOf<BadgeDef>(badges, progress.unlockedBadges, &badgeLockHint);
}

std::vector<RewardGroup<StickerDef>> stickerGroups(const std::vector<StickerDef>& stickers,
                                                   const UserProgress& progress)
{
    return groupsOf<StickerDef>(stickers, progress.unlockedStickers, &stickerLockHint);
}

QString badgeLockHint(const BadgeDef& badge)
{
    const int n = badge.criteriaValue.value_or(1);
    switch (badge.criteria) {
    case BadgeCriteria::firstStar:
        return tr(QStringLiteral("1 од"));
    case BadgeCriteria::starsMilestone:
        return trCount(QStringLiteral("{0} од"), n);
    case BadgeCriteria::topicsMilestone:
        return trCount(QStringLiteral("{0} сэдэв"), n);
    case BadgeCriteria::streakMilestone:
        return trCount(QStringLiteral("{0} өдөр дараалан"), n);
    case BadgeCriteria::activityMilestone:
        return trCount(QStringLiteral("{0} даалгавар"), n);
    case BadgeCriteria::allTopics:
    case BadgeCriteria::unknown:
        break;
    }
    return tr(badge.description);
}

QString stickerLockHint(const StickerDef& sticker)
{
    return trCount(QStringLiteral("{0} од"), sticker.starsToUnlock());
}

RewardPick badgePick(const BadgeDef& badge)
{
    return {badge.emoji.isEmpty() ? QStringLiteral("🏅") : badge.emoji,
            ChatReward{QStringLiteral("badge"), badge.slug}};
}

RewardPick stickerPick(const StickerDef& sticker)
{
    return {sticker.emoji.isEmpty() ? QStringLiteral("⭐") : sticker.emoji,
            ChatReward{QStringLiteral("sticker"), sticker.slug}};
}

QString rewardCountText(int earned, int all)
{
    return QStringLiteral("%1/%2").arg(earned).arg(all);
}

QString rewardSendError(const std::optional<QString>& code, const std::optional<QString>& message)
{
    if (code == QStringLiteral("RATE_LIMITED"))
        return tr(QStringLiteral("Хэт олон удаа илгээлээ. Түр хүлээгээд дахин оролдоорой."));
    // A refusal the chats know (a mute, a block) in the learner's language; the server's own
    // Mongolian words only to one who reads Mongolian.
    if (const auto known = chatRefusalText(AckResult{false, code, message}))
        return *known;
    return tr(QStringLiteral("Илгээж чадсангүй. Холболтоо шалгаарай."));
}

}  // namespace zirvel
