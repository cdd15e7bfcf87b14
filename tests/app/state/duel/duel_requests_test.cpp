// The user's requests and moves: what is sent, and how each acknowledgement path ends.
#include "duel_fixture.h"

#include "app/core/l10n/l10n_string.h"

namespace zirvel::test {
namespace {

class DuelRequestsTest : public DuelTest {
protected:
    void SetUp() override
    {
        DuelTest::SetUp();
        if (IsSkipped())
            return;
        connectNow();
    }
};

TEST_F(DuelRequestsTest, TheQueueJoinCarriesOnlyWhatAppliesAndReadsTheOfferTimes)
{
    struct Case {
        DuelMode mode;
        const char* subject;
        bool vsBot;
        std::optional<QString> activity;
        const char* ack;
        const char* payload;
        std::optional<int> offerAfter;
        std::optional<int> maxAfter;
    };
    const Case cases[] = {
        {DuelMode::tug, "chem", false, std::nullopt,
         R"({"ok":true,"data":{"queuedAt":1000,"botOfferAt":21000,"timeoutAt":61000}})",
         R"({"mode":"tug","canWait":true})", 20'000, 60'000},
        {DuelMode::sort, "bio", true, QStringLiteral("a1"),
         R"({"ok":true,"data":{"queuedAt":1000,"botOfferAt":21000}})",
         R"({"mode":"sort","vsBot":true,"subject":"bio","activityId":"a1"})", std::nullopt,
         std::nullopt},
        {DuelMode::rps, "chem", false, std::nullopt,
         R"({"ok":true,"data":{"queuedAt":1000,"botOfferAt":1000,"timeoutAt":9000}})",
         R"({"mode":"rps","canWait":true})", std::nullopt, std::nullopt},
        {DuelMode::rps, "chem", false, std::nullopt,
         R"({"ok":true,"data":{"queuedAt":1000,"botOfferAt":5000,"timeoutAt":5000}})",
         R"({"mode":"rps","canWait":true})", 4'000, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.payload);
        answerWith("duel:queue_join", std::string("[") + k.ack + "]");
        runTask(duel()->joinQueue(k.mode, QString::fromLatin1(k.subject), k.vsBot, k.activity));
        EXPECT_EQ(state().phase, DuelPhase::searching);
        EXPECT_EQ(sent("duel:queue_join").back(), obj(k.payload));
        EXPECT_EQ(state().queueOfferAfter,
                  k.offerAfter ? std::optional(std::chrono::milliseconds(*k.offerAfter))
                               : std::nullopt);
        EXPECT_EQ(state().queueMaxAfter, k.maxAfter
                                             ? std::optional(std::chrono::milliseconds(*k.maxAfter))
                                             : std::nullopt);
        duel()->cancelSearch();
        EXPECT_EQ(state().phase, DuelPhase::idle);
    }
    // A second join during a search sends nothing.
    answerWith("duel:queue_join", R"([{"ok":true}])");
    runTask(duel()->joinQueue(DuelMode::tug, QStringLiteral("chem"), false));
    runTask(duel()->joinQueue(DuelMode::rps, QStringLiteral("chem"), false));
    EXPECT_EQ(sent("duel:queue_join").size(), std::size(cases) + 1);
    EXPECT_EQ(state().mode, DuelMode::tug);

    // A biology puzzle without its pictures starts their download and sends nothing, and says
    // so in the learner's language.
    duel()->cancelSearch();
    L10n::current().setTable(
        QStringLiteral("en"),
        {{QStringLiteral("Эвлүүлгийн зураг татагдаж дуусаагүй байна. Түр хүлээгээд дахин оролдоорой."),
          QStringLiteral("The puzzle picture hasn't finished downloading.")}});
    runTask(duel()->joinQueue(DuelMode::puzzle, QStringLiteral("bio"), false));
    EXPECT_EQ(state().phase, DuelPhase::idle);
    EXPECT_EQ(state().notice, QStringLiteral("The puzzle picture hasn't finished downloading."));
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(g_packFetches, 1);
    EXPECT_EQ(sent("duel:queue_join").size(), std::size(cases) + 1);
}

TEST_F(DuelRequestsTest, CancellingWhileConnectingSendsNoJoin)
{
    socket().disconnect();
    auto join = duel()->joinQueue(DuelMode::tug, QStringLiteral("chem"), false);
    EXPECT_TRUE(duel()->connecting());
    EXPECT_EQ(state().phase, DuelPhase::searching);
    duel()->cancelSearch();
    EXPECT_EQ(state().phase, DuelPhase::idle);
    runTask(std::move(join));
    EXPECT_TRUE(socket().connected.value());
    EXPECT_FALSE(state().notice) << "the controller's own connection stops nothing";
    EXPECT_TRUE(sent("duel:queue_join").empty());

    // Nor is a room challenge taken after the user left while connecting.
    socket().disconnect();
    auto take =
        duel()->acceptChallenge(QStringLiteral("m1"), DuelMode::tug, QStringLiteral("chem"));
    EXPECT_EQ(state().phase, DuelPhase::waitingStart);
    duel()->exit();
    EXPECT_FALSE(runTask(std::move(take)).ok);
    EXPECT_TRUE(sent("room:challenge_accept").empty());
}

// A code the app knows reads in its own words (the server's text may be in another language);
// for any other code the server's text is shown.
TEST_F(DuelRequestsTest, RefusalTextsComeFromTheCodeThenTheMessage)
{
    const std::pair<const char*, const char*> texts[] = {
        {R"({"ok":false,"code":"TARGET_BUSY","message":"Server says"})", "Найз чинь одоо завгүй байна."},
        {R"({"ok":false,"code":"NEW_CODE","message":"Server says"})", "Server says"},
        {R"({"ok":false,"code":"TARGET_BUSY","message":""})", "Найз чинь одоо завгүй байна."},
        {R"({"ok":false,"code":"ALREADY_IN_DUEL"})", "Та дуэлд орчихсон байна."},
        {R"({"ok":false,"code":"ALREADY_IN_RACE"})", "Та шоо уралдаанд байна."},
        {R"({"ok":false,"code":"ALREADY_IN_QUEUE"})", "Та аль хэдийн хүлээлгэнд байна."},
        {R"({"ok":false,"code":"ALREADY_INVITED"})", "Өмнөх урилга хүлээгдэж байна."},
        {R"({"ok":false,"code":"CHALLENGE_CLOSED"})", "Энэ урилга хаагдсан байна."},
        {R"({"ok":false,"code":"NOT_FRIENDS"})", "Эхлээд найз болох хэрэгтэй."},
        {R"({"ok":false,"code":"SOMETHING"})", "Алдаа гарлаа. Дахин оролдоорой."},
        {R"({"ok":false})", "Алдаа гарлаа. Дахин оролдоорой."},
    };
    for (const auto& [ack, text] : texts)
        EXPECT_EQ(DuelController::ackError(obj(ack)), QString::fromUtf8(text)) << ack;
    const QString offline = QStringLiteral("Интернэт холболтоо шалгаад дахин оролдоно уу.");
    EXPECT_EQ(DuelController::ackError(std::nullopt), offline);

    // In another language the server's Mongolian words never show: a code the server sends reads
    // in the app's words, one it does not know as the general text.
    L10n::current().setTable(
        QStringLiteral("en"),
        {{QStringLiteral("Энэ дуэл дууссан байна."), QStringLiteral("This duel is over.")},
         {QStringLiteral("Урилга хүчингүй болсон байна."),
          QStringLiteral("The invitation is no longer valid.")},
         {QStringLiteral("Алдаа гарлаа. Дахин оролдоорой."),
          QStringLiteral("Something went wrong. Try again.")}});
    const std::pair<const char*, const char*> english[] = {
        {R"({"ok":false,"code":"DUEL_OVER","message":"Дуэл дууссан"})", "This duel is over."},
        {R"({"ok":false,"code":"INVITE_GONE","message":"Урилга хүчингүй болсон"})",
         "The invitation is no longer valid."},
        {R"({"ok":false,"code":"NEW_CODE","message":"Найз олдсонгүй"})",
         "Something went wrong. Try again."},
    };
    for (const auto& [ack, text] : english)
        EXPECT_EQ(DuelController::ackError(obj(ack)), QString::fromUtf8(text)) << ack;
    L10n::current().setTable(QStringLiteral("mn"), {});

    // The paths of each request.
    answerWith("duel:invite", R"([{"ok":false,"code":"NOT_FRIENDS"}])");
    auto refused = runTask(duel()->inviteFriend(QStringLiteral("f1"), DuelMode::tug,
                                                QStringLiteral("Bold"), QStringLiteral("chem")));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, QStringLiteral("NOT_FRIENDS"));
    EXPECT_EQ(state().phase, DuelPhase::idle);
    EXPECT_EQ(state().notice, refused->message);
    EXPECT_EQ(sent("duel:invite").back(), obj(R"({"toUserId":"f1","mode":"tug"})"));

    answerWith("room:challenge_accept", R"([{"ok":false,"code":"CHALLENGE_CLOSED"}])");
    auto taken = runTask(
        duel()->acceptChallenge(QStringLiteral("m1"), DuelMode::tug, QStringLiteral("chem")));
    EXPECT_FALSE(taken.ok);
    EXPECT_EQ(taken.code, QStringLiteral("CHALLENGE_CLOSED"));
    EXPECT_EQ(taken.message, QStringLiteral("Энэ урилга хаагдсан байна."));
    EXPECT_FALSE(taken.mute);
    EXPECT_EQ(state().phase, DuelPhase::idle);
    EXPECT_FALSE(state().notice) << "the room card shows the refusal";

    // A muted learner's refusal keeps the mute it came with, for the room to show its time left.
    answerWith("room:challenge_accept",
               R"([{"ok":false,"code":"MUTED","message":"Та түр хугацаанд чатлах эрхгүй байна",
                    "data":{"until":1900000600000,"by":"admin"}}])");
    taken = runTask(
        duel()->acceptChallenge(QStringLiteral("m1"), DuelMode::tug, QStringLiteral("chem")));
    EXPECT_EQ(taken.code, QStringLiteral("MUTED"));
    ASSERT_TRUE(taken.mute);
    EXPECT_EQ(taken.mute->until.toMSecsSinceEpoch(), 1'900'000'600'000);
    EXPECT_TRUE(taken.mute->byAdmin);

