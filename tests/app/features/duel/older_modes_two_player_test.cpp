// Two players of the timed and board duel modes against the duel referee of tests/peers: the
// app's own client (the real socket service, the duel controller, the lobby and the play areas)
// and a second plain Socket.IO client in the test's hands. Both sides must end with the same
// result, each seen from its own side.
#include "../catalogue_screen_fixture.h"

#include "app/core/services/app_config.h"
#include "app/core/services/socket_service.h"
#include "app/features/duel/duel_lobby_screen.h"
#include "app/features/duel/duel_play_screen.h"
#include "app/state/duel/duel_providers.h"
#include "platform/socketio/socket_io_client.h"
#include "platform/time/clock.h"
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

// The other player: joins queues, answers questions and asks for rematches as a test says.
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

    std::unique_ptr<SocketIoClient> client;
    platform::socketio::Subscription all;
    std::vector<std::pair<QString, json::value>> events;
};

class OlderModesTwoPlayerTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
        CatalogueScreenTest::SetUp();
        m_real.start();
        referee.setScript(QStringLiteral("duel_referee.js"));
        // The countdown is short so that real time reaches the start before the answers.
        ASSERT_TRUE(referee.start(0, {QStringLiteral("--countdown-ms"), QStringLiteral("200"),
                                      QStringLiteral("--rps-round-ms"), QStringLiteral("3000"),
                                      QStringLiteral("--rps-pick-ms"), QStringLiteral("2200"),
                                      QStringLiteral("--rps-rounds"), QStringLiteral("3")}))
            << referee.errorText().toStdString();
        AppConfig::setBackendBaseUrl(referee.url().toString());
        storeToken();
        screensUnderTest = {
            {"/duel",
             [this](const platform::router::RouteMatch& m) {
                 return makeDuelLobbyScreen(c(), *router, m.location.query("friend"),
                                            m.location.query("mode"));
             }},
            {"/duel/play",
             [this](const platform::router::RouteMatch&) {
                 return makeDuelPlayScreen(c(), *router);
             }},
        };
    }
    void TearDown() override
    {
        CatalogueScreenTest::TearDown();
        AppConfig::reset();
    }
    std::shared_ptr<DuelController> duel() { return c().notifier(duelControllerProvider); }
    const DuelState& state() { return duel()->state(); }
    // Lets real time pass (the referee's clock) while the app's clock follows it. The app's
    // clock must not run ahead: a fixed step per wait ran its duel clock out within a second of
    // the referee's time, and the app rightly sends no answer once its own clock says the time
    // is up.
    void until(const std::function<bool()>& done, const char* what, int limitMs = 5000)
    {
        ASSERT_TRUE(waitUntil(
            [&] {
                follow();
                return done();
            },
            limitMs))
            << what << " phase " << int(state().phase) << " index " << state().index
            << " awaiting " << state().awaitingAck << " remaining " << state().remaining.count()
            << " notice " << state().notice.value_or(QString()).toStdString();
        for (int i = 0; i < 8; ++i) {
            StateTest::settle(15);
            follow();
        }
        screens->finishTransition();
    }
    // Moves the app's clock on by the real time since the last call.
    void follow()
    {
        const qint64 now = m_real.elapsed();
        time->advanceMs(now - m_followed);
        m_followed = now;
    }

    QElapsedTimer m_real;
    qint64 m_followed = 0;
    test_support::SocketIoTestServer referee;
    // The peer waits in the queue of `mode`; the app's player joins it from the lobby.
    QString joinFromTheLobby(Peer& peer, const char* mode)
    {
        [&] {
            ASSERT_TRUE(waitUntil([&] { return peer.client->isConnected(); }, 5000));
            const json::value queued =
                peer.ask(QStringLiteral("duel:queue_join"), {{"mode", mode}, {"canWait", true}});
            ASSERT_TRUE(queued.is_object() && queued.as_object().at("ok").as_bool());
            duel();
            open(QStringLiteral("/duel?mode=%1").arg(QLatin1String(mode)),
                 QStringLiteral("duel-lobby"));
            tap(QStringLiteral("lobby-mode-%1").arg(QLatin1String(mode)));
            press(QStringLiteral("lobby-random"));  // the start may come at once
            until([&] { return state().phase == DuelPhase::playing; }, "the duel starts");
        }();
        return state().duelId.value_or(QString());
    }
    // A click that lets only real time pass: the fixture's tap moves the app's clock on by
    // 1.6 s, which puts a timed round's pick into the next round.
    void press(const QString& key)
    {
        QGraphicsWidget* item = find(key);
        ASSERT_TRUE(item) << key.toStdString();
        const QPoint at = engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        StateTest::settle(15);
        follow();
    }
    // Both sides' ends agree: the same scores seen from each side and opposite results.
    void expectTheSameEnd(const Peer& peer, const char* appResult, const char* peerResult)
    {
        until([&] { return state().phase == DuelPhase::ended; }, "the duel ends", 8000);
        ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:end")).empty(); }));
        const json::object end = peer.named(QStringLiteral("duel:end"))[0];
        EXPECT_EQ(state().result, QLatin1String(appResult));
        EXPECT_EQ(end.at("result").as_string(), peerResult);
        EXPECT_EQ(end.at("you").as_object().at("score").as_int64(), state().oppScore);
        EXPECT_EQ(end.at("opponent").as_object().at("score").as_int64(), state().myScore);
    }
};

