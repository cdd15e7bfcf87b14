// The dice race controller: lobby, start, the clock, reconnection, invitations and the user's
// actions against the Socket.IO server on loopback; the banner texts from injected events.
#include "realtime_fixture.h"

#include "app/core/l10n/l10n_string.h"
#include "app/state/race/race_controller.h"
#include "support/outside_peer.h"

namespace zirvel::test {
namespace {

using std::chrono::milliseconds;

const char* kTwoPlayers = R"([{"id":"u1","name":"Bat"},{"id":"u2","name":"Anu"}])";

std::string lobby(const char* roomId, const char* players = kTwoPlayers)
{
    return std::string(R"({"roomId":")") + roomId + R"(","hostId":"u2","goal":25,"theme":"space",)"
           + R"("players":)" + players + "}";
}

// A start whose play begins 3 s after the server's now.
std::string start(const char* raceId, const char* extra = "")
{
    return std::string(R"({"raceId":")") + raceId + R"(","serverNow":1000000,"startAt":1003000,)"
           + R"("order":["u2","u1","ghost"],"players":[{"id":"u1","name":"Bat"},)"
           + R"({"id":"u2","name":"Anu"},{"id":"u3","name":"Dropped"}],)"
           + R"("tiles":[{"t":"back","n":1},{"t":"lava"},7])" + extra + "}";
}

TournamentTag tag(int idx, const char* label = "")
{
    return TournamentTag{"t1", idx, label, QString()};
}

class RaceTest : public RealtimeTest {
protected:
    RaceState race() { return c().read(raceControllerProvider); }
    std::shared_ptr<RaceController> ctl() { return c().notifier(raceControllerProvider); }
    QString notice() { return race().notice.value_or(QString()); }
    QStringList playerIds()
    {
        QStringList ids;
        for (const RacePlayer& p : race().players)
            ids << p.id;
        return ids;
    }
    // Signed in as u1 and playing race r1 (without a server).
    void playing()
    {
        signIn();
        ctl();
        deliver("race:lobby", lobby("r1"));
        deliver("race:start", start("r1"));
        time.advanceMs(3200);
        ASSERT_EQ(race().phase, RacePhase::playing);
    }
};

TEST_F(RaceTest, LobbyOfARoomJustLeftIsIgnoredForEightSeconds)
{
    signIn();
    ZIRVEL_REQUIRE_PEER(connectLive(), "node");
    ctl();
    // A lobby without the user is not taken.
    push("race:lobby", lobby("r1", R"([{"id":"u2"}])"));
    EXPECT_EQ(race().phase, RacePhase::idle);
    push("race:lobby", lobby("r1"));
    ASSERT_EQ(race().phase, RacePhase::lobby);
    EXPECT_EQ(race().roomId, "r1");
    EXPECT_EQ(race().goal, 25);
    EXPECT_EQ(race().theme, RaceTheme::space);
    // A lobby of another room does not pull the user over.
    push("race:lobby", lobby("r2"));
    EXPECT_EQ(race().roomId, "r1");

    ctl()->leaveRoom();
    EXPECT_EQ(race().phase, RacePhase::idle);
    EXPECT_EQ(race().roomId, std::nullopt);
    time.advanceMs(7999);
    push("race:lobby", lobby("r1"));
    EXPECT_EQ(race().phase, RacePhase::idle);
    time.advanceMs(1);
    push("race:lobby", lobby("r1"));
    EXPECT_EQ(race().phase, RacePhase::lobby);

    const auto leaves = received("race:leave");
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0], parseJson(R"({"roomId":"r1"})"));
}

TEST_F(RaceTest, AReconnectionToAServerThatLostTheRaceCallsItOff)
{
    signIn();
    ZIRVEL_REQUIRE_PEER(connectLive(), "node");
    ctl();
    push("race:lobby", lobby("r1"));
    push("race:start", start("r1"));
    time.advanceMs(3200);
    ASSERT_EQ(race().phase, RacePhase::playing);

    // A server that still holds the race keeps it going; a restarted one no longer knows it.
    script("race:check", R"([{"ok":true,"data":{"status":"playing"}},{"ok":false,"code":"RACE_GONE"}])");
    reconnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return received("race:check").size() == 1; }, 5000));
    roundTrip();
    EXPECT_EQ(race().phase, RacePhase::playing);
    EXPECT_EQ(received("race:check").front(), parseJson(R"({"raceId":"r1"})"));

    reconnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return race().phase == RacePhase::idle; }, 5000));
    EXPECT_EQ(notice(), "Сервер дахин эхэлсэн тул уралдаан цуцлагдлаа.");
}