    // No acknowledgement within 4 s reads as the connection text.
    auto waiting =
        duel()->acceptChallenge(QStringLiteral("m2"), DuelMode::tug, QStringLiteral("chem"));
    EXPECT_EQ(sent("room:challenge_accept").size(), 3u);
    time.advanceMs(4'000);
    taken = runTask(std::move(waiting));
    EXPECT_EQ(taken.message, offline);
    EXPECT_FALSE(taken.code);

    answerWith("duel:queue_join", R"([{"ok":true},{"ok":false,"code":"ALREADY_IN_QUEUE"}])");
    runTask(duel()->joinQueue(DuelMode::tug, QStringLiteral("chem"), false));
    runTask(duel()->playBotFromQueue());
    EXPECT_EQ(state().phase, DuelPhase::searching) << "the search goes on";
    EXPECT_FALSE(state().vsBot);
    EXPECT_EQ(state().notice, QStringLiteral("Та аль хэдийн хүлээлгэнд байна."));
    EXPECT_EQ(sent("duel:queue_join").back(), obj(R"({"mode":"tug","vsBot":true})"));
    duel()->cancelSearch();

    answerWith("duel:queue_join", R"([{"ok":false,"message":"Queue closed"}])");
    runTask(duel()->joinQueue(DuelMode::tug, QStringLiteral("chem"), false));
    EXPECT_EQ(state().phase, DuelPhase::idle);
    EXPECT_EQ(state().notice, QStringLiteral("Queue closed"));

    say("duel:invited", R"({"inviteId":"i1","mode":"tug","subject":"bio"})");
    answerWith("duel:invite_respond", R"([{"ok":false,"code":"TARGET_BUSY"}])");
    runTask(duel()->respondInvite(true));
    EXPECT_EQ(sent("duel:invite_respond").back(), obj(R"({"inviteId":"i1","accept":true})"));
    EXPECT_EQ(state().phase, DuelPhase::idle);
    EXPECT_EQ(state().notice, QStringLiteral("Найз чинь одоо завгүй байна."));

    // Accepting a biology puzzle without its pictures declines and starts the download.
    say("duel:invited", R"({"inviteId":"i2","mode":"puzzle","subject":"bio"})");
    answerWith("duel:invite_respond", R"([{"ok":true}])");
    runTask(duel()->respondInvite(true));
    EXPECT_EQ(sent("duel:invite_respond").back(), obj(R"({"inviteId":"i2","accept":false})"));
    EXPECT_EQ(state().notice, DuelController::picturesMissingText());
    EXPECT_EQ(state().phase, DuelPhase::idle);
    EXPECT_EQ(g_packFetches, 1);

    // Without a connection the request is given up with the connection text.
    socket().disconnect();
    runTask(service(tokenStorageProvider).clear());
    auto invite = duel()->inviteFriend(QStringLiteral("f1"), DuelMode::tug, std::nullopt,
                                       QStringLiteral("chem"));
    for (int i = 0; i < 70 && !invite.isReady(); ++i) {
        time.advanceMs(100);
        QTest::qWait(1);
    }
    refused = runTask(std::move(invite));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, QStringLiteral("OFFLINE"));
    EXPECT_EQ(state().phase, DuelPhase::idle);
    EXPECT_EQ(state().notice, offline);
}

