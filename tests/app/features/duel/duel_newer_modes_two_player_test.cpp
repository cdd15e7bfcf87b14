// Two players of the newer duel modes against the duel referee of tests/peers: the app's own
// client through the lobby, the play screen and the mode's play area, and a second plain
// Socket.IO client in the test's hands. Both sides must end with the same result.
#include "referee_duel_fixture.h"

#include "app/core/widgets/fit_text.h"
#include "app/data/elements/element_data.h"
#include "app/data/elements/periodic_quiz.h"
#include "app/features/duel/areas/balloon_sky_geometry.h"
#include "app/features/duel/areas/bubbles_area.h"
#include "app/features/duel/areas/cards_area.h"
#include "app/features/duel/areas/duel_element_board.h"
#include "app/features/duel/areas/hotcold_area.h"
#include "app/features/periodic/periodic_quiz_board.h"
#include "app/state/duel_ext/bubbles_ext.h"
#include "app/state/duel_ext/cards_ext.h"
#include "app/state/duel_ext/hotcold_ext.h"
#include "app/state/duel_ext/measure_ext.h"
#include "app/state/duel_ext/numbers_ext.h"
#include "app/state/duel_ext/xo_ext.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include "zirvel_source_dir.h"

namespace {

using namespace referee_duel_test;

using Peer = SocketIoPeer;

class DuelNewerModesTwoPlayerTest : public RefereeDuelTest {
protected:
    // Each case looks at one round of a mode that deals several.
    QStringList refereeArgs() const override
    {
        return RefereeDuelTest::refereeArgs() << QStringLiteral("--scripted-rounds") << QStringLiteral("1");
    }
    void SetUp() override
    {
        RefereeDuelTest::SetUp();
        untilLimitMs = 5000;
    }
    // The peer waits in the mode's queue, the app's player picks the mode in the lobby and meets
    // it from the lobby; returns the peer's start message once the referee's countdown is over
    // too.
    json::object meet(Peer& peer, const char* mode)
    {
        EXPECT_TRUE(waitUntil([&] { return peer.client->isConnected(); }, 5000));
        EXPECT_TRUE(Peer::ok(peer.ask(QStringLiteral("duel:queue_join"), {{"mode", mode}, {"canWait", true}})));
        duel();
        // The lobby as a mode's card on the home screen opens it: that mode chosen.
        open(QStringLiteral("/duel?mode=") + QLatin1String(mode), QStringLiteral("duel-lobby"));
        tap(QStringLiteral("lobby-random"));
        until([&] { return state().phase == DuelPhase::playing; }, "the duel starts");
        EXPECT_EQ(location(), QStringLiteral("/duel/play"));
        EXPECT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:start")).empty(); }));
        const json::object start = peer.named(QStringLiteral("duel:start")).at(0);
        // The referee's countdown runs on the machine's wall clock.
        until([&] { return QDateTime::currentMSecsSinceEpoch() >= start.at("startAt").as_int64(); },
              "the referee's countdown is over");
        return start;
    }
    // A click on a widget's point, through the view.
    void clickAt(QGraphicsWidget* item, QPointF local)
    {
        const QPoint at = engine->view()->mapFromScene(item->mapToScene(local));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        settle();
    }
    // The centre of a noughts-and-crosses cell on the shown board.
    void clickCell(int i)
    {
        QGraphicsWidget* board = find(QStringLiteral("xo-board"));
        ASSERT_TRUE(board) << "board for cell " << i;
        const double side = board->size().width(), g = side > 400 ? 10 : 7;
        const double w = (side - 2 * g) / 3;
        clickAt(board, {(i % 3) * (w + g) + w / 2, (i / 3) * (w + g) + w / 2});
    }
    static const QuizElement& elementOf(int number)
    {
        static const QuizElements elements = [] {
            QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/periodic_table.json"));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            return readPeriodicTableText(QString::fromUtf8(file.readAll()), ElementReading::tolerant)
                .elements;
        }();
        const auto e = std::find_if(elements.begin(), elements.end(),
                                    [&](const QuizElement& x) { return x.number == number; });
        EXPECT_NE(e, elements.end()) << number;
        return *e;
    }
    // A click on an element's cell of an element board (the picker's, the hot/cold board).
    void clickElement(const char* boardName, int number)
    {
        auto* board = static_cast<DuelElementBoard*>(find(QLatin1String(boardName)));
        ASSERT_TRUE(board) << boardName << " for " << number;
        const QuizElement& e = elementOf(number);
        // The board is drawn scaled and moved into its widget: undo that to find the cell.
        const QPointF o = board->toBoard({0, 0});
        const QPointF s = board->toBoard({100, 100}) - o;
        const QPointF target = QuizGrid::cellRect(e.row, e.col).center();
        const QPointF local((target.x() - o.x()) * 100 / s.x(), (target.y() - o.y()) * 100 / s.y());
        clickAt(board, local);
    }
    // Names an element by its atomic number in the open picker, by a click on its cell.
    void pickElement(int number) { clickElement("xo-picker-board", number); }
    // Draws the whole view once, as a frame on screen would: painted areas work out their
    // hit rectangles while they paint.
    void drawOnce()
    {
        QImage image(engine->view()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        engine->view()->render(&p);
    }
    const XoExt* xo() { return extAs<XoExt>(state()); }
};

// One board to its result: the peer moves first; the turn passes after every judged move, a
// right one or a wrong one, and the app's moves go out from its board and its element picker;
// the app's three in a row end the duel with the same result on both sides.
TEST_F(DuelNewerModesTwoPlayerTest, NoughtsAndCrossesAlternateJudgedMovesUntilALineWins)
{
    Peer peer(referee.url());
    const json::object start = meet(peer, "xo");
    const json::value duelId = start.at("duelId");
    until([&] { return xo() && xo()->cells.size() == 9 && find(QStringLiteral("xo-board")); },
          "the board arrives");
    // The referee's cells: 0 "≤ 20", 1 even, 2 "≤ 10", 3 even, 4 "≤ 30", 5 even, 6 "≤ 12".
    const auto peerMove = [&](int cell, int number) {
        ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("duel:xo_move"),
                                {{"duelId", duelId}, {"board", 0}, {"cell", cell}, {"number", number}})));
    };
    const auto myTurnAfter = [&](int moves) {
        until([&] { return duel()->isMyTurn() && xo()->lastMove && xo()->lastMove->turn == moves; },
              "the app's turn");
    };
    const auto judgedMine = [&](int moves) {
        until([&] { return !duel()->isMyTurn() && xo()->lastMove && xo()->lastMove->turn == moves; },
              "the app's move is judged");
        EXPECT_EQ(xo()->lastMove->by, QStringLiteral("you"));
    };
    ASSERT_FALSE(duel()->isMyTurn());
    clickCell(4);
    EXPECT_FALSE(find(QStringLiteral("xo-picker-4")));  // not my turn: no picker

    peerMove(0, 1);
    myTurnAfter(1);
    EXPECT_EQ(xo()->cells[0].owner, QStringLiteral("opp"));
    // The peer moved first and plays ✕: the app's legend and turn line show its ○.
    const auto shownMark = [&](const char* key) {
        auto* text = dynamic_cast<FitText*>(find(QLatin1String(key)));
        return text ? text->text() : QString();
    };
    EXPECT_FALSE(xo()->crossesMine);
    EXPECT_EQ(shownMark("xo-legend-mine"), QStringLiteral("○"));
    EXPECT_EQ(shownMark("xo-legend-theirs"), QStringLiteral("✕"));
    EXPECT_EQ(shownMark("xo-turn-mark"), QStringLiteral("○"));
    clickCell(4);
    ASSERT_TRUE(find(QStringLiteral("xo-picker-4")));
    pickElement(11);  // sodium
    judgedMine(2);
    EXPECT_EQ(xo()->cells[4].owner, QStringLiteral("you"));
    EXPECT_EQ(xo()->cells[4].number, 11);

    peerMove(1, 2);
    myTurnAfter(3);
    clickCell(2);
    pickElement(11);  // named already: the picker does not send it
    EXPECT_FALSE(xo()->awaiting);
    pickElement(12);  // magnesium is not "≤ 10": judged wrong, the turn passes
    judgedMine(4);
    EXPECT_FALSE(xo()->lastMove->correct);
    EXPECT_FALSE(xo()->cells[2].owner);

    peerMove(5, 7);  // odd on an even cell: wrong
    myTurnAfter(5);
    EXPECT_FALSE(xo()->lastMove->correct);
    EXPECT_EQ(xo()->lastMove->by, QStringLiteral("opp"));
    clickCell(2);
    pickElement(3);  // lithium
    judgedMine(6);
    EXPECT_TRUE(xo()->lastMove->correct);

    peerMove(3, 4);
    myTurnAfter(7);
    clickCell(6);
    pickElement(6);  // carbon: 2, 4, 6 is the app's line
    until([&] { return state().phase == DuelPhase::ended; }, "the line ends the duel");
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:end")).empty(); }));

    EXPECT_EQ(xo()->line, (QList<int>{2, 4, 6}));
    EXPECT_EQ(state().result, QStringLiteral("win"));
    EXPECT_EQ(state().myScore, 1);
    EXPECT_EQ(state().oppScore, 0);
    const json::object end = peer.named(QStringLiteral("duel:end"))[0];
    EXPECT_EQ(end.at("result").as_string(), "loss");
    EXPECT_EQ(end.at("you").as_object().at("score").as_int64(), state().oppScore);
    EXPECT_EQ(end.at("opponent").as_object().at("score").as_int64(), state().myScore);
    // The peer heard the same eight judged moves and the same line.
    const auto results = peer.named(QStringLiteral("duel:xo_result"));
    ASSERT_EQ(results.size(), 8u);
    EXPECT_EQ(json::serialize(results.back().at("line")), "[2,4,6]");
    EXPECT_EQ(results.back().at("byUserId").as_string(), kAppUser.toStdString());
    EXPECT_TRUE(find(QStringLiteral("duel-result")));
}

