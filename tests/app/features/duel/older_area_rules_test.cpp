// The rules behind the play areas of the pairs, sorting, puzzle, tug, guess-who and exam duels.
#include "app/features/duel/areas/older_area_rules.h"

#include <gtest/gtest.h>

namespace zirvel::test {
namespace {

using namespace std::chrono_literals;

DuelState playing()
{
    DuelState s;
    s.phase = DuelPhase::playing;
    s.remaining = 30s;
    return s;
}

TEST(PairsRules, TurnPillRoundsUpWithinTheTurnLength)
{
    const qint64 now = 1'000'000;
    const TurnPillFace mid = pairsTurnPill(now + 3'200, 10'000, now);
    EXPECT_EQ(mid.seconds, 4);
    EXPECT_DOUBLE_EQ(mid.fill(), 0.4);
    EXPECT_EQ(pairsTurnPill(std::nullopt, 10'000, now).seconds, 0);
    EXPECT_EQ(pairsTurnPill(now - 500, 10'000, now).seconds, 0);
    EXPECT_EQ(pairsTurnPill(now + 60'000, 10'000, now).seconds, 10) << "held to the turn length";
    EXPECT_EQ(pairsTurnPill(now + 300, 0, now).total, 1) << "a turn of 0 still has a scale";
}

TEST(PairsRules, RowsAndWhenACardMayBeFlipped)
{
    EXPECT_EQ(pairsRows(12, 5), 3);
    EXPECT_EQ(pairsRows(10, 5), 2);
    EXPECT_EQ(pairsRows(7, 0), 7) << "no columns count as one";
    EXPECT_EQ(pairsRows(0, 5), 0);

    DuelState s = playing();
    s.memFaces = QList<std::optional<MemoryFace>>(6);
    s.memOwners = QList<std::optional<QString>>(6);
    EXPECT_TRUE(pairsMayFlip(s, true));
    EXPECT_FALSE(pairsMayFlip(s, false)) << "the opponent's turn";

    s.memFaces[0] = MemoryFace{};
    EXPECT_TRUE(pairsMayFlip(s, true)) << "one open card: the second may follow";
    s.memFaces[1] = MemoryFace{};
    EXPECT_FALSE(pairsMayFlip(s, true)) << "two unowned cards face up";
    s.memOwners[0] = QStringLiteral("you");
    s.memOwners[1] = QStringLiteral("you");
    EXPECT_TRUE(pairsMayFlip(s, true)) << "a won pair stays face up and counts no more";

    for (auto edit : std::initializer_list<void (*)(DuelState&)>{
             [](DuelState& n) { n.memAwaitingFlip = true; },
             [](DuelState& n) { n.memMismatch = {2, 3}; },
             [](DuelState& n) { n.remaining = 0ms; }}) {
        DuelState t = s;
        edit(t);
        EXPECT_FALSE(pairsMayFlip(t, true));
    }
}

TEST(SortRules, ReleasedDragsAndFlicks)
{
    struct Case {
        double dx, v;
        std::optional<int> bin;
    };
    const Case cases[] = {
        {59, 0, std::nullopt}, {60, 0, 1},     {-59, 100, std::nullopt}, {-60, 0, 0},
        {5, -450, 0},          {-5, 450, 1},   {0, -449, std::nullopt},  {80, -450, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sortThrowChoice(c.dx, c.v), c.bin) << c.dx << " " << c.v;
}

TEST(SortRules, LockTitleAndFlashedBins)
{
    DuelState s = playing();
    EXPECT_FALSE(sortLocked(s));
    s.awaitingAck = true;
    EXPECT_TRUE(sortLocked(s));
    s.awaitingAck = false;
    s.remaining = 0ms;
    EXPECT_TRUE(sortLocked(s));

    DuelRound metals;
    metals.group = QStringLiteral("Металл уу?");
    DuelRound none;
    EXPECT_EQ(sortGroupTitle(metals), QStringLiteral("Металл уу?"));
    EXPECT_EQ(sortGroupTitle(none), QStringLiteral("Ангил"));

    s.rounds = {metals, metals, none};
    s.index = 1;
    const LastAnswer wrongLeft{0, 0, 1, false};
    EXPECT_EQ(sortBinMarks(s, wrongLeft), (std::array{BinMark::wrong, BinMark::right}));
    const LastAnswer rightRight{0, 1, 1, true};
    EXPECT_EQ(sortBinMarks(s, rightRight), (std::array{BinMark::plain, BinMark::right}));
    EXPECT_EQ(sortBinMarks(s, std::nullopt), (std::array{BinMark::plain, BinMark::plain}));
    s.index = 2;  // the next round sorts by another group: only the badge tells
    const LastAnswer wrongSecond{1, 0, 1, false};
    EXPECT_EQ(sortBinMarks(s, wrongSecond), (std::array{BinMark::plain, BinMark::plain}));
}

TEST(PuzzleRules, ShownOnlyForNineTilesAndASafePictureId)
{
    DuelState s = playing();
    s.imageId = QStringLiteral("chem_01");
    s.arrangement = {1, 0, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(puzzlePicture(s));
    EXPECT_FALSE(puzzleFinished(s));
    for (const QList<int>& wrong : {QList<int>{0, 1, 2, 3, 4, 5, 6, 7},
                                    QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
        DuelState t = s;
        t.arrangement = wrong;
        EXPECT_FALSE(puzzlePicture(t)) << wrong.size();
    }
    for (const QString& bad : {QStringLiteral("../x"), QStringLiteral("a/b"), QString(),
                               QStringLiteral("pic.png"), QString(65, QLatin1Char('a'))}) {
        DuelState t = s;
        t.imageId = bad;
        EXPECT_FALSE(puzzlePicture(t)) << bad.toStdString();
    }
    s.arrangement = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(puzzleFinished(s));
    EXPECT_DOUBLE_EQ(puzzleBarFill(12), 1.0);
    EXPECT_DOUBLE_EQ(puzzleBarFill(-1), 0.0);
    EXPECT_DOUBLE_EQ(puzzleBarFill(3), 1.0 / 3);
}

TEST(TugRules, KnotGridAndTileLooks)
{
    EXPECT_DOUBLE_EQ(tugKnotAlign(2, 0, 4), -0.43);
    EXPECT_DOUBLE_EQ(tugKnotAlign(0, 9, 4), 0.86) << "held at the end mark";
    EXPECT_EQ(tugLead(0, 9, 4), -4);
    EXPECT_DOUBLE_EQ(tugKnotAlign(3, 0, 0), -0.86) << "a limit of 0 counts as 1";
    EXPECT_DOUBLE_EQ(tugKnotAlign(0, 1, -2), 0.86);
    EXPECT_DOUBLE_EQ(tugKnotAlign(5, 5, 4), 0.0);

    const TugGrid two = tugOptionGrid(2);
    EXPECT_EQ(two.rows, 1);
    EXPECT_EQ(two.cells, (QList<int>{0, 1}));
    const TugGrid three = tugOptionGrid(3);
    EXPECT_EQ(three.rows, 2);
    EXPECT_EQ(three.cells, (QList<int>{0, 1, 2, -1}));
    EXPECT_EQ(tugOptionGrid(5).cells, (QList<int>{0, 1, 2, 3}));

    DuelState s = playing();
    s.tug = TugConfig{};
    s.tugRound = TugRound{3, QStringLiteral("q"), {QStringLiteral("a"), QStringLiteral("b")}};
    s.tugResult = TugResult{2, QStringLiteral("you"), 1, 0};  // left from the question before
    EXPECT_FALSE(tugCurrentResult(s));
    EXPECT_EQ(tugTileStatus(s, 0), TugTile::normal);
    EXPECT_EQ(tugTileStatus(s, 1), TugTile::normal);
    EXPECT_TRUE(tugTilesTakeTaps(s));

    s.tugMyChoice = 1;
    EXPECT_EQ(tugTileStatus(s, 1), TugTile::picked) << "not judged yet";
    EXPECT_EQ(tugTileStatus(s, 0), TugTile::dim);
    EXPECT_FALSE(tugTilesTakeTaps(s));
    s.tugMyCorrect = false;
    EXPECT_EQ(tugTileStatus(s, 1), TugTile::wrong);

    s.tugResult = TugResult{3, QStringLiteral("opp"), 0, 1};
    EXPECT_EQ(tugTileStatus(s, 0), TugTile::correct);
    EXPECT_EQ(tugTileStatus(s, 1), TugTile::wrong);

    DuelState late = playing();
    late.tugRound = s.tugRound;
    late.remaining = 0ms;
    EXPECT_FALSE(tugTilesTakeTaps(late)) << "time is up";
}

TEST(GuessWhoRules, HeartsRingAndDimmedChips)
{
    EXPECT_EQ(guessHearts(3, 1), (QList<bool>{true, true, false}));
    EXPECT_EQ(guessHearts(3, 5), (QList<bool>{false, false, false}));
    EXPECT_EQ(guessHearts(5, 0).size(), 5);

    const qint64 now = 50'000;
    EXPECT_EQ(guessRingSeconds(now + 30'000, now), 12) << "the ring's scale is 12 s";
    EXPECT_EQ(guessRingSeconds(now - 1, now), 0);
    EXPECT_EQ(guessRingSeconds(now + 4'900, now), 4) << "truncated, not rounded up";
    EXPECT_EQ(guessRingSeconds(std::nullopt, now), 0);

    DuelState s = playing();
    s.askedByMe = {QStringLiteral("metal")};
    s.qaLog = {QaEntry{QStringLiteral("u2"), QStringLiteral("gas"), true}};
    EXPECT_TRUE(guessChipDimmed(s, QStringLiteral("metal")));
    EXPECT_FALSE(guessChipDimmed(s, QStringLiteral("gas"))) << "asked by the opponent only";
}

TEST(EeshDuelRules, RowsFromTheReviewElseFromTheOwnLog)
{
    DuelState s = playing();
    DuelRound a;
    a.taskId = QStringLiteral("2021-A-17");
    DuelRound b;
    b.taskId = QStringLiteral("2020-B-3");
    DuelRound untitled;
    s.rounds = {a, b, untitled};
    s.answerLog = {LastAnswer{1, 3, 2, false}, LastAnswer{0, 0, 0, true},
                   LastAnswer{2, 1, 1, true}, LastAnswer{7, 1, 1, true}};

    // Own log: in round order, rounds with a task id only, no opponent letters.
    const QList<EeshDuelResultRow> own = eeshDuelRows(s);
    ASSERT_EQ(own.size(), 2);
    EXPECT_EQ(own[0].taskId, QStringLiteral("2021-A-17"));
    EXPECT_EQ(own[0].mine, QStringLiteral("A"));
    EXPECT_EQ(own[0].correct, QStringLiteral("A"));
    EXPECT_EQ(own[1].mine, QStringLiteral("D"));
    EXPECT_EQ(own[1].correct, QStringLiteral("C"));
    for (const auto& row : own)
        EXPECT_FALSE(row.theirs);

    // Review rows win, with my logged letters filling their gaps.
    s.eeshReview = {EeshDuelRow{QStringLiteral("T1"), std::nullopt, QStringLiteral("B"),
                                std::nullopt},
                    EeshDuelRow{QStringLiteral("T2"), QStringLiteral("E"), std::nullopt,
                                QStringLiteral("E")}};
    const QList<EeshDuelResultRow> review = eeshDuelRows(s);
    ASSERT_EQ(review.size(), 2);
    EXPECT_EQ(review[0].taskId, QStringLiteral("T1"));
    EXPECT_EQ(review[0].mine, QStringLiteral("A")) << "from the log's round 0";
    EXPECT_EQ(review[0].theirs, QStringLiteral("B"));
    EXPECT_EQ(review[0].correct, QStringLiteral("A"));
    EXPECT_EQ(review[1].mine, QStringLiteral("E"));
    EXPECT_FALSE(review[1].theirs);
}

TEST(EeshDuelRules, LabelsMinutesLettersAndButtons)
{
    EXPECT_EQ(eeshTaskLabel(QStringLiteral("2021-A-17")), QStringLiteral("2021 A №17"));
    EXPECT_EQ(eeshTaskLabel(QStringLiteral("2021-A-17-2")), QStringLiteral("2021 A №17-2"));
    EXPECT_EQ(eeshTaskLabel(QStringLiteral("2021-A")), QStringLiteral("2021-A"));

    EXPECT_EQ(eeshDuelMinutes(240s), 4);
    EXPECT_EQ(eeshDuelMinutes(29s), std::nullopt);
    EXPECT_EQ(eeshDuelMinutes(30s), 1);
    EXPECT_EQ(eeshDuelMinutes(0s), std::nullopt);

    EXPECT_EQ(eeshOptionLetters(DuelRound{}), (QStringList{"A", "B", "C", "D", "E"}));
    DuelRound three;
    three.options = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    EXPECT_EQ(eeshOptionLetters(three), three.options);
    EXPECT_EQ(eeshLetter(5), std::nullopt);
    EXPECT_EQ(eeshLetter(-1), std::nullopt);

    DuelState s = playing();
    EXPECT_TRUE(eeshAnswersEnabled(s));
    s.remaining = 0ms;
    EXPECT_FALSE(eeshAnswersEnabled(s)) << "time is up, nothing pending";
    s.remaining = 5s;
    s.awaitingAck = true;
    EXPECT_FALSE(eeshAnswersEnabled(s));
}

}  // namespace
}  // namespace zirvel::test
