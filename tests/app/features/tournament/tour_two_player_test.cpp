// Two players of one tournament match against the tournament referee of tests/peers: the app's
// own client (the real socket service, the waiting room, the duel controller and play screen)
// and a second plain Socket.IO client in the test's hands.
#include "../catalogue_screen_fixture.h"

#include "app/core/services/app_config.h"
#include "app/core/services/socket_service.h"
#include "app/features/duel/duel_play_screen.h"
#include "app/features/tournament/tournament_waiting_screen.h"
#include "app/shell/routes.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/tournament/tour_match_controller.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/socketio/socket_io_client.h"
#include "support/outside_peer.h"
#include "support/run_task.h"
#include "support/socketio/socketio_test_server.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;
using namespace std::chrono_literals;
namespace json = boost::json;
using platform::socketio::SocketEvent;
using platform::socketio::SocketIoClient;

// The other player of the match.
struct Peer {
    explicit Peer(const QUrl& url)
    {
        platform::socketio::SocketIoOptions options;
        options.url = url;
        client = std::make_unique<SocketIoClient>(options);
        client->setAuth({{"token", "peer"}, {"name", "Сараа"}});
        all = client->subscribe([this](const SocketEvent& e) {
            events.push_back({e.name, e.args.empty() ? json::value() : e.args.at(0)});
        });
        client->connect();
    }
    std::vector<json::object> named(const QString& name) const
    {
        std::vector<json::object> out;
        for (const auto& [n, payload] : events)
            if (n == name && payload.is_object())
                out.push_back(payload.as_object());
        return out;
    }
    json::value ask(const QString& name, json::object payload)
    {
        auto answer = zirvel::test::runTask(client->emitWithAck(name, std::move(payload), 5s), 5000);
        return answer ? *answer : json::value();
    }
    static bool ok(const json::value& v)
    {
        return v.is_object() && v.as_object().contains("ok") && v.as_object().at("ok").as_bool();
    }

    std::unique_ptr<SocketIoClient> client;
    platform::socketio::Subscription all;
    std::vector<std::pair<QString, json::value>> events;
};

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

class TourTwoPlayerTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
        CatalogueScreenTest::SetUp();
        m_real.start();
        referee.setScript(QStringLiteral("tour_referee.js"));
        ASSERT_TRUE(referee.start(0, {QStringLiteral("--countdown-ms"), QStringLiteral("200")}))
            << referee.errorText().toStdString();
        AppConfig::setBackendBaseUrl(referee.url().toString());
        storeToken();  // the referee names the app's player "user-" + its token
        json::object user{{"_id", "user-tok"}, {"email", "a@b.mn"}, {"name", "Bat"}};
        restored();
        AuthState s;
        s.user = AppUser::fromJson(user);
        controller()->publish(s);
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
        CatalogueScreenTest::TearDown();
        AppConfig::reset();
    }
    std::shared_ptr<DuelController> duel() { return c().notifier(duelControllerProvider); }
    const DuelState& state() { return duel()->state(); }
    TourWaitState room() { return c().notifier(tourMatchProvider({QStringLiteral("cup"), 0}))->state(); }
    // Lets real time pass (the referee's clock) while the app's clock follows it.
    void until(const std::function<bool()>& done, const char* what, int limitMs = 10000)
    {
        ASSERT_TRUE(waitUntil(
            [&] {
                follow();
                return done();
            },
            limitMs))
            << what << " phase " << int(state().phase) << " location " << location().toStdString();
        for (int i = 0; i < 8; ++i) {
            StateTest::settle(15);
            follow();
        }
        screens->finishTransition();
    }
    void follow()
    {
        const qint64 now = m_real.elapsed();
        time->advanceMs(now - m_followed);
        m_followed = now;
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

    QElapsedTimer m_real;
    qint64 m_followed = 0;
    test_support::SocketIoTestServer referee;
    CountReplaces observer;
    platform::state::Subscription m_hold;
};

TEST_F(TourTwoPlayerTest, BothPlayersInStartTheTaggedDuelAndTheRoomGivesWayOnce)
{
    duel();  // as at the app's start: the controller hears every duel message
    ASSERT_TRUE(zirvel::test::runTask(service(socketServiceProvider).ensureConnected(5s), 6000));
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
    for (int i = 0; i < 4; ++i) {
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
