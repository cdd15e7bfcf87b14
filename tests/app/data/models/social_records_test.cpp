#include "app/core/json/json_errors.h"
#include "app/data/models/assistant_records.h"
#include "app/data/models/friends.h"
#include "app/data/models/leaderboard.h"
#include "app/data/models/moderation.h"
#include "platform/time/clock.h"
#include "platform/time/fake_time.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;

json::object obj(std::string_view text)
{
    return json::parse(json::string_view(text.data(), text.size())).as_object();
}

TEST(AssistantRecords, MessagesAndStatus)
{
    platform::time::FakeTime time;
    const AssistantMessage plain =
        AssistantMessage::fromJson(obj(R"({"kind":"","topic":3,"at":"2025-01-01"})"));
    EXPECT_EQ(plain.role, "ai");
    EXPECT_FALSE(plain.kind);
    EXPECT_FALSE(plain.topic);
    EXPECT_EQ(plain.at.toMSecsSinceEpoch(), platform::time::nowMs());
    EXPECT_EQ(AssistantMessage::fromJson(obj(R"({"at":1700000000000.7})")).at.toMSecsSinceEpoch(),
              1700000000000);
    EXPECT_TRUE(AssistantMessage::fromJson(obj(R"({"role":"user"})")).mine());
    EXPECT_THROW(AssistantMessage::fromJson(obj(R"({"text":["x"]})")), DataTypeError);

    const AssistantStatus defaults = AssistantStatus::fromJson(nullptr);
    EXPECT_EQ(defaults.mode, "ai");
    EXPECT_EQ(defaults.limit, 15);
    const std::pair<const char*, bool> cases[] = {
        {R"({"limit":15,"usedToday":15})", true},
        {R"({"mode":"human","limit":15,"usedToday":15})", false},
        {R"({"limit":0,"usedToday":40})", false},
        {R"({"limit":"5","usedToday":15})", true},  // a text limit is no number: 15
        {R"({"usedToday":3})", false},
    };
    for (const auto& [text, reached] : cases) {
        const json::object o = obj(text);
        EXPECT_EQ(AssistantStatus::fromJson(&o).limitReached(), reached) << text;
    }
    const json::object flags =
        obj(R"({"pending":"true","needsHuman":true,"unread":2.9,"mode":"HUMAN"})");
    const AssistantStatus s = AssistantStatus::fromJson(&flags);
    EXPECT_FALSE(s.pending);
    EXPECT_TRUE(s.needsHuman);
    EXPECT_EQ(s.unread, 2);
    EXPECT_EQ(s.mode, "ai");
}

TEST(LeaderboardRecords, SnapshotScopesAndClasses)
{
    const LeaderboardSnapshot empty = LeaderboardSnapshot::fromJson({});
    EXPECT_EQ(empty.scope, "global");
    EXPECT_EQ(empty.scopeKey(), "global");
    EXPECT_EQ(empty.me.rank, 0);
    EXPECT_TRUE(empty.classes.empty());

    EXPECT_EQ(LeaderboardSnapshot::fromJson(obj(R"({"scope":"class"})")).scopeKey(), "class");
    EXPECT_EQ(LeaderboardSnapshot::fromJson(obj(R"({"scope":"class","classId":"c7"})")).scopeKey(),
              "class:c7");

    const LeaderboardSnapshot legacy = LeaderboardSnapshot::fromJson(
        obj(R"({"classroom":{"id":"c1","name":"7а","school":"12"},"me":{"rank":3,"xp":9.9},
               "items":[{"xp":12.7,"className":"7а"},{"id":"u","name":"Bold","isMe":true}]})"));
    ASSERT_EQ(legacy.classes.size(), 1u);
    EXPECT_FALSE(legacy.classes[0].id);
    EXPECT_EQ(legacy.classes[0].school, "12");
    EXPECT_EQ(legacy.classes[0].scopeKey(), "class");
    EXPECT_EQ(legacy.me.xp, 9);
    ASSERT_EQ(legacy.items.size(), 2u);
    EXPECT_EQ(legacy.items[0].xp, 12);
    EXPECT_EQ(legacy.items[0].displayName(), QString::fromUtf8("Хэрэглэгч (7а)"));
    EXPECT_TRUE(legacy.items[1].isMe);

    const LeaderboardSnapshot listed = LeaderboardSnapshot::fromJson(obj(
        R"({"classes":[{"id":"a","name":"A"},3,{"name":"B"}],"classroom":{"name":"ignored"}})"));
    ASSERT_EQ(listed.classes.size(), 2u);
    EXPECT_EQ(listed.classes[0].scopeKey(), "class:a");
    EXPECT_EQ(listed.classes[1].scopeKey(), "class");

    for (const char* bad : {R"({"items":{}})", R"({"items":[3]})", R"({"items":[{"xp":"3"}]})",
                            R"({"me":{"stars":true}})", R"({"scope":1})"})
        EXPECT_THROW(LeaderboardSnapshot::fromJson(obj(bad)), DataTypeError) << bad;
}

