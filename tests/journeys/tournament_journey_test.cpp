// A signed-in learner finds the tournaments where a learner finds them (home's strip of the ready
// match, the duel lobby's way to the list) against the tournament server of tests/peers: a page in
// registration (registers), one with the check-in open, then the running cup whose match is ready:
// PLAY, the waiting room, out again before the start (the wait is cancelled: nothing starts), in
// again until the server's bot joins and the tagged duel starts, the duel played to its end, and
// "to the tournament" back on the page.
#include "journeys/journey_app.h"

#include "support/outside_peer.h"
#include "support/socketio/socketio_peer.h"
#include "support/socketio/socketio_test_server.h"

#include "platform/ui/layout/text_input.h"

#include <QImage>
#include <algorithm>

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

std::string textsOf(const JourneyApp& app)
{
    return app.visibleTexts().join(" | ").toStdString();
}

bool hasText(const JourneyApp& app, const QString& text)
{
    return app.visibleTexts().contains(text);
}

// The learner the server knows by the token "learner" ("learner-1", a player of the cup's first
// match); signed in earlier, so the start does not wait on the network to be signed in.
JourneyOptions signedInLearner(const QString& backend)
{
    return signedInOptions(backend, refereeLearner());
}

// The server's bot comes only when a test sends it (`botJoins`).
bool startServer(test_support::SocketIoTestServer& server)
{
    server.setScript(QStringLiteral("tour_server.js"));
    return server.start(0, {QStringLiteral("--countdown-ms"), QStringLiteral("200"),
                            QStringLiteral("--bot-answer-ms"), QStringLiteral("300")});
}

// The test's own client on the server, asking about the room of the learner's ready match (the
// cup's match 0).
using Lever = test_support::SocketIoPeer;
const boost::json::object kReadyMatch{{"id", "cup"}, {"idx", 0}};

// Who the server has in that room.
QStringList waitingInTheRoom(Lever& lever)
{
    QStringList ids;
    const boost::json::object room =
        Lever::data(lever.ask(QStringLiteral("test:match_room"), kReadyMatch));
    if (const auto* waiting = room.if_contains("waiting"); waiting && waiting->is_array())
        for (const boost::json::value& id : waiting->as_array())
            if (id.is_string())
                ids << QString::fromUtf8(id.as_string().c_str());
    return ids;
}

// Sends the server's bot into that room; whether it took the place beside a player alone there
// (and so started the duel).
bool botJoins(Lever& lever)
{
    const boost::json::object answer =
        Lever::data(lever.ask(QStringLiteral("test:bot_join"), kReadyMatch));
    return answer.contains("joined") && answer.at("joined").is_bool()
           && answer.at("joined").as_bool();
}

// From home to the tournament list through the duel lobby.
bool toTheList(JourneyApp& app)
{
    if (!app.waitFor(QStringLiteral("home-tile/duel")))
        return false;
    app.click(QStringLiteral("home-tile/duel"));
    if (!app.waitFor(QStringLiteral("lobby-tournaments")))
        return false;
    app.click(QStringLiteral("lobby-tournaments"));
    return app.waitFor(QStringLiteral("tour-list-screen")) && app.waitFor(QStringLiteral("tour-card-winter"));
}

// Whether the item with this key leaves the screen (its page's way out done) within 3 s.
bool gone(WallClock& clock, const JourneyApp& app, const QString& key)
{
    return clock.until([&] { return !app.shown(key); }, 3000);
}

// Opens a card of the list; false when its page did not come up with this key.
bool openCard(JourneyApp& app, const QString& id, const QString& key)
{
    if (!app.waitFor(QStringLiteral("tour-card-") + id))
        return false;
    app.click(QStringLiteral("tour-card-name-") + id);
    return app.waitFor(key);
}