TEST_F(DuelRequestsTest, ARateLimitedAnswerIsSentAgainOnlyForTheSameRound)
{
    answerWith("duel:queue_join", R"([{"ok":true}])");
    runTask(duel()->joinQueue(DuelMode::quizBlitz, QStringLiteral("chem"), false));
    startQuiz();
    answerWith(
        "duel:answer",
        R"([{"ok":false,"code":"RATE_LIMITED"},{"ok":true,"data":{"correct":1,"isCorrect":true,"score":5}}])");
    auto answer = duel()->answer(1);
    EXPECT_TRUE(state().awaitingAck);
    sync();  // the refusal has arrived
    time.advanceMs(449);
    EXPECT_EQ(sent("duel:answer").size(), 1u);
    time.advanceMs(1);
    runTask(std::move(answer));
    const auto answers = sent("duel:answer");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], obj(R"({"duelId":"d1","round":0,"choice":1})"));
    EXPECT_FALSE(state().awaitingAck);
    EXPECT_EQ(state().index, 1);
    EXPECT_EQ(state().myScore, 5);
    ASSERT_EQ(state().answerLog.size(), 1);
    EXPECT_TRUE(state().answerLog[0].isCorrect);

    // The round moves on during the pause: nothing is sent again.
    answerWith("duel:answer", R"([{"ok":false,"code":"RATE_LIMITED"}])");
    answer = duel()->answer(0);
    sync();
    say("duel:resume",
        startMessage("quiz_blitz", "d1", -1'000, 60'000,
                     R"({"rounds":[{"q":"a"},{"q":"b"},{"q":"c"}],"you":{"cursor":2}})"));
    time.advanceMs(1'000);
    runTask(std::move(answer));
    EXPECT_EQ(sent("duel:answer").size(), 3u);
    EXPECT_EQ(state().index, 2);
    EXPECT_FALSE(state().awaitingAck);

    // A refused answer leaves the round open; every round answered sends nothing.
    answerWith("duel:answer",
               R"([{"ok":false,"code":"WRONG"},{"ok":true,"data":{"isCorrect":false}}])");
    runTask(duel()->answer(1));
    EXPECT_EQ(state().index, 2);
    runTask(duel()->answer(1));
    EXPECT_EQ(state().index, 3);
    runTask(duel()->answer(0));
    EXPECT_EQ(sent("duel:answer").size(), 5u);
}

