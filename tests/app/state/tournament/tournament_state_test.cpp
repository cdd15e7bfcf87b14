// The tournament view, the waiting room of a match and the user's tournament list, with REST on
// the scripted API and the realtime side on the loopback Socket.IO server or injected events.
#include "../race/realtime_fixture.h"

#include "app/state/tournament/tour_match_controller.h"
#include "app/state/tournament/tournament_providers.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "support/outside_peer.h"

namespace zirvel::test {
namespace {

std::string isoIn(qint64 ms)
{
    return platform::time::now().addMSecs(ms).toUTC().toString(Qt::ISODateWithMs).toStdString();
}

class TournamentTest : public RealtimeTest {
protected:
    ApiReply reply(const ApiCall& call) override
    {
        if (call.path == "/api/tournaments/t1")
            return ApiReply{tourStatus, R"({"tournament":)" + tourReply + "}"};
        if (call.path == "/api/tournaments/t1/live")
            return ApiReply{200, R"({"live":[],"viewers":4})"};
        if (call.path == "/api/me/tournaments")
            return ApiReply{200, mineReply};
        return RealtimeTest::reply(call);
    }

    std::shared_ptr<TournamentViewController> view()
    {
        if (!m_viewSub.isActive())
            m_viewSub = c().listen(tournamentViewProvider("t1"), [](const TourViewState&) {});
        return c().notifier(tournamentViewProvider("t1"));
    }
    TourViewState viewState() { return view()->state(); }
    QString recordName() { return viewState().tournament->name; }
    bool settled()
    {
        return waitUntil([&] { return !viewState().loading && viewState().tournament; });
    }
    // Watching over the live server, with the REST record in.
    bool watchingLive(const char* watchAnswer)
    {
        signIn();
        if (!connectLive())
            return false;
        script("tour:watch", watchAnswer);
        view();
        EXPECT_TRUE(
            waitUntil([&] { return viewState().watching && calls("/api/tournaments/t1"); }));
        settle(50);
        return true;
    }
    std::vector<int> focusSent()
    {
        std::vector<int> out;
        for (const json::value& args : received("tour:watch_match"))
            out.push_back(int(args.at("idx").as_int64()));
        return out;
    }

    std::string tourReply = R"({"id":"t1","name":"Rest","status":"registration"})";
    int tourStatus = 200;
    std::string mineReply = R"({"items":[]})";

private:
    platform::state::Subscription m_viewSub;
};

TEST_F(TournamentTest, PatchesThatCannotApplyReloadTheRecord)
{
    restored();
    view();
    // Before any record: only the spectator count, and one reload after the load in flight.
    deliver("tour:patch", R"({"id":"t1","viewers":7,"status":"running"})");
    EXPECT_EQ(viewState().viewers, 7);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(waitUntil([&] { return calls("/api/tournaments/t1") == 2; }));
    settle(50);
    EXPECT_EQ(viewState().tournament->status, TourStatus::registration);

    // A patch carrying the draw fetches the whole record instead of patching.
    tourReply = R"({"id":"t1","name":"Drawn","status":"running",
        "matches":[{"idx":0,"status":"live"},{"idx":1,"status":"ready"}]})";
    deliver("tour:patch", R"({"id":"t1","matches":[{"idx":0}]})");
    EXPECT_TRUE(viewState().tournament->matches.empty());
    ASSERT_TRUE(waitUntil([&] { return recordName() == "Drawn"; }));
    EXPECT_EQ(calls("/api/tournaments/t1"), 3);

    // Patches for another tournament are ignored; an applicable one is applied in place.
    deliver("tour:patch", R"({"id":"t2","status":"finished"})");
    deliver("tour:patch", R"({"id":"t1","status":"finished","viewers":2})");
    EXPECT_EQ(viewState().tournament->status, TourStatus::finished);
    EXPECT_EQ(viewState().viewers, 2);
    deliver("tour:checkin", R"({"id":"t1","checkedIn":12,"registered":30.6})");
    EXPECT_EQ(viewState().tournament->checkedInCount, 12);
    EXPECT_EQ(viewState().tournament->participantCount, 30);
    settle(50);
    EXPECT_EQ(calls("/api/tournaments/t1"), 3);