TEST(JourneyTournament, FromTheListThroughTheWaitingRoomToTheDuelAndBackToThePage)
{
    ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
    test_support::SocketIoTestServer server;
    ASSERT_TRUE(startServer(server)) << server.errorText().toStdString();
    JourneyApp app(signedInLearner(server.url().toString()));
    ASSERT_TRUE(app.firstRunToHome());
    if (app.runUntil([&] { return app.reachable("heard-from-skip"); }, 3000))
        app.click("heard-from-skip");

    // Home tells of the ready match; its PLAY is the way into the match's room.
    ASSERT_TRUE(app.waitFor(QStringLiteral("home-tournament-play"))) << textsOf(app);

    ASSERT_TRUE(toTheList(app)) << textsOf(app);

    // A tournament in registration: its page, the registration, and Escape back to the list.
    ASSERT_TRUE(openCard(app, QStringLiteral("winter"), QStringLiteral("tour-register"))) << textsOf(app);
    EXPECT_TRUE(hasText(app, QString::fromUtf8("Өвлийн цом"))) << textsOf(app);
    app.click(QStringLiteral("tour-register"));
    EXPECT_TRUE(app.waitFor(QStringLiteral("tour-unregister"))) << textsOf(app);
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor(QStringLiteral("tour-list-screen")));
    EXPECT_FALSE(app.shown(QStringLiteral("tour-page")));

    // A registered one whose check-in is open shows the check-in; back by the header's button.
    ASSERT_TRUE(openCard(app, QStringLiteral("blossom"), QStringLiteral("tour-checkin-card"))) << textsOf(app);
    EXPECT_TRUE(app.shown(QStringLiteral("tour-checkin"))) << textsOf(app);
    ASSERT_TRUE(app.runUntil([&] { return app.reachable(QStringLiteral("tour-back")); }));
    app.click(QStringLiteral("tour-back"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("tour-list-screen")));

    // The running cup: the bracket, the ready banner and the chat beside them, at both window sizes.
    ASSERT_TRUE(openCard(app, QStringLiteral("cup"), QStringLiteral("tour-play"))) << textsOf(app);
    for (const QSize size : {QSize(854, 480), QSize(1280, 720)}) {
        app.resizeView(size);
        app.run(300);
        EXPECT_TRUE(app.shown(QStringLiteral("tour-bracket"))) << size.width();
        EXPECT_TRUE(app.reachable(QStringLiteral("tour-play"))) << size.width() << ": " << textsOf(app);
        EXPECT_TRUE(app.shown(QStringLiteral("tour-chat-send"))) << size.width();
    }

    // Into the room, and out by Escape before the other player comes: the wait is given up on the
    // server too, so the bot (which only joins a player still in the room) cannot start a duel.
    Lever lever(server.url());
    const QStringList me = {refereeLearner().id};
    app.click(QStringLiteral("tour-play"));
    WallClock clock(app);
    ASSERT_TRUE(clock.untilShown(QStringLiteral("tour-wait-screen"))) << textsOf(app);
    ASSERT_TRUE(clock.untilShown(QStringLiteral("tour-wait-me")));
    ASSERT_TRUE(clock.until([&] {
        return lever.client->isConnected() && waitingInTheRoom(lever) == me;
    })) << "the server has the learner in the room";
    EXPECT_FALSE(app.shown(QStringLiteral("duel-mcq-option-0")));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(clock.untilShown(QStringLiteral("tour-play"), 3000)) << textsOf(app);
    EXPECT_TRUE(gone(clock, app, QStringLiteral("tour-wait-screen")));
    ASSERT_TRUE(clock.until([&] { return waitingInTheRoom(lever).isEmpty(); }))
        << "the room is left";
    EXPECT_FALSE(botJoins(lever));
    EXPECT_FALSE(app.shown(QStringLiteral("duel-mcq-option-0"))) << textsOf(app);
    EXPECT_TRUE(app.shown(QStringLiteral("tour-page"))) << textsOf(app);

    // In again and staying: the bot joins, the tagged duel replaces the room.
    app.click(QStringLiteral("tour-play"));
    ASSERT_TRUE(clock.untilShown(QStringLiteral("tour-wait-screen"))) << textsOf(app);
    ASSERT_TRUE(clock.until([&] { return waitingInTheRoom(lever) == me; })) << textsOf(app);
    ASSERT_TRUE(botJoins(lever));
    ASSERT_TRUE(clock.untilShown(QStringLiteral("duel-mcq-option-0"), 15000)) << textsOf(app);
    EXPECT_TRUE(gone(clock, app, QStringLiteral("tour-wait-screen")));

    // The duel to its end: option 0 of each of the quick quiz's ten questions.
    const QStringList questions = {
        QString::fromUtf8("Усны томьёо аль нь вэ?"), QString::fromUtf8("Na — аль элемент вэ?"),
        QString::fromUtf8("pH 7 — ямар орчин вэ?"), QString::fromUtf8("CO₂ молекулд хэдэн атом байдаг вэ?"),
        QString::fromUtf8("Хоолны давсны томьёо аль нь вэ?"),
        QString::fromUtf8("Агаарт хамгийн их байдаг хий аль нь вэ?"),
        QString::fromUtf8("Цэвэр ус далайн түвшинд хэдэн хэмд буцалдаг вэ?"),
        QString::fromUtf8("Атомын цөмд юу байдаг вэ?"),
        QString::fromUtf8("Хүчил цэнхэр лакмусыг ямар өнгөтэй болгодог вэ?"),
        QString::fromUtf8("Төмөр зэврэхэд юутай урвалд ордог вэ?")};
    // An option takes a tap once it is enabled; the tap is in when the options wait for the
    // server's answer (disabled) or the next question is up.
    const auto optionOpen = [&] {
        auto* option = app.find(QStringLiteral("duel-mcq-option-0"));
        return option && option->isEnabled() && app.reachable("duel-mcq-option-0");
    };
    for (int q = 0; q < int(questions.size()); ++q) {
        const QString& question = questions[q];
        ASSERT_TRUE(clock.until([&] { return hasText(app, question) && optionOpen(); }))
            << question.toStdString() << ": " << textsOf(app);
        app.click(QStringLiteral("duel-mcq-option-0"));
        ASSERT_TRUE(clock.until([&] {
            return !optionOpen() || (q + 1 < int(questions.size()) && hasText(app, questions[q + 1]))
                   || app.shown(QStringLiteral("duel-result-tournament"));
        })) << question.toStdString() << " answered: " << textsOf(app);
    }
    ASSERT_TRUE(clock.untilShown(QStringLiteral("duel-result-tournament"), 20000)) << textsOf(app);
    EXPECT_TRUE(hasText(app, QString::fromUtf8("ТЭМЦЭЭН РҮҮ"))) << textsOf(app);

    // "To the tournament" is the cup's page again; Escape leaves it.
    app.click(QStringLiteral("duel-result-tournament"));
    ASSERT_TRUE(clock.untilShown(QStringLiteral("tour-page"))) << textsOf(app);
    EXPECT_TRUE(clock.untilShown(QStringLiteral("tour-bracket")));
    EXPECT_TRUE(gone(clock, app, QStringLiteral("duel-result-tournament")));
    EXPECT_FALSE(app.shown(QStringLiteral("tour-wait-screen")));
    app.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(clock.until([&] { return !app.shown(QStringLiteral("tour-page")); }, 3000)) << textsOf(app);
}

