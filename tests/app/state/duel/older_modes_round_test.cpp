// One scripted round of each older duel mode against the npm Socket.IO peer, through the real
// socket service and controller: the events the play areas show, the moves they send, the acks.
#include "duel_fixture.h"

namespace zirvel::test {
namespace {

using namespace std::chrono_literals;

class OlderModeRoundTest : public DuelTest {
protected:
    void SetUp() override
    {
        DuelTest::SetUp();
        if (IsSkipped())
            return;
        connectNow();
    }
    void start(DuelMode mode, std::string_view duelId, std::string_view extra)
    {
        answerWith("duel:queue_join", R"([{"ok":true}])");
        runTask(duel()->joinQueue(mode, QStringLiteral("chem"), false));
        say("duel:start", startMessage(mode.wire().toStdString(), duelId, -100, 60'000, extra));
        ASSERT_EQ(state().phase, DuelPhase::playing);
    }
};

TEST_F(OlderModeRoundTest, PairsFlipTwoCardsWinThePairAndTheTurnPasses)
{
    start(DuelMode::memory, "m1", R"({"memory":{"turnMs":10000,"cols":4,"boardCount":2}})");
    say("duel:memory_board", R"({"duelId":"m1","board":0,"boardCount":2,"title":"Ба","cardCount":4})");
    say("duel:turn", R"({"duelId":"m1","turnUserId":"u1","turn":1})");
    answerWith("duel:flip", R"([{"ok":true,"data":{"card":{"side":"L","face":"Na"}}},
                                {"ok":true,"data":{"card":{"side":"R","face":"Идэмхий"}}}])");
    runTask(duel()->memoryFlip(0));
    runTask(duel()->memoryFlip(2));
    EXPECT_EQ(sent("duel:flip"), (std::vector<json::value>{obj(R"({"duelId":"m1","board":0,"index":0})"),
                                                           obj(R"({"duelId":"m1","board":0,"index":2})")}));
    ASSERT_TRUE(state().memFaces[2]);
    EXPECT_EQ(state().memFaces[2]->face, QStringLiteral("Идэмхий"));
    say("duel:memory_resolve",
        R"({"duelId":"m1","board":0,"indices":[0,2],"match":true,"byUserId":"u1","scores":{"you":1,"opp":0}})");
    EXPECT_EQ(state().memOwners[0], QStringLiteral("you"));
    EXPECT_EQ(state().myScore, 1);
    say("duel:turn", R"({"duelId":"m1","turnUserId":"u2","turn":2})");
    EXPECT_FALSE(duel()->isMyTurn());
    runTask(duel()->memoryFlip(1));
    EXPECT_EQ(sent("duel:flip").size(), 2u) << "no flip on the opponent's turn";
}

TEST_F(OlderModeRoundTest, TugAnswerIsJudgedAndTheRoundResultPullsTheRope)
{
    start(DuelMode::tug, "t1", R"({"tug":{"ropeLimit":3,"roundMs":15000}})");
    say("duel:tug_round", R"({"duelId":"t1","round":0,"q":"Металл?","options":["Na","He"]})");
    answerWith("duel:answer", R"([{"ok":true,"data":{"choice":0,"isCorrect":true}}])");
    runTask(duel()->tugAnswer(0));
    EXPECT_EQ(sent("duel:answer"), std::vector<json::value>{obj(R"({"duelId":"t1","round":0,"choice":0})")});
    EXPECT_EQ(state().tugMyCorrect, true);
    say("duel:tug_result", R"({"duelId":"t1","round":0,"winner":"you","correct":0,"yourChoice":0,"scores":{"you":1,"opp":0}})");
    ASSERT_TRUE(state().tugResult);
    EXPECT_EQ(state().tugResult->winner, QStringLiteral("you"));
    EXPECT_EQ(state().myScore - state().oppScore, 1);
}

TEST_F(OlderModeRoundTest, RockPaperScissorsPickThenReveal)
{
    start(DuelMode::rps, "r1", R"({"rps":{"roundCount":3,"roundMs":6000,"pickMs":4000}})");
    answerWith("duel:answer", R"([{"ok":true}])");
    runTask(duel()->rpsPick(QStringLiteral("rock")));
    EXPECT_EQ(sent("duel:answer"), std::vector<json::value>{obj(R"({"duelId":"r1","round":0,"pick":"rock"})")});
    EXPECT_EQ(state().rpsMyPick, QStringLiteral("rock"));
    say("duel:round_result", R"({"duelId":"r1","round":0,"yourPick":"rock","oppPick":"scissors","winner":"you","scores":{"you":1,"opp":0}})");
    ASSERT_TRUE(state().rpsLast);
    EXPECT_EQ(state().rpsLast->oppPick, QStringLiteral("scissors"));
    EXPECT_FALSE(state().rpsMyPick);
    EXPECT_EQ(state().myScore, 1);
}

TEST_F(OlderModeRoundTest, SortAnswerMovesToTheNextItem)
{
    start(DuelMode::sort, "s1",
          R"({"rounds":[{"q":"Na","group":"Металл уу?","options":["Металл","Металл бус"]},
                        {"q":"S","group":"Металл уу?","options":["Металл","Металл бус"]}]})");
    answerWith("duel:answer", R"([{"ok":true,"data":{"correct":0,"isCorrect":false,"score":0}}])");
    runTask(duel()->answer(1));
    EXPECT_EQ(sent("duel:answer"), std::vector<json::value>{obj(R"({"duelId":"s1","round":0,"choice":1})")});
    EXPECT_EQ(state().index, 1);
    ASSERT_TRUE(state().lastAnswer);
    EXPECT_FALSE(state().lastAnswer->isCorrect);
    EXPECT_EQ(state().lastAnswer->correct, 0);
}

TEST_F(OlderModeRoundTest, PuzzleSwapSendsTheArrangementAndTheOpponentProgresses)
{
    start(DuelMode::puzzle, "p1", R"({"puzzle":{"imageId":"chem_01","permutation":[1,0,2,3,4,5,6,7,8]}})");
    answerWith("duel:puzzle_move", R"([{"ok":true,"data":{"placed":9}}])");
    duel()->puzzleTap(0);
    duel()->puzzleTap(1);
    EXPECT_EQ(sent("duel:puzzle_move"),
              std::vector<json::value>{obj(R"({"duelId":"p1","arrangement":[0,1,2,3,4,5,6,7,8]})")});
    EXPECT_EQ(state().myPlaced(), 9);
    EXPECT_EQ(state().myScore, 9);
    say("duel:opponent_progress", R"({"duelId":"p1","placed":4,"score":4})");
    EXPECT_EQ(state().oppScore, 4);
}

// Both players start from the same shuffle, so the tiles it already has in place count for each
// from the start, as the server counts them: the header agrees with the board's "7/9".
TEST_F(OlderModeRoundTest, APuzzleStartsWithTheShufflesPlacedTilesCountedForBothSides)
{
    start(DuelMode::puzzle, "p2", R"({"puzzle":{"imageId":"chem_01","permutation":[1,0,2,3,4,5,6,7,8]}})");
    EXPECT_EQ(state().myPlaced(), 7);
    EXPECT_EQ(state().myScore, 7);
    EXPECT_EQ(state().oppScore, 7);
}

TEST_F(OlderModeRoundTest, GuessWhoAskAnsweredThenAWrongGuess)
{
    start(DuelMode::guessWho, "g1",
          R"({"guessWho":{"firstTurnUserId":"u1","turnMs":12000,"maxWrong":3,
              "opponentSecret":{"number":11,"symbol":"Na","name":"Натри"},
              "pool":[{"number":11,"symbol":"Na","name":"Натри"},{"number":2,"symbol":"He","name":"Гели"}],
              "questions":[{"id":"metal","label":"Металл уу?"}]}})");
    say("duel:turn", R"({"duelId":"g1","turnUserId":"u1"})");
    answerWith("duel:ask", R"([{"ok":true}])");
    runTask(duel()->ask(QStringLiteral("metal")));
    EXPECT_EQ(sent("duel:ask"), std::vector<json::value>{obj(R"({"duelId":"g1","qid":"metal"})")});
    say("duel:qa", R"({"duelId":"g1","byUserId":"u1","qid":"metal","answer":"yes"})");
    EXPECT_TRUE(state().askedByMe.contains(QStringLiteral("metal")));
    answerWith("duel:guess", R"([{"ok":true}])");
    runTask(duel()->guess(2));
    EXPECT_EQ(sent("duel:guess"), std::vector<json::value>{obj(R"({"duelId":"g1","elementNumber":2})")});
    say("duel:guess_result", R"({"duelId":"g1","byUserId":"u1","correct":false,"wrongCount":1})");
    EXPECT_EQ(state().wrongMine, 1);
}

TEST_F(OlderModeRoundTest, TheExamDuelEndsWithItsReviewTable)
{
    start(DuelMode::eesh, "e1", R"({"rounds":[{"taskId":"2021-A-17","options":["A","B","C","D","E"]}]})");
    answerWith("duel:answer", R"([{"ok":true,"data":{"correct":1,"isCorrect":true,"score":1}}])");
    runTask(duel()->answer(1));
    EXPECT_EQ(state().index, 1);
    say("duel:end", R"({"duelId":"e1","result":"win","you":{"score":1},"opponent":{"score":-1},
                        "review":[{"taskId":"2021-A-17","myChoice":1,"oppChoice":"c","correct":"B"}]})");
    EXPECT_EQ(state().phase, DuelPhase::ended);
    ASSERT_EQ(state().eeshReview.size(), 1);
    EXPECT_EQ(state().eeshReview[0].oppChoice, QStringLiteral("C"));
    EXPECT_EQ(state().eeshReview[0].myChoice, QStringLiteral("B"));
}

}  // namespace
}  // namespace zirvel::test
