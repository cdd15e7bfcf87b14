// Chat and people between two learners on the app's local server (server/main.js on loopback):
// the chat tile's room named on its page, the composer at the longest message, a swear that mutes
// and the duel challenge the muted learner is then refused; a friend's profile with what the server
// says of them, and the block and its undoing, each asked with words that say what they do.
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "platform/socketio/socket_io_client.h"
#include "platform/ui/layout/scroll_into_view.h"
#include "platform/ui/text/paragraph.h"
#include "support/outside_peer.h"
#include "support/server/local_server.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace zirvel::journey {
namespace {

using test_support::LocalServer;
namespace json = boost::json;

std::string textsOf(const JourneyApp& app)
{
    return app.visibleTexts().join(" | ").toStdString();
}

bool showsTextWith(const JourneyApp& app, const QString& part)
{
    for (const QString& text : app.visibleTexts())
        if (text.contains(part))
            return true;
    return false;
}

// Every text the item with this key and its children draw, joined by spaces.
QString textUnder(const QGraphicsItem* item)
{
    if (!item || !item->isVisible())
        return {};
    QStringList parts{drawnText(item)};
    for (const QGraphicsItem* child : item->childItems())
        parts << textUnder(child);
    parts.removeAll(QString());
    return parts.join(u' ');
}
QString textUnder(const JourneyApp& app, const QString& key)
{
    return textUnder(app.find(key));
}

// Whatever a signed-in home asks, put off (the subject it asks for: chemistry).
void putOffQuestions(WallClock& clock, JourneyApp& app)
{
    for (int i = 0; i < 6; ++i) {
        clock.wait(600);
        bool asked = false;
        for (const QString& key : {"heard-from-skip", "birth-year-later", "exam-prompt-skip", "subject-pick-chem"})
            if (app.reachable(key)) {
                app.waitFor(key);
                app.click(key);
                asked = true;
            }
        if (!asked)
            break;
    }
}

bool arrives(WallClock& clock, JourneyApp& app, const QString& key, int ms = 20000)
{
    return clock.untilShown(key, ms) && app.waitFor(key);
}

// The same for a control further down a scrolled column: once the page holds it, it is scrolled
// to, as a learner scrolls a small window to it.
bool arrivesScrolled(WallClock& clock, JourneyApp& app, const QString& key, int ms = 20000)
{
    const auto scrolled = [&] {
        for (QGraphicsItem* item : app.view()->scene()->items())
            if (QGraphicsObject* object = item->toGraphicsObject();
                object && object->isVisible() && object->objectName() == key)
                platform::ui::scrollIntoView(object);
        return app.reachable(key);
    };
    if (!clock.until(scrolled, ms))
        return false;
    return arrives(clock, app, key, ms);
}

// The key of the first shown item whose key starts with `prefix`, or "".
QString shownKeyStarting(const JourneyApp& app, const QString& prefix)
{
    for (QGraphicsItem* item : app.view()->scene()->items())
        if (auto* object = item->toGraphicsObject(); object && object->isVisible()
                                                     && object->objectName().startsWith(prefix))
            return object->objectName();
    return {};
}

SignedInLearner signedIn(const LocalServer::Learner& a)
{
    return {.token = a.token, .id = a.id, .name = a.name, .email = a.email};
}

TEST(JourneyChatServer, TheRoomIsNamedTheComposerSaysItsLimitAndAMutedLearnerIsRefusedAChallenge)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    const LocalServer::Learner me = server.registerLearner(QString::fromUtf8("Бат"));
    const LocalServer::Learner other = server.registerLearner(QString::fromUtf8("Номин"));
    ASSERT_FALSE(me.id.isEmpty());
    ASSERT_FALSE(other.id.isEmpty());
    // The app's clock starts at the server's time, so a mute's minutes read as the server meant.
    JourneyOptions options = signedInOptions(server.url().toString(), signedIn(me));
    options.now = QDateTime::currentDateTime();
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome());
    WallClock clock(app);
    putOffQuestions(clock, app);

    // The chat tile opens the one room a learner without a class is in, under its name.
    ASSERT_TRUE(app.waitFor("home-tile/chats")) << textsOf(app);
    app.click("home-tile/chats");
    ASSERT_TRUE(arrives(clock, app, "room-composer")) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return textUnder(app, "room-title").contains(QString::fromUtf8("Бүх сурагчид")); }, 5000))
        << textsOf(app);
    expectReadable(app, QStringLiteral("room"));

    // At the longest message the composer says so.
    app.click("room-composer");
    app.typeText(QString(500, u'а'));
    EXPECT_TRUE(clock.untilShown("chat-limit-note", 5000)) << textsOf(app);
    EXPECT_TRUE(showsTextWith(app, QStringLiteral("500"))) << textsOf(app);
    expectReadable(app, QStringLiteral("composer at its limit"));
    app.pressKey(Qt::Key_A, Qt::ControlModifier);
    app.pressKey(Qt::Key_Backspace);
    EXPECT_TRUE(clock.until([&] { return !app.shown("chat-limit-note"); }, 5000)) << textsOf(app);

    // A third swear within the hour mutes the learner for a while, and the room says so.
    for (int i = 0; i < 3 && !app.shown("mute-banner"); ++i) {
        ASSERT_TRUE(clock.until([&] { return app.reachable("room-composer"); }, 5000)) << textsOf(app);
        app.click("room-composer");
        app.typeText(QString::fromUtf8("чи тэнэг"));
        app.pressKey(Qt::Key_Return);
        clock.wait(700);
    }
    ASSERT_TRUE(clock.untilShown("mute-banner", 10000)) << textsOf(app);

    // The other learner throws a challenge into the room; the muted learner's tap is refused with
    // the mute's words and the minutes left, in the learner's language, and no duel starts. The
    // first tap is held across a tick of the card's countdown, as a hand's tap may be.
    platform::socketio::SocketIoOptions socketOptions;
    socketOptions.url = server.url();
    platform::socketio::SocketIoClient nomin(socketOptions);
    nomin.setAuth(json::object{{"token", other.token.toStdString()}});
    nomin.connect();
    ASSERT_TRUE(clock.until([&] { return nomin.isConnected(); }));
    nomin.emit(QStringLiteral("room:challenge"), json::object{{"room", "global"}, {"mode", "quiz_blitz"}});
    QString play;
    ASSERT_TRUE(clock.until([&] { return !(play = shownKeyStarting(app, "challenge-play-")).isEmpty(); }))
        << textsOf(app);
    ASSERT_TRUE(app.waitFor(play));
    const QString countdown = QStringLiteral("challenge-left-") + play.mid(QStringLiteral("challenge-play-").size());
    const QString before = textUnder(app, countdown);
    ASSERT_FALSE(before.isEmpty()) << textsOf(app);
    const QPoint at = app.rectInView(play).center().toPoint();
    QTest::mousePress(app.view()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(clock.until([&] { return textUnder(app, countdown) != before; }, 5000)) << before.toStdString();
    QTest::mouseRelease(app.view()->viewport(), Qt::LeftButton, {}, at);
    const auto refusedWithMinutes = [&](const char* words, const char* minutes) {
        return clock.until([&] {
            return showsTextWith(app, QString::fromUtf8(words)) && showsTextWith(app, QString::fromUtf8(minutes));
        }, 5000);
    };
    EXPECT_TRUE(refusedWithMinutes("Чатын эрх тань хаагдсан үед чатаар дуэль тоглох боломжгүй. Эрх ", "минутын дараа нээгдэнэ."))
        << textsOf(app);
    clock.wait(500);
    EXPECT_FALSE(app.shown("duel-play")) << textsOf(app);

    ASSERT_TRUE(app.useLanguage(QStringLiteral("en")));
    ASSERT_TRUE(clock.until([&] { return app.reachable(play); }, 5000)) << textsOf(app);
    ASSERT_TRUE(app.waitFor(play));
    app.click(play);
    EXPECT_TRUE(refusedWithMinutes("While your chat is blocked, you can't play duels from the chat. It opens again in ", " min."))
        << textsOf(app);
    EXPECT_FALSE(showsTextWith(app, QStringLiteral("Swear"))) << textsOf(app);
    clock.wait(500);
    EXPECT_FALSE(app.shown("duel-play")) << textsOf(app);
    ASSERT_TRUE(app.useLanguage(QStringLiteral("mn")));

    clock.escapeToHome();
    putOffQuestions(clock, app);
}

