// The moves of the card, noughts-and-crosses, number, hot/cold and balloon duels: their guards,
// the server's refusals and late answers, with the peer holding answers back where it matters.
#include "duel_ext_fixture.h"

namespace zirvel::test {
namespace {

using DuelMovesTest = DuelExtTest;

TEST_F(DuelMovesTest, CardsAreSelectedThenPlayedAndARateLimitedPickIsSentOnceMore)
{
    start(DuelMode::cards, R"({"cards":{"hand":[{"number":11,"symbol":"Na",
        "stats":{"mass":22.99,"density":0.97,"other":1}},{"number":12,"symbol":"Mg"},7]}})");
    ASSERT_EQ(ext<CardsExt>().hand.size(), 2);
    EXPECT_EQ(ext<CardsExt>().hand[0].stat(QStringLiteral("density")), 0.97);
    EXPECT_EQ(ext<CardsExt>().hand[1].stat(QStringLiteral("mass")), std::nullopt);
    runTask(duel()->cardsTap(11));
    EXPECT_FALSE(ext<CardsExt>().selected) << "no round yet";

    event("duel:cards_round", R"({"stat":"mass","dir":"high"})");
    EXPECT_EQ(ext<CardsExt>().round, 0);
    answerWith("duel:pick",
               R"([{"ok":false,"code":"RATE_LIMITED"},{"ok":true,"data":{"card":12}}])");
    runTask(duel()->cardsTap(11));
    runTask(duel()->cardsTap(99));
    EXPECT_EQ(ext<CardsExt>().selected, 11);
    auto pick = duel()->cardsTap(11);
    EXPECT_TRUE(ext<CardsExt>().awaiting);
    EXPECT_EQ(ext<CardsExt>().myPick, 11);
    sync();
    time.advanceMs(549);
    EXPECT_EQ(sent("duel:pick").size(), 1u);
    time.advanceMs(1);
    runTask(std::move(pick));
    const auto picks = sent("duel:pick");
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[1], obj(R"({"duelId":"d1","round":0,"card":11})"));
    EXPECT_EQ(ext<CardsExt>().myPick, 12) << "the card the server took";
    EXPECT_FALSE(ext<CardsExt>().awaiting);

    // A reveal during the pause: nothing is sent again.
    event("duel:cards_round", R"({"round":1})");
    answerWith("duel:pick", R"([{"ok":false,"code":"RATE_LIMITED"}])");
    runTask(duel()->cardsTap(11));
    pick = duel()->cardsTap(11);
    sync();
    event("duel:cards_reveal", R"({"round":1,"you":{"number":11},"opp":{"number":3}})");
    time.advanceMs(550);
    runTask(std::move(pick));
    EXPECT_EQ(sent("duel:pick").size(), 3u);
    EXPECT_EQ(ext<CardsExt>().myPick, 11);

    // A refusal takes the card back to selected, so one tap plays it again.
    event("duel:cards_round", R"({"round":2})");
    answerWith("duel:pick", R"([{"ok":false,"code":"NOPE"}])");
    runTask(duel()->cardsTap(12));
    runTask(duel()->cardsTap(12));
    EXPECT_FALSE(ext<CardsExt>().myPick);
    EXPECT_EQ(ext<CardsExt>().selected, 12);
    EXPECT_FALSE(ext<CardsExt>().awaiting);
}

TEST_F(DuelMovesTest, ARevealRemovesEveryHandCardWithItsNumber)
{
    start(DuelMode::cards,
          R"({"cards":{"hand":[{"number":11},{"number":12},{"number":11}],"rounds":3}})");
    event("duel:cards_round", R"({"round":0})");
    event("duel:cards_reveal", R"({"round":0,"you":{"number":11,"symbol":"Na"},
        "opp":{"number":19},"auto":{"you":true},"scores":{"opp":1}})");
    const CardsExt& c = ext<CardsExt>();
    ASSERT_EQ(c.hand.size(), 1);
    EXPECT_EQ(c.hand[0].number, 12);
    ASSERT_TRUE(c.reveal);
    EXPECT_EQ(c.reveal->winner, QStringLiteral("tie"));
    EXPECT_EQ(c.reveal->stat, QStringLiteral("mass"));
    EXPECT_TRUE(c.reveal->autoYou);
    EXPECT_FALSE(c.reveal->youAway);
    EXPECT_FALSE(c.reveal->oppAway);
    EXPECT_TRUE(c.revealed());
    EXPECT_EQ(c.history.size(), 1);
    EXPECT_EQ(state().oppScore, 1);
    // A resume without an open round shows the last reveal as the round's result.
    resume(DuelMode::cards, R"({"cards":{"hand":[],"history":[{"round":0},{"round":1,"winner":"you"}]}})");
    EXPECT_EQ(ext<CardsExt>().round, 1);
    EXPECT_TRUE(ext<CardsExt>().revealed());
}

