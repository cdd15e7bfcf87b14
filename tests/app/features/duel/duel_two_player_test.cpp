// Two players against the duel referee of tests/peers: the app's own client (the real socket
// service, the duel controller and the lobby and play screens) and a second plain Socket.IO
// client in the test's hands.
#include "../catalogue_screen_fixture.h"

#include "app/core/services/app_config.h"
#include "app/core/services/socket_service.h"
#include "app/features/duel/duel_lobby_screen.h"
#include "app/features/duel/duel_result_texts.h"
#include "app/features/duel/duel_play_screen.h"
#include "app/state/duel/duel_providers.h"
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

class DuelTwoPlayerTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
        CatalogueScreenTest::SetUp();
        m_real.start();
        referee.setScript(QStringLiteral("duel_referee.js"));
        // The countdown is short so that real time reaches the start before the answers.
        ASSERT_TRUE(referee.start(0, {QStringLiteral("--countdown-ms"), QStringLiteral("200")}))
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
    void until(const std::function<bool()>& done, const char* what, int limitMs = 15000)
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
};

TEST_F(DuelTwoPlayerTest, AQuizFromTheLobbyEndsWithTheSameScoresOnBothSidesAndARematchStarts)
{
    Peer peer(referee.url());
    ASSERT_TRUE(waitUntil([&] { return peer.client->isConnected(); }, 5000));
    const json::value queued =
        peer.ask(QStringLiteral("duel:queue_join"), {{"mode", "quiz_blitz"}, {"canWait", true}});
    ASSERT_TRUE(queued.is_object() && queued.as_object().at("ok").as_bool());

    duel();  // as at the app's start: the controller hears every duel message
    open(QStringLiteral("/duel"), QStringLiteral("duel-lobby"));
    tap(QStringLiteral("lobby-mode-quiz_blitz"));
    tap(QStringLiteral("lobby-random"));
    until([&] { return state().phase == DuelPhase::playing && find("duel-mcq-option-0"); },
          "the duel starts and shows its first question");
    StateTest::settle(300);  // the referee's own countdown (real time) is over too
    EXPECT_EQ(location(), QStringLiteral("/duel/play"));
    ASSERT_EQ(peer.named(QStringLiteral("duel:start")).size(), 1u);
    const json::object start = peer.named(QStringLiteral("duel:start"))[0];
    const QString duelId = *state().duelId;
    EXPECT_EQ(start.at("duelId").as_string(), duelId.toStdString());
    EXPECT_EQ(state().rounds.size(), 4);
    ASSERT_TRUE(state().opponent);
    EXPECT_EQ(state().opponent->name, QString::fromUtf8("Сараа"));
    // Both sides got the same questions; the right options stayed with the referee.
    EXPECT_EQ(start.at("rounds").as_array().size(), 4u);
    EXPECT_FALSE(start.at("rounds").as_array()[0].as_object().contains("correct"));

    // The app's player taps right, right, wrong, right (300); the peer answers the first option
    // every time (only the first question is right: 100).
    const int taps[] = {0, 1, 0, 2};
    for (int i = 0; i < 4; ++i) {
        until([&] { return state().index == i && find(QStringLiteral("duel-mcq-option-%1").arg(taps[i])); },
              "the next question");
        tap(QStringLiteral("duel-mcq-option-%1").arg(taps[i]));
        until([&] { return state().index == i + 1; }, "the answer is judged");
    }
    EXPECT_EQ(state().myScore, 300);
    // The peer heard each of the app's answers as progress.
    const auto progress = peer.named(QStringLiteral("duel:opponent_progress"));
    ASSERT_EQ(progress.size(), 4u);
    EXPECT_EQ(progress.back().at("score").as_int64(), 300);
    EXPECT_EQ(progress.back().at("answered").as_int64(), 4);

    for (int round = 0; round < 4; ++round) {
        const json::value judged = peer.ask(
            QStringLiteral("duel:answer"),
            {{"duelId", start.at("duelId")}, {"round", round}, {"choice", 0}});
        ASSERT_TRUE(judged.is_object() && judged.as_object().at("ok").as_bool()) << round;
    }
    until([&] { return state().phase == DuelPhase::ended && find("duel-result"); },
          "the duel ends and shows its result");
    EXPECT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:end")).empty(); }));

    // Both sides agree on the scores, each from its own side.
    EXPECT_EQ(state().myScore, 300);
    EXPECT_EQ(state().oppScore, 100);
    EXPECT_EQ(state().result, QStringLiteral("win"));
    const json::object end = peer.named(QStringLiteral("duel:end"))[0];
    EXPECT_EQ(end.at("result").as_string(), "loss");
    // The losing side, read as the app reads its own end, names the winner (not a draw).
    DuelState loser = state();
    loser.result = QString::fromStdString(std::string(end.at("result").as_string()));
    loser.opponent = DuelOpponent{QStringLiteral("Бат"), std::nullopt, false};
    EXPECT_EQ(duelOutcomeTitle(loser).text, QStringLiteral("Бат хожлоо"));
    EXPECT_EQ(end.at("you").as_object().at("score").as_int64(), state().oppScore);
    EXPECT_EQ(end.at("opponent").as_object().at("score").as_int64(), state().myScore);
    // The result's intro counts the scores up first.
    until([&] { return textsIn(QStringLiteral("duel-result-score")).join(u' ')
                       == QStringLiteral("300 : 100"); },
          "the result shows the final scores");

    // The app asks for a rematch, the peer is offered it and takes it: a new duel starts.
    tap(QStringLiteral("duel-result-rematch"));
    EXPECT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:rematch_offer")).empty(); }));
    const json::value taken =
        peer.ask(QStringLiteral("duel:rematch"), {{"duelId", start.at("duelId")}});
    ASSERT_TRUE(taken.is_object() && taken.as_object().at("ok").as_bool());
    until([&] { return state().duelId && *state().duelId != duelId; }, "the rematch starts");
    EXPECT_TRUE(state().phase == DuelPhase::countdown || state().phase == DuelPhase::playing);
    EXPECT_EQ(state().myScore, 0);
    EXPECT_TRUE(waitUntil([&] { return peer.named(QStringLiteral("duel:start")).size() == 2u; }));
    EXPECT_EQ(location(), QStringLiteral("/duel/play"));
}