TEST_F(DuelRequestsTest, TugAndRockPaperScissorsPicksFollowTheirRounds)
{
    answerWith("duel:queue_join", R"([{"ok":true}])");
    runTask(duel()->joinQueue(DuelMode::tug, QStringLiteral("chem"), false));
    say("duel:start", startMessage("tug", "d1", -1'000, 60'000, R"({"tug":{"roundMs":9000}})"));
    say("duel:tug_round", R"({"duelId":"d1","round":1,"q":"?","options":["a","b","c"]})");
    EXPECT_EQ(*state().tugRoundEndsLocal - platform::time::nowMs(), 9'000);

    answerWith(
        "duel:answer",
        R"([{"ok":false,"code":"ROUND_CLOSED"},{"ok":false,"code":"X"},{"ok":true,"data":{"isCorrect":true}}])");
    runTask(duel()->tugAnswer(2));
    EXPECT_EQ(state().tugMyChoice, 2) << "a closed round keeps the pick";
    say("duel:tug_round", R"({"duelId":"d1","round":2,"options":["a","b"]})");
    EXPECT_FALSE(state().tugMyChoice);
    runTask(duel()->tugAnswer(5));  // out of range
    runTask(duel()->tugAnswer(0));
    EXPECT_FALSE(state().tugMyChoice) << "another refusal clears it";
    runTask(duel()->tugAnswer(1));
    EXPECT_EQ(state().tugMyChoice, 1);
    EXPECT_EQ(state().tugMyCorrect, true);
    EXPECT_EQ(sent("duel:answer").size(), 3u);

    // Rock-paper-scissors: 6 s throws, picks within the first 4 s of each.
    duel()->exit();
    answerWith("duel:queue_join", R"([{"ok":true}])");
    runTask(duel()->joinQueue(DuelMode::rps, QStringLiteral("chem"), false));
    say("duel:start", startMessage("rps", "d2", 0, 60'000, R"({"rps":{}})"));
    const struct {
        qint64 atMs;
        std::optional<int> round;
    } picks[] = {{3'000, 0},
                 {5'000, std::nullopt},
                 {7'000, 1},
                 {58'000, std::nullopt},
                 {70'000, std::nullopt}};
    qint64 clock = 0;
    for (const auto& p : picks) {
        SCOPED_TRACE(p.atMs);
        time.advanceMs(p.atMs - clock);
        clock = p.atMs;
        const auto before = sent("duel:answer").size();
        answerWith("duel:answer", R"([{"ok":true}])");
        runTask(duel()->rpsPick(QStringLiteral("rock")));
        const auto after = sent("duel:answer");
        if (!p.round) {
            EXPECT_EQ(after.size(), before);
            continue;
        }
        ASSERT_EQ(after.size(), before + 1);
        EXPECT_EQ(after.back().at("round"), *p.round);
        EXPECT_EQ(state().rpsMyPick, QStringLiteral("rock"));
        runTask(duel()->rpsPick(QStringLiteral("paper")));  // one pick per throw
        EXPECT_EQ(sent("duel:answer").size(), before + 1);
        say("duel:round_result", R"({"duelId":"d2","round":0,"winner":"opp"})");
        EXPECT_FALSE(state().rpsMyPick);
    }
}

TEST_F(DuelRequestsTest, PuzzleSwapsAndCardFlipsSendOnlyWhatIsStillCurrent)
{
    answerWith("duel:queue_join", R"([{"ok":true}])");
    runTask(duel()->joinQueue(DuelMode::puzzle, QStringLiteral("chem"), false));
    say("duel:start", startMessage("puzzle", "d1", -1'000, 60'000,
                                   R"({"puzzle":{"imageId":"p1","permutation":[1,0,2]}})"));
    EXPECT_EQ(state().myPlaced(), 1);
    duel()->puzzleTap(0);
    duel()->puzzleTap(0);  // the selected tile again: only unselects
    EXPECT_FALSE(state().selectedTile);
    EXPECT_TRUE(sent("duel:puzzle_move").empty());

    // A refused swap is sent again a second later while it is the newest arrangement.
    answerWith("duel:puzzle_move", R"([{"ok":false},{"ok":true,"data":{"placed":3}}])");
    duel()->puzzleTap(0);
    duel()->puzzleTap(1);
    EXPECT_EQ(state().arrangement, (QList<int>{0, 1, 2}));
    sync();
    time.advanceMs(1'000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state().myScore == 3; }, 3000));
    const auto moves = sent("duel:puzzle_move");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1], obj(R"({"duelId":"d1","arrangement":[0,1,2]})"));

    // A newer swap makes the older arrangement obsolete.
    answerWith("duel:puzzle_move", R"([{"ok":false},{"ok":true}])");
    duel()->puzzleTap(0);
    duel()->puzzleTap(2);
    sync();
    duel()->puzzleTap(0);
    duel()->puzzleTap(2);
    sync();
    time.advanceMs(5'000);
    EXPECT_EQ(sent("duel:puzzle_move").size(), 4u);

    // Memory: a flip on the user's turn shows the acknowledged card; two open cards block.
    say("duel:resume", startMessage("memory", "d2", -1'000, 60'000,
                                    R"({"memory":{"cards":[null,null,null,null],"board":0,
                                        "turn":1,"turnUserId":"u1","turnRemainingMs":9000}})"));
    answerWith(
        "duel:flip",
        R"([{"ok":true,"data":{"card":{"face":"Fe"}}},{"ok":true,"data":{"card":{"face":"Cu"}}}])");
    runTask(duel()->memoryFlip(2));
    EXPECT_EQ(state().memFaces[2]->face, QStringLiteral("Fe"));
    EXPECT_FALSE(state().memAwaitingFlip);
    runTask(duel()->memoryFlip(2));  // face up already
    runTask(duel()->memoryFlip(0));
    runTask(duel()->memoryFlip(1));  // two unmatched cards are open
    EXPECT_EQ(sent("duel:flip").size(), 2u);
    EXPECT_EQ(sent("duel:flip").back(), obj(R"({"duelId":"d2","board":0,"index":0})"));
    say("duel:turn", R"({"duelId":"d2","turnUserId":"u2","turn":2})");
    runTask(duel()->memoryFlip(1));  // not the user's turn
    EXPECT_EQ(sent("duel:flip").size(), 2u);
}

// An end lost by a side that stayed away past the grace time says so to both sides; the next
// duel's plain end does not keep it.
TEST_F(DuelRequestsTest, AnEndReadsWhetherTheLoserWasAwayRatherThanGone)
{
    struct Case {
        const char* end;
        bool away;
    };
    const Case cases[] = {
        {R"({"result":"loss","endReason":"left","leaverAway":true})", true},
        {R"({"result":"win","endReason":"forfeit","leaverAway":true})", true},
        {R"({"result":"loss","endReason":"left"})", false},
        {R"({"result":"win","endReason":"forfeit","leaverAway":"yes"})", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        const std::string id = "a" + std::to_string(++n);
        say("duel:resume", startMessage("quiz_blitz", id, -1'000));
        json::object message = obj(c.end);
        message["duelId"] = id;
        say("duel:end", message);
        EXPECT_EQ(state().phase, DuelPhase::ended);
        EXPECT_EQ(state().leaverAway, c.away);
    }
}

TEST_F(DuelRequestsTest, AnExamDuelEndReadsItsReviewRowsInOrderOfPlace)
{
    const std::pair<const char*, const char*> ends[] = {
        {R"({"review":[{"taskId":"r"}],"eesh":{"rounds":[{"taskId":"e"}]},"rounds":[{"taskId":"x"}]})",
         "r"},
        {R"({"eesh":{"rounds":[{"taskId":"e"}]},"rounds":[{"taskId":"x"}]})", "e"},
        {R"({"rounds":[{"taskId":"x"},{"noTask":1}]})", "x"},
    };
    int n = 0;
    for (const auto& [end, task] : ends) {
        SCOPED_TRACE(end);
        const std::string id = "e" + std::to_string(++n);
        say("duel:resume", startMessage("eesh", id, -1'000));
        json::object message = obj(end);
        message["duelId"] = id;
        message["result"] = "draw";
        say("duel:end", message);
        EXPECT_EQ(state().phase, DuelPhase::ended);
        ASSERT_EQ(state().eeshReview.size(), 1);
        EXPECT_EQ(state().eeshReview[0].taskId, QString::fromLatin1(task));
    }
    // A notice lasts exactly one update.
    say("duel:resume", startMessage("quiz_blitz", "q1", -1'000));
    say("duel:cancelled", R"({})");
    EXPECT_EQ(state().notice, QStringLiteral("Дуэл цуцлагдлаа."));
    time.advanceMs(200);
    EXPECT_FALSE(state().notice);
    EXPECT_EQ(state().phase, DuelPhase::idle);
}

}  // namespace
}  // namespace zirvel::test
