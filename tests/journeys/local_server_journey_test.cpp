// The app against its own local server (server/main.js, started on a free loopback port with a
// fresh data folder): the sample learner signs in, takes an exam-practice paper to its end and
// reviews it, and asks the assistant, whose answer leads to its topic; a quiz duel with a second
// learner to its result, a friend's race invitation and the race, a tournament registration and a
// talk in the global room.
// And the server killed in the middle of an attempt: the attempt says it is offline and keeps
// every answer, which reaches the restarted server, where the account and the saved answers are
// still there; and in the middle of a duel: the duel says the connection is gone, and the app
// plays again once the server is back.
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/shell/zirvel_app.h"
#include "platform/socketio/socket_io_client.h"
#include "platform/router/router.h"
#include "support/outside_peer.h"
#include "support/server/local_server.h"

#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <boost/json/object.hpp>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using test_support::LocalServer;

const QString kEmail = QStringLiteral("learner@zirvel.test");
const QString kPassword = QStringLiteral("learner123");

std::string textsOf(const JourneyApp& app)
{
    return app.visibleTexts().join(" | ").toStdString();
}

// Shown within `ms` of wall time (the server answers in real time) and settled.
bool arrives(WallClock& clock, JourneyApp& app, const QString& key, int ms = 20000)
{
    return clock.untilShown(key, ms) && app.waitFor(key);
}

// Home's sign-in with the e-mail and the password, and the questions asked of an account put off.
void signIn(WallClock& clock, JourneyApp& app)
{
    ASSERT_TRUE(app.waitFor("home-login"));
    app.click("home-login");
    ASSERT_TRUE(app.waitFor("auth-field-email"));
    app.click("auth-field-email");
    app.typeText(kEmail);
    app.pressKey(Qt::Key_Return);
    ASSERT_TRUE(arrives(clock, app, "auth-field-password")) << textsOf(app);
    app.click("auth-field-password");
    app.typeText(kPassword);
    app.pressKey(Qt::Key_Return);
    const QStringList later = {"heard-from-skip", "birth-year-later", "exam-prompt-skip"};
    ASSERT_TRUE(clock.until([&] {
        return (app.reachable("home") && !app.shown("auth-screen"))
               || std::any_of(later.begin(), later.end(), [&](const QString& key) { return app.reachable(key); });
    })) << textsOf(app);
    // Whatever the signed-in start asks, put off.
    for (int i = 0; i < 6; ++i) {
        clock.wait(600);
        bool asked = false;
        for (const QString& key : later)
            if (app.reachable(key)) {
                app.waitFor(key);
                app.click(key);
                asked = true;
            }
        if (!asked)
            break;
    }
    ASSERT_TRUE(app.reachable("home")) << textsOf(app);
    ASSERT_TRUE(app.waitFor("home-tile/eesh"));
}

// The letter half of a choice key chooses it (the other half strikes the letter out).
void choose(JourneyApp& app, const QString& letter)
{
    const QString key = QStringLiteral("eesh-choice-") + letter;
    ASSERT_TRUE(app.waitFor(key));
    const QRectF rect = app.rectInView(key);
    app.clickAt(QPoint(int(rect.left() + rect.width() / 5), int(rect.center().y())));
    app.run(300);
}

// From home through the hub and the picker into a timed attempt of the newest chemistry paper;
// the attempt's id.
QString startNewestPaper(WallClock& clock, JourneyApp& app, ZirvelApp* root)
{
    app.click("home-tile/eesh");
    if (!arrives(clock, app, "eesh-mode-full"))
        return {};
    app.click("eesh-mode-full");
    if (!arrives(clock, app, "eesh-pick-start") || !clock.untilText(QString::fromUtf8("2025 · A")))
        return {};
    app.click("eesh-pick-start");
    if (!arrives(clock, app, "eesh-confirm-ok"))
        return {};
    app.click("eesh-confirm-ok");
    QString id;
    clock.until([&] {
        const QString at = root->router().currentLocation().format();
        if (at.startsWith("/eesh/attempt/"))
            id = at.mid(QStringLiteral("/eesh/attempt/").size());
        return !id.isEmpty();
    });
    if (id.isEmpty() || !arrives(clock, app, "eesh-choice-B"))
        return {};
    return id;
}