TEST_F(DuelMovesTest, ARevealReadsWhichSideWasAway)
{
    start(DuelMode::cards, R"({"cards":{"hand":[{"number":11},{"number":12}],"rounds":3}})");
    event("duel:cards_round", R"({"round":0})");
    event("duel:cards_reveal", R"({"round":0,"you":{"number":11},"opp":{"number":19},
        "winner":"you","auto":{"opp":true},"away":{"you":false,"opp":true},"scores":{"you":1}})");
    const CardsExt& c = ext<CardsExt>();
    ASSERT_TRUE(c.reveal);
    EXPECT_FALSE(c.reveal->youAway);
    EXPECT_TRUE(c.reveal->oppAway);
}

class XoTest : public DuelExtTest {
protected:
    void SetUp() override
    {
        DuelExtTest::SetUp();
        if (IsSkipped())
            return;
        start(DuelMode::xo, R"({"xo":{}})");
        event("duel:xo_board", R"({"cells":[{"rule":{"kind":"metal"}},
            {"rule":{"kind":"category","value":"metalloid"}},{"rule":{"kind":"even"}},
            {"rule":{"kind":"gas"}}]})");
    }
    void myTurn() { event("duel:turn", R"({"turnUserId":"u1","turnMs":15000})"); }
};

TEST_F(XoTest, AMoveNeedsTheTurnAChosenFreeCellAndANewNumberInRange)
{
    EXPECT_EQ(ext<XoExt>().board, 0);
    duel()->xoSelectCell(0);
    EXPECT_FALSE(ext<XoExt>().selectedCell) << "out of turn";
    myTurn();
    event("duel:xo_result", R"({"board":0,"byUserId":"u1","cell":0,"number":26,"correct":true,
        "dead":[3,"x",9],"line":null,"scores":{"you":1},"turn":4})");
    const XoExt& x = ext<XoExt>();
    EXPECT_EQ(x.cells[0].owner, QStringLiteral("you"));
    EXPECT_EQ(x.used, QSet<int>{26});
    EXPECT_TRUE(x.cells[3].dead);
    EXPECT_EQ(x.lastMove->turn, 4);
    EXPECT_EQ(state().myScore, 1);
    for (int cell : {0, 3, 4, -1})
        duel()->xoSelectCell(cell);
    EXPECT_FALSE(ext<XoExt>().selectedCell) << "owned, dead or outside cells";
    duel()->xoSelectCell(1);
    EXPECT_EQ(ext<XoExt>().selectedCell, 1);
    for (int n : {0, 55, 26, -3})
        runTask(duel()->xoPlace(n));
    EXPECT_TRUE(sent("duel:xo_move").empty());

    answerWith("duel:xo_move", R"([{"ok":false,"code":"AMBIGUOUS"}])");
    auto place = duel()->xoPlace(14);
    EXPECT_TRUE(ext<XoExt>().awaiting);
    duel()->xoSelectCell(std::nullopt);
    EXPECT_EQ(ext<XoExt>().selectedCell, 1) << "the choice holds while a move is pending";
    runTask(std::move(place));
    EXPECT_EQ(state().notice,
              QStringLiteral("Хагас металл энэ нүдэнд тоологдохгүй — өөр элемент сонго"));
    EXPECT_EQ(ext<XoExt>().selectedCell, 1) << "the cell stays chosen";
    EXPECT_FALSE(ext<XoExt>().awaiting);
    ASSERT_EQ(sent("duel:xo_move").size(), 1u);
    EXPECT_EQ(sent("duel:xo_move")[0], obj(R"({"duelId":"d1","board":0,"cell":1,"number":14})"));

    // Another refusal only releases the wait; a stale result is ignored.
    answerWith("duel:xo_move", R"([{"ok":false,"code":"WRONG_TURN"}])");
    runTask(duel()->xoPlace(5));
    EXPECT_FALSE(state().notice);
    EXPECT_FALSE(ext<XoExt>().awaiting);
    event("duel:xo_result", R"({"board":7,"cell":1,"number":5,"correct":true})");
    EXPECT_TRUE(ext<XoExt>().cells[1].free());
}

