#include "journeys/journey_app.h"

#include "support/outside_peer.h"
#include "support/socketio/socketio_test_server.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// The learner the referee knows by the token "learner", so that its turns name the app's own
// user (the profile comes from the cache: the referee answers no account requests here).
JourneyOptions signedInLearner(const QString& backend)
{
    return signedInOptions(backend, refereeLearner());
}

QStringList refereeArgs(QStringList extra)
{
    QStringList args{QStringLiteral("--bot-offer-ms"), QStringLiteral("200"), QStringLiteral("--countdown-ms"),
                     QStringLiteral("200")};
    args += extra;
    return args;
}

std::string textsOf(const JourneyApp& app)
{
    return app.visibleTexts().join(" | ").toStdString();
}

// From home through the lobby's group and mode tile, a random opponent and the bot offer, into
// the play area with this key; the app's clock then runs with the wall clock.
bool intoDuelAgainstTheBot(JourneyApp& app, int group, const QString& mode, const QString& areaKey)
{
    if (!app.firstRunToHome() || !app.waitFor(QStringLiteral("home-tile/duel")))
        return false;
    app.click(QStringLiteral("home-tile/duel"));
    if (!app.waitFor(QStringLiteral("duel-lobby")))
        return false;
    app.click(QStringLiteral("lobby-cat-%1").arg(group));
    if (!app.waitFor(QStringLiteral("lobby-mode-") + mode))
        return false;
    app.click(QStringLiteral("lobby-mode-") + mode);
    app.run(300);
    app.click(QStringLiteral("lobby-random"));
    WallClock clock(app);
    if (!clock.untilShown(QStringLiteral("duel-wait-bot"))) {
        ADD_FAILURE() << "no bot offer: " << textsOf(app);
        return false;
    }
    app.click(QStringLiteral("duel-wait-bot"));
    if (!clock.untilShown(areaKey)) {
        ADD_FAILURE() << "no " << areaKey.toStdString() << ": " << textsOf(app);
        return false;
    }
    return true;
}

// The smallest window keeps every keyed item of the area inside the view.
void expectFitsTheSmallestWindow(JourneyApp& app, WallClock& clock)
{
    app.resizeView(QSize(854, 480));
    clock.wait(300);
    EXPECT_TRUE(app.keyedItemsOutsideView().isEmpty()) << app.keyedItemsOutsideView().join(", ").toStdString();
}

