#include "app/core/json/json_errors.h"
#include "app/data/models/friends.h"
#include "app/data/models/race_records.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;

json::object obj(std::string_view text)
{
    return json::parse(json::string_view(text.data(), text.size())).as_object();
}

TEST(FriendsTest, PresenceLabels)
{
    const FriendScreen activity{QStringLiteral("activity"), QString()};
    const FriendScreen titled{QStringLiteral("activity"), QStringLiteral("Tetris")};
    const FriendScreen simulator{QStringLiteral("simulator"), std::nullopt};
    const FriendScreen other{QStringLiteral("lobby"), std::nullopt};
    const std::tuple<bool, std::optional<FriendScreen>, const char*> cases[] = {
        {false, titled, "Офлайн"},
        {true, titled, "«Tetris» тоглож байна"},
        {true, activity, "Даалгавар хийж байна"},
        {true, simulator, "Симулятор тоглож байна"},
        {true, other, "Онлайн"},
        {true, std::nullopt, "Онлайн"},
    };
    for (const auto& [online, screen, label] : cases)
        EXPECT_EQ(presenceStatusLabel(online, screen), QString::fromUtf8(label)) << label;
}

TEST(FriendsTest, ReadsSnapshot)
{
    const FriendsSnapshot snap = FriendsSnapshot::fromJson(obj(R"({
        "friends":[
          {"id":"f1","name":null,"online":true,"screen":{"type":"activity","id":"a1"},
           "lastSeenAt":"2026-03-01T10:00:00Z","unread":2.9},
          {"id":"f2","name":"Saraa","screen":"activity","lastSeenAt":"yesterday"},
          {"id":"f3","screen":{"title":"x"}}],
        "pendingIncoming":[{"requestId":"r1"},{"requestId":"r2","from":{"id":"u5","name":"Bold"}}],
        "pendingOutgoing":[{"requestId":"r3","to":{"id":"u6","className":"9a"},
                            "from":{"id":"ignored"}}]})"));
    EXPECT_TRUE(snap.friendCode.isEmpty());
    ASSERT_EQ(snap.friends.size(), 3u);
    const Friend& f1 = snap.friends[0];
    EXPECT_EQ(f1.name, QString::fromUtf8("Хэрэглэгч"));
    // The record's id is kept, for the reader to name the record in its own language.
    EXPECT_EQ(f1.screen, (FriendScreen{QStringLiteral("activity"), std::nullopt, QStringLiteral("a1")}));
    EXPECT_EQ(f1.unread, 2);
    EXPECT_TRUE(f1.lastSeenAt);
    EXPECT_EQ(f1.statusLabel(), QString::fromUtf8("Даалгавар хийж байна"));
    EXPECT_EQ(snap.friends[1].screen, std::nullopt);
    EXPECT_EQ(snap.friends[1].lastSeenAt, std::nullopt);
    EXPECT_FALSE(snap.friends[1].online);
    EXPECT_EQ(snap.friends[2].screen, std::nullopt);

    ASSERT_EQ(snap.pendingIncoming.size(), 2u);
    EXPECT_TRUE(snap.pendingIncoming[0].id.isEmpty());
    EXPECT_EQ(snap.pendingIncoming[0].name, QString::fromUtf8("Хэрэглэгч"));
    EXPECT_EQ(snap.pendingIncoming[1].name, "Bold");
    EXPECT_EQ(snap.pendingOutgoing.at(0).id, "u6");
    EXPECT_EQ(snap.pendingOutgoing.at(0).className, "9a");

    EXPECT_EQ(FriendsSnapshot::fromJson(obj(R"({"friendCode":"ABC"})")).friendCode, "ABC");
    for (const char* bad :
         {R"({"friends":{}})", R"({"friends":[1]})", R"({"friends":[{"name":"x"}]})",
          R"({"friends":[{"id":"a","online":1}]})", R"({"friends":[{"id":"a","unread":"2"}]})",
          R"({"pendingIncoming":[{"requestId":"r","from":"u"}]})"})
        EXPECT_THROW(FriendsSnapshot::fromJson(obj(bad)), DataTypeError) << bad;
}