TEST_F(XoTest, ARateLimitedMoveIsSentOnceMoreUnlessTheTurnMovedOn)
{
    myTurn();
    duel()->xoSelectCell(2);
    answerWith("duel:xo_move", R"([{"ok":false,"code":"RATE_LIMITED"}])");
    auto place = duel()->xoPlace(6);
    sync();
    myTurn();  // a new turn clears the wait
    EXPECT_FALSE(ext<XoExt>().awaiting);
    time.advanceMs(650);
    runTask(std::move(place));
    EXPECT_EQ(sent("duel:xo_move").size(), 1u);

    duel()->xoSelectCell(2);
    answerWith("duel:xo_move", R"([{"ok":false,"code":"RATE_LIMITED"},{"ok":true}])");
    place = duel()->xoPlace(6);
    sync();
    time.advanceMs(649);
    EXPECT_EQ(sent("duel:xo_move").size(), 2u);
    time.advanceMs(1);
    runTask(std::move(place));
    EXPECT_EQ(sent("duel:xo_move").size(), 3u);
    EXPECT_TRUE(ext<XoExt>().awaiting) << "an accepted move waits for its result";
    event("duel:xo_result", R"({"board":0,"byUserId":"u2","cell":2,"number":6,"correct":false})");
    EXPECT_FALSE(ext<XoExt>().awaiting);
    EXPECT_TRUE(ext<XoExt>().cells[2].free());
    EXPECT_EQ(ext<XoExt>().lastMove->by, QStringLiteral("opp"));
}

class NumbersTest : public DuelExtTest {
protected:
    void SetUp() override
    {
        DuelExtTest::SetUp();
        if (IsSkipped())
            return;
        start(DuelMode::numbers, R"({"numbers":{"maxTries":2}})");
        event("duel:num_round", R"({"round":0,"kind":"protons","sym":"Na"})");
    }
    void keys(std::initializer_list<const char*> list)
    {
        for (const char* k : list)
            duel()->numbersKey(QString::fromLatin1(k));
    }
    QString input() { return ext<NumbersExt>().input; }
};

TEST_F(NumbersTest, KeysBuildAtMostFourDigitsWithoutALeadingZero)
{
    const struct {
        std::initializer_list<const char*> keys;
        const char* input;
    } cases[] = {
        {{"1", "2", "3", "4", "5"}, "1234"}, {{"0", "7"}, "7"},       {{"0", "0"}, "0"},
        {{"7", "0"}, "70"},                  {{"back"}, ""},          {{"1", "2", "back"}, "1"},
        {{"3", "clear"}, ""},                {{"x", "12", "-"}, ""},
    };
    for (const auto& c : cases) {
        keys({"clear"});
        keys(c.keys);
        EXPECT_EQ(input(), QString::fromLatin1(c.input)) << c.input;
    }
}

TEST_F(NumbersTest, ARateLimitedAnswerIsSentOnceMoreAndAWrongOneLocksTheSubmit)
{
    answerWith("duel:answer", R"([{"ok":false,"code":"RATE_LIMITED"},
        {"ok":true,"data":{"correct":false,"triesLeft":1,"lockMs":1500}}])");
    keys({"4", "2"});
    auto submit = duel()->numbersSubmit();
    keys({"5"});
    EXPECT_EQ(input(), QStringLiteral("42")) << "no typing while an answer is out";
    sync();
    time.advanceMs(699);
    EXPECT_EQ(sent("duel:answer").size(), 1u);
    time.advanceMs(1);
    runTask(std::move(submit));
    const auto answers = sent("duel:answer");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], obj(R"({"duelId":"d1","round":0,"value":42})"));
    EXPECT_EQ(ext<NumbersExt>().tries, 1);
    EXPECT_EQ(ext<NumbersExt>().lastWrong, 42);
    EXPECT_EQ(input(), QString());
    EXPECT_TRUE(ext<NumbersExt>().locked());

    keys({"7"});
    EXPECT_EQ(input(), QStringLiteral("7")) << "typing goes on while locked";
    runTask(duel()->numbersSubmit());
    EXPECT_EQ(sent("duel:answer").size(), 2u);
    time.advanceMs(1500);
    EXPECT_FALSE(ext<NumbersExt>().locked());

    // The server says the tries are gone: every try counts as used.
    answerWith("duel:answer", R"([{"ok":false,"code":"NO_TRIES"}])");
    runTask(duel()->numbersSubmit());
    EXPECT_EQ(ext<NumbersExt>().tries, 2);
    EXPECT_FALSE(ext<NumbersExt>().canType());

    // A new round during the pause: the refusal stands and nothing is sent again.
    event("duel:num_round", R"({"round":1,"kind":"mass","maxTries":3})");
    answerWith("duel:answer", R"([{"ok":false,"code":"RATE_LIMITED"}])");
    keys({"9"});
    submit = duel()->numbersSubmit();
    sync();
    event("duel:num_round", R"({"round":2,"kind":"mass"})");
    time.advanceMs(700);
    runTask(std::move(submit));
    EXPECT_EQ(sent("duel:answer").size(), 4u);
    EXPECT_EQ(ext<NumbersExt>().maxTries, 3);
    EXPECT_FALSE(ext<NumbersExt>().awaiting);
}