// Home's strip goes straight into the room of the ready match; the room's back button before
// the start leaves it for home, at the smallest window.
TEST(JourneyTournament, HomesReadyStripOpensTheRoomAndItsBackButtonLeavesBeforeTheStart)
{
    ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
    test_support::SocketIoTestServer server;
    ASSERT_TRUE(startServer(server)) << server.errorText().toStdString();
    JourneyApp app(signedInLearner(server.url().toString()));
    ASSERT_TRUE(app.firstRunToHome());
    if (app.runUntil([&] { return app.reachable("heard-from-skip"); }, 3000))
        app.click("heard-from-skip");
    ASSERT_TRUE(app.waitFor(QStringLiteral("home-tournament-play"))) << textsOf(app);
    app.click(QStringLiteral("home-tournament-play"));
    WallClock clock(app);
    ASSERT_TRUE(clock.untilShown(QStringLiteral("tour-wait-screen"))) << textsOf(app);
    ASSERT_TRUE(clock.untilShown(QStringLiteral("tour-wait-me"))) << textsOf(app);
    EXPECT_TRUE(clock.untilShown(QStringLiteral("tour-wait-ring")));
    app.resizeView(QSize(854, 480));
    clock.wait(300);
    EXPECT_TRUE(app.reachable(QStringLiteral("tour-back"))) << textsOf(app);
    app.click(QStringLiteral("tour-back"));
    ASSERT_TRUE(gone(clock, app, QStringLiteral("tour-wait-screen"))) << textsOf(app);
    EXPECT_TRUE(clock.untilShown(QStringLiteral("home"), 3000)) << textsOf(app);
}