// The answers the server holds for the attempt, asked with a sign-in of its own.
boost::json::object answersOnServer(const LocalServer& server, const QString& attemptId)
{
    const QString token = server.signIn(kEmail, kPassword);
    const LocalServer::Reply reply =
        server.request("GET", QStringLiteral("/api/eesh/attempts/") + attemptId, nullptr, token);
    if (reply.status != 200 || !reply.json.is_object())
        return {};
    const auto* answers = reply.json.as_object().if_contains("answers");
    return answers && answers->is_object() ? answers->as_object() : boost::json::object();
}

// The app on the local server with the wall clock it runs on, brought home and signed in as the
// sample learner.
struct OnServer {
    explicit OnServer(const LocalServer& server)
        : app([&] {
            JourneyOptions options;
            options.backend = server.url().toString();
            return options;
        }())
    {
    }
    // False when home or the sign-in failed (the failure is recorded).
    bool signedIn()
    {
        if (!app.firstRunToHome())
            return false;
        clock.emplace(app);
        signIn(*clock, app);
        return !::testing::Test::HasFatalFailure();
    }
    JourneyApp app;
    std::optional<WallClock> clock;
};

TEST(JourneyLocalServer, TheSampleLearnerFinishesAndReviewsAPaperAndTheAssistantLeadsToATopic)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    OnServer on(server);
    ASSERT_TRUE(on.signedIn());
    JourneyApp& app = on.app;
    WallClock& clock = *on.clock;
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    auto location = [&] { return root->router().currentLocation().format(); };

    // The newest chemistry paper: the first task answered right, the second wrong, the rest left.
    const QString id = startNewestPaper(clock, app, root);
    ASSERT_FALSE(id.isEmpty()) << location().toStdString() << ": " << textsOf(app);
    EXPECT_TRUE(app.shown("eesh-task-chem-2025-A-1")) << textsOf(app);
    choose(app, "B");
    app.saveShot("attempt");
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-task-chem-2025-A-2"));
    choose(app, "A");
    ASSERT_TRUE(clock.until([&] { return answersOnServer(server, id).size() == 2; })) << textsOf(app);
    for (int i = 2; i < 7; ++i) {
        ASSERT_TRUE(app.waitFor("eesh-next"));
        app.click("eesh-next");
        app.run(300);
    }
    ASSERT_TRUE(app.waitFor("eesh-finish")) << textsOf(app);
    app.click("eesh-finish");
    ASSERT_TRUE(app.waitFor("eesh-confirm-ok"));
    app.click("eesh-confirm-ok");
    ASSERT_TRUE(clock.until([&] { return location() == "/eesh/result/" + id; })) << location().toStdString();
    ASSERT_TRUE(arrives(clock, app, "eesh-result-percent")) << textsOf(app);
    // One point of ten.
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("10"))) << textsOf(app);
    app.saveShot("result");

    // The review of the missed task shows the right answer and why the chosen one is wrong.
    ASSERT_TRUE(arrives(clock, app, "eesh-grid-chem-2025-A-2"));
    app.click("eesh-grid-chem-2025-A-2");
    ASSERT_TRUE(arrives(clock, app, "eesh-review-chem-2025-A-2")) << location().toStdString();
    const QString review = app.visibleTexts().join(u' ');
    EXPECT_TRUE(review.contains(QString::fromUtf8("Зөв хариу: C"))) << review.toStdString();
    EXPECT_TRUE(review.contains(QString::fromUtf8("Нэрмэл ус"))) << review.toStdString();
    ASSERT_TRUE(arrives(clock, app, "eesh-link-topic-tsever-bodis-holits")) << textsOf(app);
    app.saveShot("review");

    // The assistant answers a suggested question; its topic button opens the topic.
    (void)root->router().push(QStringLiteral("/assistant"));
    const QString chip = QString::fromUtf8("assistant-suggest-Урвалын тэгшитгэлийг яаж тэнцүүлэх вэ?");
    ASSERT_TRUE(arrives(clock, app, chip)) << textsOf(app);
    app.click(chip);
    const QString topic = QStringLiteral("assistant-topic-urvalyn-tegshitgel");
    ASSERT_TRUE(clock.until([&] {
        const QGraphicsObject* button = app.find(topic);
        return button && button->boundingRect().height() > 0;
    })) << textsOf(app);
    ASSERT_TRUE(app.waitFor(topic));
    EXPECT_TRUE(app.visibleTexts().join(u' ').contains(QString::fromUtf8("СЭДЭВ ҮЗЭХ: Урвалын тэгшитгэл")))
        << textsOf(app);
    app.saveShot("assistant");
    app.click(topic);
    // The topic opens; with nothing done in it yet, its first test may be offered on top at once.
    ASSERT_TRUE(clock.until([&] {
        return location() == "/topic/urvalyn-tegshitgel"
               || location() == "/topic/urvalyn-tegshitgel/test?phase=pre";
    })) << location().toStdString();
    app.run(600);
    app.saveShot("topic");
}

