#include "app/core/json/json_errors.h"
#include "app/data/repositories/assistant_repository.h"
#include "app/data/repositories/feedback_repository.h"
#include "app/data/repositories/friends_repository.h"
#include "app/data/repositories/leaderboard_repository.h"
#include "app/data/repositories/moderation_repository.h"
#include "app/data/repositories/room_repository.h"
#include "app/data/repositories/tournament_repository.h"
#include "platform/http/http_error.h"
#include "platform/state/services.h"
#include "platform/time/clock.h"
#include "support/http/test_http_server.h"
#include "support/run_task.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;
using zirvel::test::runTask;

struct Seen {
    QByteArray method;
    QString path;   // as sent, percent-encoding kept
    QString query;  // as sent
    std::string body;
};

struct SocialRepositories : ::testing::Test {
    test_support::http::TestHttpServer server;
    platform::http::HttpClient http{options(server.baseUrl())};
    std::vector<Seen> seen;
    QByteArray reply = "{}";
    int status = 200;

    static platform::http::HttpClientOptions options(const QString& base)
    {
        platform::http::HttpClientOptions o;
        o.baseUrl = base;
        return o;
    }

    SocialRepositories()
    {
        server.server().setMissingHandler(
            [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                static const std::pair<QHttpServerRequest::Method, const char*> names[] = {
                    {QHttpServerRequest::Method::Get, "GET"},
                    {QHttpServerRequest::Method::Post, "POST"},
                    {QHttpServerRequest::Method::Delete, "DELETE"}};
                Seen s;
                for (const auto& [m, name] : names)
                    if (request.method() == m)
                        s.method = name;
                s.path = request.url().path(QUrl::FullyEncoded);
                s.query = request.url().query(QUrl::FullyEncoded);
                s.body = request.body().toStdString();
                seen.push_back(s);
                responder.write(reply, {{"Content-Type", "application/json"}},
                                QHttpServerResponder::StatusCode(status));
            });
    }

    const Seen& last() const { return seen.back(); }
};

TEST_F(SocialRepositories, TournamentReadsAndLive)
{
    TournamentRepository repo(http);
    reply = R"({"items":[{"id":"a"},{"name":"no id"},{"id":"b"}]})";
    EXPECT_EQ(runTask(repo.list()).size(), 2u);
    reply = R"([1])";
    EXPECT_TRUE(runTask(repo.list()).empty());

    const platform::state::ServiceScope clock;  // the server's offset starts at zero
    reply = QByteArray(R"({"items":[],"serverNow":)")
            + QByteArray::number(platform::time::nowMs() + 3600000) + "}";
    EXPECT_TRUE(runTask(repo.mine()).empty());
    EXPECT_NEAR(double(TourClock::offsetMs()), 3600000.0, 60000.0);

    reply = R"({"tournament":{"id":"a/b","name":"Cup"}})";
    EXPECT_EQ(runTask(repo.get(QStringLiteral("a/b?c#d")))->name, "Cup");
    EXPECT_EQ(last().path, "/api/tournaments/a%2Fb%3Fc%23d");

    reply =
        R"({"live":[{"idx":1,"kind":"race","snap":{"goal":30}},{"idx":"3","snap":{}},{"idx":2,"snap":5},
        {"idx":4.9,"snap":{}},7],"viewers":12.6})";
    const TourLiveReply live = runTask(repo.live(QStringLiteral("t1")));
    EXPECT_EQ(last().path, "/api/tournaments/t1/live");
    EXPECT_EQ(last().query, "");
    ASSERT_EQ(live.live.size(), 2u);
    EXPECT_EQ(live.live[0].kind, TourKind::race);
    EXPECT_EQ(live.live[0].goal, 30);
    EXPECT_EQ(live.live[1].idx, 4);
    EXPECT_EQ(live.viewers, 12);
    reply = R"({"viewers":null})";
    EXPECT_FALSE(runTask(repo.live(QStringLiteral("t1"), 0)).viewers);
    EXPECT_EQ(last().query, "idx=0");
}