TEST_F(RaceTest, SilenceAfterAReconnectionEndsTheRace)
{
    signIn();
    ZIRVEL_REQUIRE_PEER(connectLive(), "node");
    ctl();
    push("race:lobby", lobby("r1"));
    ASSERT_EQ(race().phase, RacePhase::lobby);

    // Any race message within 5 s keeps the race, even one of another race.
    reconnect();
    time.advanceMs(4000);
    push("race:turn", R"({"raceId":"other"})");
    time.advanceMs(1000);
    EXPECT_EQ(race().phase, RacePhase::lobby);

    reconnect();
    time.advanceMs(4999);
    EXPECT_EQ(race().phase, RacePhase::lobby);
    time.advanceMs(1);
    EXPECT_EQ(race().phase, RacePhase::idle);
    EXPECT_EQ(notice(), "Уралдаан дууссан байна.");
}

TEST_F(RaceTest, CreateStartAndTheClock)
{
    signIn();
    ZIRVEL_REQUIRE_PEER(connectLive(), "node");
    script("race:create",
           R"([{"ok":true,"data":{"roomId":"r9"}},{"ok":false,"code":"ROOM_GONE"}])");
    runTask(ctl()->createRoom(50, RaceTheme::volcano));
    EXPECT_EQ(race().phase, RacePhase::lobby);
    EXPECT_EQ(race().roomId, "r9");
    EXPECT_EQ(race().theme, RaceTheme::volcano);
    // Not again while a room is open.
    runTask(ctl()->createRoom(25, RaceTheme::lab));
    EXPECT_EQ(race().goal, 50);

    push("race:start", start("r9"));
    ASSERT_EQ(race().phase, RacePhase::countdown);
    // The order drops the unlisted player and skips the id without a player.
    EXPECT_EQ(playerIds(), (QStringList{"u2", "u1"}));
    ASSERT_EQ(race().tiles.size(), 2);
    EXPECT_EQ(race().tiles[0].type, RaceTileType::back);
    EXPECT_EQ(race().tiles[1].type, RaceTileType::normal);
    EXPECT_EQ(events.back(), R"(race_start {"goal":50,"theme":"lab","players":2})");

    time.advanceMs(1000);
    EXPECT_EQ(race().turnRemaining, milliseconds(2000));
    runTask(ctl()->createRoom(25, RaceTheme::lab));
    time.advanceMs(2000);
    EXPECT_EQ(race().phase, RacePhase::playing);
    runTask(ctl()->createRoom(25, RaceTheme::lab));

    // The first turn's time left is there with the turn, before any tick.
    push("race:turn", "{\"raceId\":\"r9\",\"turnUserId\":\"u1\",\"turnSeq\":2,\"deadline\":"
                          + std::to_string(platform::time::nowMs() + 8000) + "}");
    EXPECT_EQ(race().turnRemaining, milliseconds(8000));
    // A deadline in the past shows zero.
    push("race:turn", R"({"raceId":"r9","turnUserId":"u1","turnSeq":3,"deadline":5})");
    time.advanceMs(200);
    EXPECT_EQ(race().turnRemaining, milliseconds(0));
    EXPECT_TRUE(ctl()->isMyTurn());

    push("race:end", R"({"raceId":"r9","winnerUserId":"u1","endReason":"finish",)"
                     R"("ranking":[{"id":"u1","place":1},{"id":"u2","place":2},3]})");
    EXPECT_EQ(race().phase, RacePhase::ended);
    EXPECT_EQ(race().ranking.size(), 2);
    EXPECT_EQ(events.back(),
              R"(race_end {"goal":50,"theme":"lab","players":2,"won":true,"end_reason":"finish"})");

    // From the end a new room may be made; a refusal returns to idle.
    runTask(ctl()->createRoom(25, RaceTheme::lab));
    EXPECT_EQ(race().phase, RacePhase::idle);
    EXPECT_EQ(notice(), "Өрөө байхгүй боллоо.");
    EXPECT_EQ(received("race:create").size(), 2u);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const QString& e) { return e.startsWith("race_create "); }),
              1);
}