// A second learner on the server's realtime channel, driven by the test: it waits in the quiz
// duel's queue and answers every round as soon as its duel starts.
class SecondLearner {
public:
    SecondLearner(const LocalServer& server, const LocalServer::Learner& learner)
        : m_id(learner.id)
    {
        platform::socketio::SocketIoOptions options;
        options.url = server.url();
        m_client = std::make_unique<platform::socketio::SocketIoClient>(options);
        m_client->setAuth(boost::json::object{{"token", learner.token.toStdString()}});
        m_events = m_client->subscribe([this](const platform::socketio::SocketEvent& e) {
            if (e.name == QLatin1String("duel:start") && e.data().is_object()) {
                const boost::json::object& start = e.data().as_object();
                m_duelId = QString::fromUtf8(start.at("duelId").as_string().c_str());
                m_startAt = start.at("startAt").to_number<qint64>();
                m_rounds = int(start.at("rounds").as_array().size());
            }
            if (e.name == QLatin1String("duel:end"))
                m_ended = true;
            onRace(e);
        });
        m_client->connect();
    }
    bool connected() const { return m_client->isConnected(); }
    void queue() { m_client->emit(QStringLiteral("duel:queue_join"), boost::json::object{{"mode", "quiz_blitz"}}); }
    // Once its duel has started (the countdown over): every round, each answered with the first
    // option.
    bool started() const { return !m_duelId.isEmpty() && QDateTime::currentMSecsSinceEpoch() > m_startAt; }
    void answerAll()
    {
        for (int round = 0; round < m_rounds; ++round)
            m_client->emit(QStringLiteral("duel:answer"), boost::json::object{{"duelId", m_duelId.toStdString()},
                                                                             {"round", round},
                                                                             {"choice", 0}});
    }
    bool ended() const { return m_ended; }

    // A race of its own: a room on a short board, the app's learner invited into it; it rolls on
    // its turns and answers its questions with the first option.
    void hostRace() { m_client->emit(QStringLiteral("race:create"), boost::json::object{{"goal", 12}}); }
    bool hasRoom() const { return !m_roomId.isEmpty(); }
    void invite(const QString& userId)
    {
        m_client->emit(QStringLiteral("race:invite"), boost::json::object{{"roomId", m_roomId.toStdString()},
                                                                          {"toUserId", userId.toStdString()}});
    }
    int lobbyPlayers() const { return m_lobbyPlayers; }
    void startRace() { m_client->emit(QStringLiteral("race:start_request"), boost::json::object{{"roomId", m_roomId.toStdString()}}); }
    bool raceEnded() const { return m_raceEnded; }