TEST_F(SocialRepositories, TournamentWritesAndTypedErrors)
{
    TournamentRepository repo(http);
    reply = R"({"tournament":{"id":"t"}})";
    EXPECT_TRUE(runTask(repo.registerFor(QStringLiteral("t"))));
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().path, "/api/tournaments/t/register");
    EXPECT_EQ(last().body, R"({"v":2})");
    reply = "[]";
    EXPECT_FALSE(runTask(repo.unregister(QStringLiteral("t"))));
    EXPECT_EQ(last().method, "DELETE");
    EXPECT_EQ(last().body, "");

    const std::pair<const char*, TourCheckInReply> checkIns[] = {
        {"{}", {true, std::nullopt}},
        {R"({"checkedIn":false,"checkedInCount":12})", {false, 12}},
        {R"("ok")", {true, std::nullopt}},
    };
    for (const auto& [body, expected] : checkIns) {
        reply = body;
        const TourCheckInReply r = runTask(repo.checkIn(QStringLiteral("t")));
        EXPECT_EQ(r.checkedIn, expected.checkedIn) << body;
        EXPECT_EQ(r.checkedInCount, expected.checkedInCount) << body;
    }
    EXPECT_EQ(last().path, "/api/tournaments/t/checkin");

    status = 409;
    reply = R"({"code":"TOUR_CLOSED","error":"Бүртгэл хаагдсан"})";
    try {
        runTask(repo.registerFor(QStringLiteral("t")));
        FAIL() << "no error";
    } catch (const TournamentApiError& e) {
        EXPECT_EQ(e.code(), "TOUR_CLOSED");
        EXPECT_EQ(e.error(), QString::fromUtf8("Бүртгэл хаагдсан"));
        EXPECT_EQ(e.status(), 409);
        EXPECT_EQ(e.toString(),
                  QString::fromUtf8("TournamentApiError(409 TOUR_CLOSED Бүртгэл хаагдсан)"));
    }
    EXPECT_THROW(runTask(repo.checkIn(QStringLiteral("t"))), TournamentApiError);
    EXPECT_THROW(runTask(repo.get(QStringLiteral("t"))), platform::http::HttpError);

    platform::http::HttpClient nowhere(options(QStringLiteral("http://127.0.0.1:1")));
    try {
        runTask(TournamentRepository(nowhere).unregister(QStringLiteral("t")));
        FAIL() << "no error";
    } catch (const TournamentApiError& e) {
        EXPECT_FALSE(e.code());
        EXPECT_FALSE(e.error());
        EXPECT_FALSE(e.status());
    }
}

TEST_F(SocialRepositories, RoomsAndDirectChats)
{
    RoomRepository rooms(http);
    for (const char* body : {"[]", R"("")"}) {
        reply = body;
        const RoomsSnapshot empty = runTask(rooms.list());
        EXPECT_TRUE(empty.rooms.empty());
        EXPECT_FALSE(empty.mute);
    }
    reply = R"({"members":[{"id":"u"},4]})";
    EXPECT_EQ(runTask(rooms.members(QStringLiteral("class:7/a"))).size(), 1u);
    // ":" stays as the room id names it; anything that could leave the segment is encoded.
    EXPECT_EQ(last().path, "/api/me/rooms/class:7%2Fa/members");

    reply = R"({"items":[{"id":"m1"},"x",{"id":"m2"}]})";
    const auto first = runTask(rooms.history(QStringLiteral("global")));
    EXPECT_EQ(first.items.size(), 2u);
    EXPECT_FALSE(first.hasMore);
    EXPECT_FALSE(first.nextBefore);
    EXPECT_EQ(last().query, "limit=50&duelSubjects=chem%2Cbio");
    reply = R"({"items":[],"hasMore":true,"nextBefore":"m0"})";
    const auto older = runTask(rooms.history(QStringLiteral("global"), QStringLiteral("m1")));
    EXPECT_TRUE(older.hasMore);
    EXPECT_EQ(older.nextBefore, "m0");
    EXPECT_EQ(QUrlQuery(last().query).queryItemValue("before"), "m1");
    reply = R"({"items":{}})";
    EXPECT_THROW(runTask(rooms.history(QStringLiteral("global"))), DataTypeError);
    reply = "{}";
    runTask(rooms.markRead(QStringLiteral("local:mn")));
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().path, "/api/me/rooms/local:mn/read");

    ChatRepository chats(http);
    reply = R"({"items":[{"id":"c1","at":"2025-01-01T00:00:00Z"}],"nextBefore":"c0"})";
    const auto page = runTask(chats.history(QStringLiteral("u#1")));
    EXPECT_EQ(page.items.size(), 1u);
    EXPECT_EQ(last().path, "/api/me/chat/u%231");
    EXPECT_EQ(last().query, "limit=50");
    reply = R"({"items":[{"id":"c1"},3]})";
    EXPECT_THROW(runTask(chats.history(QStringLiteral("u"))), DataTypeError);
    reply = "{}";
    runTask(chats.markRead(QStringLiteral("u")));
    EXPECT_EQ(last().path, "/api/me/chat/u/read");
}