TEST_F(RaceTest, RefusalsBecomeNotices)
{
    signIn();
    ZIRVEL_REQUIRE_PEER(connectLive(), "node");
    script("race:create", R"([{"ok":true,"data":{"roomId":"r9"}}])");
    runTask(ctl()->createRoom(50, RaceTheme::lab));
    script("race:invite", R"([{"ok":false,"code":"ROOM_FULL"},{"ok":false,"code":"NOT_FRIENDS"},
        {"ok":false,"code":"ALREADY_INVITED"},{"ok":false,"code":"ROOM_FULL","message":"Дүүрэн"},
        {"ok":false,"code":"NEW_CODE","message":"Шинэ шалтгаан"},{"ok":false,"code":"NEW_CODE"},{"ok":false},{"ok":true}])");
    for (const char* expected : {
             "Өрөө дүүрсэн байна (дээд тал нь 5).",
             "Эхлээд найз болох хэрэгтэй.",
             "Урилга явчихсан байна.",
             // A code the app knows reads in its own words; the server's text is the fallback.
             "Өрөө дүүрсэн байна (дээд тал нь 5).",
             "Шинэ шалтгаан",
             "Алдаа гарлаа. Дахин оролдоорой.",
             "Алдаа гарлаа. Дахин оролдоорой.",
             "Урилга илгээлээ ✉️",
         }) {
        runTask(ctl()->inviteFriend(QStringLiteral("f1")));
        EXPECT_EQ(notice(), QString::fromUtf8(expected));
    }
    EXPECT_EQ(received("race:invite").back(), parseJson(R"({"roomId":"r9","toUserId":"f1"})"));
    EXPECT_EQ(raceAckError(std::nullopt), "Алдаа гарлаа. Дахин оролдоорой.");
}

// The server words its refusals in Mongolian: in another language an unknown code reads as the
// app's general text, a known one in the app's own words.
TEST(RaceAckError, OutsideMongolianTheServersTextIsNeverShown)
{
    L10n::current().setTable(
        QStringLiteral("en"),
        {{QString::fromUtf8("Өрөө дүүрсэн байна (дээд тал нь 5)."), QStringLiteral("The room is full (5 at most).")},
         {QString::fromUtf8("Алдаа гарлаа. Дахин оролдоорой."), QStringLiteral("Something went wrong.")}});
    const auto ack = [](const char* text) {
        return std::optional<boost::json::object>(boost::json::parse(text).as_object());
    };
    EXPECT_EQ(raceAckError(ack(R"({"ok":false,"code":"ROOM_FULL","message":"Дүүрэн"})")),
              "The room is full (5 at most).");
    EXPECT_EQ(raceAckError(ack(R"({"ok":false,"code":"NEW_CODE","message":"Шинэ шалтгаан"})")),
              "Something went wrong.");
    EXPECT_EQ(raceAckError(ack(R"({"ok":false,"message":"Шинэ шалтгаан"})")), "Something went wrong.");
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST_F(RaceTest, InvitationsAreDeclinedWhileBusy)
{
    signIn();
    ZIRVEL_REQUIRE_PEER(connectLive(), "node");
    ctl();
    const char* invite =
        R"({"inviteId":"i1","roomId":"r5","from":{"id":"u7","name":"Dorj"},"goal":100})";
    push("race:invited", invite);
    ASSERT_TRUE(race().incomingInvite);
    EXPECT_EQ(race().incomingInvite->name, "Dorj");
    // A second invitation is declined without a change of state.
    push("race:invited", R"({"inviteId":"i2","roomId":"r6"})");
    EXPECT_EQ(race().incomingInvite->inviteId, "i1");
    // A reset keeps the invitation.
    ctl()->leaveRoom();
    EXPECT_EQ(race().incomingInvite->inviteId, "i1");

    script("race:invite_respond", R"([{"ok":false,"code":"INVITE_EXPIRED"}])");
    runTask(ctl()->respondInvite(true));
    EXPECT_EQ(race().phase, RacePhase::idle);
    EXPECT_EQ(notice(), "Урилгын хугацаа дууссан.");

    // While a tournament match is awaited or a duel runs, invitations are declined at once.
    EXPECT_TRUE(ctl()->expectTournamentMatch(tag(4)));
    EXPECT_TRUE(socket().matchActive());
    push("race:invited", R"({"inviteId":"i3","roomId":"r7"})");
    ctl()->cancelTournamentWait(tag(5));
    EXPECT_TRUE(ctl()->awaitedMatch());
    ctl()->cancelTournamentWait(tag(4, "other label"));
    EXPECT_FALSE(socket().matchActive());
    auto duel = socket().addMatchActive([] { return true; });
    push("race:invited", R"({"inviteId":"i4","roomId":"r8"})");
    duel.close();
    EXPECT_FALSE(race().incomingInvite);

    std::vector<json::value> answers = received("race:invite_respond");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0], parseJson(R"({"inviteId":"i2","accept":false})"));
    EXPECT_EQ(answers[1], parseJson(R"({"inviteId":"i1","accept":true})"));
    EXPECT_EQ(answers[2], parseJson(R"({"inviteId":"i3","accept":false})"));
    EXPECT_EQ(answers[3], parseJson(R"({"inviteId":"i4","accept":false})"));
}