    // The global room: a message of its own, and the texts of the messages others sent there.
    void sayInRoom(const QString& text)
    {
        m_client->emit(QStringLiteral("room:send"), boost::json::object{{"room", "global"}, {"text", text.toStdString()}});
    }
    const QStringList& roomHeard() const { return m_roomHeard; }

private:
    void onRace(const platform::socketio::SocketEvent& e)
    {
        if (!e.data().is_object())
            return;
        const boost::json::object& d = e.data().as_object();
        const auto text = [&](const char* key) {
            const auto* v = d.if_contains(key);
            return v && v->is_string() ? QString::fromUtf8(v->as_string().c_str()) : QString();
        };
        if (e.name == QLatin1String("room:message"))
            m_roomHeard << text("text");
        const boost::json::object race{{"raceId", m_roomId.toStdString()}};
        if (e.name == QLatin1String("race:lobby")) {
            m_roomId = text("roomId");
            m_lobbyPlayers = int(d.at("players").as_array().size());
        } else if (e.name == QLatin1String("race:turn") && text("turnUserId") == m_id) {
            m_client->emit(QStringLiteral("race:roll"), race);
        } else if (e.name == QLatin1String("race:question") && text("userId") == m_id) {
            boost::json::object answer = race;
            answer["choice"] = 0;
            m_client->emit(QStringLiteral("race:answer"), answer);
        } else if (e.name == QLatin1String("race:end")) {
            m_raceEnded = true;
        }
    }

    QString m_id;
    QStringList m_roomHeard;
    QString m_roomId;
    int m_lobbyPlayers = 0;
    bool m_raceEnded = false;
    std::unique_ptr<platform::socketio::SocketIoClient> m_client;
    platform::socketio::Subscription m_events;
    QString m_duelId;
    qint64 m_startAt = 0;
    int m_rounds = 0;
    bool m_ended = false;
};

// From home to the quiz duel's lobby tile and a search for a random opponent.
void searchQuizDuel(WallClock& clock, JourneyApp& app)
{
    ASSERT_TRUE(app.waitFor("home-tile/duel"));
    app.click("home-tile/duel");
    ASSERT_TRUE(arrives(clock, app, "duel-lobby")) << textsOf(app);
    expectReadable(app, QStringLiteral("duel lobby"));
    app.click("lobby-cat-0");
    ASSERT_TRUE(arrives(clock, app, "lobby-mode-quiz_blitz")) << textsOf(app);
    app.click("lobby-mode-quiz_blitz");
    ASSERT_TRUE(arrives(clock, app, "lobby-random")) << textsOf(app);
    app.click("lobby-random");
}

// Answers each question the duel shows with its first option until `done`.
bool answerUntil(WallClock& clock, JourneyApp& app, const std::function<bool()>& done)
{
    return clock.until([&] {
        if (done())
            return true;
        if (app.reachable("duel-mcq-option-0"))
            app.click("duel-mcq-option-0");
        return false;
    }, 60000);
}

