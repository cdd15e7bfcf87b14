// The chats' shared rules that need no view: the reaction chips and the sheet's outcome, and the
// badge and sticker picker's groups, order, lock hints and picks.
#include "app/core/l10n/l10n_string.h"
#include "app/data/models/user_progress.h"
#include "app/features/social/reaction_rules.h"
#include "app/features/social/reward_rules.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(ReactionChips, FixedKindOrderWithTheOwnKindMarked)
{
    // The map's order never decides: sad was counted first here.
    const ReactionCounts counts = {{"sad", 2}, {"angry", 0}, {"heart", 1}, {"wink", 4}};
    const auto chips = reactionChips(counts, QString("sad"));
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0].kind, "heart");
    EXPECT_EQ(chips[0].count, 1);
    EXPECT_FALSE(chips[0].mine);
    EXPECT_EQ(chips[1].kind, "sad");
    EXPECT_EQ(chips[1].emoji, QString::fromUtf8("😢"));
    EXPECT_TRUE(chips[1].mine);

    // An own kind nobody counts shows no chip; nothing counted shows nothing.
    EXPECT_EQ(reactionChips({{"like", 3}}, QString("haha")).size(), 1u);
    EXPECT_FALSE(reactionChips({{"like", 3}}, QString("haha"))[0].mine);
    EXPECT_TRUE(reactionChips({}, QString("haha")).empty());
}

TEST(ReactionSheet, ChoosingTheCurrentKindClearsAndAnEmptySheetNeverOpens)
{
    EXPECT_EQ(reactionPicked("like", QString("like")), ReactionSheetResult{});
    EXPECT_EQ(reactionPicked("like", QString("sad")), (ReactionSheetResult{QString("like"), false}));
    EXPECT_EQ(reactionPicked("like", std::nullopt), (ReactionSheetResult{QString("like"), false}));
    EXPECT_FALSE(reactionSheetOffered(false, false));
    EXPECT_TRUE(reactionSheetOffered(false, true));
    EXPECT_TRUE(reactionSheetOffered(true, false));
    for (const QString& kind : reactionKinds())
        EXPECT_FALSE(reactionLabel(kind).isEmpty()) << kind.toStdString();
}

BadgeDef badge(const char* slug, int order, std::optional<QString> subject = std::nullopt,
               BadgeCriteria criteria = BadgeCriteria::starsMilestone,
               std::optional<int> value = 5)
{
    BadgeDef b;
    b.slug = slug;
    b.title = slug;
    b.emoji = QString::fromUtf8("⭐");
    b.order = order;
    b.subject = std::move(subject);
    b.criteria = criteria;
    b.criteriaValue = value;
    b.description = QStringLiteral("Бүх сэдвийг дуусга");
    return b;
}

UserProgress earned(QStringList badges, QStringList stickers = {})
{
    UserProgress p;
    for (const QString& s : badges)
        p.unlockedBadges.insert(s);
    for (const QString& s : stickers)
        p.unlockedStickers.insert(s);
    return p;
}

QStringList slugs(const RewardGroup<BadgeDef>& group)
{
    QStringList out;
    for (const auto& tile : group.tiles)
        out << tile.def.slug;
    return out;
}