TEST_F(RaceTest, BannerTextsAndSnapshots)
{
    playing();
    auto seq = [&] { return race().eventSeq; };
    deliver("race:rolled", R"({"raceId":"r1","userId":"u2","face":4,"mult":2,"dir":-1,
        "overshoot":true,"auto":true,"positions":{"u2":9.7,"nobody":3},
        "statuses":{"u2":{"rocket":true,"connected":false},"u1":"bad"}})");
    EXPECT_EQ(race().eventText, "Anu 🎲 4 ×2 🚀 — ☢️ ухарлаа! — яг таарсангүй, "
                                "байрандаа! "
                                "(авто)");
    EXPECT_EQ(seq(), 1);
    const RacePlayer* anu = race().playerOf("u2");
    EXPECT_EQ(anu->pos, 9);
    EXPECT_TRUE(anu->rocket);
    EXPECT_FALSE(anu->connected);
    EXPECT_EQ(race().playerOf("u1")->pos, 1);

    deliver("race:choose", R"({"raceId":"r1","byUserId":"u1","action":"swap",
        "options":[{"id":"u2"},5]})");
    EXPECT_EQ(race().eventText, "🔄 Хэнтэй байр солих вэ?");
    ASSERT_TRUE(race().pendingChoice);
    ASSERT_EQ(race().pendingChoice->options.size(), 1u);
    EXPECT_EQ(race().pendingChoice->options[0].name, "Тоглогч");
    EXPECT_EQ(race().pendingChoice->deadline, platform::time::now());
    // No roll while a choice is open.
    runTask(ctl()->roll(), 100);
    EXPECT_FALSE(race().awaitingRoll);

    const std::pair<const char*, const char*> effects[] = {
        {R"({"type":"push","byUserId":"u2","targetUserId":"u1"})",
         "⚡ Түлхэлт! Anu таныг 3 ухраалаа"},
        {R"({"type":"swap","byUserId":"u1","targetUserId":"u2"})",
         "🔄 Ион солилцоо! Та Anu-тай байр солилоо"},
        {R"({"type":"rocket","byUserId":"u2"})", "🚀 Пуужингийн түлш! Anu-ийн дараагийн шоо ×2"},
        {R"({"type":"pull","byUserId":"u9","targetUserId":"u2"})",
         "🧲 Соронз! Тоглогч Anu-г татаж авчирлаа"},
        {R"({"type":"disaster"})", "💥 Их дэлбэрэлт! Бусад бүгд 2 ухарлаа"},
        {R"({"type":"skip_consumed","byUserId":"u1"})",
         "❄️ Та хөлдсөн тул ээлжээ алгаслаа"},
        {R"({"type":"teleport","byUserId":"u1"})", ""},
    };
    for (const auto& [data, text] : effects) {
        std::string message = data;
        message.insert(1, R"("raceId":"r1",)");
        const int before = seq();
        deliver("race:effect", message);
        EXPECT_EQ(race().eventText, QString::fromUtf8(text)) << data;
        EXPECT_EQ(seq(), before + 1);
        EXPECT_FALSE(race().pendingChoice);
    }

    deliver("race:question", R"({"raceId":"r1","userId":"u2","q":"H2O?","options":["ус",2]})");
    EXPECT_EQ(race().eventText, "Anu ❓ асуултад хариулж байна…");
    EXPECT_EQ(race().pendingQuestion->options, (QStringList{"ус", "2"}));
    deliver("race:question_result", R"({"raceId":"r1","userId":"u2","isCorrect":true})");
    EXPECT_EQ(race().eventText, "🎉 Anu зөв хариуллаа — дахин хаяна!");
    EXPECT_FALSE(race().pendingQuestion);
    // A question whose time ran out says so, not that it was answered wrong.
    deliver("race:question_result", R"({"raceId":"r1","userId":"u2","isCorrect":false})");
    EXPECT_EQ(race().eventText, "Anu буруу хариуллаа 😅");
    deliver("race:question_result", R"({"raceId":"r1","userId":"u2","isCorrect":false,"timedOut":true})");
    EXPECT_EQ(race().eventText, "Anu хугацаандаа хариулж амжсангүй ⏰");

    // Messages of another race, or with a mistyped value, change nothing.
    const int before = seq();
    deliver("race:effect", R"({"raceId":"r2","type":"disaster"})");
    deliver("race:player_left", R"({"raceId":"r1","userId":5})");
    EXPECT_EQ(seq(), before);
    deliver("race:player_left", R"({"raceId":"r1","userId":"u2"})");
    EXPECT_EQ(race().eventText, "Anu уралдаанаас гарлаа");
    EXPECT_TRUE(race().playerOf("u2")->left);
}