TEST(JourneyLocalServer, TwoLearnersPlayAQuizDuelToItsResult)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    SecondLearner other(server, server.registerLearner(QString::fromUtf8("Номин")));
    OnServer on(server);
    ASSERT_TRUE(on.signedIn());
    JourneyApp& app = on.app;
    WallClock& clock = *on.clock;
    ASSERT_TRUE(clock.until([&] { return other.connected(); }));
    other.queue();

    // The search pairs the app's learner with the one waiting; both play the four rounds.
    searchQuizDuel(clock, app);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(clock.until([&] { return other.started(); })) << textsOf(app);
    ASSERT_TRUE(arrives(clock, app, "duel-mcq-option-0")) << textsOf(app);
    app.saveShot("duel");
    expectReadable(app, QStringLiteral("duel play"));
    other.answerAll();
    ASSERT_TRUE(answerUntil(clock, app, [&] { return app.reachable("duel-result"); })) << textsOf(app);
    ASSERT_TRUE(app.waitFor("duel-result"));
    EXPECT_TRUE(clock.until([&] { return other.ended(); }));
    EXPECT_TRUE(app.visibleTexts().join(u' ').contains(QString::fromUtf8("Номин"))) << textsOf(app);
    app.saveShot("duel-result");
    expectReadable(app, QStringLiteral("duel result"));
}

// A friend invites the app's learner into a dice race: the invitation shows over home, its
// acceptance opens the race's lobby, and the race runs turn by turn to its ranking.
TEST(JourneyLocalServer, AFriendsRaceInvitationIsAcceptedAndTheRaceIsPlayedToItsEnd)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    const LocalServer::Learner friendAccount = server.registerLearner(QString::fromUtf8("Номин"));
    LocalServer::Learner me;
    me.token = server.signIn(kEmail, kPassword);
    me.id = QString::fromUtf8(
        server.request("GET", QStringLiteral("/api/me"), nullptr, me.token).json.at("user").at("_id").as_string().c_str());
    ASSERT_TRUE(server.befriend(friendAccount, me));
    SecondLearner other(server, friendAccount);
    OnServer on(server);
    ASSERT_TRUE(on.signedIn());
    JourneyApp& app = on.app;
    WallClock& clock = *on.clock;

    ASSERT_TRUE(clock.until([&] { return other.connected(); }));
    other.hostRace();
    ASSERT_TRUE(clock.until([&] { return other.hasRoom(); }));
    other.invite(me.id);
    ASSERT_TRUE(arrives(clock, app, "race-invite-accept")) << textsOf(app);
    EXPECT_TRUE(app.visibleTexts().join(u' ').contains(QString::fromUtf8("Номин"))) << textsOf(app);
    app.saveShot("race-invitation");
    expectReadable(app, QStringLiteral("race invitation"));
    app.click("race-invite-accept");
    ASSERT_TRUE(arrives(clock, app, "race-lobby")) << textsOf(app);
    ASSERT_TRUE(clock.until([&] { return other.lobbyPlayers() == 2; })) << textsOf(app);
    expectReadable(app, QStringLiteral("race lobby"));

    other.startRace();
    ASSERT_TRUE(arrives(clock, app, "race-play")) << textsOf(app);
    ASSERT_TRUE(clock.until([&] {
        if (app.shown("race-end-title"))
            return true;
        if (app.reachable("race-option-0"))
            app.click("race-option-0");
        else if (app.reachable("race-roll"))
            app.click("race-roll");
        return false;
    }, 60000)) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return other.raceEnded(); }));
    EXPECT_TRUE(app.shown("race-rank-" + me.id)) << textsOf(app);
    app.saveShot("race-end");
    expectReadable(app, QStringLiteral("race end"));
}

// The id of the first tournament taking registrations, and whether the learner is registered
// for it, as the server has it.
struct OpenTournament {
    QString id;
    bool registered = false;
};
OpenTournament openTournament(const LocalServer& server, const QString& token)
{
    const LocalServer::Reply reply = server.request("GET", QStringLiteral("/api/tournaments"), nullptr, token);
    if (reply.status != 200 || !reply.json.is_object())
        return {};
    for (const boost::json::value& item : reply.json.at("items").as_array()) {
        const boost::json::object& t = item.as_object();
        if (t.at("status") == "registration")
            return {QString::fromUtf8(t.at("id").as_string().c_str()), t.at("registered").as_bool()};
    }
    return {};
}