    // Without a realtime watch the record is refreshed every 20 s.
    advance(19990);
    EXPECT_EQ(calls("/api/tournaments/t1"), 3);
    advance(10);
    ASSERT_TRUE(waitUntil([&] { return calls("/api/tournaments/t1") == 4; }));
}

// A count or status heard live on the page reaches the list's card too: the list is fetched again,
// and only when something it shows changed.
TEST_F(TournamentTest, LiveCountsRefreshTheList)
{
    restored();
    view();
    ASSERT_TRUE(settled());
    auto list = c().listen(tournamentListProvider, [](const platform::state::AsyncValue<QList<Tournament>>&) {});
    const auto listFetches = [&] {
        int n = 0;
        for (const ApiCall& call : api.callsTo(QStringLiteral("/api/tournaments")))
            n += call.path == QStringLiteral("/api/tournaments") ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(waitUntil([&] { return listFetches() == 1; }));
    struct Case {
        const char* event;
        const char* data;
        int fetches;  // of the list, after the message
    };
    const std::vector<Case> cases = {
        {"tour:checkin", R"({"id":"t1","checkedIn":0,"registered":2})", 2},
        {"tour:checkin", R"({"id":"t1","checkedIn":0,"registered":2})", 2},
        {"tour:checkin", R"({"id":"t1","checkedIn":1,"registered":2})", 3},
        {"tour:checkin", R"({"id":"t2","checkedIn":5,"registered":9})", 3},
        {"tour:update", R"({"id":"t1","tournament":{"id":"t1","name":"Rest","status":"running","participantCount":2,"checkedInCount":1}})", 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.data);
        deliver(k.event, k.data);
        settle(50);
        EXPECT_TRUE(waitUntil([&] { return listFetches() == k.fetches; }));
        EXPECT_EQ(listFetches(), k.fetches);
    }
    list.close();
}

// The 20 s refresh publishes only what is new: the same record or the same failure again leaves
// the screens alone.
TEST_F(TournamentTest, ARefreshThatBringsNothingNewPublishesNothing)
{
    restored();
    view();
    ASSERT_TRUE(settled());
    settle(50);
    int published = 0;
    auto counting = c().listen(tournamentViewProvider("t1"), [&](const TourViewState&) { ++published; });
    const auto refreshed = [&](int n) {
        advance(20000);
        return waitUntil([&] { return calls("/api/tournaments/t1") == n; }) && (settle(50), true);
    };
    ASSERT_TRUE(refreshed(2));
    EXPECT_EQ(published, 0);

    tourReply = R"({"id":"t1","name":"Renamed","status":"registration"})";
    ASSERT_TRUE(refreshed(3));
    EXPECT_EQ(published, 1);
    EXPECT_EQ(recordName(), "Renamed");

    tourStatus = 500;
    ASSERT_TRUE(refreshed(4));
    EXPECT_EQ(published, 2);
    EXPECT_TRUE(viewState().error.has_value());
    ASSERT_TRUE(refreshed(5));
    EXPECT_EQ(published, 2);

    // Back to the same record: the error goes, so that is news.
    tourStatus = 200;
    ASSERT_TRUE(refreshed(6));
    EXPECT_EQ(published, 3);
    EXPECT_FALSE(viewState().error.has_value());
}

TEST_F(TournamentTest, FeedKeepsTheNewestFortyAndPruningFollowsTheRecord)
{
    tourReply = R"({"id":"t1","status":"running",
        "matches":[{"idx":0,"status":"live"},{"idx":1,"status":"live"}]})";
    restored();
    ASSERT_TRUE(settled());
    const json::value duel("duel");
    for (int score = 0; score <= 45; ++score) {
        const std::string snap = R"({"status":"active","players":[{"id":"a","name":"A","score":)"
                                 + std::to_string(score) + "}]}";
        view()->applySnap(*TourLiveSnap::fromJson(0, &duel, parseJson(snap)), std::nullopt);
        time.advanceMs(10);
    }
    const QList<TourFeedEntry> feed = viewState().feed.value(0);
    ASSERT_EQ(feed.size(), 40);
    EXPECT_GT(feed.first().at, feed.last().at);
    EXPECT_EQ(viewState().scorers.value(0).size(), 45);

    // Match 0 is no longer live: its data go at the next record.
    deliver("tour:update", R"({"id":"t1","tournament":{"id":"t1","status":"running",
        "matches":[{"idx":0,"status":"done"},{"idx":1,"status":"live"}]}})");
    EXPECT_FALSE(viewState().live.contains(0));
    EXPECT_FALSE(viewState().feed.contains(0));
    EXPECT_FALSE(viewState().scorers.contains(0));
}