class HotColdTest : public DuelExtTest {
protected:
    void SetUp() override
    {
        DuelExtTest::SetUp();
        if (IsSkipped())
            return;
        start(DuelMode::hotcold, R"({"hotcold":{"scopeMax":36}})");
        event("duel:hc_round", R"({"clue":{"kind":"metal"}})");
    }
};

TEST_F(HotColdTest, TapsAreSpacedAndARefusalIsNotRetried)
{
    EXPECT_EQ(ext<HotColdExt>().round, 0);
    answerWith("duel:tap", R"([{"ok":true,"data":{"number":5,"heat":3,"lockMs":0}},
        {"ok":false,"code":"RATE_LIMITED"}])");
    runTask(duel()->hotcoldTap(5));
    ASSERT_EQ(ext<HotColdExt>().taps.size(), 1);
    EXPECT_EQ(ext<HotColdExt>().taps[0].heat, 3);
    time.advanceMs(319);
    runTask(duel()->hotcoldTap(6));
    EXPECT_EQ(sent("duel:tap").size(), 1u) << "a second tap within 320 ms, even on another cell";
    time.advanceMs(1);
    runTask(duel()->hotcoldTap(6));
    time.advanceMs(1000);
    sync();
    const auto taps = sent("duel:tap");
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[1], obj(R"({"duelId":"d1","round":0,"number":6})"));
    EXPECT_EQ(ext<HotColdExt>().taps.size(), 1);
    EXPECT_FALSE(ext<HotColdExt>().awaiting);
    for (int n : {0, 37, 5, -1})
        runTask(duel()->hotcoldTap(n));
    EXPECT_EQ(sent("duel:tap").size(), 2u);
}

TEST_F(HotColdTest, ALateReplyEndsTheWaitOfTheNewRound)
{
    answerWith("duel:tap", R"([{"$hold":true,"answer":{"ok":true,"data":{"number":7,"heat":2}}}])");
    auto late = duel()->hotcoldTap(7);
    sync();
    event("duel:hc_round", R"({"clue":{"kind":"period","value":4}})");
    EXPECT_EQ(ext<HotColdExt>().round, 1);
    auto fresh = duel()->hotcoldTap(8);  // never answered
    EXPECT_TRUE(ext<HotColdExt>().awaiting);
    releaseHeld();
    runTask(std::move(late));
    EXPECT_FALSE(ext<HotColdExt>().awaiting) << "kept as the rules say, though 8 is still out";
    EXPECT_TRUE(ext<HotColdExt>().taps.isEmpty()) << "the old round's tap is not recorded";
    time.advanceMs(4000);
    runTask(std::move(fresh));
}

class BubblesTest : public DuelExtTest {
protected:
    void SetUp() override
    {
        DuelExtTest::SetUp();
        if (IsSkipped())
            return;
        start(DuelMode::bubbles, R"({"bubbles":{"phaseCount":3}})");
        event("duel:bubble_phase", R"({"phase":0,"rule":{"kind":"metal"},
            "balloons":[{"id":1,"label":"Na"},{"id":2},{"id":3},{"id":4}]})");
        event("duel:bubble_popped", R"({"id":9,"by":"opp","scores":{"you":2,"opp":1}})");
    }
    const BubblesExt& b() { return ext<BubblesExt>(); }
};