// The sample learner registers for the cup that takes registrations, from its card in the list.
TEST(JourneyLocalServer, TheSampleLearnerRegistersForATournament)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    const QString token = server.signIn(kEmail, kPassword);
    const OpenTournament cup = openTournament(server, token);
    ASSERT_FALSE(cup.id.isEmpty());
    ASSERT_FALSE(cup.registered);
    OnServer on(server);
    ASSERT_TRUE(on.signedIn());
    JourneyApp& app = on.app;
    WallClock& clock = *on.clock;

    app.click("home-tile/duel");
    ASSERT_TRUE(arrives(clock, app, "lobby-tournaments")) << textsOf(app);
    app.click("lobby-tournaments");
    ASSERT_TRUE(arrives(clock, app, "tour-card-" + cup.id)) << textsOf(app);
    expectReadable(app, QStringLiteral("tournament list"));
    app.click("tour-card-name-" + cup.id);
    ASSERT_TRUE(arrives(clock, app, "tour-register")) << textsOf(app);
    app.click("tour-register");
    ASSERT_TRUE(arrives(clock, app, "tour-unregister")) << textsOf(app);
    EXPECT_TRUE(openTournament(server, token).registered);
    const QString told = QString::fromUtf8("Бүртгэгдлээ! Тэмцээн эхлэхэд мэдэгдэл ирнэ.");
    EXPECT_TRUE(clock.untilText(told)) << textsOf(app);
    app.saveShot("tournament-registered");
    // The page itself, once the note that floats over it has gone.
    ASSERT_TRUE(clock.until([&] { return !app.visibleTexts().contains(told); })) << textsOf(app);
    expectReadable(app, QStringLiteral("tournament registered"));
}

// The global room between two learners: the app's message reaches the other, and the other's
// shows in the app.
TEST(JourneyLocalServer, TwoLearnersTalkInTheGlobalRoom)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    SecondLearner other(server, server.registerLearner(QString::fromUtf8("Номин")));
    OnServer on(server);
    ASSERT_TRUE(on.signedIn());
    JourneyApp& app = on.app;
    WallClock& clock = *on.clock;
    ASSERT_TRUE(clock.until([&] { return other.connected(); }));

    app.click("home-tile/chats");
    ASSERT_TRUE(arrives(clock, app, "room-composer")) << textsOf(app);
    // The sample learner's class room comes first; the global room is the menu's last.
    app.click("room-menu");
    ASSERT_TRUE(arrives(clock, app, "room-item-global")) << textsOf(app);
    app.click("room-item-global");
    ASSERT_TRUE(arrives(clock, app, "room-composer")) << textsOf(app);
    expectReadable(app, QStringLiteral("room"));
    // On a loaded machine the app's own channel may still be on its way: the room says so, and a
    // learner writes once it has gone.
    ASSERT_TRUE(clock.until([&] { return !app.shown("reconnect-strip"); })) << textsOf(app);
    app.click("room-composer");
    app.typeText(QStringLiteral("Sain uu, Nomin!"));
    app.pressKey(Qt::Key_Return);
    ASSERT_TRUE(clock.until([&] { return other.roomHeard().contains(QStringLiteral("Sain uu, Nomin!")); }))
        << other.roomHeard().join(" | ").toStdString() << "\n" << textsOf(app);

    other.sayInRoom(QString::fromUtf8("Сайн уу! Дуэль тоглох уу?"));
    ASSERT_TRUE(clock.untilText(QString::fromUtf8("Сайн уу! Дуэль тоглох уу?"))) << textsOf(app);
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("Sain uu, Nomin!"))) << textsOf(app);
    app.saveShot("room-chat");
    expectReadable(app, QStringLiteral("room with messages"));
}