TEST_F(TournamentTest, RealtimeRecordOutranksAnOlderRestReply)
{
    tourReply = R"({"id":"t1","name":"Rest","status":"running","registered":true})";
    ZIRVEL_REQUIRE_PEER(watchingLive(R"([{"ok":true,"data":{"tournament":{"id":"t1","name":"Watch",
            "status":"running"},"viewers":3}}])"),
                        "node");
    EXPECT_EQ(viewState().viewers, 3);

    // The update arrives while the REST request is out: it stays, with the REST flags merged.
    auto load = view()->load();
    deliver("tour:update", R"({"id":"t1","tournament":{"id":"t1","name":"Update",
        "status":"running"}})");
    runTask(std::move(load));
    EXPECT_EQ(recordName(), "Update");
    EXPECT_TRUE(viewState().tournament->registered);

    // With a patch left unapplied meanwhile the REST reply wins.
    load = view()->load();
    deliver("tour:update", R"({"id":"t1","tournament":{"id":"t1","name":"Update 2",
        "status":"running"}})");
    deliver("tour:patch", R"({"id":"t1","matches":[{"idx":0}]})");
    runTask(std::move(load));
    EXPECT_EQ(recordName(), "Rest");
}

TEST_F(TournamentTest, FocusAndLivePolling)
{
    ZIRVEL_REQUIRE_PEER(
        watchingLive(R"([{"ok":true,"data":{"tournament":{"id":"t1","status":"running"}}}])"),
        "node");
    script("tour:watch_match", R"([{"ok":true,"data":{}}])");
    auto v = view();
    v->focusMatch(3);
    v->focusMatch(5);
    v->unfocusMatch(5);
    // The same match twice: ending one focus keeps it.
    v->focusMatch(3);
    v->unfocusMatch(3);
    v->unfocusMatch(9);
    EXPECT_EQ(v->focusedMatch(), 3);
    EXPECT_EQ(focusSent(), (std::vector<int>{3, 5, 3}));
    v->unfocusMatch(3);
    EXPECT_EQ(received("tour:unwatch_match").size(), 1u);

    // No polling while watching; once the watch is lost, at once and every 2 s.
    v->watchLive();
    advance(4000);
    EXPECT_EQ(calls("/api/tournaments/t1/live"), 0);
    socket().disconnect();
    EXPECT_FALSE(viewState().watching);
    ASSERT_TRUE(waitUntil([&] { return calls("/api/tournaments/t1/live") == 1; }));
    ASSERT_TRUE(waitUntil([&] { return viewState().viewers == 4; }));
    advance(2000);
    ASSERT_TRUE(waitUntil([&] { return calls("/api/tournaments/t1/live") == 2; }));
    v->unwatchLive();
    v->unwatchLive();
    EXPECT_EQ(v->liveViewCount(), 0);
    advance(4000);
    EXPECT_EQ(calls("/api/tournaments/t1/live"), 2);
}

