#include "app/core/json/json_errors.h"
#include "app/data/repositories/duel_repository.h"
#include "app/data/repositories/friends_repository.h"
#include "platform/http/http_error.h"
#include "support/http/test_http_server.h"
#include "support/run_task.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace zirvel;
using zirvel::test::runTask;

namespace {
struct Fixture : ::testing::Test {
    test_support::http::TestHttpServer server;
    platform::http::HttpClient http{options()};
    platform::http::HttpClientOptions options()
    {
        platform::http::HttpClientOptions o;
        o.baseUrl = server.baseUrl();
        return o;
    }
    QByteArray friendsReply = R"({"friendCode":"AB12CD","friends":[],"incoming":[],"outgoing":[]})";
    QString lastQuery;
    Fixture()
    {
        server.server().route("/api/me/friends", [this] {
            return QHttpServerResponse("application/json", friendsReply);
        });
        server.server().route("/api/me/duels", [this](const QHttpServerRequest& request) {
            lastQuery = request.url().query();
            return QHttpServerResponse("application/json",
                                       R"({"stats":{"wins":3,"losses":1},"items":[]})");
        });
    }
};
}  // namespace

TEST_F(Fixture, FriendsListAndDuelHistory)
{
    const FriendsSnapshot snapshot = runTask(FriendsRepository(http).list());
    EXPECT_EQ(snapshot.friendCode, "AB12CD");
    friendsReply = "[1,2]";
    EXPECT_THROW(runTask(FriendsRepository(http).list()), DataTypeError);

    const DuelHistory history = runTask(DuelRepository(http).history());
    EXPECT_EQ(lastQuery, "limit=20");
    EXPECT_EQ(history.stats.wins, 3);
    EXPECT_EQ(history.stats.losses, 1);
    EXPECT_EQ(history.stats.draws, 0);
    EXPECT_TRUE(history.items.empty());
}

#include "app/core/json/json_fields.h"
#include "app/data/models/user_profile.h"

TEST(UserProfile, ReaderDefaultsStrictnessAndPresence)
{
    const auto read = [](const char* text) { return UserProfile::fromJson(*jsonf::parseObject(QString::fromUtf8(text))); };
    const UserProfile empty = read("{}");
    EXPECT_EQ(empty.name, QString::fromUtf8("Хэрэглэгч"));
    EXPECT_EQ(empty.friendship, "none");
    EXPECT_FALSE(empty.canDuel);
    EXPECT_FALSE(empty.presenceLabel().has_value());

    const UserProfile friendOnline = read(R"({"id":"u1","name":"Bat","stars":12.9,"friendship":"friends",
        "classes":["10a",7],"online":true,"memberSince":"2025-09-01T00:00:00Z"})");
    EXPECT_EQ(friendOnline.stars, 12);
    EXPECT_TRUE(friendOnline.isFriend());
    EXPECT_TRUE(friendOnline.canDuel);
    EXPECT_EQ(friendOnline.classes, QStringList({"10a", "7"}));
    EXPECT_TRUE(friendOnline.memberSince.has_value());
    EXPECT_EQ(friendOnline.presenceLabel(), QString::fromUtf8("Онлайн"));
    EXPECT_EQ(read(R"({"friendship":"friends","online":false})").presenceLabel(), QString::fromUtf8("Офлайн"));
    // Presence is shared between friends: of anyone else no line is told, not even a false one.
    for (const char* other : {"none", "pending_out", "pending_in", "blocked"})
        for (const char* online : {"true", "false"})
            EXPECT_FALSE(read(QStringLiteral(R"({"friendship":"%1","online":%2})").arg(other, online).toUtf8().constData())
                             .presenceLabel().has_value())
                << other << " " << online;
    EXPECT_EQ(read(R"({"friendship":"self","online":true})").presenceLabel(), QString::fromUtf8("Онлайн"));
    EXPECT_FALSE(read(R"({"friendship":"friends","canDuel":false})").canDuel);
    EXPECT_FALSE(read(R"({"memberSince":"yesterday"})").memberSince.has_value());

    for (const char* bad : {R"({"name":42})", R"({"stars":"3"})", R"({"classes":"10a"})", R"({"online":"yes"})"})
        EXPECT_ANY_THROW(read(bad)) << bad;
}
