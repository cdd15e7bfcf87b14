#include "app/core/json/json_errors.h"
#include "app/data/models/chat_records.h"
#include "platform/time/clock.h"
#include "platform/time/fake_time.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;

json::value val(std::string_view text)
{
    return json::parse(json::string_view(text.data(), text.size()));
}

ReactionCounts counts(std::initializer_list<std::pair<const char*, int>> list)
{
    ReactionCounts out;
    for (const auto& [kind, n] : list)
        out.emplace_back(QString::fromLatin1(kind), n);
    return out;
}

TEST(ChatReactions, ParseAndApply)
{
    const json::value mixed =
        val(R"({"sad":"3","like":2,"heart":0,"wow":5,"haha":0.5,"angry":1.9})");
    EXPECT_EQ(parseReactionCounts(&mixed), counts({{"like", 2}, {"angry", 1}}));
    const json::value list = val("[1]");
    EXPECT_TRUE(parseReactionCounts(&list).empty());
    EXPECT_TRUE(parseReactionCounts(nullptr).empty());
    const json::value haha = val(R"("haha")");
    EXPECT_EQ(parseMyReaction(&haha), "haha");
    const json::value wow = val(R"("wow")");
    EXPECT_FALSE(parseMyReaction(&wow));
    const json::value number = val("3");
    EXPECT_FALSE(parseMyReaction(&number));

    struct Case {
        ReactionCounts in;
        std::optional<QString> previous, next;
        ReactionCounts out;
    };
    const Case cases[] = {
        {counts({{"like", 1}}), "like", "heart", counts({{"heart", 1}})},
        {counts({{"like", 3}, {"haha", 1}}), std::nullopt, "like",
         counts({{"like", 4}, {"haha", 1}})},
        {counts({{"haha", 1}}), std::nullopt, "heart", counts({{"heart", 1}, {"haha", 1}})},
        {{}, "like", std::nullopt, {}},
        {counts({{"sad", 2}}), "sad", "sad", counts({{"sad", 2}})},
        {counts({{"like", 2}, {"wow", 1}}), "like", std::nullopt, counts({{"like", 1}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applyMyReaction(c.in, c.previous, c.next), c.out);
    EXPECT_EQ(reactionEmoji("heart"), QString::fromUtf8("\u2764\uFE0F"));
}

TEST(ChatReactions, Rewards)
{
    const json::value a = val(R"({"kind":"badge","slug":"atom"})");
    const json::value b = val(R"({"kind":"badge","slug":"atom","extra":1})");
    ASSERT_TRUE(ChatReward::fromJson(&a));
    EXPECT_EQ(ChatReward::fromJson(&a), ChatReward::fromJson(&b));
    EXPECT_TRUE(ChatReward::fromJson(&a)->isBadge());
    EXPECT_EQ(json::serialize(ChatReward::fromJson(&a)->toJson()),
              R"({"kind":"badge","slug":"atom"})");
    for (const char* bad : {R"({"kind":"badge","slug":""})", R"({"kind":"medal","slug":"x"})",
                            R"({"kind":"sticker"})", R"("badge")"}) {
        const json::value v = val(bad);
        EXPECT_FALSE(ChatReward::fromJson(&v)) << bad;
    }
}

TEST(ChatRecords, RoomInfoAndSnapshot)
{
    const RoomInfo empty = RoomInfo::fromJson({});
    EXPECT_EQ(empty.room, "global");
    EXPECT_EQ(empty.kind, "global");
    EXPECT_EQ(empty.name, QString::fromUtf8("Чат"));
    EXPECT_EQ(empty.role, "student");
    EXPECT_EQ(empty.memberCount, 0);
    EXPECT_FALSE(empty.restricted);
    EXPECT_FALSE(empty.online);
    EXPECT_TRUE(empty.isPublic());
    EXPECT_EQ(empty.label(), QString::fromUtf8("Чат"));

    const RoomInfo cls = RoomInfo::fromJson(val(R"({"room":"class:9","kind":"class","name":"7а",
        "memberCount":12.8,"restricted":"true","online":3})")
                                                .as_object());
    EXPECT_EQ(cls.label(), QString::fromUtf8("7а анги"));
    EXPECT_EQ(cls.memberCount, 12);
    EXPECT_FALSE(cls.restricted);
    EXPECT_FALSE(cls.isPublic());
    EXPECT_EQ(cls.copyWith(std::nullopt, 4).online, 3);
    EXPECT_THROW(RoomInfo::fromJson(val(R"({"name":5})").as_object()), DataTypeError);

    const RoomsSnapshot snapshot = RoomsSnapshot::fromJson(
        val(R"({"rooms":[{"room":"a"},7,{"room":"b"}],"isTeacher":true,"mute":{"until":true}})")
            .as_object());
    EXPECT_EQ(snapshot.rooms.size(), 2u);
    EXPECT_TRUE(snapshot.isTeacher);
    EXPECT_FALSE(snapshot.mute);
    EXPECT_THROW(RoomsSnapshot::fromJson(val(R"({"rooms":{}})").as_object()), DataTypeError);
}

TEST(ChatRecords, MuteReadingAndTexts)
{
    platform::time::FakeTime time;
    const qint64 now = platform::time::nowMs();
    const auto mute = [&](qint64 leftMs, bool admin = false) {
        json::object o{{"until", now + leftMs}};
        if (admin)
            o["by"] = "admin";
        const json::value v(std::move(o));
        return *ChatMute::fromJson(&v);
    };
    const json::value fallback = val(R"({"until":null,"muteUntil":"2030-01-02T03:04:05Z"})");
    ASSERT_TRUE(ChatMute::fromJson(&fallback));
    EXPECT_EQ(ChatMute::fromJson(&fallback)->until.toUTC(),
              QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::UTC));
    for (const char* bad : {R"({"until":true})", R"({"by":"admin"})", R"({"until":"soon"})", "5"}) {
        const json::value v = val(bad);
        EXPECT_FALSE(ChatMute::fromJson(&v)) << bad;
    }

    const qint64 minute = 60000, hour = 60 * minute, day = 24 * hour;
    const std::pair<qint64, const char*> labels[] = {
        {30000, "1 минутын дараа"},
        {999, "удахгүй"},
        {-5000, "удахгүй"},
        {59 * minute + 30000, "1 цагийн дараа"},
        {23 * hour + 59 * minute, "24 цагийн дараа"},
        {day, "1 өдрийн дараа"},
        {day + 1000, "2 өдрийн дараа"},
    };
    for (const auto& [left, text] : labels)
        EXPECT_EQ(mute(left).remainingLabel(), QString::fromUtf8(text)) << left;
    EXPECT_TRUE(mute(1000).active());
    EXPECT_FALSE(mute(-1000).active());
    EXPECT_TRUE(mute(1826 * day).permanent());
    EXPECT_FALSE(mute(1825 * day + 23 * hour).permanent());
    EXPECT_EQ(mute(1826 * day, true).bannerText(),
              QString::fromUtf8("Гомдлын улмаас чат бичих эрх бүрмөсөн хаагдсан."));
    EXPECT_EQ(mute(30000).bannerText(),
              QString::fromUtf8("Хараалын үгийн улмаас чат бичих эрх 1 минутын дараа нээгдэнэ."));
}

TEST(ChatRecords, Cards)
{
    const auto card = [](auto reader, const char* text) {
        const json::value v = val(text);
        return reader(&v);
    };
    EXPECT_FALSE(card(RoomChallenge::fromJson, R"({"mode":""})"));
    const auto challenge =
        card(RoomChallenge::fromJson, R"({"mode":"xo","subject":"physics","status":3,
        "takenBy":{"name":"Bat"},"result":{"isDraw":"yes","winner":"x","scores":[{"name":"A","score":2.5},1,{}]}})");
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->subject, "chem");
    EXPECT_EQ(challenge->status, "expired");
    EXPECT_EQ(challenge->takenByName, "Bat");
    ASSERT_TRUE(challenge->result);
    EXPECT_FALSE(challenge->result->isDraw);
    EXPECT_FALSE(challenge->result->winnerName);
    EXPECT_EQ(challenge->result->scores, (std::vector<std::pair<QString, int>>{{"A", 2}, {"", 0}}));
    EXPECT_EQ(
        card(RoomChallenge::fromJson, R"({"mode":"xo","subject":"bio","status":"open"})")->subject,
        "bio");
    for (const char* bad :
         {R"({"mode":"xo","takenBy":{"id":4}})", R"({"mode":"xo","takenBy":{"name":4}})",
          R"({"mode":"xo","result":{"scores":{}}})"})
        EXPECT_THROW(card(RoomChallenge::fromJson, bad), DataTypeError) << bad;

    EXPECT_FALSE(card(RoomEeshRef::fromJson, R"({"id":"p","kind":"random"})"));
    const auto eesh = card(RoomEeshRef::fromJson,
                           R"({"id":"p","kind":"mix","variant":"","years":[2021,"2019",2021],
        "subject":4,"startsAt":"2025-01-01T10:00:00Z","endsAt":12})");
    ASSERT_TRUE(eesh);
    EXPECT_FALSE(eesh->variant);
    EXPECT_FALSE(eesh->subject);
    EXPECT_EQ(eesh->years, (std::vector<int>{2019, 2021}));
    EXPECT_TRUE(eesh->startsAt);
    EXPECT_FALSE(eesh->endsAt);
    EXPECT_THROW(card(RoomEeshRef::fromJson, R"({"id":"p","kind":"full","year":"2020"})"),
                 DataTypeError);

    EXPECT_FALSE(card(RoomExamRef::fromJson, R"({"id":""})"));
    EXPECT_EQ(card(RoomExamRef::fromJson, R"({"id":"e","title":5})")->title, "");

    EXPECT_FALSE(card(RoomRiddle::fromJson, R"({"kind":"solved","answer":{"name":"Fe"}})"));
    EXPECT_FALSE(card(RoomRiddle::fromJson, R"({"kind":"question","question":""})"));
    EXPECT_FALSE(card(RoomRiddle::fromJson, R"({"kind":"other"})"));
    const auto answer = card(RoomRiddle::fromJson, R"({"kind":"answer"})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->xp, 0);
    EXPECT_EQ(answer->answerLabel(), "");
    const auto reveal =
        card(RoomRiddle::fromJson, R"({"kind":"reveal","answer":{"name":"Төмөр","symbol":"Fe"}})");
    EXPECT_EQ(reveal->answerLabel(), QString::fromUtf8("Төмөр (Fe)"));
}