// One measuring round: the app's player pours for two seconds and adds five drops, the peer
// hands in its own pour; both sides see the same volumes, points and winner.
TEST_F(DuelNewerModesTwoPlayerTest, AMeasuringRoundGivesBothSidesTheSameVolumesAndWinner)
{
    Peer peer(referee.url());
    const json::object start = meet(peer, "measure");
    until([&] { return extAs<MeasureExt>(state()) && extAs<MeasureExt>(state())->round == 0
                       && find(QStringLiteral("duel-measure-pour")); },
          "the round arrives");
    EXPECT_DOUBLE_EQ(extAs<MeasureExt>(state())->target, 25);

    QGraphicsWidget* pour = find(QStringLiteral("duel-measure-pour"));
    const QPoint at = engine->view()->mapFromScene(pour->mapToScene(pour->rect().center()));
    QTest::mousePress(engine->view()->viewport(), Qt::LeftButton, {}, at);
    passExactly(2000);  // 10 ml a second
    QTest::mouseRelease(engine->view()->viewport(), Qt::LeftButton, {}, at);
    for (int i = 0; i < 5; ++i)
        tap(QStringLiteral("duel-measure-drop"));
    const double mine = extAs<MeasureExt>(state())->volumeAt(0);
    EXPECT_NEAR(mine, 25, 0.5);
    tap(QStringLiteral("duel-measure-done"));
    EXPECT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:measure_opp")).empty(); }));

    EXPECT_TRUE(Peer::ok(peer.ask(QStringLiteral("duel:answer"),
                            {{"duelId", start.at("duelId")}, {"round", 0}, {"pours", json::array{2300}}, {"drops", 0}})));
    until([&] { return state().phase == DuelPhase::ended; }, "the only round ends the duel");
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:end")).empty(); }));

    const auto* m = extAs<MeasureExt>(state());
    ASSERT_TRUE(m && m->result);
    EXPECT_NEAR(*m->result->you.volume, mine, 0.01);
    EXPECT_DOUBLE_EQ(*m->result->opp.volume, 23);
    EXPECT_GT(m->result->you.points, m->result->opp.points);
    const json::object theirs = peer.named(QStringLiteral("duel:measure_result")).at(0);
    EXPECT_EQ(theirs.at("opp").as_object().at("points").as_int64(), m->result->you.points);
    EXPECT_EQ(theirs.at("you").as_object().at("points").as_int64(), m->result->opp.points);
    EXPECT_EQ(state().result, QStringLiteral("win"));
    EXPECT_EQ(peer.named(QStringLiteral("duel:end"))[0].at("result").as_string(), "loss");
    EXPECT_EQ(state().myScore, m->result->you.points);
}