TEST_F(BubblesTest, ARateLimitedPopFreesTheBalloonAndSilenceTakesItOutUnscored)
{
    answerWith("duel:pop", R"([{"ok":false,"code":"RATE_LIMITED"}])");
    runTask(duel()->bubblePop(1));
    EXPECT_FALSE(b().hidden(1));
    EXPECT_EQ(sent("duel:pop")[0], obj(R"({"duelId":"d1","id":1})"));

    auto pop = duel()->bubblePop(2);
    EXPECT_TRUE(b().pending.contains(2));
    runTask(duel()->bubblePop(2));
    EXPECT_EQ(sent("duel:pop").size(), 2u) << "a pending balloon is not sent twice";
    time.advanceMs(4000);
    runTask(std::move(pop));
    ASSERT_TRUE(b().popped.contains(2));
    EXPECT_EQ(b().popped[2].by, QStringLiteral("none"));
    EXPECT_FALSE(b().popped[2].good);
    EXPECT_FALSE(b().pending.contains(2));
    EXPECT_EQ(state().myScore, 2);
    EXPECT_EQ(state().oppScore, 1);
}

TEST_F(BubblesTest, APopMessageDecidesBeforeTheAnswerAndALateAnswerLandsInTheNewPhase)
{
    answerWith("duel:pop", R"([{"$hold":true,"answer":{"ok":true,"data":{"score":7,"good":true}}}])");
    auto pop = duel()->bubblePop(4);
    sync();
    event("duel:bubble_popped", R"({"id":4,"by":"opp","good":true,"scores":{"opp":2}})");
    EXPECT_FALSE(b().pending.contains(4));
    releaseHeld();
    runTask(std::move(pop));
    EXPECT_EQ(b().popped[4].by, QStringLiteral("opp")) << "the answer comes second";
    EXPECT_EQ(state().myScore, 2);

    answerWith("duel:pop", R"([{"$hold":true,"answer":{"ok":true,"data":{"score":3,"good":true}}}])");
    pop = duel()->bubblePop(3);
    sync();
    event("duel:bubble_phase", R"({"phase":1,"balloons":[{"id":5}]})");
    EXPECT_TRUE(b().pending.isEmpty());
    EXPECT_TRUE(b().popped.isEmpty());
    releaseHeld();
    runTask(std::move(pop));
    EXPECT_EQ(b().phase, 1);
    ASSERT_TRUE(b().popped.contains(3)) << "kept as the rules say: the pop lands in the new phase";
    EXPECT_EQ(b().popped[3].by, QStringLiteral("you"));
    EXPECT_TRUE(b().popped[3].good);
    EXPECT_EQ(state().myScore, 3);
}

TEST_F(BubblesTest, AResumeMovesServerTimesOntoTheLocalClock)
{
    const qint64 now = platform::time::nowMs();
    const qint64 server = now - 2000;
    json::object current = obj(R"({"phase":2,"popped":[{"id":8,"good":true},5],
        "balloons":[{"id":1,"label":"Fe"},{"id":2,"x":0.25,"riseMs":4000,"c":3}]})");
    current["serverNow"] = server;
    current["endsAt"] = server + 10'000;
    current["balloons"].as_array()[0].as_object()["at"] = server + 1'000;
    json::object section{{"phaseMs", 12000}, {"current", current}};
    say("duel:resume", [&] {
        json::object m = startMessage("bubbles", "d1", -1'000);
        m["bubbles"] = section;
        return m;
    }());
    const BubblesExt& r = b();
    EXPECT_EQ(r.phase, 2);
    EXPECT_EQ(r.phaseMs, 12000);
    EXPECT_EQ(r.endsLocal, now + 10'000);
    ASSERT_EQ(r.balloons.size(), 2);
    EXPECT_EQ(r.balloons[0].at, now + 1'000);
    EXPECT_EQ(r.balloons[0].x, 0.5);
    EXPECT_EQ(r.balloons[0].riseMs, 5000);
    EXPECT_EQ(r.balloons[0].colorIndex, 0);
    EXPECT_EQ(r.balloons[1].at, now) << "a balloon without a start rises at once";
    EXPECT_EQ(r.balloons[1].colorIndex, 3);
    EXPECT_DOUBLE_EQ(r.balloons[1].progressAt(now + 1000), 0.25);
    ASSERT_EQ(r.popped.size(), 1);
    EXPECT_EQ(r.popped[8].by, QStringLiteral("opp"));
    EXPECT_EQ(r.popped[8].at, 0) << "pops of a phase never animate";
}

}  // namespace
}  // namespace zirvel::test
