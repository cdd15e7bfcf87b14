// How the newer modes' states are built from start and resume messages and which events reach
// them; the measuring duel's pours, drops and automatic submit.
#include "duel_ext_fixture.h"

namespace zirvel::test {
namespace {

using DuelExtStartTest = DuelExtTest;

TEST_F(DuelExtStartTest, ABoardInTheStartWaitsAndTheSameMessageAsAResumeRestoresIt)
{
    const char* xo = R"({"xo":{"scopeMax":20,"turnMs":9000,"board":2,"used":[8,"x",6.9],
        "cells":[{"rule":{"kind":"metal"},"owner":"you","number":8},7,
                 {"rule":{"kind":"even"},"dead":true}],
        "turnUserId":"u1","turnRemainingMs":3000}})";
    start(DuelMode::xo, xo);
    {
        const XoExt& x = ext<XoExt>();
        EXPECT_EQ(x.board, -1);
        EXPECT_TRUE(x.cells.isEmpty());
        EXPECT_TRUE(x.used.isEmpty());
        EXPECT_EQ(x.scopeMax, 20);
        EXPECT_EQ(x.turnMs, 9000);
    }
    resume(DuelMode::xo, xo);
    const XoExt& x = ext<XoExt>();
    EXPECT_EQ(x.board, 2);
    ASSERT_EQ(x.cells.size(), 2) << "an entry that is not a map is dropped";
    EXPECT_EQ(x.cells[0].owner, QStringLiteral("you"));
    EXPECT_EQ(x.cells[0].number, 8);
    EXPECT_EQ(x.cells[0].rule.kind, QStringLiteral("metal"));
    EXPECT_TRUE(x.cells[1].dead);
    EXPECT_EQ(x.used, (QSet<int>{8, 6}));
    EXPECT_EQ(state().turnUserId, QStringLiteral("u1"));
    EXPECT_EQ(state().turnEndsLocal, platform::time::nowMs() + 3000);
}

// A board taken up again past its first turn: the resume says who plays the crosses, from this
// side; without it the first turn still to come tells.
TEST_F(DuelExtStartTest, AResumedBoardKnowsWhichSidePlaysTheCrosses)
{
    const struct {
        const char* crosses;
        bool mine;
    } cases[] = {{R"("crosses":"opp",)", false}, {R"("crosses":"you",)", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crosses);
        resume(DuelMode::xo, std::string(R"({"xo":{)") + c.crosses
                                 + R"("board":0,"cells":[{"rule":{"kind":"even"},"owner":"opp","number":2}],"turnUserId":"u1"}})");
        EXPECT_EQ(ext<XoExt>().crossesMine, c.mine);
    }
}