// The referee plays a bot for a learner who takes the offer while waiting: the bot answers on
// its own, its score reaches the app, and the duel ends once both answered every question.
TEST_F(DuelTwoPlayerTest, TheBotAtTheOfferPlaysItsOwnAnswersToTheEnd)
{
    duel();
    open(QStringLiteral("/duel"), QStringLiteral("duel-lobby"));
    tap(QStringLiteral("lobby-mode-quiz_blitz"));
    tap(QStringLiteral("lobby-random"));
    until([&] { return state().phase == DuelPhase::searching && state().queueOfferAfter; },
          "the queue names its offer time");
    time->advanceMs(25000);
    settle();
    tap(QStringLiteral("duel-wait-bot"));
    until([&] { return state().phase == DuelPhase::playing; }, "the bot's duel starts");
    ASSERT_TRUE(state().opponent);
    EXPECT_TRUE(state().opponent->isBot);
    // The bot answers every 1.5 s of real time, right on the even questions; the app's player
    // taps the right option of every question while it does.
    const int right[] = {0, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
        until([&] { return state().index == i && find(QStringLiteral("duel-mcq-option-%1").arg(right[i])); },
              "the next question");
        tap(QStringLiteral("duel-mcq-option-%1").arg(right[i]));
        until([&] { return state().index == i + 1; }, "the answer is judged");
    }
    EXPECT_EQ(state().myScore, 400);
    until([&] { return state().phase == DuelPhase::ended && find("duel-result"); },
          "the duel ends when the bot has answered too", 30000);
    EXPECT_EQ(state().oppScore, 200);
    EXPECT_EQ(state().result, QStringLiteral("win"));
    EXPECT_EQ(state().endReason, QStringLiteral("complete"));
    const QString shown = textsIn(QStringLiteral("duel-result")).join(u'|');
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Ботын эсрэг ялалт XP-д тооцогдохгүй")))
        << shown.toStdString();
    // The bot's name carries the bot tag.
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Болд (бот)"))) << shown.toStdString();
}

}  // namespace