// One card round: the peer plays lithium first, the app's player selects iron and plays it with
// a second tap; the higher atomic mass wins on both sides.
TEST_F(DuelNewerModesTwoPlayerTest, ACardRoundRevealsBothPlayedCardsAndTheSameWinnerToBoth)
{
    Peer peer(referee.url());
    const json::object start = meet(peer, "cards");
    const auto cards = [&] { return extAs<CardsExt>(state()); };
    until([&] { return cards() && cards()->round == 0 && cards()->stat && find(QStringLiteral("duel-cards-area")); },
          "the round opens");
    EXPECT_EQ(cards()->hand.size(), 5);  // Li, Na, Mg, Al, Fe
    ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("duel:pick"), {{"duelId", start.at("duelId")}, {"round", 0}, {"card", 3}})));
    until([&] { return cards()->oppPicked; }, "the peer's card is down");

    const auto tapCard = [&](int number) {
        QGraphicsWidget* area = find(QStringLiteral("duel-cards-area"));
        drawOnce();
        const std::optional<QRectF> r = cardsHandCardRect(area, number);
        ASSERT_TRUE(r) << "card " << number << " in the hand";
        clickAt(area, r->center());
    };
    tapCard(26);
    EXPECT_EQ(cards()->selected, 26);  // the first tap only raises it
    EXPECT_FALSE(cards()->myPick);
    tapCard(26);
    until([&] { return state().phase == DuelPhase::ended; }, "the reveal ends the duel");
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:end")).empty(); }));

    ASSERT_TRUE(cards()->reveal);
    EXPECT_EQ(cards()->reveal->you.number, 26);
    EXPECT_EQ(cards()->reveal->opp.number, 3);
    EXPECT_EQ(cards()->reveal->winner, QStringLiteral("you"));
    EXPECT_FALSE(cards()->reveal->autoYou);
    const json::object theirs = peer.named(QStringLiteral("duel:cards_reveal")).at(0);
    EXPECT_EQ(theirs.at("winner").as_string(), "opp");
    EXPECT_EQ(theirs.at("opp").as_object().at("number").as_int64(), 26);
    EXPECT_EQ(state().result, QStringLiteral("win"));
    EXPECT_EQ(peer.named(QStringLiteral("duel:end"))[0].at("result").as_string(), "loss");
}

