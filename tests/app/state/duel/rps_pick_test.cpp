// Rock-paper-scissors rounds on the shared clock, and the controller's pick inside them.
#include "app/state/duel/rps_round.h"
#include "duel_fixture.h"

namespace zirvel::test {
namespace {

TEST(RpsClock, RoundAndPickWindowFollowTheClock)
{
    const RpsConfig defaults;  // 10 rounds of 6000 ms, 4000 ms to pick
    struct Case {
        qint64 elapsed;
        bool started;
        int round;
        bool open;
    };
    const Case cases[] = {
        {-1, false, 0, false},     {-7'000, false, 0, false}, {0, true, 0, true},
        {3'900, true, 0, true},    {4'000, true, 0, false},   {5'999, true, 0, false},
        {6'000, true, 1, true},    {58'500, true, 9, false},  {54'000, true, 9, true},
        {600'000, true, 9, false},
    };
    for (const Case& c : cases) {
        const RpsClock at = rpsClockAt(defaults, c.elapsed);
        EXPECT_EQ(at.started, c.started) << c.elapsed;
        EXPECT_EQ(at.round, c.round) << c.elapsed;
        EXPECT_EQ(at.pickOpen, c.open) << c.elapsed;
    }
}

TEST(RpsClock, LengthsOfZeroOrLessTakeTheirDefaults)
{
    for (const RpsConfig bad : {RpsConfig{10, 0, 0}, RpsConfig{10, -5, -1}}) {
        EXPECT_EQ(rpsRoundMs(bad), 6000);
        EXPECT_EQ(rpsPickMs(bad), 4000);
        EXPECT_TRUE(rpsClockAt(bad, 3'900).pickOpen);
        EXPECT_FALSE(rpsClockAt(bad, 4'000).pickOpen);
        EXPECT_EQ(rpsClockAt(bad, 6'000).round, 1);
    }
    // A sent length is used as it came.
    EXPECT_EQ(rpsClockAt(RpsConfig{10, 2'000, 1'000}, 2'500).round, 1);
    EXPECT_FALSE(rpsClockAt(RpsConfig{10, 2'000, 1'000}, 3'100).pickOpen);
}

class RpsPickTest : public DuelTest {
protected:
    void SetUp() override
    {
        DuelTest::SetUp();
        if (IsSkipped())
            return;
        connectNow();
        answerWith("duel:queue_join", R"([{"ok":true}])");
        runTask(duel()->joinQueue(DuelMode::rps, QStringLiteral("chem"), false));
    }
};

TEST_F(RpsPickTest, APickWithServerLengthsOfZeroUsesTheDefaultRound)
{
    // Play starts 2 s from now; the server sends round and pick lengths of 0 and −1.
    say("duel:start", startMessage("rps", "r1", 2'000, 60'000,
                                   R"({"rps":{"roundCount":10,"roundMs":0,"pickMs":-1}})"));
    answerWith("duel:answer", R"([{"ok":true},{"ok":true},{"ok":true}])");

    // Before the start no pick is sent.
    runTask(duel()->rpsPick(QStringLiteral("rock")));
    EXPECT_TRUE(sent("duel:answer").empty());

    // 3.9 s into play: round 0 is still open.
    time.advanceMs(2'000 + 3'900);
    runTask(duel()->rpsPick(QStringLiteral("paper")));
    ASSERT_EQ(sent("duel:answer").size(), 1u);
    EXPECT_EQ(sent("duel:answer")[0], obj(R"({"duelId":"r1","round":0,"pick":"paper"})"));

    // A round result clears the pick; at 4.5 s the window of round 0 has closed: the pick is not
    // sent, and the round is marked too late.
    say("duel:round_result", R"({"duelId":"r1","round":0,"winner":"you"})");
    EXPECT_FALSE(state().rpsLateRound);
    time.advanceMs(600);
    runTask(duel()->rpsPick(QStringLiteral("rock")));
    EXPECT_EQ(sent("duel:answer").size(), 1u);
    EXPECT_EQ(state().rpsLateRound, 0);

    // 6.1 s: round 1 is open.
    time.advanceMs(1'600);
    runTask(duel()->rpsPick(QStringLiteral("scissors")));
    ASSERT_EQ(sent("duel:answer").size(), 2u);
    EXPECT_EQ(sent("duel:answer")[1], obj(R"({"duelId":"r1","round":1,"pick":"scissors"})"));
}

TEST_F(RpsPickTest, APickTheServerTakesTooLateSaysSo)
{
    say("duel:start", startMessage("rps", "r1", 0, 60'000, R"({"rps":{"roundCount":10,"roundMs":6000,"pickMs":4000}})"));
    // The server's window had closed (its clock a little ahead): the pick is refused.
    answerWith("duel:answer", R"([{"ok":false,"code":"BAD_ROUND","message":"Энэ раунд биш"},{"ok":false,"code":"RATE_LIMITED"}])");
    time.advanceMs(3'950);
    runTask(duel()->rpsPick(QStringLiteral("rock")));
    ASSERT_EQ(sent("duel:answer").size(), 1u);
    EXPECT_FALSE(state().rpsMyPick);
    EXPECT_EQ(state().rpsLateRound, 0);
    // Another refusal is no lateness.
    time.advanceMs(6'000);
    runTask(duel()->rpsPick(QStringLiteral("paper")));
    EXPECT_EQ(state().rpsLateRound, 0) << "round 1 is not marked";
}


// An app that comes back in round 1 after picking in it: its pick stays made, so it sends no
// second one, and round 0 shows as revealed; the round after is open again.
TEST_F(RpsPickTest, AResumedRoundKeepsThePickMadeInItAndTheLastReveal)
{
    say("duel:resume", startMessage("rps", "r1", -7'000, 60'000, R"({
        "rps":{"roundCount":10,"roundMs":6000,"pickMs":4000,"current":{"round":1,"myPick":"scissors"},
               "last":{"round":0,"yourPick":"rock","oppPick":"scissors","winner":"you"}},
        "you":{"score":1},"opp":{"score":0}})"));
    EXPECT_EQ(state().phase, DuelPhase::playing);
    EXPECT_EQ(state().rpsMyPick, QStringLiteral("scissors"));
    ASSERT_TRUE(state().rpsLast);
    EXPECT_EQ(state().rpsLast->round, 0);
    EXPECT_EQ(state().rpsLast->oppPick, QStringLiteral("scissors"));
    EXPECT_EQ(state().rpsLast->winner, QStringLiteral("you"));
    EXPECT_EQ(state().myScore, 1);
    runTask(duel()->rpsPick(QStringLiteral("rock")));
    EXPECT_TRUE(sent("duel:answer").empty()) << "the server takes one pick a round";

    say("duel:round_result", R"({"duelId":"r1","round":1,"yourPick":"scissors","oppPick":"rock","winner":"opp"})");
    answerWith("duel:answer", R"([{"ok":true}])");
    time.advanceMs(6'000);
    runTask(duel()->rpsPick(QStringLiteral("paper")));
    ASSERT_EQ(sent("duel:answer").size(), 1u);
    EXPECT_EQ(sent("duel:answer")[0], obj(R"({"duelId":"r1","round":2,"pick":"paper"})"));

    // A resume with no pick in its open round leaves the pick to be made.
    say("duel:resume", startMessage("rps", "r1", -13'000, 60'000, R"({"rps":{"roundCount":10,"roundMs":6000,"pickMs":4000}})"));
    EXPECT_FALSE(state().rpsMyPick);
    EXPECT_FALSE(state().rpsLast);
}

}  // namespace
}  // namespace zirvel::test