TEST(ChatRecords, MessagesMembersAndCopies)
{
    const RoomMessage m = RoomMessage::fromJson(val(R"({"id":"m","at":12345,"role":"teacher",
        "challenge":{"mode":""},"reward":{"kind":"sticker","slug":"s"},"reactions":{"like":1},"myReaction":"like"})")
                                                    .as_object());
    EXPECT_FALSE(m.at);
    EXPECT_TRUE(m.isTeacher());
    EXPECT_FALSE(m.challenge);
    EXPECT_EQ(m.name, QString::fromUtf8("Хэрэглэгч"));
    EXPECT_FALSE(
        m.copyWith({.myReaction = QStringLiteral("sad"), .clearMyReaction = true}).myReaction);
    EXPECT_EQ(m.copyWith({.myReaction = QStringLiteral("sad")}).myReaction, "sad");
    EXPECT_EQ(m.copyWith({}).reactions, counts({{"like", 1}}));
    EXPECT_TRUE(RoomMessage::fromJson(val(R"({"at":"2025-03-01T08:00:00Z"})").as_object()).at);
    EXPECT_THROW(RoomMessage::fromJson(val(R"({"text":1})").as_object()), DataTypeError);

    EXPECT_THROW(ChatMessage::fromJson(val(R"({"at":12345})").as_object()), DataTypeError);
    EXPECT_FALSE(ChatMessage::fromJson(val(R"({"at":"later"})").as_object()).at);
    const ChatMessage direct = ChatMessage::fromJson(val(R"({"myReaction":"haha"})").as_object());
    EXPECT_EQ(direct.copyWith(counts({{"sad", 1}})).myReaction, "haha");
    EXPECT_FALSE(direct.copyWith({}, QStringLiteral("sad"), true).myReaction);

    const RoomMember member = RoomMember::fromJson(
        val(R"({"id":"u","online":true,"screen":{"type":"simulator"},"lastSeenAt":"x"})")
            .as_object());
    EXPECT_EQ(member.statusLabel(), QString::fromUtf8("Симулятор тоглож байна"));
    EXPECT_FALSE(member.lastSeenAt);
    const RoomMember cleared =
        member.copyWith(true, FriendScreen{QStringLiteral("activity"), std::nullopt}, true);
    EXPECT_FALSE(cleared.screen);
    EXPECT_EQ(member.copyWith(false).statusLabel(), QString::fromUtf8("Офлайн"));
    EXPECT_THROW(RoomMember::fromJson(val(R"({"online":"yes"})").as_object()), DataTypeError);
}

}  // namespace
}  // namespace zirvel