// One number question (the coefficient before water): a wrong answer on the keypad is judged,
// told to the peer and locks the keypad; the peer's wrong answer shows on the app's side; the
// app's right answer after the lock wins the round on both sides.
TEST_F(DuelNewerModesTwoPlayerTest, ANumberQuestionJudgesEachAnswerAndTheFirstRightOneWins)
{
    Peer peer(referee.url());
    const json::object start = meet(peer, "numbers");
    const auto nums = [&] { return extAs<NumbersExt>(state()); };
    until([&] { return nums() && nums()->q && find(QStringLiteral("num-key-submit")); }, "the question arrives");
    EXPECT_EQ(nums()->q->kind, QStringLiteral("coef"));
    EXPECT_EQ(nums()->q->askedFormula(), QStringLiteral("H2O"));
    const auto key = [&](const char* k) {
        QGraphicsWidget* w = find(QStringLiteral("num-key-") + QLatin1String(k));
        ASSERT_TRUE(w) << k;
        clickAt(w, w->rect().center());
    };
    // The lock runs on the app's clock: held from the wrong answer to the press inside the lock,
    // however long the machine takes over them.
    holdClock();
    key("3");
    key("submit");
    until([&] { return nums()->lastWrong == 3; }, "the wrong answer is judged");
    // After the referee locked the keypad on its side too.
    const qint64 judgedAt = realMs();
    EXPECT_TRUE(nums()->locked());
    EXPECT_EQ(nums()->tries, 1);
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:num_opp")).empty(); }));

    ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("duel:answer"), {{"duelId", start.at("duelId")}, {"round", 0}, {"value", 4}})));
    until([&] { return nums()->oppWrong; }, "the peer's wrong answer shows");
    key("2");
    key("submit");  // still locked: nothing goes out
    EXPECT_EQ(nums()->tries, 1);
    releaseClock();
    until([&] { return !nums()->locked() && realMs() - judgedAt >= nums()->lockMs; },
          "the lock runs out on both clocks: the app's and the referee's");
    key("submit");
    until([&] { return state().phase == DuelPhase::ended; }, "the right answer ends the duel");
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:end")).empty(); }));

    ASSERT_TRUE(nums()->result);
    EXPECT_EQ(nums()->result->winner, QStringLiteral("you"));
    EXPECT_EQ(nums()->result->answer, 2);
    EXPECT_TRUE(nums()->correct);
    const json::object theirs = peer.named(QStringLiteral("duel:num_result")).at(0);
    EXPECT_EQ(theirs.at("winner").as_string(), "opp");
    EXPECT_EQ(state().result, QStringLiteral("win"));
    EXPECT_EQ(peer.named(QStringLiteral("duel:end"))[0].at("result").as_string(), "loss");
}

