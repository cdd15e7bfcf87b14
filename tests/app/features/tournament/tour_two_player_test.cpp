// Two players of one tournament match against the tournament referee of tests/peers: the app's
// own client (the real socket service, the waiting room, the duel controller and play screen)
// and a second plain Socket.IO client in the test's hands.
#include "tour_referee_fixture.h"

#include "app/features/duel/duel_play_screen.h"
#include "app/features/tournament/tournament_waiting_screen.h"
#include "app/shell/routes.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/tournament/tour_match_controller.h"
#include "app/state/tournament/tournament_view_controller.h"

#include <gtest/gtest.h>

namespace {

using namespace tour_referee_test;
namespace json = boost::json;

class CountReplaces : public platform::router::NavigationObserver {
public:
    void didReplace(const platform::router::Page&, const platform::router::Page&) override { ++replaces; }
    int replaces = 0;
};

// A duel semi-final of the app's player ("user-tok", as the referee names it) and the peer.
Tournament cup()
{
    Tournament t;
    t.id = QStringLiteral("cup");
    t.name = QStringLiteral("Өвлийн цом");
    t.status = TourStatus::running;
    t.modeWire = QStringLiteral("quiz_blitz");
    t.rounds = {{0, QStringLiteral("Хагас шигшээ"), QStringLiteral("quiz_blitz")},
                {1, QStringLiteral("Шигшээ"), QStringLiteral("quiz_blitz")}};
    TourMatch a;
    a.idx = 0;
    a.round = 0;
    a.pos = 0;
    a.label = QStringLiteral("Хагас шигшээ 1");
    a.status = TourMatchStatus::ready;
    a.players = {TourPlayer{QStringLiteral("user-tok"), QStringLiteral("Bat")},
                 TourPlayer{QStringLiteral("user-peer"), QStringLiteral("Сараа")}};
    TourMatch f;
    f.idx = 2;
    f.round = 1;
    f.pos = 0;
    f.label = QStringLiteral("Шигшээ");
    f.feeders = {0, 1};
    f.players = {std::nullopt, std::nullopt};
    t.matches = {a, f};
    return t;
}

class TourTwoPlayerTest : public TourRefereeTest {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
        TourRefereeTest::SetUp();
        startReferee({QStringLiteral("--countdown-ms"), QStringLiteral("200")});
        withOverlay = true;
        plainRoutes << "/tournament/:id";
        screensUnderTest = {
            {"/tournament/:id/match/:idx",
             [this](const platform::router::RouteMatch& m) {
                 return makeTournamentWaitingScreen(c(), *router, route_args::routeId(m, QStringLiteral("id")),
                                                    route_args::matchIndex(m));
             }},
            {"/duel/play",
             [this](const platform::router::RouteMatch&) { return makeDuelPlayScreen(c(), *router); }},
        };
    }
    void TearDown() override
    {
        if (router)
            router->removeObserver(&observer);
        m_hold.close();
        TourRefereeTest::TearDown();
    }
    std::shared_ptr<DuelController> duel() { return c().notifier(duelControllerProvider); }
    const DuelState& state() { return duel()->state(); }
    TourWaitState room() { return c().notifier(tourMatchProvider({QStringLiteral("cup"), 0}))->state(); }
    std::string waitState() override
    {
        return TourRefereeTest::waitState() + " phase " + std::to_string(int(state().phase));
    }
    // Opens the match's waiting room above the tournament's page, the record already held.
    void openRoom()
    {
        m_hold = c().listen(tournamentViewProvider(QStringLiteral("cup")), [](const TourViewState&) {});
        auto view = c().notifier(tournamentViewProvider(QStringLiteral("cup")));
        view->setState(view->state().copyWith({.tournament = cup(), .loading = false}));
        open(QStringLiteral("/tournament/cup"), QStringLiteral("page:/tournament/cup"));
        router->addObserver(&observer);
        (void)router->push(QStringLiteral("/tournament/cup/match/0"));
        settle();
    }

