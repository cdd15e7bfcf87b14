// A tournament's whole life between two learners on the app's local server (server/main.js on
// loopback, a cup whose registration, check-in and start come within seconds): the app's learner
// and a second learner (a realtime client and the API, driven by the test) register, check in and
// play the final. The app follows it live without a page opened again: the counts of its list and
// its page, the badge as registration closes, both check-ins, the match that opens at the start,
// the opponent the bracket names, and the champion's result after the final.
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "platform/socketio/socket_io_client.h"
#include "support/outside_peer.h"
#include "support/server/local_server.h"

#include <QDateTime>
#include <QTimer>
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

// Opens the cup's page from its card in the list, once the card takes the click.
bool openPage(WallClock& clock, JourneyApp& app, const QString& cup)
{
    const QString name = "tour-card-name-" + cup;
    if (!clock.until([&] { return app.reachable(name); }) || !app.waitFor(name))
        return false;
    app.click(name);
    return clock.untilShown("tour-page");
}

// Whatever a signed-in home asks (where the learner heard of the app, the birth year, the exam
// prompt), put off; the subject it asks for: chemistry.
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

bool hasText(const JourneyApp& app, const QString& text)
{
    return app.visibleTexts().contains(text);
}

// The cup's life, from the server's start: registration for the first 20 s, check-in for the
// next 10 s, the start at 30 s; a match's room waits a minute; duels count down 0.3 s. (The app
// is registered within a few seconds and checks in within one, even on a busy machine; a longer
// wait only makes the test slower.)
void quickTimings(LocalServer& server)
{
    server.setEnv(QStringLiteral("ZIRVEL_TOURNAMENT_TIMINGS"),
                  QStringLiteral(R"({"leadMs": 30000, "checkInMs": 10000, "windowMs": 60000})"));
    server.setEnv(QStringLiteral("ZIRVEL_DUEL_TIMINGS"), QStringLiteral(R"({"--countdown-ms": 300})"));
}

// The tournament taking registrations, as the server lists it.
QString openCup(const LocalServer& server, const QString& token)
{
    const LocalServer::Reply reply = server.request("GET", QStringLiteral("/api/tournaments"), nullptr, token);
    if (reply.status != 200 || !reply.json.is_object())
        return {};
    for (const json::value& item : reply.json.at("items").as_array())
        if (item.at("status") == "registration")
            return QString::fromUtf8(item.at("id").as_string().c_str());
    return {};
}

// The second learner: registers and checks in through the API, watches the cup over the
// realtime channel (what it hears of the check-ins), joins its match's room when told it is ready
// and answers every question of the duel wrong.
class OtherPlayer {
public:
    OtherPlayer(const LocalServer& server, LocalServer::Learner learner, QString cup)
        : m_server(server)
        , m_learner(std::move(learner))
        , m_cup(std::move(cup))
    {
        platform::socketio::SocketIoOptions options;
        options.url = server.url();
        m_client = std::make_unique<platform::socketio::SocketIoClient>(options);
        m_client->setAuth(json::object{{"token", m_learner.token.toStdString()}});
        m_events = m_client->subscribe([this](const platform::socketio::SocketEvent& e) {
            if (e.data().is_object())
                onEvent(e.name, e.data().as_object());
        });
        m_client->connect();
    }