// A board taken up again shows the move played last, as the side that stayed sees it: the
// returning side's «last move» line is there from the resume on.
TEST_F(DuelExtStartTest, AResumedBoardShowsTheMovePlayedLast)
{
    struct Case {
        const char* last;
        std::optional<QString> by;
        std::optional<int> cell;
        bool correct;
        bool timeout;
        int turn;
    };
    const Case cases[] = {
        {R"("last":{"by":"opp","cell":1,"number":2,"correct":true,"timeout":false,"turn":2},)",
         QStringLiteral("opp"), 1, true, false, 2},
        {R"("last":{"by":"you","cell":null,"number":null,"correct":false,"timeout":true,"turn":3},)",
         QStringLiteral("you"), std::nullopt, false, true, 3},
        {"", std::nullopt, std::nullopt, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        resume(DuelMode::xo, std::string(R"({"xo":{)") + c.last
                                 + R"("board":0,"cells":[{"rule":{"kind":"even"},"owner":"opp","number":2}],"turnUserId":"u1"}})");
        const std::optional<XoMove>& move = ext<XoExt>().lastMove;
        ASSERT_EQ(move.has_value(), c.by.has_value());
        if (!move)
            continue;
        EXPECT_EQ(move->by, *c.by);
        EXPECT_EQ(move->cell, c.cell);
        EXPECT_EQ(move->correct, c.correct);
        EXPECT_EQ(move->timeout, c.timeout);
        EXPECT_EQ(move->turn, c.turn);
    }
}

TEST_F(DuelExtStartTest, OnlyAnObjectUnderTheModesKeyGivesAState)
{
    const struct {
        DuelMode mode;
        const char* key;
    } modes[] = {{DuelMode::xo, "xo"},           {DuelMode::numbers, "numbers"},
                 {DuelMode::measure, "measure"}, {DuelMode::hotcold, "hotcold"},
                 {DuelMode::cards, "cards"},     {DuelMode::bubbles, "bubbles"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.key);
        const std::string key = m.key;
        resume(m.mode, "{\"" + key + "\":{}}");
        EXPECT_TRUE(state().ext);
        resume(m.mode, "{\"" + key + "\":5}");
        EXPECT_FALSE(state().ext);
        resume(m.mode, "{\"" + key + "\":[{}]}");
        EXPECT_FALSE(state().ext);
        resume(m.mode, "{}");
        EXPECT_FALSE(state().ext);
    }
    // The exam duel and the older modes keep no mode state.
    resume(DuelMode::eesh, R"({"eesh":{},"xo":{}})");
    EXPECT_FALSE(state().ext);
    resume(DuelMode::quizBlitz, R"({"measure":{}})");
    EXPECT_FALSE(state().ext);
}

TEST_F(DuelExtStartTest, EventsOfAnotherDuelOrWithoutAnIdChangeNothing)
{
    start(DuelMode::measure, R"({"measure":{}})");
    const DuelExtPtr before = state().ext;
    say("duel:measure_round", R"({"round":0,"capacity":20})");
    say("duel:measure_round", R"({"duelId":"d2","round":0,"capacity":20})");
    say("duel:measure_round", R"({"duelId":null,"round":0,"capacity":20})");
    EXPECT_EQ(state().ext, before);
    event("duel:measure_round", R"({"round":0,"capacity":20})");
    EXPECT_EQ(ext<MeasureExt>().round, 0);
    EXPECT_EQ(ext<MeasureExt>().capacity, 20);
}

TEST_F(DuelExtStartTest, ATextWhereANumberBelongsDropsTheWholeMessage)
{
    start(DuelMode::measure, R"({"measure":{}})");
    event("duel:measure_round", R"({"round":"1","capacity":20})");
    event("duel:measure_round", R"({"round":1,"capacity":"20"})");
    EXPECT_EQ(ext<MeasureExt>().round, -1);
    event("duel:measure_round", R"({"round":1,"capacity":20})");
    EXPECT_EQ(ext<MeasureExt>().round, 1);
    event("duel:measure_result", R"({"round":1,"scores":{"you":"3"}})");
    EXPECT_FALSE(ext<MeasureExt>().result) << "a score of the wrong kind drops the result";
    EXPECT_EQ(state().myScore, 0);

    // A malformed section drops the start message itself.
    duel()->exit();
    answerWith("duel:queue_join", R"([{"ok":true}])");
    runTask(duel()->joinQueue(DuelMode::numbers, QStringLiteral("chem"), false));
    say("duel:start", startMessage("numbers", "d3", -1'000, 60'000,
                                   R"({"numbers":{"maxTries":"two"}})"));
    EXPECT_EQ(state().phase, DuelPhase::searching);
    EXPECT_FALSE(state().duelId);
}

TEST_F(DuelExtStartTest, ZeroOrNegativeLengthsAndDivisorsTakeTheirDefaults)
{
    const qint64 now = platform::time::nowMs();
    resume(DuelMode::measure, R"({"measure":{"roundMs":0}})");
    event("duel:measure_round", R"({"round":0,"capacity":0,"division":-0.5})");
    {
        const MeasureExt& m = ext<MeasureExt>();
        EXPECT_EQ(m.capacity, 50);
        EXPECT_EQ(m.division, 1);
        EXPECT_DOUBLE_EQ(m.rate, 50.0 / 6.0);
        EXPECT_EQ(m.roundEndsLocal, now + 13'000);
    }
    resume(DuelMode::numbers, R"({"numbers":{"roundMs":-5}})");
    event("duel:num_round", R"({"round":0,"kind":"protons"})");
    EXPECT_EQ(ext<NumbersExt>().roundEndsLocal, now + 20'000);
    resume(DuelMode::hotcold, R"({"hotcold":{"roundMs":0}})");
    event("duel:hc_round", R"({"clue":{"kind":"metal"}})");
    EXPECT_EQ(ext<HotColdExt>().roundEndsLocal, now + 25'000);
    resume(DuelMode::cards, R"({"cards":{"pickMs":0}})");
    event("duel:cards_round", R"({"round":0})");
    EXPECT_EQ(ext<CardsExt>().roundEndsLocal, now + 12'000);
    resume(DuelMode::xo, R"({"xo":{"turnMs":-1}})");
    EXPECT_EQ(ext<XoExt>().turnMs, 15'000);
    resume(DuelMode::bubbles, R"({"bubbles":{"phaseMs":0}})");
    EXPECT_EQ(ext<BubblesExt>().phaseMs, 15'000);
    event("duel:bubble_phase",
          R"({"balloons":[{"id":1,"riseMs":0},{"id":2,"riseMs":-300},{"id":3,"riseMs":800}]})");
    const auto& balloons = ext<BubblesExt>().balloons;
    ASSERT_EQ(balloons.size(), 3);
    EXPECT_EQ(balloons[0].riseMs, 5000);
    EXPECT_EQ(balloons[1].riseMs, 5000);
    EXPECT_EQ(balloons[2].riseMs, 800);
}

class MeasureTest : public DuelExtTest {
protected:
    // A measuring duel in its first round.
    void open(std::string_view round = R"({"round":0,"capacity":50,"remainingMs":60000})")
    {
        start(DuelMode::measure, R"({"measure":{"roundMs":13000}})");
        event("duel:measure_round", round);
    }
    double volume() { return ext<MeasureExt>().volumeAt(platform::time::nowMs()); }
};

TEST_F(MeasureTest, PouringRunsAtTheRateAndDropsAddOneDivisionEach)
{
    // Before any round nothing can be done.
    start(DuelMode::measure, R"({"measure":{}})");
    duel()->measurePourStart();
    duel()->measureDrop();
    EXPECT_FALSE(ext<MeasureExt>().pouring());
    EXPECT_EQ(ext<MeasureExt>().drops, 0);

    event("duel:measure_round", R"({"round":0,"capacity":50,"division":0.5,"remainingMs":60000})");
    duel()->measurePourStart();
    time.advanceMs(3000);
    EXPECT_DOUBLE_EQ(volume(), 25.0);
    duel()->measureDrop();
    EXPECT_EQ(ext<MeasureExt>().drops, 0) << "no drop while pouring";
    duel()->measurePourStop();
    EXPECT_EQ(ext<MeasureExt>().pours, (QList<int>{3000}));
    for (int i = 0; i < 3; ++i)
        duel()->measureDrop();
    EXPECT_DOUBLE_EQ(volume(), 26.5);
}

TEST_F(MeasureTest, APourStartsUpToTheLimitAndTheClockStopsOnePastIt)
{
    open(R"({"round":0,"capacity":50,"division":0.5,"remainingMs":60000})");
    for (int i = 0; i < 115; ++i)
        duel()->measureDrop();
    EXPECT_DOUBLE_EQ(volume(), 57.5);
    duel()->measurePourStart();
    EXPECT_TRUE(ext<MeasureExt>().pouring()) << "exactly 1.15 × capacity is allowed";
    duel()->measurePourStop();
    duel()->measureDrop();
    duel()->measurePourStart();
    EXPECT_FALSE(ext<MeasureExt>().pouring()) << "above it is refused";

    event("duel:measure_round", R"({"round":1,"capacity":50,"remainingMs":60000})");
    duel()->measurePourStart();
    time.advanceMs(6'800);  // 56.7 ml
    EXPECT_TRUE(ext<MeasureExt>().pouring());
    time.advanceMs(400);
    EXPECT_FALSE(ext<MeasureExt>().pouring());
    EXPECT_GT(volume(), 57.5);
    EXPECT_LE(volume(), 57.5 + 0.2 * 50 / 6.0) << "at most one clock step of flow past the limit";
}

TEST_F(MeasureTest, TheTwoHundredAndFirstDropIsRefused)
{
    open(R"({"round":0,"capacity":50,"division":0.1,"remainingMs":60000})");
    for (int i = 0; i < 201; ++i)
        duel()->measureDrop();
    EXPECT_EQ(ext<MeasureExt>().drops, 200);
}

TEST_F(MeasureTest, TheClockSubmitsBeforeTheEndAndAgainUntilTheServerAccepts)
{
    answerWith("duel:answer", R"([{"ok":false,"code":"LATE"},{"ok":true,"data":{}}])");
    open(R"({"round":0,"capacity":50,"remainingMs":5000})");
    time.advanceMs(4'400);
    EXPECT_TRUE(sent("duel:answer").empty());
    time.advanceMs(400);
    sync();
    auto answers = sent("duel:answer");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], obj(R"({"duelId":"d1","round":0,"pours":[],"drops":0})"));
    // A refusal is no submission: the round stays open and the next step sends again.
    EXPECT_FALSE(ext<MeasureExt>().submitted);
    EXPECT_FALSE(ext<MeasureExt>().awaiting);
    time.advanceMs(200);
    sync();
    EXPECT_EQ(sent("duel:answer").size(), 2u);
    EXPECT_TRUE(ext<MeasureExt>().submitted);
    time.advanceMs(1'000);
    EXPECT_EQ(sent("duel:answer").size(), 2u);
}

TEST_F(MeasureTest, AResumeKeepsTheWorkOfTheRoundUnlessTheServerHasItsAnswer)
{
    open();
    duel()->measurePourStart();
    time.advanceMs(1000);
    duel()->measurePourStop();
    duel()->measureDrop();
    duel()->measureDrop();
    duel()->measurePourStart();
    time.advanceMs(500);
    resume(DuelMode::measure,
           R"({"measure":{"current":{"round":0,"capacity":50,"remainingMs":30000,"oppSubmitted":true}}})");
    {
        const MeasureExt& m = ext<MeasureExt>();
        EXPECT_EQ(m.pours, (QList<int>{1000, 500}));
        EXPECT_EQ(m.drops, 2);
        EXPECT_FALSE(m.pouring());
        EXPECT_TRUE(m.oppSubmitted);
    }
    resume(DuelMode::measure,
           R"({"measure":{"current":{"round":0,"capacity":50,"remainingMs":30000,"submitted":true}}})");
    EXPECT_TRUE(ext<MeasureExt>().submitted);
    EXPECT_TRUE(ext<MeasureExt>().pours.isEmpty());
    // Without "current" the duel waits for its next round.
    resume(DuelMode::measure, R"({"measure":{}})");
    EXPECT_EQ(ext<MeasureExt>().round, -1);
}

TEST_F(MeasureTest, AResultClosesARunningPourAndTheRound)
{
    open();
    event("duel:measure_opp", R"({"round":3})");
    EXPECT_FALSE(ext<MeasureExt>().oppSubmitted) << "another round's news";
    duel()->measurePourStart();
    time.advanceMs(700);
    event("duel:measure_result", R"({"round":0,"target":30,"scores":{"you":2},
        "you":{"submitted":true,"volume":29.5,"points":2,"bonus":1},"opp":"none"})");
    const MeasureExt& m = ext<MeasureExt>();
    EXPECT_EQ(m.pours, (QList<int>{700}));
    EXPECT_FALSE(m.pouring());
    EXPECT_TRUE(m.submitted);
    EXPECT_FALSE(m.canAct());
    ASSERT_TRUE(m.result);
    EXPECT_EQ(m.result->you.volume, 29.5);
    EXPECT_EQ(m.result->you.bonus, 1);
    EXPECT_FALSE(m.result->opp.submitted);
    EXPECT_EQ(state().myScore, 2);
    EXPECT_EQ(state().oppScore, 0);
}

TEST_F(MeasureTest, ASubmitSendsThePoursAndDropsAndALateAnswerChangesNothing)
{
    open();
    answerWith("duel:answer", R"([{"$hold":true,"answer":{"ok":true}}])");
    duel()->measurePourStart();
    time.advanceMs(1200);
    duel()->measurePourStop();
    for (int i = 0; i < 3; ++i)
        duel()->measureDrop();
    duel()->measurePourStart();
    time.advanceMs(300);
    auto submit = measureSubmitImpl(*duel());
    EXPECT_FALSE(ext<MeasureExt>().pouring()) << "a running pour is closed first";
    EXPECT_TRUE(ext<MeasureExt>().awaiting);
    runTask(measureSubmitImpl(*duel()));
    const auto answers = sent("duel:answer");
    ASSERT_EQ(answers.size(), 1u) << "one answer out at a time";
    EXPECT_EQ(answers[0], obj(R"({"duelId":"d1","round":0,"pours":[1200,300],"drops":3})"));
    event("duel:measure_round", R"({"round":1,"remainingMs":60000})");
    releaseHeld();
    runTask(std::move(submit));
    EXPECT_EQ(ext<MeasureExt>().round, 1);
    EXPECT_FALSE(ext<MeasureExt>().submitted);
    EXPECT_FALSE(ext<MeasureExt>().awaiting);

    // Silence leaves the round open for another try.
    submit = measureSubmitImpl(*duel());
    time.advanceMs(4000);
    runTask(std::move(submit));
    EXPECT_FALSE(ext<MeasureExt>().submitted);
    EXPECT_FALSE(ext<MeasureExt>().awaiting);
    EXPECT_TRUE(ext<MeasureExt>().canAct());
}

}  // namespace
}  // namespace zirvel::test