TEST(JourneyLocalServer, AServerKilledInTheMiddleOfADuelSaysSoAndTheAppPlaysAgainWhenItIsBack)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    SecondLearner other(server, server.registerLearner(QString::fromUtf8("Номин")));
    OnServer on(server);
    ASSERT_TRUE(on.signedIn());
    JourneyApp& app = on.app;
    WallClock& clock = *on.clock;
    ASSERT_TRUE(clock.until([&] { return other.connected(); }));
    other.queue();
    searchQuizDuel(clock, app);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(arrives(clock, app, "duel-mcq-option-0")) << textsOf(app);

    // The server dies mid-duel: the duel says the connection is gone and takes no taps.
    server.kill();
    ASSERT_TRUE(arrives(clock, app, "duel-veil")) << textsOf(app);
    EXPECT_TRUE(app.visibleTexts().join(u' ').contains(QString::fromUtf8("Холболт тасарлаа"))) << textsOf(app);
    app.saveShot("duel-offline");

    // Back again with the accounts but not the duel (duels live in the server's memory): once
    // connected again the app learns that the duel is gone, says the match was called off and
    // goes back to the lobby, with no tap asked of the player.
    ASSERT_TRUE(server.restart()) << server.errorText().toStdString();
    EXPECT_FALSE(server.signIn(kEmail, kPassword).isEmpty());
    ASSERT_TRUE(clock.untilText(QString::fromUtf8("Сервер дахин эхэлсэн тул тоглолт цуцлагдлаа."), 40000))
        << textsOf(app);
    ASSERT_TRUE(arrives(clock, app, "duel-lobby")) << textsOf(app);
    app.saveShot("duel-after-restart");

    // And a new duel starts against the learner waiting again.
    ASSERT_TRUE(clock.until([&] { return other.connected(); }, 40000));
    other.queue();
    ASSERT_TRUE(arrives(clock, app, "lobby-random")) << textsOf(app);
    app.click("lobby-random");
    ASSERT_TRUE(arrives(clock, app, "duel-mcq-option-0")) << textsOf(app);
}

TEST(JourneyLocalServer, AServerKilledInTheMiddleOfAnAttemptLosesNoAnswer)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    OnServer on(server);
    ASSERT_TRUE(on.signedIn());
    JourneyApp& app = on.app;
    WallClock& clock = *on.clock;
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    const QString id = startNewestPaper(clock, app, root);
    ASSERT_FALSE(id.isEmpty()) << textsOf(app);

    choose(app, "B");
    ASSERT_TRUE(clock.until([&] { return answersOnServer(server, id).size() == 1; }));
    ASSERT_TRUE(arrives(clock, app, "eesh-save-saved")) << textsOf(app);

    // The server dies; the next answers are kept on this side and the attempt says it is offline.
    server.kill();
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-task-chem-2025-A-2"));
    choose(app, "C");
    ASSERT_TRUE(arrives(clock, app, "eesh-save-offline")) << textsOf(app);
    app.saveShot("attempt-offline");
    EXPECT_TRUE(app.visibleTexts().contains(QString::fromUtf8("Сүлжээгүй"))) << textsOf(app);
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-task-chem-2025-A-3"));
    choose(app, "A");
    EXPECT_TRUE(app.shown("eesh-save-offline"));

    // Back again on the same port and data: the account signs in, the answer saved before the
    // kill is there, and the app's retry brings the two given while it was down.
    ASSERT_TRUE(server.restart()) << server.errorText().toStdString();
    EXPECT_FALSE(server.signIn(kEmail, kPassword).isEmpty());
    ASSERT_TRUE(clock.until([&] { return answersOnServer(server, id).size() == 3; }, 40000))
        << textsOf(app);
    const boost::json::object answers = answersOnServer(server, id);
    EXPECT_EQ(answers.at("chem-2025-A-1"), "B");
    EXPECT_EQ(answers.at("chem-2025-A-2"), "C");
    EXPECT_EQ(answers.at("chem-2025-A-3"), "A");
    EXPECT_TRUE(arrives(clock, app, "eesh-save-saved")) << textsOf(app);
}

}  // namespace
}  // namespace zirvel::journey
