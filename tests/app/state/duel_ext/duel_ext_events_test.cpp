// How the mode events of the running duel move the number, hot/cold, noughts-and-crosses and card
// states: rounds that number themselves, news of other rounds, results and resumes.
#include "duel_ext_fixture.h"

namespace zirvel::test {
namespace {

using DuelEventsTest = DuelExtTest;

TEST_F(DuelEventsTest, NumberRoundsResultsAndResumes)
{
    start(DuelMode::numbers, R"({"numbers":{"maxTries":2,"lockMs":900}})");
    event("duel:num_round", R"({"round":0,"kind":"coef","reactants":["H2","O2"],
        "products":["H2O"],"ask":{"side":"r","i":1},"roundMs":8000})");
    const qint64 now = platform::time::nowMs();
    {
        const NumbersExt& n = ext<NumbersExt>();
        EXPECT_EQ(n.q->askedFormula(), QStringLiteral("O2"));
        EXPECT_EQ(n.roundEndsLocal, now + 8000);
        EXPECT_TRUE(n.canType());
    }
    event("duel:num_opp", R"({"round":5,"wrong":true})");
    EXPECT_FALSE(ext<NumbersExt>().oppWrong) << "news of another round";
    event("duel:num_opp", R"({"round":0,"wrong":true})");
    EXPECT_TRUE(ext<NumbersExt>().oppWrong);
    event("duel:num_result", R"({"round":-3,"winner":"opp","answer":2})");
    EXPECT_FALSE(ext<NumbersExt>().resolved()) << "an older round's result";
    event("duel:num_result", R"({"winner":7,"answer":2,"scores":{"opp":1}})");
    EXPECT_TRUE(ext<NumbersExt>().resolved()) << "a result without a round is the open one's";
    EXPECT_EQ(ext<NumbersExt>().result->winner, QStringLiteral("none"));
    EXPECT_FALSE(ext<NumbersExt>().canType());
    EXPECT_EQ(state().oppScore, 1);

    resume(DuelMode::numbers, R"({"numbers":{"current":{"round":3,"kind":"mass","f":"CO2",
        "remainingMs":4000,"tries":1,"correct":true,"lastValue":40,"lockedMs":700}}})");
    const NumbersExt& r = ext<NumbersExt>();
    EXPECT_EQ(r.q->round, 3);
    EXPECT_EQ(r.q->askedFormula(), std::nullopt) << "no equation";
    EXPECT_TRUE(r.correct);
    EXPECT_FALSE(r.lastWrong) << "a right answer has no wrong value";
    EXPECT_TRUE(r.locked());
    EXPECT_EQ(r.input, QString()) << "the typed digits are not restored";
}

TEST_F(DuelEventsTest, HotColdRoundsNewsAndResults)
{
    start(DuelMode::hotcold, R"({"hotcold":{"scopeMax":20}})");
    event("duel:hc_round", R"({"clue":"metal"})");
    EXPECT_EQ(ext<HotColdExt>().round, 0);
    EXPECT_EQ(ext<HotColdExt>().clue->kind, QString()) << "a clue that is no map";
    event("duel:hc_opp", R"({"round":0,"taps":2,"heat":4})");
    event("duel:hc_opp", R"({"round":0,"taps":3})");
    event("duel:hc_opp", R"({"round":1,"taps":9,"heat":0})");
    EXPECT_EQ(ext<HotColdExt>().oppTaps, 3);
    EXPECT_EQ(ext<HotColdExt>().oppHeat, 4);

    answerWith("duel:tap", R"([{"ok":true,"data":{"number":3,"lockMs":800}}])");
    runTask(duel()->hotcoldTap(3));
    EXPECT_EQ(ext<HotColdExt>().taps[0].heat, 1) << "no heat counts as cold";
    EXPECT_TRUE(ext<HotColdExt>().locked());
    event("duel:hc_result", R"({"winner":"you","scores":{"you":1}})");
    EXPECT_TRUE(ext<HotColdExt>().decided());
    EXPECT_EQ(ext<HotColdExt>().result->target, 0);
    EXPECT_FALSE(ext<HotColdExt>().locked()) << "a result clears the lock";
    EXPECT_EQ(state().myScore, 1);
    event("duel:hc_round", R"({})");
    EXPECT_EQ(ext<HotColdExt>().round, 1);
    EXPECT_TRUE(ext<HotColdExt>().taps.isEmpty());
    EXPECT_FALSE(ext<HotColdExt>().lastTapAt);

    resume(DuelMode::hotcold, R"({"hotcold":{"current":{"clue":{"kind":"even"},
        "taps":[{"number":4,"heat":2,"offClue":true},1],"oppTaps":2}}})");
    EXPECT_EQ(ext<HotColdExt>().round, 0);
    ASSERT_EQ(ext<HotColdExt>().taps.size(), 1);
    EXPECT_TRUE(ext<HotColdExt>().taps[0].offClue);
    EXPECT_EQ(ext<HotColdExt>().oppTaps, 2);
}