TEST(FriendsTest, CopyWithKeepsOrClearsTheScreen)
{
    Friend f = Friend::fromJson(obj(R"({"id":"f1","name":"A","unread":3,
                                         "screen":{"type":"simulator"}})"));
    const FriendScreen game{QStringLiteral("activity"), QStringLiteral("Game")};
    EXPECT_EQ(f.copyWith(true).screen, f.screen);
    EXPECT_EQ(f.copyWith(true, game).screen, game);
    EXPECT_EQ(f.copyWith(true, game, true).screen, std::nullopt);
    const Friend off = f.copyWith(false);
    EXPECT_FALSE(off.online);
    EXPECT_EQ(off.unread, 3);
    EXPECT_EQ(off.name, "A");

    FriendsSnapshot snap = FriendsSnapshot::fromJson(obj(R"({"friendCode":"C"})"));
    const FriendsSnapshot next = snap.copyWith({f});
    EXPECT_EQ(next.friendCode, "C");
    EXPECT_EQ(next.friends.size(), 1u);
}

TEST(RaceRecordsTest, EnumerationsFallBack)
{
    EXPECT_EQ(RaceTheme::fromWire(u"space"), RaceTheme::space);
    EXPECT_EQ(RaceTheme::fromWire(u"moon"), RaceTheme::lab);
    EXPECT_EQ(RaceTheme::fromWire(std::nullopt), RaceTheme::lab);
    EXPECT_EQ(RaceTheme(RaceTheme::volcano).backgroundPath(), "assets/images/race/bg-volcano.jpg");
    EXPECT_EQ(RaceTileType::fromWire(u"rocket"), RaceTileType::rocket);
    EXPECT_EQ(RaceTileType::fromWire(u"Rocket"), RaceTileType::normal);
    EXPECT_EQ(RaceTileType(RaceTileType::normal).emoji(), std::nullopt);
    EXPECT_EQ(RaceTileType(RaceTileType::normal).color(), QColor(Qt::white));
    for (int i = 0; i < RaceTileType::count; ++i) {
        const RaceTileType type(static_cast<RaceTileType::Value>(i));
        EXPECT_EQ(RaceTileType::fromWire(type.wire()), type);
    }
}

TEST(RaceRecordsTest, ReadersAndDefaults)
{
    const RacePlayer empty = RacePlayer::fromJson({});
    EXPECT_EQ(empty.pos, 1);
    EXPECT_TRUE(empty.connected);
    EXPECT_FALSE(empty.skip || empty.rocket || empty.curse || empty.left || empty.isBot);
    EXPECT_EQ(empty.name, QString::fromUtf8("Тоглогч"));

    const RaceInvite invite = RaceInvite::fromJson(obj(R"({"inviteId":"i","from":{"id":"u"}})"));
    EXPECT_EQ(invite.goal, 50);
    EXPECT_EQ(invite.theme, RaceTheme::lab);
    EXPECT_EQ(invite.name, QString::fromUtf8("Найз"));
    EXPECT_EQ(RaceInvite::fromJson(obj(R"({"theme":"volcano","goal":30})")).theme,
              RaceTheme::volcano);

    const RaceRoll roll =
        RaceRoll::fromJson(obj(R"({"userId":"u","face":6,"mult":2,"auto":true,"tile":"back"})"));
    EXPECT_EQ(std::tuple(roll.face, roll.mult, roll.dir, roll.autoRoll), std::tuple(6, 2, 1, true));
    EXPECT_THROW(RaceRoll::fromJson(obj(R"({"tile":{"t":3}})")), DataTypeError);
    EXPECT_THROW(RaceRoll::fromJson(obj(R"({"steps":"3"})")), DataTypeError);
    EXPECT_THROW(RaceInvite::fromJson(obj(R"({"from":{"id":5}})")), DataTypeError);
    EXPECT_THROW(RacePlayer::fromJson(obj(R"({"pos":"3"})")), DataTypeError);
    EXPECT_EQ(RaceTile::fromJson(obj(R"({"t":"swap","n":4})")).type, RaceTileType::swap);

    const RaceRankEntry rank = RaceRankEntry::fromJson(obj(R"({"id":"u","place":2})"));
    EXPECT_EQ(std::tuple(rank.pos, rank.place, rank.left), std::tuple(1, 2, false));
}

TEST(RaceRecordsTest, CopyWithChangesOnlyWhatIsGiven)
{
    const RacePlayer p =
        RacePlayer::fromJson(obj(R"({"id":"u","name":"N","pos":7,"rocket":true,"isBot":true})"));
    const RacePlayer off = p.copyWith({.connected = false});
    EXPECT_FALSE(off.connected);
    EXPECT_EQ(std::tuple(off.id, off.name, off.pos, off.rocket, off.isBot),
              std::tuple(p.id, p.name, 7, true, true));
}

}  // namespace
}  // namespace zirvel