// Pairs against the bot, which knows the board and misses on its even turns: the learner finds
// a pair and keeps the turn, misses and loses it, watches the bot take a pair and miss, then
// takes the last two pairs and wins 3 : 1.
TEST(JourneyDuelOlderModes, PairsFoundByCardTapsKeepTheTurnAndWinTheBoard)
{
    ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
    test_support::SocketIoTestServer referee;
    referee.setScript(QStringLiteral("duel_referee.js"));
    ASSERT_TRUE(referee.start(0, refereeArgs({QStringLiteral("--bot-answer-ms"), QStringLiteral("400"),
                                              QStringLiteral("--memory-turn-ms"), QStringLiteral("20000")})))
        << referee.errorText().toStdString();
    JourneyApp app(signedInLearner(referee.url().toString()));
    ASSERT_TRUE(intoDuelAgainstTheBot(app, 2, QStringLiteral("memory"), QStringLiteral("duel-pairs-area")));
    WallClock clock(app);
    ASSERT_TRUE(clock.untilShown(QStringLiteral("duel-pairs-card-7"))) << textsOf(app);
    ASSERT_TRUE(clock.untilText(QStringLiteral("ТАНЫ ЭЭЛЖ!"))) << textsOf(app);
    expectFitsTheSmallestWindow(app, clock);

    // The board the referee deals: Na Натри | O Хүчилтөрөгч | Устөрөгч H | Fe Төмөр.
    const auto flip = [&](int position, const QString& face) {
        app.click(QStringLiteral("duel-pairs-card-%1").arg(position));
        const bool up = clock.untilText(face);
        clock.wait(300);  // its turn over has played and the flip's ack is in
        return up;
    };
    ASSERT_TRUE(flip(0, QStringLiteral("Na"))) << textsOf(app);
    ASSERT_TRUE(flip(1, QStringLiteral("Натри"))) << textsOf(app);
    ASSERT_TRUE(clock.untilShown(QStringLiteral("duel-pairs-badge-1"))) << textsOf(app);
    EXPECT_TRUE(app.shown(QStringLiteral("duel-pairs-badge-0")));
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("Би ✓"))) << textsOf(app);
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("ТАНЫ ЭЭЛЖ!"))) << "a pair keeps the turn";

    // A miss passes the turn; a tap on the bot's turn flips nothing.
    ASSERT_TRUE(flip(2, QStringLiteral("O")));
    ASSERT_TRUE(flip(4, QStringLiteral("Устөрөгч")));
    ASSERT_TRUE(clock.untilText(QStringLiteral("Түүний ээлж…"))) << textsOf(app);
    app.click(QStringLiteral("duel-pairs-card-6"));
    clock.wait(300);
    EXPECT_FALSE(app.visibleTexts().contains(QStringLiteral("Fe"))) << "no flip on the bot's turn";

    // The bot takes O / Хүчилтөрөгч, then misses, and the turn comes back.
    ASSERT_TRUE(clock.untilText(QStringLiteral("Тэр ✓"))) << textsOf(app);
    EXPECT_TRUE(app.shown(QStringLiteral("duel-pairs-badge-3")));
    ASSERT_TRUE(clock.untilText(QStringLiteral("ТАНЫ ЭЭЛЖ!"))) << textsOf(app);
    clock.wait(400);  // the bot's missed cards have turned back

    ASSERT_TRUE(flip(4, QStringLiteral("Устөрөгч")));
    ASSERT_TRUE(flip(5, QStringLiteral("H")));
    ASSERT_TRUE(clock.untilShown(QStringLiteral("duel-pairs-badge-5"))) << textsOf(app);
    ASSERT_TRUE(flip(6, QStringLiteral("Fe")));
    app.click(QStringLiteral("duel-pairs-card-7"));
    ASSERT_TRUE(clock.untilShown(QStringLiteral("duel-result"))) << textsOf(app);
    EXPECT_TRUE(clock.untilText(QStringLiteral("3 : 1"))) << textsOf(app);
    EXPECT_TRUE(app.keyedItemsOutsideView().isEmpty()) << app.keyedItemsOutsideView().join(", ").toStdString();
}