// One hot/cold round (secret 12, clue "even"): each tap on the board comes back with its heat,
// an odd one off the clue locks for a moment, the peer's taps show as its count and heat, and
// the app finding the secret wins on both sides.
TEST_F(DuelNewerModesTwoPlayerTest, AHotColdRoundGivesEachTapItsHeatUntilTheSecretIsFound)
{
    Peer peer(referee.url());
    const json::object start = meet(peer, "hotcold");
    const auto hc = [&] { return extAs<HotColdExt>(state()); };
    until([&] { return hc() && hc()->round == 0 && find(QStringLiteral("hc-board")); }, "the round opens");
    // The lock runs on the app's clock: held while the tap is judged and seen locked.
    holdClock();
    clickElement("hc-board", 5);
    until([&] { return hc()->tapOn(5) && !hc()->awaiting; }, "the tap is judged");
    EXPECT_EQ(hc()->tapOn(5)->heat, 2);  // seven away: cool
    EXPECT_TRUE(hc()->tapOn(5)->offClue);
    EXPECT_TRUE(hc()->locked());
    releaseClock();
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:hc_opp")).empty(); }));
    EXPECT_EQ(peer.named(QStringLiteral("duel:hc_opp"))[0].at("taps").as_int64(), 1);

    ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("duel:tap"), {{"duelId", start.at("duelId")}, {"round", 0}, {"number", 10}})));
    until([&] { return hc()->oppTaps == 1 && hc()->oppHeat == 4; }, "the peer's tap shows");
    // Past the lock the board takes taps again, once the area has heard of it (the duel's next
    // tick of the second): a tap before that reaches no cell.
    until(
        [&] {
            const auto* board = static_cast<DuelElementBoard*>(find(QStringLiteral("hc-board")));
            return !hc()->locked() && board && board->params().onTap;
        },
        "the board takes taps again");
    ASSERT_TRUE(hotColdCanTap(state()));
    clickElement("hc-board", 12);
    until([&] { return state().phase == DuelPhase::ended; }, "finding the secret ends the duel");
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:end")).empty(); }));

    ASSERT_TRUE(hc()->result);
    EXPECT_EQ(hc()->result->winner, QStringLiteral("you"));
    EXPECT_EQ(hc()->result->target, 12);
    ASSERT_TRUE(hc()->tapOn(12));
    EXPECT_EQ(hc()->tapOn(12)->heat, 0);
    EXPECT_EQ(peer.named(QStringLiteral("duel:hc_result")).at(0).at("winner").as_string(), "opp");
    EXPECT_EQ(state().result, QStringLiteral("win"));
    EXPECT_EQ(peer.named(QStringLiteral("duel:end"))[0].at("result").as_string(), "loss");
}