// The sample learner's class room on the local server: the members sheet names the sample
// teacher whole, with the teacher's badge, in every language, in the small and the wide window
// and zoomed in on the small one.
TEST(JourneyChatServer, TheMembersSheetNamesTheSampleTeacherWholeWithTheBadgeInEveryLanguage)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    const QString token = server.signIn(QStringLiteral("learner@zirvel.test"), QStringLiteral("learner123"));
    ASSERT_FALSE(token.isEmpty());
    const LocalServer::Reply me = server.request("GET", QStringLiteral("/api/me"), nullptr, token);
    ASSERT_EQ(me.status, 200);
    const json::object& user = me.json.at("user").as_object();
    const SignedInLearner learner{.token = token,
                                  .id = QString::fromUtf8(user.at("_id").as_string().c_str()),
                                  .name = QString::fromUtf8(user.at("name").as_string().c_str()),
                                  .email = QStringLiteral("learner@zirvel.test")};
    JourneyApp app(signedInOptions(server.url().toString(), learner));
    ASSERT_TRUE(app.signedInFirstRunToHome()) << textsOf(app);
    WallClock clock(app);
    putOffQuestions(clock, app);
    ASSERT_TRUE(app.waitFor("home-tile/chats")) << textsOf(app);
    app.click("home-tile/chats");
    ASSERT_TRUE(arrives(clock, app, "members-toggle")) << textsOf(app);

    // The teacher's tile: the badge, and every text in it whole.
    const auto teacherTile = [&]() -> QGraphicsItem* {
        for (QGraphicsItem* item : app.view()->scene()->items())
            if (auto* o = item->toGraphicsObject(); o && o->isVisible() && o->objectName() == QStringLiteral("teacher-badge"))
                for (QGraphicsItem* up = item->parentItem(); up; up = up->parentItem())
                    if (auto* tile = up->toGraphicsObject(); tile && tile->objectName().startsWith(QStringLiteral("member-")))
                        return up;
        return nullptr;
    };
    const auto cutTexts = [](QGraphicsItem* tile) {
        QStringList cut;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (const auto* text = dynamic_cast<const platform::ui::Paragraph*>(item);
                text && item->isVisible() && (text->paragraphShortened() || text->paragraphExceeded()))
                cut << text->paragraphText();
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        walk(tile);
        return cut;
    };
    struct Window {
        QSize size;
        int zoomSteps;
    };
    const Window windows[] = {{{854, 480}, 0}, {{1280, 720}, 0}, {{854, 480}, 2}};
    for (const char* language : {"mn", "ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"}) {
        ASSERT_TRUE(app.useLanguage(QString::fromLatin1(language))) << language;
        for (const Window& window : windows) {
            app.resizeView(window.size);
            for (int i = 0; i < window.zoomSteps; ++i)
                app.pressKey(Qt::Key_Equal, Qt::ControlModifier);
            // A sheet opened while the list loads again (after a change of language) shows the
            // spinner it was opened with: it is opened again once the list is there.
            bool opened = false;
            for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
                if (app.shown("members-panel")) {
                    app.pressKey(Qt::Key_Escape);
                    ASSERT_TRUE(clock.until([&] { return !app.shown("members-panel"); }, 5000));
                }
                ASSERT_TRUE(clock.until([&] { return app.reachable("members-toggle"); }, 5000)) << textsOf(app);
                app.click("members-toggle");
                opened = clock.until([&] { return teacherTile() != nullptr; }, 4000);
            }
            ASSERT_TRUE(opened) << textsOf(app);
            app.run(600);
            const QString place = layoutPlace(app);
            QGraphicsItem* tile = teacherTile();
            ASSERT_TRUE(tile);
            EXPECT_TRUE(textUnder(tile).contains(QString::fromUtf8("Оюунаа"))) << place.toStdString();
            EXPECT_EQ(cutTexts(tile).join(" | ").toStdString(), "") << place.toStdString();
            app.pressKey(Qt::Key_Escape);
            ASSERT_TRUE(clock.until([&] { return !app.shown("members-panel"); }, 5000)) << place.toStdString();
            if (window.zoomSteps)
                app.pressKey(Qt::Key_0, Qt::ControlModifier);
        }
    }
    ASSERT_TRUE(app.useLanguage(QStringLiteral("mn")));
    clock.escapeToHome();
}