// Rock-paper-scissors on the referee's clock (12 s rounds, picks in the first 10 s: wide enough
// that a slow machine's tap still lands inside its round), against a bot
// that plays rock, paper, scissors: paper beats rock, scissors beat paper, and a round left
// without a pick goes to the bot; the duel is won 2 : 1.
TEST(JourneyDuelOlderModes, RockPaperScissorsPicksAreRevealedRoundByRound)
{
    ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
    test_support::SocketIoTestServer referee;
    referee.setScript(QStringLiteral("duel_referee.js"));
    ASSERT_TRUE(referee.start(0, refereeArgs({QStringLiteral("--bot-answer-ms"), QStringLiteral("300"),
                                              QStringLiteral("--rps-round-ms"), QStringLiteral("12000"),
                                              QStringLiteral("--rps-pick-ms"), QStringLiteral("10000"),
                                              QStringLiteral("--rps-rounds"), QStringLiteral("3")})))
        << referee.errorText().toStdString();
    JourneyApp app(signedInLearner(referee.url().toString()));
    ASSERT_TRUE(intoDuelAgainstTheBot(app, 2, QStringLiteral("rps"), QStringLiteral("duel-rps-area")));
    WallClock clock(app);
    expectFitsTheSmallestWindow(app, clock);

    const auto playRound = [&](int round, const QString& pick, const QString& outcome) {
        const QString title = QStringLiteral("Раунд %1/3").arg(round);
        ASSERT_TRUE(clock.until([&] {
            return app.visibleTexts().contains(title) && app.shown(QStringLiteral("duel-rps-picks"));
        })) << textsOf(app);
        clock.wait(500);  // well inside the referee's window, whatever the few ms between the clocks
        app.click(QStringLiteral("duel-rps-pick-") + pick);
        ASSERT_TRUE(clock.untilText(QStringLiteral("Түгжигдлээ! Илчлэхийг хүлээж байна…"))) << textsOf(app);
        ASSERT_TRUE(clock.untilShown(QStringLiteral("duel-rps-reveal"))) << textsOf(app);
        EXPECT_TRUE(app.visibleTexts().contains(outcome)) << textsOf(app);
        EXPECT_FALSE(app.shown(QStringLiteral("duel-rps-picks"))) << "no picks during the reveal";
    };
    playRound(1, QStringLiteral("paper"), QStringLiteral("Та хожлоо! 🎉"));
    playRound(2, QStringLiteral("scissors"), QStringLiteral("Та хожлоо! 🎉"));
    // Round 3: no pick. The referee ends the duel right after the last reveal.
    ASSERT_TRUE(clock.untilText(QStringLiteral("Раунд 3/3"))) << textsOf(app);
    ASSERT_TRUE(clock.untilShown(QStringLiteral("duel-result"))) << textsOf(app);
    EXPECT_TRUE(clock.untilText(QStringLiteral("2 : 1"))) << textsOf(app);
    EXPECT_TRUE(app.keyedItemsOutsideView().isEmpty()) << app.keyedItemsOutsideView().join(", ").toStdString();
}

// Tug-of-war against a bot that never answers: a right answer pulls the rope the learner's way,
// a wrong one locks the question until its time runs out, and a lead of three wins.
TEST(JourneyDuelOlderModes, TugRightAnswersPullTheRopeUntilTheLeadWins)
{
    ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
    test_support::SocketIoTestServer referee;
    referee.setScript(QStringLiteral("duel_referee.js"));
    ASSERT_TRUE(referee.start(0, refereeArgs({QStringLiteral("--bot-answer-ms"), QStringLiteral("600000"),
                                              QStringLiteral("--tug-round-ms"), QStringLiteral("8000")})))
        << referee.errorText().toStdString();
    JourneyApp app(signedInLearner(referee.url().toString()));
    ASSERT_TRUE(intoDuelAgainstTheBot(app, 0, QStringLiteral("tug"), QStringLiteral("duel-tug-area")));
    WallClock clock(app);
    ASSERT_TRUE(clock.untilText(QStringLiteral("Металл аль нь вэ?"))) << textsOf(app);
    expectFitsTheSmallestWindow(app, clock);

    // Question 1: Na or He.
    app.click(QStringLiteral("duel-tug-opt-0"));
    ASSERT_TRUE(clock.untilText(QStringLiteral("Та татлаа! 💪"))) << textsOf(app);
    ASSERT_TRUE(clock.untilText(QStringLiteral("Та 1 алхам тэргүүлж байна"))) << textsOf(app);

    // Question 2 has three options in a grid; a wrong answer locks it until its time is up.
    ASSERT_TRUE(clock.untilText(QStringLiteral("Хийн төлөвтэй аль нь вэ?"))) << textsOf(app);
    EXPECT_TRUE(app.shown(QStringLiteral("duel-tug-opt-2")));
    EXPECT_FALSE(app.shown(QStringLiteral("duel-tug-opt-3")));
    app.click(QStringLiteral("duel-tug-opt-0"));
    ASSERT_TRUE(clock.until([&] {
        return app.visibleTexts().join(" ").contains(QStringLiteral("🔒"));
    })) << textsOf(app);
    app.click(QStringLiteral("duel-tug-opt-1"));  // locked: not sent
    ASSERT_TRUE(clock.untilText(QStringLiteral("Хэн ч таасангүй — олс хөдөлсөнгүй"))) << textsOf(app);

    // Questions 3 and 4: right, right — a lead of three ends the duel.
    ASSERT_TRUE(clock.untilText(QStringLiteral("Хүчил аль нь вэ?"))) << textsOf(app);
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("Та 1 алхам тэргүүлж байна")))
        << "the locked question moved nothing: " << textsOf(app);
    app.click(QStringLiteral("duel-tug-opt-2"));
    ASSERT_TRUE(clock.untilText(QStringLiteral("Та 2 алхам тэргүүлж байна"))) << textsOf(app);
    ASSERT_TRUE(clock.untilText(QStringLiteral("Инертийн хий аль нь вэ?"))) << textsOf(app);
    app.click(QStringLiteral("duel-tug-opt-0"));
    ASSERT_TRUE(clock.untilShown(QStringLiteral("duel-result"))) << textsOf(app);
    EXPECT_TRUE(clock.untilText(QStringLiteral("3 : 0"))) << textsOf(app);
    EXPECT_TRUE(app.keyedItemsOutsideView().isEmpty()) << app.keyedItemsOutsideView().join(", ").toStdString();
}