TEST_F(SocialRepositories, Assistant)
{
    AssistantRepository repo(http);
    reply = R"({"enabled":true,"unread":2.5})";
    const AssistantSummary summary = runTask(repo.summary());
    EXPECT_TRUE(summary.enabled);
    EXPECT_EQ(summary.unread, 2);

    reply =
        R"({"enabled":true,"hasMore":"yes","mode":"human","state":{"mode":"ai"},"messages":[{"id":"m"}]})";
    const AssistantConversation loaded = runTask(repo.load());
    EXPECT_FALSE(loaded.hasMore);
    EXPECT_EQ(loaded.status.mode, "human");
    EXPECT_EQ(loaded.messages.size(), 1u);
    reply = R"({"messages":[1]})";
    EXPECT_THROW(runTask(repo.load()), DataTypeError);

    reply = R"({"hasMore":true,"messages":[]})";
    EXPECT_TRUE(runTask(repo.older(QStringLiteral("m 1"))).hasMore);
    EXPECT_EQ(QUrlQuery(last().query).queryItemValue("before"), "m 1");
    EXPECT_EQ(QUrlQuery(last().query).queryItemValue("limit"), "40");

    reply = R"({"message":{"id":"n","role":"user","text":"hi"}})";
    const AssistantSendResult sent = runTask(repo.send(QStringLiteral("hi")));
    EXPECT_TRUE(sent.ok);
    EXPECT_EQ(sent.message->id, "n");
    EXPECT_EQ(sent.status->limit, 15);
    EXPECT_EQ(last().body, R"({"text":"hi"})");
    reply = R"({"state":{}})";
    EXPECT_THROW(runTask(repo.send(QStringLiteral("hi"))), DataTypeError);

    status = 429;
    reply = R"({"code":"DAILY_LIMIT","state":{"limit":15,"usedToday":15}})";
    const AssistantSendResult refused = runTask(repo.send(QStringLiteral("hi")));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.code, "DAILY_LIMIT");
    ASSERT_TRUE(refused.status);
    EXPECT_TRUE(refused.status->limitReached());
    reply = "oops";
    const AssistantSendResult broken = runTask(repo.send(QStringLiteral("hi")));
    EXPECT_FALSE(broken.ok);
    EXPECT_FALSE(broken.code);
    EXPECT_FALSE(broken.status);

    status = 200;
    reply = R"({"state":{"mode":"human"}})";
    const AssistantModeResult mode = runTask(repo.setMode(QStringLiteral("human")));
    EXPECT_FALSE(mode.message);
    EXPECT_EQ(mode.status.mode, "human");
    EXPECT_EQ(last().body, R"({"mode":"human"})");
    runTask(repo.markRead());
    EXPECT_EQ(last().path, "/api/me/assistant/read");
    EXPECT_EQ(last().body, "");
}