// One balloon phase (rule "metal"; Na, O, Fe, Cl): the peer pops oxygen (−1), the app's player
// presses sodium and iron where they fly; once both metals are popped the phase and the duel end.
TEST_F(DuelNewerModesTwoPlayerTest, ABalloonPhaseScoresEveryPopForWhoeverPoppedIt)
{
    Peer peer(referee.url());
    const json::object start = meet(peer, "bubbles");
    // The balloons rise on the app's clock: held, they stay where the phase put them, low enough
    // in the sky however long the machine takes to reach the presses.
    holdClock();
    const auto bb = [&] { return extAs<BubblesExt>(state()); };
    until([&] { return bb() && bb()->balloons.size() == 4 && find(QStringLiteral("bubbles-sky")); }, "the phase opens");
    ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("duel:pop"), {{"duelId", start.at("duelId")}, {"id", 2}})));
    until([&] { return bb()->popped.contains(2); }, "the peer's pop shows");
    EXPECT_EQ(bb()->popped[2].by, QStringLiteral("opp"));
    EXPECT_FALSE(bb()->popped[2].good);
    EXPECT_EQ(state().oppScore, -1);

    const auto press = [&](int id) {
        auto* sky = static_cast<BalloonSky*>(find(QStringLiteral("bubbles-sky")));
        ASSERT_TRUE(sky);
        const Balloon& b = bb()->balloons[id - 1];
        const QSizeF size = sky->size();
        const BalloonGeom g = balloonGeom(b.label.size(), b.x, balloonBaseSize(size.height()), size.width(), size.height());
        const QPointF at = g.center(b.progressAt(platform::time::nowMs()));
        ASSERT_TRUE(sky->rect().contains(at)) << "balloon " << id << " is in the sky";
        QTest::mousePress(engine->view()->viewport(), Qt::LeftButton, {},
                          engine->view()->mapFromScene(sky->mapToScene(at)));
        QTest::mouseRelease(engine->view()->viewport(), Qt::LeftButton, {},
                            engine->view()->mapFromScene(sky->mapToScene(at)));
        settle();
    };
    press(1);
    until([&] { return bb()->popped.contains(1); }, "the app's pop is judged");
    EXPECT_EQ(bb()->popped[1].by, QStringLiteral("you"));
    EXPECT_TRUE(bb()->popped[1].good);
    press(3);
    until([&] { return state().phase == DuelPhase::ended; }, "both metals popped");
    releaseClock();
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:end")).empty(); }));

    EXPECT_EQ(state().myScore, 2);
    EXPECT_EQ(state().oppScore, -1);
    const auto theirs = peer.named(QStringLiteral("duel:bubble_popped"));
    ASSERT_EQ(theirs.size(), 3u);
    EXPECT_EQ(theirs[1].at("by").as_string(), "opp");
    EXPECT_EQ(state().result, QStringLiteral("win"));
    EXPECT_EQ(peer.named(QStringLiteral("duel:end"))[0].at("result").as_string(), "loss");
}

// Two periodic-table rounds: the app's player finds sodium and oxygen on the board, the peer
// finds sodium and misses oxygen; both sides end with the same scores.
TEST_F(DuelNewerModesTwoPlayerTest, PeriodicRoundsAreAnsweredOnTheBoardAndScoredAlike)
{
    Peer peer(referee.url());
    const json::object start = meet(peer, "periodic");
    until([&] { return state().periodic && find(QStringLiteral("duel-periodic-board")); }, "the board shows");
    const auto tapOnBoard = [&](int number) {
        QGraphicsWidget* board = find(QStringLiteral("duel-periodic-board"));
        ASSERT_TRUE(board);
        const QuizElement& e = elementOf(number);
        clickAt(board, QuizGrid::cellRect(e.row, e.col).center());
    };
    tapOnBoard(11);
    until([&] { return state().index == 1; }, "sodium is judged");
    ASSERT_TRUE(state().lastAnswer);
    EXPECT_TRUE(state().lastAnswer->isCorrect);
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:opponent_progress")).empty(); }));

    ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("duel:answer"), {{"duelId", start.at("duelId")}, {"round", 0}, {"choice", 11}})));
    ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("duel:answer"), {{"duelId", start.at("duelId")}, {"round", 1}, {"choice", 9}})));
    tapOnBoard(8);
    until([&] { return state().phase == DuelPhase::ended; }, "both sides answered every round");
    ASSERT_TRUE(waitUntil([&] { return !peer.named(QStringLiteral("duel:end")).empty(); }));

    // One point a right find, as a right answer gives in the other modes.
    EXPECT_EQ(state().myScore, 2);
    EXPECT_EQ(state().oppScore, 1);
    EXPECT_EQ(state().result, QStringLiteral("win"));
    const json::object end = peer.named(QStringLiteral("duel:end"))[0];
    EXPECT_EQ(end.at("result").as_string(), "loss");
    EXPECT_EQ(end.at("you").as_object().at("score").as_int64(), 1);
}

}  // namespace