    bool connected() const { return m_client->isConnected(); }
    void watch() { m_client->emit(QStringLiteral("tour:watch"), json::object{{"id", m_cup.toStdString()}}); }
    int call(const char* what) const
    {
        return m_server.request("POST", QStringLiteral("/api/tournaments/%1/%2").arg(m_cup, QLatin1String(what)),
                                json::object{}, m_learner.token)
            .status;
    }
    // The check-ins the last `tour:checkin` counted (-1: none heard).
    int checkedInHeard() const { return m_checkedIn; }
    bool toldReady() const { return m_readyIdx >= 0; }
    void joinMatch()
    {
        m_client->emit(QStringLiteral("tour:join_match"),
                       json::object{{"id", m_cup.toStdString()}, {"idx", m_readyIdx}});
    }
    bool duelEnded() const { return m_ended; }

private:
    void onEvent(const QString& name, const json::object& d)
    {
        if (name == QLatin1String("tour:checkin"))
            m_checkedIn = int(d.at("checkedIn").to_number<int>());
        else if (name == QLatin1String("tour:match_ready"))
            m_readyIdx = int(d.at("idx").to_number<int>());
        else if (name == QLatin1String("duel:start")) {
            const std::string duel(d.at("duelId").as_string());
            const int rounds = int(d.at("rounds").as_array().size());
            const qint64 wait = std::max<qint64>(0, d.at("startAt").to_number<qint64>()
                                                        - QDateTime::currentMSecsSinceEpoch() + 50);
            // No option is -1: every answer wrong, so the app's learner wins with one right.
            QTimer::singleShot(int(wait), m_client.get(), [this, duel, rounds] {
                for (int round = 0; round < rounds; ++round)
                    m_client->emit(QStringLiteral("duel:answer"),
                                   json::object{{"duelId", duel}, {"round", round}, {"choice", -1}});
            });
        } else if (name == QLatin1String("duel:end"))
            m_ended = true;
    }

    const LocalServer& m_server;
    LocalServer::Learner m_learner;
    QString m_cup;
    std::unique_ptr<platform::socketio::SocketIoClient> m_client;
    platform::socketio::Subscription m_events;
    int m_checkedIn = -1;
    int m_readyIdx = -1;
    bool m_ended = false;
};