TEST(RewardPicker, EarnedFirstThenOrderAndLabelsOnlyForTwoSubjects)
{
    // An earned badge of order 9 stands before a locked one of order 1.
    const std::vector<BadgeDef> chemOnly = {badge("b", 1), badge("a", 9), badge("c", 3)};
    const auto one = badgeGroups(chemOnly, earned({"a"}));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FALSE(one[0].label.has_value());
    EXPECT_EQ(slugs(one[0]), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(one[0].tiles[0].earned);
    EXPECT_TRUE(one[0].tiles[0].lockHint.isEmpty());
    EXPECT_FALSE(one[0].tiles[1].lockHint.isEmpty());

    // Biology listed first still comes after chemistry; a definition without a subject and one
    // with an unknown subject count as chemistry.
    const std::vector<BadgeDef> both = {badge("bio1", 1, QString("bio")), badge("plain", 2),
                                        badge("odd", 1, QString("geo"))};
    const auto two = badgeGroups(both, earned({}));
    ASSERT_EQ(two.size(), 2u);
    ASSERT_TRUE(two[0].label && two[1].label);
    EXPECT_EQ(two[0].label->id, "chem");
    EXPECT_EQ(two[1].label->id, "bio");
    EXPECT_EQ(slugs(two[0]), (QStringList{"odd", "plain"}));
    EXPECT_EQ(slugs(two[1]), (QStringList{"bio1"}));

    // Only biology definitions: one group, no label.
    const auto bioOnly = badgeGroups({badge("bio1", 1, QString("bio"))}, earned({}));
    ASSERT_EQ(bioOnly.size(), 1u);
    EXPECT_FALSE(bioOnly[0].label.has_value());
}

TEST(RewardPicker, LockHintsByCriteria)
{
    struct Case {
        BadgeCriteria criteria;
        std::optional<int> value;
        const char* hint;
    };
    const Case cases[] = {
        {BadgeCriteria::firstStar, 9, "1 од"},  // whatever its value
        {BadgeCriteria::starsMilestone, 25, "25 од"},
        {BadgeCriteria::starsMilestone, std::nullopt, "1 од"},
        {BadgeCriteria::topicsMilestone, 3, "3 сэдэв"},
        {BadgeCriteria::streakMilestone, 7, "7 өдөр дараалан"},
        {BadgeCriteria::activityMilestone, 10, "10 даалгавар"},
        {BadgeCriteria::allTopics, 4, "Бүх сэдвийг дуусга"},
        {BadgeCriteria::unknown, std::nullopt, "Бүх сэдвийг дуусга"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        EXPECT_EQ(badgeLockHint(badge("x", 0, std::nullopt, c.criteria, c.value)),
                  QString::fromUtf8(c.hint));
    }
    StickerDef sticker;
    sticker.unlockAtStars = 12;
    EXPECT_EQ(stickerLockHint(sticker), QString::fromUtf8("12 од"));
    EXPECT_EQ(stickerGroups({sticker}, earned({}))[0].tiles[0].lockHint, QString::fromUtf8("12 од"));
    // A sticker of no stars comes with the first finished activity: it never asks for 0 stars.
    for (int stars : {0, -3}) {
        sticker.unlockAtStars = stars;
        EXPECT_EQ(stickerLockHint(sticker), QString::fromUtf8("1 од"));
    }
}

TEST(RewardPicker, PicksSendTheEmojiOrTheKindsFallback)
{
    BadgeDef plain = badge("owl", 0);
    plain.emoji.clear();
    StickerDef sticker;
    sticker.slug = "fox";
    EXPECT_EQ(badgePick(plain).fallbackText, QString::fromUtf8("🏅"));
    EXPECT_EQ(badgePick(plain).reward, (ChatReward{"badge", "owl"}));
    EXPECT_EQ(badgePick(badge("owl", 0)).fallbackText, QString::fromUtf8("⭐"));
    EXPECT_EQ(stickerPick(sticker).fallbackText, QString::fromUtf8("⭐"));
    EXPECT_EQ(stickerPick(sticker).reward, (ChatReward{"sticker", "fox"}));
    sticker.emoji = QString::fromUtf8("🦊");
    EXPECT_EQ(stickerPick(sticker).fallbackText, QString::fromUtf8("🦊"));
    EXPECT_EQ(rewardCountText(3, 24), "3/24");
}

TEST(RewardPicker, RefusalTexts)
{
    const QString rate = QString::fromUtf8("Хэт олон удаа илгээлээ. Түр хүлээгээд дахин оролдоорой.");
    const QString offline = QString::fromUtf8("Илгээж чадсангүй. Холболтоо шалгаарай.");
    const QString muted = QString::fromUtf8("Та түр хугацаанд чатлах эрхгүй байна.");
    EXPECT_EQ(rewardSendError(QString("RATE_LIMITED"), QString("   ")), rate);
    EXPECT_EQ(rewardSendError(QString("RATE_LIMITED"), QString("Slow down")), rate);
    EXPECT_EQ(rewardSendError(QString("NOT_EARNED"), std::nullopt),
              QString::fromUtf8("Энэ шагналыг та аваагүй байна."));
    EXPECT_EQ(rewardSendError(QString("SOMETHING_NEW"), std::nullopt), offline);
    EXPECT_EQ(rewardSendError(std::nullopt, std::nullopt), offline);
    EXPECT_EQ(rewardSendError(QString("SOMETHING_NEW"), QString::fromUtf8("Серверийн үг")),
              QString::fromUtf8("Серверийн үг"));

    // To a learner who reads another language, a mute reads in it, and no server words show.
    L10n::current().setTable(QStringLiteral("en"),
                             {{muted, QStringLiteral("You cannot chat for a while.")},
                              {offline, QStringLiteral("Could not send. Check your connection.")}});
    EXPECT_EQ(rewardSendError(QString("MUTED"), QString::fromUtf8("Та түр хугацаанд чатлах эрхгүй байна")),
              "You cannot chat for a while.");
    EXPECT_EQ(rewardSendError(QString("SOMETHING_NEW"), QString::fromUtf8("Серверийн үг")),
              "Could not send. Check your connection.");
    L10n::current().setTable(QStringLiteral("mn"), {});
}

}  // namespace
}  // namespace zirvel