TEST(FriendRecords, NamesAndBlockedUsers)
{
    EXPECT_EQ(nameWithClass("Bat", std::nullopt), "Bat");
    EXPECT_EQ(nameWithClass("Bat", QString()), "Bat");
    EXPECT_EQ(nameWithClass("Bat", QString::fromUtf8("7а")), QString::fromUtf8("Bat (7а)"));
    EXPECT_EQ(BlockedUser::fromJson(obj(R"({"id":"u"})")).name, QString::fromUtf8("Хэрэглэгч"));
    EXPECT_THROW(BlockedUser::fromJson(obj(R"({"name":"x"})")), DataTypeError);
    EXPECT_THROW(BlockedUser::fromJson(obj(R"({"id":"u","avatarUrl":1})")), DataTypeError);
}

TEST(ModerationRecords, PollsAndNotices)
{
    const auto poll = [](const char* text) {
        const json::value v = json::parse(text);
        return Poll::fromJson(&v);
    };
    const auto p = poll(R"({"id":"p","question":"  Which? ","options":[" A ","B"]})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->question, "Which?");
    EXPECT_EQ(p->options, QStringList({"A", "B"}));
    for (const char* bad : {R"({"id":"p","question":"Q","options":["A","  "]})",
                            R"({"id":"p","question":"Q","options":["A"]})",
                            R"({"id":"p","question":"Q","options":["A",2]})",
                            R"({"id":"","question":"Q","options":["A","B"]})",
                            R"({"id":"p","question":"  ","options":["A","B"]})", "[]"})
        EXPECT_FALSE(poll(bad)) << bad;

    const json::value list =
        json::parse(R"([{"id":"","text":"hi","kind":"ban","days":0},{"id":"x","text":""},
        {"id":"w","text":"careful","kind":"mute","days":3},{"id":"b","text":"t","kind":"ban","days":1},
        {"id":"c","text":"t","kind":"ban","days":7.5},{"id":"d","text":"t","kind":"ban"},5])");
    const std::vector<ModNotice> notices = ModNotice::listFrom(&list);
    ASSERT_EQ(notices.size(), 5u);
    EXPECT_EQ(notices[0].periodLabel(), QString::fromUtf8("Бүрмөсөн"));
    EXPECT_EQ(notices[0].title(), QString::fromUtf8("Чат бичих эрх хаагдлаа"));
    EXPECT_EQ(notices[1].kind, "warning");
    EXPECT_EQ(notices[1].title(), QString::fromUtf8("Сануулга"));
    EXPECT_FALSE(notices[1].periodLabel());
    EXPECT_EQ(notices[2].periodLabel(), QString::fromUtf8("1 өдөр"));
    EXPECT_EQ(notices[3].periodLabel(), QString::fromUtf8("7 хоног"));
    EXPECT_FALSE(notices[4].periodLabel());
    const json::value notList = json::parse(R"({"a":1})");
    EXPECT_TRUE(ModNotice::listFrom(&notList).empty());
    EXPECT_THROW(ModNotice::fromJson(json::parse(R"({"id":"a","text":"t","days":"3"})")),
                 DataTypeError);
}

}  // namespace
}  // namespace zirvel