// Guess-who against the bot: the learner has to find Na (hidden from them) and sees the bot's
// He. A question about their own secret is answered and dims its chip and passes the turn, a
// wrong guess from the sheet costs a heart, and the right one wins.
TEST(JourneyDuelOlderModes, GuessWhoAQuestionAWrongGuessThenTheRightOne)
{
    ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
    test_support::SocketIoTestServer referee;
    referee.setScript(QStringLiteral("duel_referee.js"));
    ASSERT_TRUE(referee.start(0, refereeArgs({QStringLiteral("--bot-answer-ms"), QStringLiteral("500"),
                                              QStringLiteral("--memory-turn-ms"), QStringLiteral("60000")})))
        << referee.errorText().toStdString();
    JourneyApp app(signedInLearner(referee.url().toString()));
    ASSERT_TRUE(intoDuelAgainstTheBot(app, 1, QStringLiteral("guess_who"), QStringLiteral("duel-guess-area")));
    WallClock clock(app);
    ASSERT_TRUE(clock.untilText(QStringLiteral("ТАНЫ ЭЭЛЖ!"))) << textsOf(app);
    expectFitsTheSmallestWindow(app, clock);
    const auto hearts = [&] {
        QString out;
        for (const QString& t : app.visibleTexts())
            if (t == QStringLiteral("♥") || t == QStringLiteral("♡"))
                out += t;
        return out;
    };
    EXPECT_EQ(hearts(), QStringLiteral("♥♥♥"));

    app.click(QStringLiteral("guess-chip-metal"));
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("Гели"))) << "the bot's secret is shown";
    ASSERT_TRUE(clock.untilText(QStringLiteral("ТИЙМ"))) << "Na is a metal: " << textsOf(app);
    EXPECT_FALSE(app.visibleTexts().contains(QStringLiteral("ҮГҮЙ")));
    EXPECT_LT(app.find(QStringLiteral("guess-chip-metal"))->effectiveOpacity(), 0.5) << "an asked chip dims";
    // The bot asks on its turn, and the turn comes back.
    ASSERT_TRUE(clock.untilText(QStringLiteral("Ээлжээ хүлээгээрэй…"))) << textsOf(app);
    ASSERT_TRUE(clock.until([&] { return app.reachable(QStringLiteral("guess-button"))
                                          && app.visibleTexts().contains(QStringLiteral("🎯 ЭЛЕМЕНТЭЭ ТААХ")); }))
        << textsOf(app);

    const auto guess = [&](int number) {
        app.click(QStringLiteral("guess-button"));
        const QString tile = QStringLiteral("guess-pool-%1").arg(number);
        ASSERT_TRUE(clock.until([&] { return app.reachable(tile); })) << textsOf(app);
        clock.wait(400);  // the sheet has risen
        app.click(tile);
        ASSERT_TRUE(clock.until([&] { return app.reachable(QStringLiteral("eesh-confirm-ok")); }))
            << textsOf(app);
        clock.wait(300);
        app.click(QStringLiteral("eesh-confirm-ok"));
    };
    guess(8);  // O: wrong
    ASSERT_TRUE(clock.until([&] { return hearts() == QStringLiteral("♥♥♡"); })) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return !app.shown(QStringLiteral("guess-pool-8")); }))
        << "the sheet closes";

    // The bot asks again; then the learner guesses Na.
    ASSERT_TRUE(clock.untilText(QStringLiteral("Ээлжээ хүлээгээрэй…"))) << textsOf(app);
    ASSERT_TRUE(clock.until([&] { return app.reachable(QStringLiteral("guess-button"))
                                          && app.visibleTexts().contains(QStringLiteral("🎯 ЭЛЕМЕНТЭЭ ТААХ")); }))
        << textsOf(app);
    guess(11);
    ASSERT_TRUE(clock.untilShown(QStringLiteral("duel-result"))) << textsOf(app);
    EXPECT_TRUE(clock.untilText(QStringLiteral("1 : 0"))) << textsOf(app);
    EXPECT_TRUE(app.keyedItemsOutsideView().isEmpty()) << app.keyedItemsOutsideView().join(", ").toStdString();
}