TEST_F(TournamentTest, MatchWaitingRoom)
{
    signIn();
    ZIRVEL_REQUIRE_PEER(connectLive(), "node");
    script("tour:join_match", R"([{"ok":true,"data":{"deadline":"2031-05-01T10:00:00Z"}},
        "__no_ack__",{"ok":false,"code":"TOO_LATE"},{"ok":true,"data":{"status":"live"}}])");
    auto sub =
        c().listen(tourMatchProvider({QStringLiteral("t1"), 5}), [](const TourWaitState&) {});
    auto match = c().notifier(tourMatchProvider({QStringLiteral("t1"), 5}));
    const auto state = [&] { return match->state(); };

    // Nothing before a join.
    push("tour:match_ready", R"({"id":"t1","idx":7})");
    EXPECT_FALSE(state().nextIdx);

    runTask(match->join());
    EXPECT_TRUE(state().joined);
    EXPECT_EQ(state().status, "ready");
    const QDateTime deadline = QDateTime::fromString("2031-05-01T10:00:00Z", Qt::ISODate);
    EXPECT_EQ(state().deadline, deadline);

    auto unanswered = match->join();
    settle(30);
    time.advanceMs(4000);
    runTask(std::move(unanswered));
    EXPECT_EQ(state().errorCode, "NETWORK");
    EXPECT_EQ(state().error, "Холболт тасарсан. Дахин холбогдож байна…");
    EXPECT_EQ(state().deadline, deadline);

    // A reconnection joins again; a refusal keeps `joined`.
    reconnect();
    ASSERT_TRUE(waitUntil([&] { return state().errorCode == "TOO_LATE"; }));
    EXPECT_TRUE(state().joined);
    EXPECT_EQ(state().error, "Алдаа гарлаа. Дахин оролдоорой.");

    push("tour:waiting", R"({"id":"t1","idx":5,"players":[{"id":"u1","joined":true}]})");
    EXPECT_EQ(state().players.size(), 1u);
    push("tour:waiting", R"({"id":"t1","idx":5})");
    EXPECT_TRUE(state().players.empty());
    EXPECT_EQ(state().status, "ready");

    push("tour:match_ready", R"({"id":"t1","idx":7})");
    EXPECT_EQ(state().nextIdx, 7);
    // A replay of this match: ready again, and joined anew.
    push("tour:match_ready", R"({"id":"t1","idx":5})");
    ASSERT_TRUE(waitUntil([&] { return state().status == "live"; }));
    EXPECT_EQ(received("tour:join_match").size(), 4u);

    sub.close();
    const auto leaves = received("tour:leave_match");
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0], parseJson(R"({"id":"t1","idx":5})"));
}

TEST_F(TournamentTest, TheUsersTournaments)
{
    mineReply = R"({"items":[{"id":"a","match":{"idx":1,"status":"ready","deadline":")"
                + isoIn(-1000) + R"("}},{"id":"b","match":{"idx":2,"status":"ready",)"
                + R"("deadline":")" + isoIn(60000) + R"("}},{"id":"c"}]})";
    signIn();
    auto sub = c().listen(myReadyTournamentProvider, [](const std::optional<MyTournament>&) {});
    ASSERT_TRUE(waitUntil([&] { return c().read(myTournamentsProvider).size() == 3; }));
    // The first tournament's match is past its deadline.
    EXPECT_EQ(c().read(myReadyTournamentProvider)->id, "b");

    // Two tournament endings a second apart: one reload 1.5 s after the second.
    deliver("duel:end", R"({"tournament":{"id":"a","idx":1}})");
    time.advanceMs(1000);
    deliver("duel:end", R"({"tournament":{"id":"b","idx":2}})");
    deliver("duel:end", R"({"duelId":"d9"})");
    time.advanceMs(1499);
    settle(50);
    EXPECT_EQ(calls("/api/me/tournaments"), 1);
    time.advanceMs(1);
    ASSERT_TRUE(waitUntil([&] { return calls("/api/me/tournaments") == 2; }));
    time.advanceMs(5000);
    settle(50);
    EXPECT_EQ(calls("/api/me/tournaments"), 2);

    runTask(controller()->logout());
    ASSERT_TRUE(waitUntil([&] { return c().read(myTournamentsProvider).empty(); }));
    EXPECT_FALSE(c().read(myReadyTournamentProvider));
}

}  // namespace
}  // namespace zirvel::test
