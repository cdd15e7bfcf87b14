// Starting, clocking, leaving and being invited to duels.
#include "duel_fixture.h"

namespace zirvel::test {
namespace {

class DuelFlowTest : public DuelTest {
protected:
    void SetUp() override
    {
        DuelTest::SetUp();
        if (IsSkipped())
            return;
        connectNow();
    }
    void search(DuelMode mode = DuelMode::quizBlitz)
    {
        answerWith("duel:queue_join", R"([{"ok":true}])");
        runTask(duel()->joinQueue(mode, QStringLiteral("chem"), false));
        ASSERT_EQ(state().phase, DuelPhase::searching);
    }
    qint64 untilStart() { return *state().startAtLocal - platform::time::nowMs(); }
};

TEST_F(DuelFlowTest, TheCountdownFollowsTheServerClockAndNeverShowsMoreThanTenSeconds)
{
    search();
    say("duel:start", startMessage("quiz_blitz", "d1", 30'000));
    EXPECT_EQ(state().phase, DuelPhase::countdown);
    EXPECT_EQ(untilStart(), 10'000);
    EXPECT_EQ(state().remaining, std::chrono::seconds(60));

    time.advanceMs(9'800);
    EXPECT_EQ(state().phase, DuelPhase::countdown);
    time.advanceMs(200);
    EXPECT_EQ(state().phase, DuelPhase::playing);
    EXPECT_EQ(state().remaining, std::chrono::seconds(60));
    time.advanceMs(70'000);
    EXPECT_EQ(state().phase, DuelPhase::playing) << "only the server ends a duel";
    EXPECT_EQ(state().remaining, std::chrono::milliseconds(0));

    // A start already past begins in play with the time already gone.
    duel()->exit();
    search();
    say("duel:start", startMessage("quiz_blitz", "d2", -5'000));
    EXPECT_EQ(state().phase, DuelPhase::playing);
    EXPECT_EQ(untilStart(), -5'000);
    EXPECT_EQ(state().remaining, std::chrono::seconds(55));

    // Without serverNow the start is read against the local clock.
    duel()->exit();
    search();
    json::object local = startMessage("quiz_blitz", "d3", 0);
    local.erase("serverNow");
    local["startAt"] = platform::time::nowMs() + 4'000;
    local["endsAt"] = platform::time::nowMs() + 64'000;
    say("duel:start", local);
    EXPECT_EQ(state().phase, DuelPhase::countdown);
    EXPECT_EQ(untilStart(), 4'000);
}

TEST_F(DuelFlowTest, OnlyAnExpectedStartIsTaken)
{
    // Idle: a start is someone else's business...
    say("duel:start", startMessage("tug", "d1", -1'000));
    EXPECT_EQ(state().phase, DuelPhase::idle);
    // ...unless it comes from the user's own open room challenge.
    int opened = 0;
    auto sub = duel()->challengeStarts.listen([&](const int&) { ++opened; });
    duel()->openChallengeId = QStringLiteral("m1");
    say("duel:start", startMessage("tug", "d1", -1'000, 60'000, R"({"matchedBy":"challenge"})"));
    EXPECT_EQ(state().phase, DuelPhase::playing);
    EXPECT_EQ(state().duelId, QStringLiteral("d1"));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(duel()->openChallengeId);

    // A duel the user left stays left, whether started or resumed again.
    duel()->exit();
    EXPECT_EQ(sent("duel:leave"), std::vector<json::value>{obj(R"({"duelId":"d1"})")});
    search(DuelMode::tug);
    say("duel:start", startMessage("tug", "d1", -1'000));
    say("duel:resume", startMessage("tug", "d1", -1'000));
    EXPECT_EQ(state().phase, DuelPhase::searching);
    say("duel:start", startMessage("tug", "d2", -1'000));
    EXPECT_EQ(state().duelId, QStringLiteral("d2"));

    // Waiting for a tournament match takes only that match's start.
    duel()->exit();
    const TournamentTag match{QStringLiteral("t1"), 2, {}, {}};
    EXPECT_TRUE(duel()->expectTournamentMatch(DuelMode::tug, match));
    EXPECT_EQ(state().phase, DuelPhase::waitingStart);
    say("duel:start",
        startMessage("tug", "d3", -1'000, 60'000, R"({"tournament":{"id":"t1","idx":3}})"));
    EXPECT_EQ(state().phase, DuelPhase::waitingStart);
    say("duel:start",
        startMessage("tug", "d4", -1'000, 60'000, R"({"tournament":{"id":"t1","idx":2}})"));
    EXPECT_EQ(state().phase, DuelPhase::playing);
    EXPECT_TRUE(match.same(state().tournament));
    EXPECT_FALSE(duel()->expectTournamentMatch(DuelMode::tug, match)) << "busy in a duel";

    // The card may be announced taken before its duel starts: the author still gets the duel,
    // once. A card closed and then started from counts once too.
    for (const bool closedFirst : {true, false}) {
        duel()->exit();
        duel()->openChallengeId = QStringLiteral("m2");
        if (closedFirst)
            duel()->challengeClosed(QStringLiteral("m2"));
        EXPECT_EQ(duel()->openChallengeId.has_value(), !closedFirst);
        const char* id = closedFirst ? "c1" : "c2";
        say("duel:start", startMessage("tug", id, -1'000, 60'000, R"({"matchedBy":"challenge"})"));
        EXPECT_EQ(state().duelId, QString::fromUtf8(id)) << closedFirst;
        EXPECT_EQ(opened, closedFirst ? 2 : 3);
        // Its card is used up: another start from a card is not the user's.
        duel()->exit();
        say("duel:start", startMessage("tug", "c9", -1'000, 60'000, R"({"matchedBy":"challenge"})"));
        EXPECT_EQ(state().phase, DuelPhase::idle) << closedFirst;
        EXPECT_EQ(opened, closedFirst ? 2 : 3);
    }
    // Another card closing leaves the open one alone.
    duel()->openChallengeId = QStringLiteral("m3");
    duel()->challengeClosed(QStringLiteral("m4"));
    EXPECT_EQ(duel()->openChallengeId, QStringLiteral("m3"));
    duel()->openChallengeId.reset();
}

TEST_F(DuelFlowTest, AnInvitationThatCannotBeShownIsDeclinedAtOnce)
{
    say("duel:invited", R"({"inviteId":"i1","from":{"id":"f1","name":"Bold"},"mode":"tug"})");
    ASSERT_TRUE(state().incomingInvite);
    EXPECT_EQ(state().incomingInvite->inviteId, QStringLiteral("i1"));

    say("duel:invited", R"({"inviteId":"i2","mode":"tug"})");  // another one waits
    say("duel:cancelled", R"({"inviteId":"i1"})");
    EXPECT_FALSE(state().incomingInvite);
    auto race = socket().addMatchActive([] { return true; });
    say("duel:invited", R"({"inviteId":"i3","mode":"tug"})");  // a race runs
    race.close();
    search();
    say("duel:invited", R"({"inviteId":"i4","mode":"tug"})");  // busy searching
    EXPECT_EQ(state().phase, DuelPhase::searching);

    std::vector<QString> declined;
    for (const auto& p : sent("duel:invite_respond")) {
        EXPECT_EQ(p.at("accept"), false);
        declined.push_back(QString::fromStdString(std::string(p.at("inviteId").as_string())));
    }
    EXPECT_EQ(declined, (std::vector<QString>{"i2", "i3", "i4"}));

    // A finished duel that no screen shows is left before the invitation is shown.
    say("duel:start", startMessage("quiz_blitz", "d1", -1'000));
    say("duel:end", R"({"duelId":"d1","result":"loss"})");
    EXPECT_EQ(state().phase, DuelPhase::ended);
    say("duel:invited", R"({"inviteId":"i5","mode":"tug"})");
    EXPECT_EQ(state().phase, DuelPhase::idle);
    ASSERT_TRUE(state().incomingInvite);
    EXPECT_EQ(state().incomingInvite->inviteId, QStringLiteral("i5"));
    EXPECT_EQ(sent("duel:rematch_decline").size(), 1u);
}

TEST_F(DuelFlowTest, AReconnectionEndsASearchButNotADuelAndASignOutResetsQuietly)
{
    search();
    socket().disconnect();
    runTask(socket().connect());
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().phase == DuelPhase::idle; }, 5000));
    EXPECT_EQ(state().notice,
              QStringLiteral("Холболт тасарсан тул хайлт зогслоо. Дахин оролдоорой."));

    search();
    say("duel:start", startMessage("quiz_blitz", "d1", -1'000));
    socket().disconnect();
    connectNow();
    EXPECT_EQ(state().phase, DuelPhase::playing);

    say("duel:invited", R"({"inviteId":"i9","mode":"tug"})");  // declined: playing
    const auto before = sent("duel:leave").size();
    signInAs(std::nullopt);
    EXPECT_EQ(state().phase, DuelPhase::idle);
    EXPECT_FALSE(state().duelId);
    EXPECT_EQ(sent("duel:leave").size(), before);
    // The first sign-in after a signed-out start resets nothing.
    search();
    signInAs(QStringLiteral("u2"));
    EXPECT_EQ(state().phase, DuelPhase::searching);
}

TEST_F(DuelFlowTest, AResumeRestoresTheSnapshotOfEachMode)
{
    say("duel:resume", startMessage("memory", "d1", -1'000, 60'000, R"({
        "memory":{"boardCount":3,"cards":[{"face":"Na","matchedBy":"u1"},null,{"side":"L","face":"K"}],
                  "board":1,"turn":4,"title":"Metals","turnUserId":"u2","turnRemainingMs":5000},
        "you":{"score":2},"opp":{"score":1}})"));
    const DuelState& s = state();
    EXPECT_EQ(s.phase, DuelPhase::playing) << "a resume is taken in any phase";
    ASSERT_EQ(s.memFaces.size(), 3);
    EXPECT_EQ(s.memFaces[0]->face, QStringLiteral("Na"));
    EXPECT_FALSE(s.memFaces[1]);
    EXPECT_EQ(s.memFaces[2]->side, QStringLiteral("L"));
    EXPECT_EQ(s.memOwners[0], QStringLiteral("u1"));
    EXPECT_FALSE(s.memOwners[2]);
    EXPECT_EQ(s.memBoard, 1);
    EXPECT_EQ(s.memTurn, 4);
    EXPECT_EQ(s.memBoardCount, 3);
    EXPECT_EQ(*s.turnEndsLocal - platform::time::nowMs(), 5'000);
    EXPECT_EQ(s.myScore, 2);
    EXPECT_EQ(s.oppScore, 1);

    // A turn without turnMs lasts 12 s, hides unmatched cards and counts the turn.
    say("duel:turn", R"({"duelId":"d1","turnUserId":"u1"})");
    EXPECT_TRUE(duel()->isMyTurn());
    EXPECT_EQ(*state().turnEndsLocal - platform::time::nowMs(), 12'000);
    EXPECT_TRUE(state().memFaces[0]);
    EXPECT_FALSE(state().memFaces[2]);
    EXPECT_EQ(state().memTurn, 5);

    // Only numeric indices on the board count.
    say("duel:memory_board", R"({"duelId":"d1","board":2,"cardCount":12})");
    say("duel:memory_resolve",
        R"({"duelId":"d1","board":2,"indices":[3,"x",99],"match":true,"byUserId":"u1","scores":{"you":7}})");
    EXPECT_EQ(state().memOwners[3], QStringLiteral("you"));
    EXPECT_EQ(std::count(state().memOwners.begin(), state().memOwners.end(), std::nullopt), 11);
    EXPECT_EQ(state().myScore, 7);
    EXPECT_EQ(state().oppScore, 1);

    // A question duel resumes at the cursor with the answers given.
    say("duel:resume", startMessage("quiz_blitz", "d2", -1'000, 60'000, R"({
        "rounds":[{"q":"a"},{"q":"b"},{"q":"c"}],
        "you":{"cursor":2,"answers":[{"round":0,"choice":1,"isCorrect":true},{"round":"x"},5]}})"));
    EXPECT_EQ(state().index, 2);
    ASSERT_EQ(state().answerLog.size(), 1);
    EXPECT_EQ(state().answerLog[0].correct, -1);
    EXPECT_TRUE(state().answerLog[0].isCorrect);

    // A malformed start changes nothing.
    say("duel:resume", R"({"mode":"tug","duelId":"d3","startAt":"soon","endsAt":1})");
    EXPECT_EQ(state().duelId, QStringLiteral("d2"));
}

// A guess-who duel taken up again: the questions asked so far with their answers, and those this
// side asked stay dimmed as before it went away; the other side's are not.
TEST_F(DuelFlowTest, AResumedGuessWhoKeepsTheAskedQuestionsAndDimsThisSidesOwn)
{
    say("duel:resume", startMessage("guess_who", "g1", -1'000, 60'000, R"({
        "guessWho":{"firstTurnUserId":"u1","opponentSecret":{"number":11,"symbol":"Na","name":"Натри"},
                    "pool":[{"number":11,"symbol":"Na","name":"Натри"}],
                    "questions":[{"id":"metal","label":"Металл уу?"},{"id":"gas","label":"Хий юү?"}],
                    "qaLog":[{"byUserId":"u1","qid":"metal","answer":"yes"},{"byUserId":"u2","qid":"gas","answer":"no"},7],
                    "yourWrongCount":0,"oppWrongCount":1,"currentTurn":{"turnUserId":"u1"}},
        "you":{"score":0},"opp":{"score":0}})"));
    const DuelState& s = state();
    ASSERT_EQ(s.qaLog.size(), 2);
    EXPECT_TRUE(s.qaLog[0].yes);
    EXPECT_EQ(s.qaLog[1].byUserId, QStringLiteral("u2"));
    EXPECT_EQ(s.askedByMe, QSet<QString>{QStringLiteral("metal")});
    EXPECT_EQ(s.wrongTheirs, 1);
    EXPECT_TRUE(duel()->isMyTurn());
}

TEST_F(DuelFlowTest, AWonDuelActivityIsStoredWhenTheEndNamesTheSameActivity)
{
    answerWith("duel:queue_join", R"([{"ok":true},{"ok":true}])");
    runTask(
        duel()->joinQueue(DuelMode::quizBlitz, QStringLiteral("chem"), true, QStringLiteral("a1")));
    // The server leaves out the activity: the search's activity stays with the same mode.
    say("duel:start", startMessage("quiz_blitz", "d1", -1'000));
    EXPECT_EQ(state().activityId, QStringLiteral("a1"));
    say("duel:end",
        R"({"duelId":"d1","result":"win","activityId":"a1","you":{"score":7},"opponent":{"score":4}})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return prefs->values().count("duel_act_won_u1_a1"); }, 2000));
    EXPECT_EQ(std::get<QString>(prefs->values().at("duel_act_won_u1_a1")), QStringLiteral("7:4"));

    // A win whose end names another activity stores nothing.
    runTask(duel()->replayActivity());
    EXPECT_EQ(state().phase, DuelPhase::searching);
    say("duel:start", startMessage("quiz_blitz", "d2", -1'000));
    say("duel:end", R"({"duelId":"d2","result":"win","activityId":"b1"})");
    QTest::qWait(50);
    EXPECT_FALSE(prefs->values().count("duel_act_won_u1_b1"));
}

}  // namespace
}  // namespace zirvel::test