TEST(JourneyPeopleServer, AFriendsProfileShowsWhatTheServerSaysAndBlockAndUnblockSayWhatTheyDo)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    const LocalServer::Learner me = server.registerLearner(QString::fromUtf8("Бат"));
    const LocalServer::Learner saraa = server.registerLearner(QString::fromUtf8("Сараа"));
    ASSERT_FALSE(me.id.isEmpty());
    ASSERT_FALSE(saraa.id.isEmpty());
    ASSERT_TRUE(server.befriend(me, saraa));
    JourneyApp app(signedInOptions(server.url().toString(), signedIn(me)));
    ASSERT_TRUE(app.firstRunToHome());
    WallClock clock(app);
    putOffQuestions(clock, app);

    ASSERT_TRUE(app.waitFor("home-tile/friends")) << textsOf(app);
    app.click("home-tile/friends");
    const QString friendRow = QStringLiteral("friend-row-") + saraa.id;
    ASSERT_TRUE(arrives(clock, app, friendRow)) << textsOf(app);
    app.click(friendRow);
    ASSERT_TRUE(arrives(clock, app, "user-profile")) << textsOf(app);

    // The profile: the name, the stats the server sends (stars, duel and race wins, points) and
    // the day the friend joined.
    ASSERT_TRUE(arrives(clock, app, "profile-stats")) << textsOf(app);
    const QString stats = textUnder(app, "profile-stats");
    for (const char* word : {"од", "дуэл", "уралдаан", "оноо"})
        EXPECT_TRUE(stats.contains(QString::fromUtf8(word))) << word << ": " << stats.toStdString();
    ASSERT_TRUE(arrives(clock, app, "profile-member-since")) << textsOf(app);
    EXPECT_TRUE(textUnder(app, "profile-member-since").startsWith(QString::fromUtf8("Бүртгүүлсэн: ")))
        << textUnder(app, "profile-member-since").toStdString();
    EXPECT_TRUE(textUnder(app, "profile-name").contains(QString::fromUtf8("Сараа"))) << textsOf(app);
    expectReadable(app, QStringLiteral("friend's profile"));

    // The block, from the friend's chat menu, asks first and says that the friendship it ends
    // does not come back when it is undone.
    QString chat;
    for (int i = 0; app.shown(QStringLiteral("profile-action-%1").arg(i)); ++i)
        if (textUnder(app, QStringLiteral("profile-action-%1").arg(i)) == QString::fromUtf8("ЧАТ"))
            chat = QStringLiteral("profile-action-%1").arg(i);
    ASSERT_FALSE(chat.isEmpty()) << textsOf(app);
    app.click(chat);
    ASSERT_TRUE(arrives(clock, app, "chat-menu")) << textsOf(app);
    app.click("chat-menu");
    ASSERT_TRUE(arrives(clock, app, "moderation-block")) << textsOf(app);
    app.click("moderation-block");
    ASSERT_TRUE(arrives(clock, app, "block-confirm-yes")) << textsOf(app);
    EXPECT_TRUE(showsTextWith(app, QString::fromUtf8("блокоо буцаасан ч сэргэхгүй"))) << textsOf(app);
    expectReadable(app, QStringLiteral("block question"));
    app.click("block-confirm-yes");

    // Undone from the blocked list: the friend is back as a stranger, as the question said.
    ASSERT_TRUE(arrivesScrolled(clock, app, "friends-blocked")) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return !app.shown(friendRow); }, 5000)) << textsOf(app);
    app.click("friends-blocked");
    ASSERT_TRUE(arrives(clock, app, "blocked-unblock-" + saraa.id)) << textsOf(app);
    app.click("blocked-unblock-" + saraa.id);
    EXPECT_TRUE(clock.until([&] { return showsTextWith(app, QString::fromUtf8("Сараа-г блокоос гаргалаа.")); }, 5000))
        << textsOf(app);
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(arrivesScrolled(clock, app, "friends-blocked")) << textsOf(app);
    clock.wait(500);
    EXPECT_FALSE(app.shown(friendRow)) << textsOf(app);

    clock.escapeToHome();
    putOffQuestions(clock, app);
}

