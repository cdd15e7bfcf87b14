// The leaderboard's current scope, header line, medals, own row and empty texts.
#include "app/features/people/blocked_rules.h"
#include "app/features/people/leaderboard_rules.h"

#include <gtest/gtest.h>

namespace zirvel {
namespace {

LeaderboardClass cls(const char* id, const char* name, const char* school = nullptr)
{
    LeaderboardClass c;
    if (id)
        c.id = QString::fromUtf8(id);
    c.name = QString::fromUtf8(name);
    if (school)
        c.school = QString::fromUtf8(school);
    return c;
}

TEST(LeaderboardScope, ChosenThenSnapshotThenFirstClassThenFriends)
{
    const std::vector<LeaderboardClass> classes = {cls("c1", "9а"), cls("c2", "10б")};
    LeaderboardSnapshot snap;
    snap.scope = QStringLiteral("class");
    snap.classId = QStringLiteral("c2");

    EXPECT_EQ(watchedScopeKey(std::nullopt), QStringLiteral("auto")) << "the first fetch";
    EXPECT_EQ(watchedScopeKey(QStringLiteral("global")), QStringLiteral("global"));
    EXPECT_EQ(currentScopeKey(QStringLiteral("global"), &snap, classes), QStringLiteral("global"));
    EXPECT_EQ(currentScopeKey(std::nullopt, &snap, classes), QStringLiteral("class:c2"));
    EXPECT_EQ(currentScopeKey(std::nullopt, nullptr, classes), QStringLiteral("class:c1"));
    EXPECT_EQ(currentScopeKey(std::nullopt, nullptr, {}), QStringLiteral("friends"));
}

TEST(LeaderboardHeader, TheClassOfTheKeyUpperCasedWithItsSchool)
{
    const std::vector<LeaderboardClass> classes = {cls("c1", "9а"), cls("c2", "10б", "Сургууль 5")};
    EXPECT_EQ(leaderboardHeaderLine(classes, QStringLiteral("class:c2")),
              QString::fromUtf8("СУРГУУЛЬ 5 · 10Б АНГИ"));
    EXPECT_EQ(leaderboardHeaderLine(classes, QStringLiteral("class:c1")), QString::fromUtf8("9А АНГИ"));
    EXPECT_EQ(leaderboardHeaderLine(classes, QStringLiteral("friends")),
              QString::fromUtf8("ХЭН ТЭРГҮҮЛЖ БАЙНА?"));
    EXPECT_EQ(leaderboardHeaderLine({cls(nullptr, "8в")}, QStringLiteral("class")),
              QString::fromUtf8("8В АНГИ")) << "a class without id has the key \"class\"";
}

TEST(LeaderboardRows, MedalsByRankAndTheOwnRowPlainAndInert)
{
    EXPECT_EQ(rankMedal(1), QStringLiteral("🥇"));
    EXPECT_EQ(rankMedal(3), QStringLiteral("🥉"));
    EXPECT_FALSE(rankMedal(4));
    EXPECT_FALSE(rankMedal(0));

    LeaderboardEntry me;
    me.name = QStringLiteral("Бат");
    me.className = QStringLiteral("9а");
    me.isMe = true;
    EXPECT_EQ(leaderboardRowName(me), QString::fromUtf8("Бат (би)"));
    EXPECT_FALSE(leaderboardRowTappable(me));
    me.isMe = false;
    EXPECT_EQ(leaderboardRowName(me), QString::fromUtf8("Бат (9а)"));
    EXPECT_TRUE(leaderboardRowTappable(me));

    LeaderboardMe own;
    EXPECT_FALSE(leaderboardShowsMeStrip(own));
    own.rank = 7;
    EXPECT_TRUE(leaderboardShowsMeStrip(own));
}

TEST(LeaderboardRows, EmptyTextsByScope)
{
    EXPECT_EQ(leaderboardEmptyText(QStringLiteral("friends"), true),
              QString::fromUtf8("Найз нэмээд өрсөлдөөрэй! 🤝"));
    EXPECT_EQ(leaderboardEmptyText(QStringLiteral("class"), false),
              QString::fromUtf8("Та ангид бүртгэлгүй байна."));
    EXPECT_EQ(leaderboardEmptyText(QStringLiteral("class"), true), QString::fromUtf8("Хоосон байна."));
    EXPECT_EQ(leaderboardEmptyText(QStringLiteral("global"), false), QString::fromUtf8("Хоосон байна."));
}

TEST(BlockedTexts, TheUnblockMessageNamesTheUserOrFallsBack)
{
    EXPECT_EQ(unblockedText(QStringLiteral("Сараа")), QString::fromUtf8("Сараа-г блокоос гаргалаа."));
    EXPECT_EQ(unblockedText({}), QString::fromUtf8("Хэрэглэгч-г блокоос гаргалаа."));
    EXPECT_EQ(unblockedText(QStringLiteral("{0}")), QString::fromUtf8("{0}-г блокоос гаргалаа."))
        << "a name is never formatted";
    EXPECT_EQ(blockedBackTarget(false), QStringLiteral("/friends"));
    EXPECT_TRUE(blockedBackTarget(true).isEmpty());
}

}  // namespace
}  // namespace zirvel