// Both players name the marks alike: whoever moves first on the board plays the crosses, the
// other the rings, whichever side of the screen each sits on.
TEST_F(DuelEventsTest, TheFirstMoverOfABoardPlaysTheCrossesOnBothSides)
{
    const struct {
        const char* firstMover;
        bool crossesMine;
    } cases[] = {{"u1", true}, {"u2", false}};
    for (const auto& c : cases) {
        start(DuelMode::xo, R"({"xo":{}})");
        event("duel:xo_board", R"({"cells":[{"rule":{"kind":"even"}}]})");
        event("duel:turn", "{\"turnUserId\":\"" + std::string(c.firstMover) + "\",\"turn\":0}");
        EXPECT_EQ(ext<XoExt>().crossesMine, c.crossesMine) << c.firstMover;
        // Later turns change hands, not marks.
        event("duel:turn", R"({"turnUserId":"u1","turn":1})");
        event("duel:turn", R"({"turnUserId":"u2","turn":2})");
        EXPECT_EQ(ext<XoExt>().crossesMine, c.crossesMine) << c.firstMover;
    }
}

TEST_F(DuelEventsTest, BoardsNumberThemselvesAndResultsOnlyCountOnTheirBoard)
{
    start(DuelMode::xo, R"({"xo":{}})");
    event("duel:xo_board", R"({"cells":[{"rule":{"kind":"metal"}},{"rule":{"kind":"gas"}}]})");
    EXPECT_EQ(ext<XoExt>().board, 0);
    event("duel:xo_result", R"({"cell":0,"correct":true,"number":3})");
    EXPECT_FALSE(ext<XoExt>().lastMove) << "a result without a board";
    event("duel:xo_result", R"({"board":0,"byUserId":"u2","cell":5,"number":3,"correct":true,
        "dead":[1],"line":[0,1,2.0],"scores":{"opp":2}})");
    const XoExt& x = ext<XoExt>();
    EXPECT_TRUE(x.cells[0].free());
    EXPECT_TRUE(x.used.isEmpty()) << "a cell outside the board claims nothing";
    EXPECT_TRUE(x.cells[1].dead);
    EXPECT_EQ(x.line, (QList<int>{0, 1, 2}));
    EXPECT_EQ(x.lastMove->by, QStringLiteral("opp"));
    EXPECT_EQ(state().oppScore, 2);
    event("duel:xo_result", R"({"board":0,"byUserId":"u1","cell":0,"number":3,"correct":false})");
    EXPECT_TRUE(ext<XoExt>().cells[0].free()) << "a wrong answer leaves the cell free";
    EXPECT_FALSE(ext<XoExt>().line);
    event("duel:xo_board", R"({"cells":5})");
    EXPECT_EQ(ext<XoExt>().board, 1);
    EXPECT_TRUE(ext<XoExt>().cells.isEmpty());
    EXPECT_FALSE(ext<XoExt>().lastMove);
}

TEST_F(DuelEventsTest, CardRoundsNumberThemselvesAndAResumeRestoresTheOpenPick)
{
    start(DuelMode::cards, R"({"cards":{"hand":[{"number":11}],"current":{"round":4}}})");
    EXPECT_EQ(ext<CardsExt>().round, -1) << "a start does not read the open round";
    event("duel:cards_round", R"({})");
    EXPECT_EQ(ext<CardsExt>().round, 0);
    EXPECT_FALSE(ext<CardsExt>().stat) << "the dealing state";
    event("duel:cards_opp_picked", R"({"round":3})");
    EXPECT_FALSE(ext<CardsExt>().oppPicked);
    event("duel:cards_opp_picked", R"({"round":0})");
    EXPECT_TRUE(ext<CardsExt>().oppPicked);
    event("duel:cards_reveal", R"({"round":0,"you":{"number":11,"symbol":7}})");
    EXPECT_FALSE(ext<CardsExt>().reveal) << "a number where a symbol belongs drops the reveal";

    resume(DuelMode::cards, R"({"cards":{"hand":[{"number":11},{"number":12}],
        "current":{"round":2,"stat":"boiling","dir":"low","remainingMs":5000,"myPick":12,
        "oppPicked":true}}})");
    const CardsExt& c = ext<CardsExt>();
    EXPECT_EQ(c.round, 2);
    EXPECT_EQ(c.dir, QStringLiteral("low"));
    EXPECT_EQ(c.myPick, 12);
    EXPECT_TRUE(c.oppPicked);
    EXPECT_EQ(c.roundEndsLocal, platform::time::nowMs() + 5000);
    runTask(duel()->cardsTap(11));
    EXPECT_FALSE(ext<CardsExt>().selected) << "the round's card is already played";
}

}  // namespace
}  // namespace zirvel::test