// The round screen of a tournament of 128: its name search shows its hint, then what the learner
// types, key after key, in the field that keeps the keyboard while the list below follows.
TEST(JourneyTournament, TheRoundScreensSearchTakesEveryKeyTypedAndFiltersTheMatches)
{
    ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
    test_support::SocketIoTestServer server;
    ASSERT_TRUE(startServer(server)) << server.errorText().toStdString();
    JourneyApp app(signedInLearner(server.url().toString()));
    ASSERT_TRUE(app.firstRunToHome());
    if (app.runUntil([&] { return app.reachable("heard-from-skip"); }, 3000))
        app.click("heard-from-skip");
    // The tournament's page as a link opens it, and its first round's stage from there.
    ASSERT_TRUE(app.openRoute(QStringLiteral("/tournament/big")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("tour-stage-0"))) << textsOf(app);
    ASSERT_TRUE(app.runUntil([&] { return app.reachable(QStringLiteral("tour-stage-0")); })) << textsOf(app);
    app.click(QStringLiteral("tour-stage-0"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("tour-round-screen"))) << textsOf(app);
    ASSERT_TRUE(app.waitFor(QStringLiteral("tour-round-match-0"))) << textsOf(app);
    const auto field = [&] { return qobject_cast<platform::ui::LineInput*>(app.find(QStringLiteral("tour-round-search"))); };
    ASSERT_TRUE(field());
    // The ink drawn inside the field's text area (its frame left out): the hint's grey letters
    // are lighter than ink, typed ones are ink.
    const auto inkInField = [&] {
        const QImage shot = app.grab();
        const QRect inner = app.rectInView(QStringLiteral("tour-round-search")).toAlignedRect().adjusted(20, 8, -20, -8);
        int ink = 0, marks = 0;
        for (int y = std::max(0, inner.top()); y <= std::min(shot.height() - 1, inner.bottom()); ++y)
            for (int x = std::max(0, inner.left()); x <= std::min(shot.width() - 1, inner.right()); ++x) {
                const int v = qGray(shot.pixel(x, y));
                ink += v < 90 ? 1 : 0;
                marks += v < 230 ? 1 : 0;
            }
        return std::pair{ink, marks};
    };
    for (const QSize size : {QSize(854, 480), QSize(1280, 720)}) {
        app.resizeView(size);
        app.run(300);
        ASSERT_TRUE(app.reachable(QStringLiteral("tour-round-search"))) << size.width();
        EXPECT_GT(inkInField().second, 30) << size.width() << ": the hint is drawn";
        EXPECT_EQ(inkInField().first, 0) << size.width() << ": nothing typed yet";
    }
    app.click(QStringLiteral("tour-round-search"));
    ASSERT_TRUE(app.runUntil([&] { return field() && field()->isFocused(); }));
    app.typeText(QStringLiteral("12"));
    app.run(300);
    ASSERT_TRUE(field());
    EXPECT_EQ(field()->text(), QStringLiteral("12"));
    EXPECT_TRUE(field()->isFocused()) << "the field keeps the keyboard after each key";
    EXPECT_GT(inkInField().first, 20) << "the typed digits are drawn";
    // Only matches of a player whose name holds "12" stay: the 128 are "<name> 3" to "<name> 15".
    const QStringList texts = app.visibleTexts();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Болд 12"))) << textsOf(app);
    for (const char* name : {"Болд", "Сараа", "Тэмүүлэн", "Номин", "Анар", "Хулан", "Ганбат", "Энхжин", "Мөнх", "Солонго"})
        for (const int other : {3, 11, 13}) {
            const QString player = QString::fromUtf8(name) + u' ' + QString::number(other);
            EXPECT_FALSE(texts.contains(player)) << player.toStdString() << " is left in";
        }
    app.saveShot(QStringLiteral("tour_round_search_12"));
    app.pressKey(Qt::Key_Backspace);
    app.run(300);
    EXPECT_EQ(field()->text(), QStringLiteral("1"));
    EXPECT_TRUE(field()->isFocused());
}

}  // namespace
}  // namespace zirvel::journey