TEST(JourneyTournamentServer, TwoLearnersRegisterCheckInAndPlayTheFinalWhileThePageFollowsLive)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    quickTimings(server);
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    const LocalServer::Learner meAccount = server.registerLearner(QString::fromUtf8("Бат"));
    const LocalServer::Learner otherAccount = server.registerLearner(QString::fromUtf8("Номин"));
    ASSERT_FALSE(meAccount.id.isEmpty());
    ASSERT_FALSE(otherAccount.id.isEmpty());
    const QString cup = openCup(server, meAccount.token);
    ASSERT_FALSE(cup.isEmpty());

    // The other learner is in first and watches the cup.
    OtherPlayer other(server, otherAccount, cup);
    EXPECT_EQ(other.call("register"), 200);

    SignedInLearner me;
    me.token = meAccount.token;
    me.id = meAccount.id;
    me.name = meAccount.name;
    me.email = meAccount.email;
    JourneyApp app(signedInOptions(server.url().toString(), me));
    ASSERT_TRUE(app.firstRunToHome());
    WallClock clock(app);
    ASSERT_TRUE(clock.until([&] { return other.connected(); }));
    other.watch();
    putOffQuestions(clock, app);

    // The list through the duel lobby: the cup's card counts the one registered.
    ASSERT_TRUE(app.waitFor("home-tile/duel")) << textsOf(app);
    app.click("home-tile/duel");
    ASSERT_TRUE(clock.untilShown("lobby-tournaments")) << textsOf(app);
    app.waitFor("lobby-tournaments");
    app.click("lobby-tournaments");
    const QString card = "tour-card-" + cup;
    ASSERT_TRUE(clock.untilShown(card)) << textsOf(app);
    ASSERT_TRUE(app.waitFor(card));
    EXPECT_EQ(shownText(app, "tour-card-count-" + cup), QStringLiteral("1 / 8"));

    // Registered from the page: the page and, back on the list, the card both count two.
    ASSERT_TRUE(openPage(clock, app, cup)) << textsOf(app);
    ASSERT_TRUE(clock.untilShown("tour-register")) << textsOf(app);
    EXPECT_EQ(textUnder(app, "tour-status"), QString::fromUtf8("БҮРТГЭЛ НЭЭЛТТЭЙ"));
    app.waitFor("tour-register");
    app.click("tour-register");
    ASSERT_TRUE(clock.untilShown("tour-unregister")) << textsOf(app);
    EXPECT_TRUE(clock.until([&] {
        return textUnder(app, "tour-checkin-view").contains(QString::fromUtf8("БҮРТГҮҮЛСЭН 2"));
    })) << textUnder(app, "tour-checkin-view").toStdString() << ": " << textsOf(app);
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(clock.untilShown(card)) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return textUnder(app, "tour-card-count-" + cup) == QStringLiteral("2 / 8"); }))
        << textUnder(app, "tour-card-count-" + cup).toStdString();
    // Registration closes as check-in opens: the list's badge says so without the list loaded again.
    EXPECT_TRUE(clock.until([&] { return textUnder(app, card).contains(QString::fromUtf8("УДАХГҮЙ ЭХЭЛНЭ")); }, 30000))
        << textUnder(app, card).toStdString();
    expectReadable(app, QStringLiteral("tournament list"));

    // The page again, left open: as registration closes and check-in opens, the badge and the
    // ready button change by themselves.
    ASSERT_TRUE(openPage(clock, app, cup)) << textsOf(app);
    ASSERT_TRUE(clock.untilShown("tour-checkin", 30000)) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return textUnder(app, "tour-status") == QString::fromUtf8("УДАХГҮЙ ЭХЭЛНЭ"); }, 3000))
        << textUnder(app, "tour-status").toStdString();
    app.waitFor("tour-checkin");
    expectReadable(app, QStringLiteral("check-in open"));

    // Both check in, the app's learner first: each side reads two of two.
    app.click("tour-checkin");
    ASSERT_TRUE(clock.untilShown("tour-checkin-done")) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return textUnder(app, "tour-ready-count") == QStringLiteral("1"); }))
        << textsOf(app);
    EXPECT_EQ(other.call("checkin"), 200);
    EXPECT_TRUE(clock.until([&] { return textUnder(app, "tour-ready-count") == QStringLiteral("2"); }, 5000))
        << textsOf(app);
    EXPECT_TRUE(hasText(app, QStringLiteral(" / 2"))) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return other.checkedInHeard() == 2; }, 5000)) << other.checkedInHeard();

    // The start, on the same page: the match is ready without the page being opened again, and
    // the other learner is told so too.
    const QString ready = QString::fromUtf8("Таны тоглолт бэлэн боллоо!");
    ASSERT_TRUE(clock.until([&] { return hasText(app, ready); }, 30000)) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return other.toldReady(); }, 5000));
    ASSERT_TRUE(clock.untilShown("tour-play")) << textsOf(app);
    app.waitFor("tour-play");
    expectReadable(app, QStringLiteral("match ready"));

    // The room names the opponent the bracket gives.
    app.click("tour-play");
    ASSERT_TRUE(clock.untilShown("tour-wait-screen")) << textsOf(app);
    ASSERT_TRUE(clock.untilShown("tour-wait-opp")) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return hasText(app, QString::fromUtf8("Номин")); }, 3000)) << textsOf(app);
    EXPECT_FALSE(hasText(app, QString::fromUtf8("ТОДРООГҮЙ"))) << textsOf(app);

    // The final: the other learner comes in and answers everything wrong; the app's learner
    // answers with the first option and so wins it.
    other.joinMatch();
    ASSERT_TRUE(clock.until([&] {
        if (app.shown("duel-result-tournament"))
            return true;
        if (auto* option = app.find("duel-mcq-option-0"); option && option->isEnabled() && app.reachable("duel-mcq-option-0"))
            app.click("duel-mcq-option-0");
        return false;
    }, 60000)) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return other.duelEnded(); }));
    ASSERT_TRUE(app.waitFor("duel-result-tournament"));
    EXPECT_TRUE(hasText(app, QString::fromUtf8("Баяр хүргэе — та аварга боллоо!"))) << textsOf(app);
    EXPECT_FALSE(hasText(app, QString::fromUtf8("Та дараагийн шатанд гарлаа!"))) << textsOf(app);
    expectReadable(app, QStringLiteral("final's result"));

    // Back on the page: the champion, and no match left to play.
    app.click("duel-result-tournament");
    ASSERT_TRUE(clock.untilShown("tour-page")) << textsOf(app);
    EXPECT_TRUE(clock.untilShown("tour-champion", 5000)) << textsOf(app);
    EXPECT_FALSE(app.shown("tour-play")) << textsOf(app);
    EXPECT_FALSE(hasText(app, ready)) << textsOf(app);

    // Home again, where what it asks on a first visit waits for it to be in view.
    clock.escapeToHome();
    putOffQuestions(clock, app);
    EXPECT_TRUE(clock.until([&] { return app.reachable("home"); }, 5000)) << textsOf(app);
}

}  // namespace
}  // namespace zirvel::journey