TEST_F(RaceTest, NoticesLastOneUpdate)
{
    signIn();
    ctl();
    deliver("race:lobby", lobby("r1"));
    deliver("race:invite_result", R"({"status":"declined","toUserId":"u2"})");
    EXPECT_EQ(notice(), "Anu урилгаас татгалзлаа");
    deliver("race:invite_result", R"({"status":"expired","toUserId":"zz"})");
    EXPECT_EQ(notice(), "Урилгын хугацаа дууслаа (Найз)");
    deliver("race:lobby", lobby("r1"));
    EXPECT_FALSE(race().notice);
    deliver("race:cancelled", R"({"roomId":"r1","reason":"host_left"})");
    EXPECT_EQ(race().phase, RacePhase::idle);
    EXPECT_EQ(notice(), "Хост өрөөг татан буулгалаа.");
}

TEST_F(RaceTest, TournamentHandOverAndResume)
{
    signIn();
    ctl();
    deliver("race:lobby", lobby("r1"));
    EXPECT_TRUE(ctl()->expectTournamentMatch(tag(2)));
    EXPECT_EQ(race().phase, RacePhase::idle);
    // A start of another match is ignored; the awaited one starts the race.
    deliver("race:start", start("t1-3", R"(,"tournament":{"id":"t1","idx":3})"));
    EXPECT_EQ(race().phase, RacePhase::idle);
    deliver("race:start", start("t1-2", R"(,"tournament":{"id":"t1","idx":2,"label":"A"})"));
    EXPECT_EQ(race().phase, RacePhase::countdown);
    EXPECT_EQ(race().roomId, "t1-2");
    EXPECT_EQ(race().tournament->label, "A");
    EXPECT_FALSE(ctl()->awaitedMatch());
    EXPECT_FALSE(ctl()->expectTournamentMatch(tag(9)));

    deliver("race:resume", R"({"raceId":"t1-2","order":["u1"],"players":[{"id":"u1"}],
        "serverNow":1000,"deadline":6000,"pending":{"kind":"question","userId":"u1","q":"?",
        "deadline":3000}})");
    EXPECT_EQ(race().phase, RacePhase::playing);
    EXPECT_EQ(race().goal, 50);
    EXPECT_FALSE(race().tournament);
    ASSERT_TRUE(race().pendingQuestion);
    EXPECT_EQ(race().pendingQuestion->deadline, platform::time::now().addMSecs(2000));
    time.advanceMs(200);
    EXPECT_EQ(race().turnRemaining, milliseconds(4800));
    deliver("race:resume", R"({"raceId":"t1-2","status":"countdown"})");
    EXPECT_EQ(race().phase, RacePhase::countdown);

    // Signing out returns to the initial state.
    runTask(controller()->logout());
    EXPECT_EQ(race().phase, RacePhase::idle);
    EXPECT_EQ(race().roomId, std::nullopt);
}

}  // namespace
}  // namespace zirvel::test
