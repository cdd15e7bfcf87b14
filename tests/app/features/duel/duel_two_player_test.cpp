// Two players against the duel referee of tests/peers: the app's own client (the real socket
// service, the duel controller and the lobby and play screens) and a second plain Socket.IO
// client in the test's hands.
#include "referee_duel_fixture.h"

#include "app/features/duel/duel_result_texts.h"

namespace {

using namespace referee_duel_test;

class DuelTwoPlayerTest : public RefereeDuelTest {
protected:
    // The bot is offered soon, so that a test reaches the offer in real time.
    QStringList refereeArgs() const override
    {
        return {QStringLiteral("--countdown-ms"), QStringLiteral("200"), QStringLiteral("--bot-offer-ms"),
                QStringLiteral("300"), QStringLiteral("--bot-answer-ms"), QStringLiteral("300")};
    }
};

TEST_F(DuelTwoPlayerTest, AQuizFromTheLobbyEndsWithTheSameScoresOnBothSidesAndARematchStarts)
{
    SocketIoPeer peer(referee.url());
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
    const int count = int(state().rounds.size());
    EXPECT_GE(count, 8);
    ASSERT_TRUE(state().opponent);
    EXPECT_EQ(state().opponent->name, QString::fromUtf8("Сараа"));
    // Both sides got the same questions; the right options stayed with the referee.
    EXPECT_EQ(start.at("rounds").as_array().size(), std::size_t(count));
    EXPECT_FALSE(start.at("rounds").as_array()[0].as_object().contains("correct"));

    // The app's player taps the first option every time, one point for each right one; each
    // answer's acknowledgement tells the right option.
    int right = 0;
    for (int i = 0; i < count; ++i) {
        until([&] { return state().index == i && find("duel-mcq-option-0"); }, "the next question");
        tap("duel-mcq-option-0");
        until([&] { return state().index == i + 1; }, "the answer is judged");
        right += state().lastAnswer->isCorrect ? 1 : 0;
    }
    ASSERT_GT(right, 0);
    EXPECT_EQ(state().myScore, right);
    // The peer heard each of the app's answers as progress.
    const auto progress = peer.named(QStringLiteral("duel:opponent_progress"));
    ASSERT_EQ(progress.size(), std::size_t(count));
    EXPECT_EQ(progress.back().at("score").as_int64(), right);
    EXPECT_EQ(progress.back().at("answered").as_int64(), count);

    // The peer misses every question, knowing the right options from the app's answers.
    ASSERT_EQ(state().answerLog.size(), count);
    for (int round = 0; round < count; ++round) {
        const int options = int(state().rounds[round].options.size());
        const int wrong = (state().answerLog[round].correct + 1) % options;
        const json::value judged = peer.ask(
            QStringLiteral("duel:answer"),
            {{"duelId", start.at("duelId")}, {"round", round}, {"choice", wrong}});
        ASSERT_TRUE(judged.is_object() && judged.as_object().at("ok").as_bool()) << round;
    }
    until([&] { return state().phase == DuelPhase::ended && find("duel-result"); },
          "the duel ends and shows its result");
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:end")).empty(); }));

    // Both sides agree on the scores, each from its own side.
    EXPECT_EQ(state().myScore, right);
    EXPECT_EQ(state().oppScore, 0);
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
                       == QString::number(right) + QStringLiteral(" : 0"); },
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
    until([&] { return find(QStringLiteral("duel-wait-bot")) != nullptr; }, "the bot is offered");
    tap(QStringLiteral("duel-wait-bot"));
    until([&] { return state().phase == DuelPhase::playing; }, "the bot's duel starts");
    ASSERT_TRUE(state().opponent);
    EXPECT_TRUE(state().opponent->isBot);
    // The bot answers every 0.6 s of real time, right on the even questions; the app's player
    // taps the right option of every question of the quick quiz while it does.
    const int right[] = {0, 1, 2, 2, 1, 2, 2, 0, 2, 1};
    ASSERT_EQ(state().rounds.size(), 10);
    for (int i = 0; i < 10; ++i) {
        until([&] { return state().index == i && find(QStringLiteral("duel-mcq-option-%1").arg(right[i])); },
              "the next question");
        tap(QStringLiteral("duel-mcq-option-%1").arg(right[i]));
        until([&] { return state().index == i + 1; }, "the answer is judged");
    }
    EXPECT_EQ(state().myScore, 10);
    until([&] { return state().phase == DuelPhase::ended && find("duel-result"); },
          "the duel ends when the bot has answered too", 30000);
    EXPECT_EQ(state().oppScore, 5);
    EXPECT_EQ(state().result, QStringLiteral("win"));
    EXPECT_EQ(state().endReason, QStringLiteral("complete"));
    const QString shown = textsIn(QStringLiteral("duel-result")).join(u'|');
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Ботын эсрэг ялалт XP-д тооцогдохгүй")))
        << shown.toStdString();
    // The bot's name carries the bot tag.
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Болд (бот)"))) << shown.toStdString();
}

}  // namespace