    CountReplaces observer;
    platform::state::Subscription m_hold;
};

TEST_F(TourTwoPlayerTest, BothPlayersInStartTheTaggedDuelAndTheRoomGivesWayOnce)
{
    duel();  // as at the app's start: the controller hears every duel message
    connectApp();
    Peer peer(referee.url());
    ASSERT_TRUE(waitUntil([&] { return peer.client->isConnected(); }, 5000));

    // The app's player is in first and waits for the other.
    openRoom();
    until([&] { return room().joined && room().players.size() == 1; }, "the app's player joins the room");
    EXPECT_EQ(room().players[0].id, QStringLiteral("user-tok"));
    EXPECT_EQ(state().phase, DuelPhase::waitingStart);
    EXPECT_EQ(location(), QStringLiteral("/tournament/cup/match/0"));

    // The peer joins: both hear the room with two players, then the duel starts for both.
    ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("tour:join_match"), {{"id", "cup"}, {"idx", 0}})));
    until([&] { return location() == QStringLiteral("/duel/play") && find("duel-mcq-option-0"); },
          "the room gives way to the duel");
    const auto waiting = peer.named(QStringLiteral("tour:waiting"));
    ASSERT_FALSE(waiting.empty());
    EXPECT_EQ(waiting.back().at("players").as_array().size(), 2u);
    ASSERT_EQ(peer.named(QStringLiteral("duel:start")).size(), 1u);
    const json::object start = peer.named(QStringLiteral("duel:start"))[0];
    EXPECT_EQ(start.at("tournament").as_object().at("id").as_string(), "cup");
    EXPECT_EQ(start.at("duelId").as_string(), state().duelId->toStdString());
    ASSERT_TRUE(state().tournament);
    EXPECT_TRUE(state().tournament->same(TournamentTag{QStringLiteral("cup"), 0, {}, {}}));
    ASSERT_TRUE(state().opponent);
    EXPECT_EQ(state().opponent->name, QString::fromUtf8("Сараа"));

    // Later room and duel messages replace nothing more: the room was replaced exactly once.
    StateTest::settle(300);
    until([&] { return true; }, "settled");
    EXPECT_EQ(observer.replaces, 1);
    EXPECT_EQ(location(), QStringLiteral("/duel/play"));
    for (const platform::router::Page& p : router->pages())
        EXPECT_FALSE(p.location().format().endsWith(QStringLiteral("/match/0")));

    // A join after the start is refused.
    EXPECT_FALSE(Peer::ok(peer.ask(QStringLiteral("tour:join_match"), {{"id", "cup"}, {"idx", 0}})));

    // Both answer every question; the end carries the match, and "to the tournament" goes back
    // to the tournament's page.
    const int rounds = int(state().rounds.size());
    for (int i = 0; i < rounds; ++i) {
        until([&] { return state().index == i && find(QStringLiteral("duel-mcq-option-0")); }, "the next question");
        tap(QStringLiteral("duel-mcq-option-0"));
        until([&] { return state().index == i + 1; }, "the answer is judged");
        ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("duel:answer"),
                                      {{"duelId", start.at("duelId")}, {"round", i}, {"choice", 0}})))
            << i;
    }
    until([&] { return state().phase == DuelPhase::ended && find("duel-result-tournament"); },
          "the duel ends with the way back to the tournament");
    ASSERT_EQ(peer.named(QStringLiteral("duel:end")).size(), 1u);
    EXPECT_EQ(peer.named(QStringLiteral("duel:end"))[0].at("tournament").as_object().at("idx").as_int64(), 0);
    EXPECT_EQ(peer.named(QStringLiteral("duel:end"))[0].at("result").as_string(), "draw");
    tap(QStringLiteral("duel-result-tournament"));
    until([&] { return location() == QStringLiteral("/tournament/cup"); }, "back on the tournament's page");
}

}  // namespace