TEST_F(OlderModesTwoPlayerTest, RockPaperScissorsPlayedByBothSidesRevealsTheSameRoundsAndEnds)
{
    Peer peer(referee.url());
    const QString duelId = joinFromTheLobby(peer, "rps");
    ASSERT_FALSE(duelId.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:start")).empty(); }));
    const json::object start = peer.named(QStringLiteral("duel:start"))[0];
    EXPECT_EQ(start.at("rps").as_object().at("roundMs").as_int64(), 3000);

    // Round by round: the app's player taps a pick button, the peer picks too; both hear the
    // same reveal, each from its own side. Rock beats scissors, paper beats rock, and the third
    // round is a draw: the app wins 2 : 0.
    const char* mine[] = {"rock", "paper", "scissors"};
    const char* theirs[] = {"scissors", "rock", "scissors"};
    const char* winners[] = {"you", "you", ""};
    for (int round = 0; round < 3; ++round) {
        const QString button = QStringLiteral("duel-rps-pick-%1").arg(QLatin1String(mine[round]));
        until([&] {
            const QGraphicsWidget* pick = find(button);
            const bool previousShown = round == 0 || (state().rpsLast && state().rpsLast->round == round - 1);
            // Well inside the window by the app's clock, which may run a little ahead of the
            // referee's (it took the start while it was busy building the play screen).
            const qint64 inRound = platform::time::nowMs() - *state().startAtLocal - round * 3000;
            return previousShown && !state().rpsMyPick && pick && pick->isEnabled()
                   && inRound >= 700 && inRound < 1500;
        }, "the round's pick buttons open");
        press(button);
        until([&] { return state().rpsMyPick == QLatin1String(mine[round]); }, "the pick is taken");
        const json::value picked = peer.ask(
            QStringLiteral("duel:answer"),
            {{"duelId", start.at("duelId")}, {"round", round}, {"pick", theirs[round]}});
        ASSERT_TRUE(picked.is_object() && picked.as_object().at("ok").as_bool()) << round;
        until([&] { return state().rpsLast && state().rpsLast->round == round; }, "the reveal", 5000);
        EXPECT_EQ(state().rpsLast->yourPick, QLatin1String(mine[round]));
        EXPECT_EQ(state().rpsLast->oppPick, QLatin1String(theirs[round]));
        const auto reveals = peer.named(QStringLiteral("duel:round_result"));
        ASSERT_EQ(reveals.size(), std::size_t(round + 1));
        EXPECT_EQ(reveals.back().at("yourPick").as_string(), theirs[round]);
        EXPECT_EQ(reveals.back().at("oppPick").as_string(), mine[round]);
        const std::string peerWinner = winners[round] == std::string("you") ? "opp" : winners[round];
        EXPECT_EQ(reveals.back().at("winner").as_string(), peerWinner) << round;
    }
    // A pick for a round that is over is refused.
    const json::value late = peer.ask(QStringLiteral("duel:answer"),
                                      {{"duelId", start.at("duelId")}, {"round", 0}, {"pick", "rock"}});
    ASSERT_TRUE(late.is_object());
    EXPECT_FALSE(late.as_object().at("ok").as_bool());
    expectTheSameEnd(peer, "win", "loss");
    EXPECT_EQ(state().myScore, 2);
    EXPECT_EQ(state().oppScore, 0);
    EXPECT_TRUE(find("duel-result"));
}

TEST_F(OlderModesTwoPlayerTest, APuzzleRaceEndsWhenOneSidePlacesAllNineTiles)
{
    Peer peer(referee.url());
    ASSERT_FALSE(joinFromTheLobby(peer, "puzzle").isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:start")).empty(); }));
    const json::object start = peer.named(QStringLiteral("duel:start"))[0];
    StateTest::settle(300);  // the referee's countdown (real time) is over too
    // Both sides got the same shuffled board.
    QList<int> given;
    for (const json::value& v : start.at("puzzle").as_object().at("permutation").as_array())
        given.append(int(v.as_int64()));
    EXPECT_EQ(state().arrangement, given);
    ASSERT_EQ(given, (QList<int>{1, 0, 2, 3, 4, 5, 8, 7, 6}));
    EXPECT_TRUE(find("duel-puzzle-board"));

    // The peer sends a board that is not a permutation of the nine tiles: refused.
    const json::value bad = peer.ask(QStringLiteral("duel:puzzle_move"),
                                     {{"duelId", start.at("duelId")},
                                      {"arrangement", json::array{0, 0, 2, 3, 4, 5, 6, 7, 8}}});
    ASSERT_TRUE(bad.is_object());
    EXPECT_FALSE(bad.as_object().at("ok").as_bool());

    // The app swaps the first two tiles (7 placed); the peer swaps its last two (7 placed too).
    duel()->puzzleTap(0);
    duel()->puzzleTap(1);
    until([&] { return state().myScore == 7; }, "the app's move is counted");
    const json::value moved = peer.ask(QStringLiteral("duel:puzzle_move"),
                                       {{"duelId", start.at("duelId")},
                                        {"arrangement", json::array{1, 0, 2, 3, 4, 5, 6, 7, 8}}});
    ASSERT_TRUE(moved.is_object() && moved.as_object().at("ok").as_bool());
    EXPECT_EQ(moved.as_object().at("data").as_object().at("placed").as_int64(), 7);
    until([&] { return state().oppScore == 7; }, "the peer's move reaches the app");
    ASSERT_FALSE(peer.named(QStringLiteral("duel:opponent_progress")).empty());
    EXPECT_EQ(peer.named(QStringLiteral("duel:opponent_progress")).back().at("placed").as_int64(), 7);

    // The app finishes first.
    duel()->puzzleTap(6);
    duel()->puzzleTap(8);
    expectTheSameEnd(peer, "win", "loss");
    EXPECT_EQ(state().myScore, 9);
    EXPECT_EQ(state().oppScore, 7);
}

}  // namespace