TEST_F(SocialRepositories, FriendsOperations)
{
    FriendsRepository repo(http);
    struct Case {
        std::function<QCoro::Task<void>()> call;
        const char* method;
        const char* path;
        const char* body;
    };
    const Case cases[] = {
        {[&] { return repo.request(QStringLiteral("AB 1")); }, "POST", "/api/me/friends/request",
         R"({"code":"AB 1"})"},
        {[&] { return repo.respond(QStringLiteral("r/1"), true); }, "POST",
         "/api/me/friends/request/r%2F1/respond", R"({"accept":true})"},
        {[&] { return repo.respond(QStringLiteral("r"), false); }, "POST",
         "/api/me/friends/request/r/respond", R"({"accept":false})"},
        {[&] { return repo.cancelRequest(QStringLiteral("r?x")); }, "DELETE",
         "/api/me/friends/request/r%3Fx", ""},
        {[&] { return repo.remove(QStringLiteral("u")); }, "DELETE", "/api/me/friends/u", ""},
        {[&] { return repo.block(QStringLiteral("u")); }, "POST", "/api/me/block",
         R"({"userId":"u"})"},
        {[&] { return repo.unblock(QStringLiteral("u#")); }, "DELETE", "/api/me/block/u%23", ""},
        {[&] {
             return repo.report(QStringLiteral("u"), QStringLiteral("spam"), QStringLiteral("   "));
         },
         "POST", "/api/me/report", R"({"userId":"u","reason":"spam"})"},
        {[&] {
             return repo.report(QStringLiteral("u"), QStringLiteral("hate"),
                                QStringLiteral(" rude \n"), QStringLiteral("m1"));
         },
         "POST", "/api/me/report",
         R"({"userId":"u","reason":"hate","detail":"rude","messageId":"m1"})"},
    };
    for (const Case& c : cases) {
        runTask(c.call());
        EXPECT_EQ(last().method, c.method) << c.path;
        EXPECT_EQ(last().path, c.path);
        EXPECT_EQ(last().body, c.body) << c.path;
    }

    reply = "";
    EXPECT_EQ(runTask(repo.requestByUserId(QStringLiteral("u"))), "pending");
    EXPECT_EQ(last().body, R"({"userId":"u"})");
    reply = R"({"status":"accepted"})";
    EXPECT_EQ(runTask(repo.requestByUserId(QStringLiteral("u"))), "accepted");

    reply = R"({"self":true,"userId":"me"})";
    const auto owner = runTask(repo.lookupByCode(QStringLiteral("a/b c")));
    EXPECT_TRUE(owner.self);
    EXPECT_EQ(owner.userId, "me");
    EXPECT_EQ(last().path, "/api/me/friends/by-code/a%2Fb%20c");
    reply = R"({"self":false})";
    EXPECT_THROW(runTask(repo.lookupByCode(QStringLiteral("x"))), DataTypeError);

    reply = R"({"blocks":[{"id":"u"}]})";
    EXPECT_EQ(runTask(repo.blocks())[0].name, QString::fromUtf8("Хэрэглэгч"));
    for (const char* bad : {R"({"blocks":{}})", R"({"blocks":[3]})", "[]"}) {
        reply = bad;
        EXPECT_THROW(runTask(repo.blocks()), DataTypeError) << bad;
    }
    reply = R"({"name":"Bold"})";
    EXPECT_EQ(runTask(repo.profile(QStringLiteral("u/2"))).name, "Bold");
    EXPECT_EQ(last().path, "/api/users/u%2F2");

    status = 404;
    reply = R"({"error":"gone","code":"NOT_FOUND"})";
    EXPECT_THROW(runTask(repo.remove(QStringLiteral("u"))), platform::http::HttpError);
}