// The exam-task duel against the bot (right on the even tasks, wrong on the odd): the learner
// answers the six tasks of the sample papers by their letters, and the duel's end brings the
// review table with both sides' letters and the right one; a task's solution link opens its
// page and back returns.
TEST(JourneyDuelOlderModes, ExamDuelEndsOnTheReviewTableOfBothSides)
{
    ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
    test_support::SocketIoTestServer referee;
    referee.setScript(QStringLiteral("duel_referee.js"));
    ASSERT_TRUE(referee.start(0, refereeArgs({QStringLiteral("--bot-answer-ms"), QStringLiteral("100")})))
        << referee.errorText().toStdString();
    JourneyApp app(signedInLearner(referee.url().toString()));
    ASSERT_TRUE(intoDuelAgainstTheBot(app, 3, QStringLiteral("eesh"), QStringLiteral("eesh-duel-area")));
    WallClock clock(app);
    // The right letters of the tasks, in the order dealt.
    const QStringList right = {"B", "C", "A", "B", "A", "B"};
    for (int i = 0; i < int(right.size()); ++i) {
        const QString title = QString::number(i + 1) + QStringLiteral("-р даалгавар");
        ASSERT_TRUE(clock.until([&] {
            return app.visibleTexts().join(" ").contains(title) && app.reachable(QStringLiteral("eesh-duel-opt-") + right[i]);
        })) << textsOf(app);
        clock.wait(300);
        app.click(QStringLiteral("eesh-duel-opt-") + right[i]);
    }
    ASSERT_TRUE(clock.untilShown(QStringLiteral("eesh-duel-table"))) << textsOf(app);
    clock.wait(300);
    const QStringList shown = app.visibleTexts();
    EXPECT_TRUE(shown.contains(QStringLiteral("1. 2025 A №1"))) << textsOf(app);
    EXPECT_TRUE(shown.contains(QStringLiteral("4. 2024 A №1"))) << textsOf(app);
    EXPECT_TRUE(shown.contains(QStringLiteral("6 даалгавар бодсон, 6 нь зөв"))) << textsOf(app);
    // The bot's letters: right on the first task, the next letter where the second was right (D
    // for C).
    EXPECT_TRUE(shown.contains(QStringLiteral("D"))) << textsOf(app);
    expectFitsTheSmallestWindow(app, clock);

    app.click(QStringLiteral("eesh-duel-solution-0"));
    ASSERT_TRUE(clock.until([&] { return !app.shown(QStringLiteral("eesh-duel-table")); })) << textsOf(app);
    app.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(clock.untilShown(QStringLiteral("eesh-duel-table"))) << textsOf(app);
}

}  // namespace
}  // namespace zirvel::journey