// The friend entry of `whom` in the friends list of the learner with this token (null: none).
std::optional<json::object> friendEntry(const LocalServer& server, const QString& token, const QString& whom)
{
    const LocalServer::Reply reply = server.request("GET", QStringLiteral("/api/me/friends"), nullptr, token);
    const json::value* friends = reply.json.is_object() ? reply.json.as_object().if_contains("friends") : nullptr;
    if (!friends || !friends->is_array())
        return std::nullopt;
    for (const json::value& f : friends->as_array())
        if (f.is_object() && f.as_object().if_contains("id") && f.as_object().at("id") == whom.toStdString().c_str())
            return f.as_object();
    return std::nullopt;
}

// The screen type a presence reply names ("" when it names none).
std::string screenType(const json::object& presence)
{
    const json::value* screen = presence.if_contains("screen");
    if (!screen || !screen->is_object() || !screen->as_object().if_contains("type"))
        return {};
    return json::value_to<std::string>(screen->as_object().at("type"));
}

// Presence as the two sides of a friendship and a stranger read it, on the local server. The
// app's learner is online at home, then in an activity, then back home once it is left, and away
// once the app is closed: the friend is told each step live and reads it in the friends list; a
// stranger's look at the profile tells none of it. In the app, the friend's profile has its
// presence line and the stranger's has none; and the friend's app reads the learner in and out of
// an activity in the chat header, and away once gone.
TEST(JourneyPeopleServer, PresenceIsToldToFriendsOnlyAndFollowsTheLearnerInAndOutOfAnActivity)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    const LocalServer::Learner me = server.registerLearner(QString::fromUtf8("Бат"));
    const LocalServer::Learner saraa = server.registerLearner(QString::fromUtf8("Сараа"));
    const LocalServer::Learner tuya = server.registerLearner(QString::fromUtf8("Туяа"));
    ASSERT_FALSE(me.id.isEmpty() || saraa.id.isEmpty() || tuya.id.isEmpty());
    ASSERT_TRUE(server.befriend(me, saraa));

    // What the friend's side is told of the learner, live.
    platform::socketio::SocketIoOptions socketOptions;
    socketOptions.url = server.url();
    platform::socketio::SocketIoClient friendSide(socketOptions);
    friendSide.setAuth(json::object{{"token", saraa.token.toStdString()}});
    std::vector<json::object> told;
    auto listening = friendSide.on(QStringLiteral("presence:friend"), [&](const platform::socketio::SocketEvent& e) {
        if (e.data().is_object() && e.data().as_object().if_contains("userId")
            && e.data().as_object().at("userId") == me.id.toStdString().c_str())
            told.push_back(e.data().as_object());
    });
    friendSide.connect();
    const auto strangerReads = [&] {
        const LocalServer::Reply reply =
            server.request("GET", QStringLiteral("/api/users/") + me.id, nullptr, tuya.token);
        return reply.json.is_object() ? reply.json.as_object() : json::object();
    };
    const auto lastTold = [&] { return told.empty() ? json::object() : told.back(); };

    {
        JourneyApp app(signedInOptions(server.url().toString(), signedIn(me)));
        ASSERT_TRUE(app.firstRunToHome());
        WallClock clock(app);
        putOffQuestions(clock, app);
        ASSERT_TRUE(clock.until([&] { return friendSide.isConnected(); }));

        struct Row {
            const char* step;
            std::function<void()> go;
            bool online;
            std::string screen;  // as the friend is told it ("" for none)
        };
        const Row rows[] = {
            {"online at home", [] {}, true, ""},
            {"in an activity",
             [&] {
                 ASSERT_TRUE(app.openRoute(QStringLiteral("/activity/act-states-quiz")));
                 ASSERT_TRUE(arrives(clock, app, "quiz-game")) << textsOf(app);
             },
             true, "activity"},
            {"left it",
             [&] {
                 app.pressKey(Qt::Key_Escape);
                 ASSERT_TRUE(clock.until([&] { return !app.shown("quiz-game"); })) << textsOf(app);
             },
             true, "home"},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.step);
            row.go();
            if (HasFatalFailure())
                return;
            if (!row.screen.empty())
                EXPECT_TRUE(clock.until([&] { return screenType(lastTold()) == row.screen; }))
                    << "the friend is told " << json::serialize(lastTold());
            std::optional<json::object> entry;
            EXPECT_TRUE(clock.until([&] {
                entry = friendEntry(server, saraa.token, me.id);
                return entry && entry->at("online") == row.online
                       && (row.screen.empty() || screenType(*entry) == row.screen);
            }, 5000)) << "the friends list says " << (entry ? json::serialize(*entry) : "nothing");
            const json::object stranger = strangerReads();
            EXPECT_EQ(stranger.at("friendship"), "none");
            EXPECT_FALSE(stranger.if_contains("online")) << json::serialize(stranger);
            EXPECT_FALSE(stranger.if_contains("screen")) << json::serialize(stranger);
        }

        // Read in the app: the friend online has a line, the stranger none at all.
        ASSERT_TRUE(app.openRoute(QStringLiteral("/user/") + saraa.id));
        ASSERT_TRUE(arrives(clock, app, "profile-presence")) << textsOf(app);
        EXPECT_EQ(textUnder(app, "profile-presence"), QString::fromUtf8("Онлайн"));
        app.saveShot("friend-profile");
        ASSERT_TRUE(app.openRoute(QStringLiteral("/user/") + tuya.id));
        ASSERT_TRUE(clock.until([&] { return textUnder(app, "profile-name").contains(QString::fromUtf8("Туяа")); }))
            << textsOf(app);
        ASSERT_TRUE(arrives(clock, app, "profile-stats")) << textsOf(app);
        EXPECT_FALSE(app.shown("profile-presence")) << textUnder(app, "profile-presence").toStdString();
        EXPECT_FALSE(showsTextWith(app, QString::fromUtf8("Офлайн"))) << textsOf(app);
        app.saveShot("stranger-profile");
    }
    // The friend's app: the learner away since the app closed, then, on a socket of the learner's
    // own as the app holds one, back online, in an activity and out of it, and away again, as the
    // header of their chat says it.
    JourneyApp app(signedInOptions(server.url().toString(), signedIn(saraa)));
    ASSERT_TRUE(app.firstRunToHome());
    WallClock clock(app);
    putOffQuestions(clock, app);
    EXPECT_TRUE(clock.until([&] { return lastTold().if_contains("online") && lastTold().at("online") == false; }))
        << "the friend is told the learner went away: " << json::serialize(lastTold());
    ASSERT_TRUE(app.openRoute(QStringLiteral("/chat/") + me.id));
    const auto header = [&] { return textUnder(app, "chat-presence-line"); };
    ASSERT_TRUE(arrives(clock, app, "chat-presence-line")) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return header() == QString::fromUtf8("Офлайн"); })) << header().toStdString();
    platform::socketio::SocketIoClient learnerSide(socketOptions);
    learnerSide.setAuth(json::object{{"token", me.token.toStdString()}});
    learnerSide.connect();
    ASSERT_TRUE(clock.until([&] { return learnerSide.isConnected(); }));
    EXPECT_TRUE(clock.until([&] { return header() == QString::fromUtf8("Онлайн"); })) << header().toStdString();
    learnerSide.emit(QStringLiteral("presence:update"),
                     json::object{{"screen", json::object{{"type", "activity"}, {"id", "act-states-quiz"}}}});
    // Named by its id in the reader's language.
    EXPECT_TRUE(clock.until([&] { return header() == QString::fromUtf8("«Бодисын гурван төлөв» тоглож байна"); }))
        << header().toStdString();
    learnerSide.emit(QStringLiteral("presence:update"), json::object{{"screen", json::object{{"type", "home"}}}});
    EXPECT_TRUE(clock.until([&] { return header() == QString::fromUtf8("Онлайн"); })) << header().toStdString();
    app.saveShot("friend-header-after-activity");
    learnerSide.disconnect();
    EXPECT_TRUE(clock.until([&] { return header() == QString::fromUtf8("Офлайн"); })) << header().toStdString();
}

}  // namespace
}  // namespace zirvel::journey