TEST_F(SocialRepositories, LeaderboardPollsAndNotices)
{
    LeaderboardRepository board(http);
    reply = R"({"scope":"class","classId":"c 7","items":[]})";
    EXPECT_EQ(runTask(board.fetch(QStringLiteral("class:c 7"))).scopeKey(), "class:c 7");
    EXPECT_EQ(QUrlQuery(last().query).queryItemValue("scope"), "class");
    EXPECT_EQ(QUrlQuery(last().query).queryItemValue("classId"), "c 7");
    reply = "{}";
    runTask(board.fetch(QStringLiteral("auto")));
    EXPECT_EQ(last().query, "scope=auto");
    reply = "[]";
    EXPECT_THROW(runTask(board.fetch(QStringLiteral("global"))), DataTypeError);

    PollRepository polls(http);
    reply = R"({"poll":{"id":"p","question":"Q","options":["A","B"]}})";
    EXPECT_TRUE(runTask(polls.pending()));
    reply = R"({"poll":{"id":"p","question":"Q","options":["A"]}})";
    EXPECT_FALSE(runTask(polls.pending()));
    reply = "[]";
    EXPECT_FALSE(runTask(polls.pending()));
    runTask(polls.answer(QStringLiteral("p/1"), 1));
    EXPECT_EQ(last().path, "/api/me/polls/p%2F1/answer");
    EXPECT_EQ(last().body, R"({"choice":1})");
    runTask(polls.later(QStringLiteral("p")));
    EXPECT_EQ(last().path, "/api/me/polls/p/later");
    EXPECT_EQ(last().body, "");

    ModNoticeRepository notices(http);
    reply = R"({"notices":[{"id":"n","text":"t"},{"id":"m"}]})";
    EXPECT_EQ(runTask(notices.pending()).size(), 1u);
    reply = R"({"notices":{"id":"n","text":"t"}})";
    EXPECT_TRUE(runTask(notices.pending()).empty());
    runTask(notices.markSeen(QStringLiteral("n#2")));
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().path, "/api/me/notices/n%232/seen");
}

TEST_F(SocialRepositories, FeedbackThreads)
{
    FeedbackRepository repo(http);
    reply = R"({"items":[{"id":"t1","status":"answered","lastMessageAt":"2026-03-01T10:00:00Z",
        "messages":[{"from":"admin","text":"hello"},{"text":"my question"},
                    {"from":"admin","text":"first reply"},{"from":"admin","text":"second reply"}]},
        {"id":"t2","createdAt":"not a date"}]})";
    const std::vector<FeedbackThread> threads = runTask(repo.list());
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_EQ(last().method, "GET");
    EXPECT_EQ(last().path, "/api/me/feedback");
    EXPECT_TRUE(threads[0].answered());
    EXPECT_EQ(threads[0].userMessage()->text, "my question");
    EXPECT_EQ(threads[0].userMessage()->from, "user");
    EXPECT_EQ(threads[0].adminReply()->text, "second reply");
    EXPECT_EQ(threads[0].lastMessageAt->toUTC().date(), QDate(2026, 3, 1));
    EXPECT_EQ(threads[1].status, "open");
    EXPECT_FALSE(threads[1].createdAt);
    EXPECT_EQ(threads[1].userMessage(), nullptr);
    EXPECT_EQ(threads[1].adminReply(), nullptr);

    reply = R"({"items":[{"id":"t","messages":[{"from":"admin","text":"only staff"}]}]})";
    EXPECT_EQ(runTask(repo.list())[0].userMessage()->text, "only staff");
    reply = "{}";
    EXPECT_TRUE(runTask(repo.list()).empty());

    // A reply of the wrong shape fails the read; a thread that cannot be read is left out.
    for (const char* bad : {"[]", R"({"items":{}})"}) {
        reply = bad;
        EXPECT_THROW(runTask(repo.list()), DataTypeError) << bad;
    }
    for (const char* item : {"1", "{}", R"({"id":7})", R"({"id":"t","status":1})",
                             R"({"id":"t","messages":[{"text":2}]})",
                             R"({"id":"t","lastMessageAt":5})"}) {
        reply = QByteArray(R"({"items":[{"id":"a"},)") + item + R"(,{"id":"b"}]})";
        const std::vector<FeedbackThread> kept = runTask(repo.list());
        ASSERT_EQ(kept.size(), 2u) << item;
        EXPECT_EQ(kept[0].id, "a");
        EXPECT_EQ(kept[1].id, "b");
    }

    reply = R"({"id":"new","messages":[{"text":"Сайн уу \"баг\""}]})";
    const FeedbackThread sent = runTask(repo.send(QStringLiteral("Сайн уу \"баг\"")));
    EXPECT_EQ(sent.id, "new");
    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(json::parse(last().body).at("text").as_string(), "Сайн уу \"баг\"");
    reply = "[]";
    EXPECT_THROW(runTask(repo.send(QStringLiteral("x"))), DataTypeError);
    status = 500;
    reply = "{}";
    EXPECT_THROW(runTask(repo.list()), platform::http::HttpError);
}

}  // namespace
}  // namespace zirvel
