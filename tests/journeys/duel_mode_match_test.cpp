// A full match of every duel mode of the lobby between two learners on the app's local server
// (server/main.js on loopback, quick round timings): two realtime clients queue for the mode, play
// it by its own moves to its end, and the two ends agree (one result the mirror of the other, the
// same scores from each side, the same reason), after both got the same start. A biology match of
// each mode a biology lobby offers plays on biology content.
//
// Then the app whose process is killed in the middle of a match of every mode, chemistry's and
// biology's (tools/duel_learner, the whole app) and started again on the same profile: back in the
// match on its play screen, or, when it stayed away past the grace time, shown its end there; the
// other learner is told of the drop, and wins nothing but a forfeit.
#include "support/outside_peer.h"
#include "journeys/duel_stayer.h"
#include "support/server/local_server.h"

#include "platform/socketio/socket_io_client.h"

#include <QDateTime>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

using test_support::LocalServer;
namespace json = boost::json;

// Spins the event loop until `done` holds or `limitMs` passes.
bool spinUntil(const std::function<bool()>& done, int limitMs)
{
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    poll.start();
    if (!done())
        loop.exec();
    return done();
}

std::string str(const json::object& o, const char* key)
{
    const json::value* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

json::array arr(const json::object& o, const char* key)
{
    const json::value* v = o.if_contains(key);
    return v && v->is_array() ? v->as_array() : json::array();
}

// One learner's client, playing the mode by a plain plan: `first` is the learner who queued
// first. Moves go out as soon as what they need has arrived; only rock-paper-scissors plays to
// the clock, as its rounds open at set times.
class Player {
public:
    Player(const LocalServer& server, const LocalServer::Learner& learner, std::string mode, std::string subject,
           bool first)
        : m_id(learner.id.toStdString())
        , m_mode(std::move(mode))
        , m_subject(std::move(subject))
        , m_first(first)
    {
        platform::socketio::SocketIoOptions options;
        options.url = server.url();
        m_client = std::make_unique<platform::socketio::SocketIoClient>(options);
        m_client->setAuth(json::object{{"token", learner.token.toStdString()}});
        m_events = m_client->subscribe([this](const platform::socketio::SocketEvent& e) {
            if (e.data().is_object())
                onEvent(e.name, e.data().as_object());
        });
        m_client->connect();
    }

    bool connected() const { return m_client->isConnected(); }
    void queue()
    {
        json::object join{{"mode", m_mode}};
        if (m_subject != "chem")
            join["subject"] = m_subject;
        m_client->emit(QStringLiteral("duel:queue_join"), std::move(join));
    }
    const std::optional<json::object>& start() const { return m_start; }
    const std::optional<json::object>& end() const { return m_end; }
    // The rounds of the modes that announce each round by a message of their own.
    int rounds() const { return m_rounds; }
    // The first tug-of-war question and the pairs board's title, as they came.
    const std::string& firstTugQuestion() const { return m_tugQuestion; }
    const std::string& memoryTitle() const { return m_memoryTitle; }

private:
    void move(const char* name, json::object payload)
    {
        payload["duelId"] = m_duelId;
        m_client->emit(QString::fromLatin1(name), std::move(payload));
    }

    void onEvent(const QString& name, const json::object& d)
    {
        if (name == QLatin1String("duel:start")) {
            m_start = d;
            m_duelId = str(d, "duelId");
            // The countdown first: a move before the start is refused.
            const qint64 wait = std::max<qint64>(0, d.at("startAt").to_number<qint64>()
                                                        - QDateTime::currentMSecsSinceEpoch() + 30);
            QTimer::singleShot(int(wait), m_client.get(), [this] { begin(); });
            return;
        }
        if (str(d, "duelId") != m_duelId)
            return;
        if (name == QLatin1String("duel:end"))
            m_end = d;
        else if (name == QLatin1String("duel:turn"))
            onTurn(str(d, "turnUserId") == m_id);
        else if (name == QLatin1String("duel:tug_round")) {
            if (m_tugQuestion.empty())
                m_tugQuestion = str(d, "q");
            move("duel:answer", {{"round", d.at("round")}, {"choice", m_first ? 0 : 1}});
        } else if (name == QLatin1String("duel:memory_board")) {
            m_memoryTitle = str(d, "title");
        } else if (name == QLatin1String("duel:memory_resolve")) {
            const json::array ix = arr(d, "indices");
            const int i = int(ix.at(0).to_number<int>()), j = int(ix.at(1).to_number<int>());
            m_tried.insert({std::min(i, j), std::max(i, j)});
            if (d.at("match").as_bool())
                m_taken.insert(i), m_taken.insert(j);
        } else if (name == QLatin1String("duel:xo_board")) {
            m_xoCells = arr(d, "cells");
        } else if (name == QLatin1String("duel:xo_result")) {
            if (d.at("correct").as_bool()) {
                m_taken.insert(int(d.at("cell").to_number<int>()));
                m_used.insert(int(d.at("number").to_number<int>()));
            }
        } else if (name == QLatin1String("duel:hc_round")) {
            ++m_rounds;
            if (m_first)
                for (int n = 1; n <= 20; ++n)
                    move("duel:tap", {{"round", d.at("round")}, {"number", n}});
        } else if (name == QLatin1String("duel:num_round")) {
            // The second learner knows each answer; the first always misses.
            static const int answers[] = {2, 11, 6, 18, 3};
            const int round = d.at("round").to_number<int>();
            ++m_rounds;
            move("duel:answer", {{"round", round}, {"value", m_first || round > 4 ? 0 : answers[round]}});
        } else if (name == QLatin1String("duel:cards_round")) {
            // Each learner plays its hand from one end, every card once.
            ++m_rounds;
            json::array hand = arr(m_start->at("cards").as_object(), "hand");
            if (m_first)
                std::reverse(hand.begin(), hand.end());
            for (const json::value& c : hand) {
                const int number = c.as_object().at("number").to_number<int>();
                if (m_used.insert(number).second) {
                    move("duel:pick", {{"round", d.at("round")}, {"card", number}});
                    break;
                }
            }
        } else if (name == QLatin1String("duel:bubble_phase")) {
            ++m_rounds;
            if (m_first)
                for (const json::value& b : arr(d, "balloons"))
                    move("duel:pop", {{"id", b.as_object().at("id")}});
        } else if (name == QLatin1String("duel:measure_round")) {
            move("duel:answer", {{"round", d.at("round")}, {"pours", json::array{m_first ? 2500 : 1000}}, {"drops", 0}});
        }
    }

    // What the mode plays once the countdown is over, before any round of its own arrives.
    void begin()
    {
        const json::object& s = *m_start;
        if (m_mode == "rps") {
            const json::object& rps = s.at("rps").as_object();
            const int count = rps.at("roundCount").to_number<int>();
            const qint64 roundMs = rps.at("roundMs").to_number<qint64>();
            const qint64 startAt = s.at("startAt").to_number<qint64>();
            for (int r = 0; r < count; ++r) {
                const qint64 in = startAt + r * roundMs + 30 - QDateTime::currentMSecsSinceEpoch();
                QTimer::singleShot(int(std::max<qint64>(0, in)), m_client.get(), [this, r] {
                    move("duel:answer", {{"round", r}, {"pick", m_first ? "rock" : "scissors"}});
                });
            }
        } else if (m_mode == "puzzle") {
            if (m_first)
                move("duel:puzzle_move", {{"arrangement", json::array{0, 1, 2, 3, 4, 5, 6, 7, 8}}});
        } else if (m_mode == "periodic") {
            const json::array rounds = arr(s.at("periodic").as_object(), "rounds");
            for (std::size_t r = 0; r < rounds.size(); ++r) {
                const int number = rounds[r].as_object().at("number").to_number<int>();
                move("duel:answer", {{"round", int(r)}, {"choice", m_first ? number : number + 1}});
            }
        } else if (const json::array rounds = arr(s, "rounds"); !rounds.empty()) {
            // The question modes: every round at once, the first learner always the first option.
            for (std::size_t r = 0; r < rounds.size(); ++r)
                move("duel:answer", {{"round", int(r)}, {"choice", m_first ? 0 : 1}});
        }
    }

    void onTurn(bool mine)
    {
        if (!mine)
            return;
        if (m_mode == "guess_who") {
            // The first learner guesses its element at once; the other asks a question.
            const json::object& gw = m_start->at("guessWho").as_object();
            if (m_first)
                move("duel:guess", {{"elementNumber", gw.at("yourSecret").as_object().at("number")}});
            else
                move("duel:ask", {{"qid", arr(gw, "questions").at(0).as_object().at("id")}});
        } else if (m_mode == "memory") {
            // The first pair of face-down cards not tried yet.
            const int count = 8;
            for (int i = 0; i < count; ++i)
                for (int j = i + 1; j < count; ++j)
                    if (!m_taken.count(i) && !m_taken.count(j) && !m_tried.count({i, j})) {
                        move("duel:flip", {{"index", i}});
                        move("duel:flip", {{"index", j}});
                        return;
                    }
        } else if (m_mode == "xo") {
            // The first free cell with the smallest number its rule allows.
            for (std::size_t c = 0; c < m_xoCells.size(); ++c) {
                if (m_taken.count(int(c)))
                    continue;
                const json::object& rule = m_xoCells[c].as_object().at("rule").as_object();
                for (int n = 1; n <= 54; ++n) {
                    const bool holds = str(rule, "kind") == "even" ? n % 2 == 0
                                                                  : n <= rule.at("value").to_number<int>();
                    if (holds && !m_used.count(n)) {
                        move("duel:xo_move", {{"board", 0}, {"cell", int(c)}, {"number", n}});
                        return;
                    }
                }
            }
        }
    }

    std::string m_id;
    std::string m_mode;
    std::string m_subject;
    bool m_first;
    std::unique_ptr<platform::socketio::SocketIoClient> m_client;
    platform::socketio::Subscription m_events;
    std::optional<json::object> m_start;
    std::optional<json::object> m_end;
    std::string m_duelId;
    std::set<std::pair<int, int>> m_tried;
    std::set<int> m_taken;
    std::set<int> m_used;
    json::array m_xoCells;
    int m_rounds = 0;
    std::string m_tugQuestion;
    std::string m_memoryTitle;
};

std::string mirrored(const std::string& result)
{
    return result == "win" ? "loss" : result == "loss" ? "win" : result;
}

// A match's mode and subject: "tug" is chemistry's, "bio:tug" biology's.
std::pair<std::string, std::string> subjectAndMode(const std::string& param)
{
    const std::size_t colon = param.find(':');
    return colon == std::string::npos ? std::pair{std::string("chem"), param}
                                      : std::pair{param.substr(0, colon), param.substr(colon + 1)};
}

// What each biology mode shows of its biology content: one question, bin, card title, character
// or picture that chemistry never deals.
std::string biologyMark(const std::string& mode, const json::object& start, const std::string& tugQuestion,
                        const std::string& memoryTitle)
{
    const json::array rounds = arr(start, "rounds");
    const auto firstRound = [&](const char* key) {
        return rounds.empty() ? std::string() : str(rounds.front().as_object(), key);
    };
    if (mode == "sort")
        return firstRound("group");
    if (mode == "tug")
        return tugQuestion;
    if (mode == "memory")
        return memoryTitle;
    if (mode == "guess_who") {
        const json::array pool = arr(start.at("guessWho").as_object(), "pool");
        return pool.empty() ? std::string() : str(pool.front().as_object(), "name");
    }
    if (mode == "puzzle")
        return str(start.at("puzzle").as_object(), "imageId");
    return firstRound("q");
}

class DuelModeMatch : public ::testing::TestWithParam<const char*> {};

TEST_P(DuelModeMatch, PlaysAFullMatchOnWhichBothSidesAgree)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    const auto [subject, mode] = subjectAndMode(GetParam());
    LocalServer server;
    // Quick countdowns and rounds; no bot is offered while the two find each other.
    server.setEnv(QStringLiteral("ZIRVEL_DUEL_TIMINGS"),
                  QStringLiteral(R"({"--countdown-ms": 300, "--bot-offer-ms": 60000, "--rps-round-ms": 500,
                                    "--rps-pick-ms": 400, "--memory-turn-ms": 5000})"));
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    const LocalServer::Learner anu = server.registerLearner(QString::fromUtf8("Ану"));
    const LocalServer::Learner bat = server.registerLearner(QString::fromUtf8("Бат"));
    ASSERT_FALSE(anu.id.isEmpty());
    ASSERT_FALSE(bat.id.isEmpty());
    Player a(server, anu, mode, subject, true);
    Player b(server, bat, mode, subject, false);
    ASSERT_TRUE(spinUntil([&] { return a.connected() && b.connected(); }, 10000));

    // Whichever join reaches the server first waits for the other; the plans do not mind which.
    a.queue();
    b.queue();
    ASSERT_TRUE(spinUntil([&] { return a.start() && b.start(); }, 10000)) << mode;
    const json::object& sa = *a.start();
    const json::object& sb = *b.start();
    EXPECT_EQ(str(sa, "duelId"), str(sb, "duelId"));
    EXPECT_EQ(str(sa, "mode"), mode);
    EXPECT_EQ(sa.at("endsAt"), sb.at("endsAt"));
    EXPECT_EQ(sa.if_contains("rounds") ? json::serialize(sa.at("rounds")) : "",
              sb.if_contains("rounds") ? json::serialize(sb.at("rounds")) : "")
        << "both play the same rounds";
    EXPECT_EQ(str(sa.at("opponent").as_object(), "id"), bat.id.toStdString());

    ASSERT_TRUE(spinUntil([&] { return a.end() && b.end(); }, 45000)) << mode << ": the match did not end";
    const json::object& ea = *a.end();
    const json::object& eb = *b.end();
    EXPECT_EQ(str(ea, "endReason"), "complete") << mode << ": it ended by its own rules, not the clock";
    EXPECT_EQ(str(ea, "endReason"), str(eb, "endReason"));
    EXPECT_EQ(str(ea, "result"), mirrored(str(eb, "result"))) << mode;
    EXPECT_EQ(ea.at("you").at("score"), eb.at("opponent").at("score")) << mode;
    EXPECT_EQ(ea.at("opponent").at("score"), eb.at("you").at("score")) << mode;

    // The modes that deal their rounds one by one play as many as a match of them has.
    static const std::map<std::string, int> roundCounts = {{"cards", 5}, {"numbers", 5}, {"hotcold", 4}, {"bubbles", 4}};
    if (const auto it = roundCounts.find(mode); it != roundCounts.end()) {
        EXPECT_EQ(a.rounds(), it->second) << mode;
        EXPECT_EQ(b.rounds(), it->second) << mode;
    }

    // A biology match says so and plays on biology content, the same on both sides.
    static const std::map<std::string, std::string> biology = {
        {"quiz_blitz", "Эсийн эрчим хүчний төв аль нь вэ?"},
        {"compare", "Аль нь том вэ?"},
        {"riddle", "Би ургамлын навчинд байдаг ногоон бодис. Нарны гэрлийг шингээдэг. Би юу вэ?"},
        {"sort", "Сээр нуруутан уу, сээр нуруугүйтэн үү?"},
        {"tug", "Ургамал аль нь вэ?"},
        {"memory", "Нэр томьёо ба тайлбар"},
        {"guess_who", "Чоно"},
        {"puzzle", "bio-puzzle-01"},
    };
    if (subject == "bio") {
        EXPECT_EQ(str(sa, "subject"), "bio");
        EXPECT_EQ(biologyMark(mode, sa, a.firstTugQuestion(), a.memoryTitle()), biology.at(mode)) << mode;
        EXPECT_EQ(biologyMark(mode, sb, b.firstTugQuestion(), b.memoryTitle()), biology.at(mode)) << mode;
    } else if (const auto it = biology.find(mode); it != biology.end()) {
        EXPECT_NE(biologyMark(mode, sa, a.firstTugQuestion(), a.memoryTitle()), it->second) << mode;
    }
}

// The modes of the lobby, in its order.
INSTANTIATE_TEST_SUITE_P(EveryLobbyMode, DuelModeMatch,
                         ::testing::Values("element_name", "quiz_blitz", "compare", "riddle", "numbers", "tug",
                                           "periodic", "hotcold", "xo", "guess_who", "sort", "bubbles", "rps",
                                           "puzzle", "memory", "cards", "measure", "eesh"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The modes a biology lobby offers, in its order.
INSTANTIATE_TEST_SUITE_P(EveryBiologyMode, DuelModeMatch,
                         ::testing::Values("bio:quiz_blitz", "bio:compare", "bio:riddle", "bio:tug", "bio:guess_who",
                                           "bio:sort", "bio:puzzle", "bio:memory"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(4);
                         });

#ifdef ZIRVEL_DUEL_LEARNER_PATH
// One life of the learner's app on its profile: started, read line by line, killed with SIGKILL.
class LearnerApp {
public:
    // With a `mode` it looks for a match of it in `subject`; with a `pick`, it picks that in the
    // first rock-paper-scissors round it can.
    LearnerApp(const QString& profile, const LocalServer& server, const LocalServer::Learner& learner,
               const QString& mode, const QString& subject = QStringLiteral("chem"), const QString& pick = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", profile);
        env.insert("XDG_CONFIG_HOME", profile + "/.config");
        env.insert("XDG_DATA_HOME", profile + "/.local/share");
        env.insert("XDG_CACHE_HOME", profile + "/.cache");
        env.insert("ZIRVEL_APP_SUPPORT_DIR", profile + "/app");
        env.insert("ZIRVEL_BACKEND_URL", server.url().toString());
        env.insert("ZIRVEL_CONTENT_CDN", server.url().toString() + "/content/");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // A SIGKILL is the point: a leak report of a killed process means nothing.
        env.insert("ASAN_OPTIONS", "detect_leaks=0:halt_on_error=1");
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
            env.remove(name);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{"--email", learner.email, "--password", "secret1"};
        if (!mode.isEmpty())
            args << "--queue" << mode << "--subject" << subject;
        if (!pick.isEmpty())
            args << "--pick" << pick;
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            while (m_process.canReadLine())
                m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
        });
        m_process.start(QStringLiteral(ZIRVEL_DUEL_LEARNER_PATH), args);
    }
    ~LearnerApp() { kill(); }
    void kill()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // The last duel line the app said ("DUEL <phase> <id> <scores> offline=… at=…").
    QString duelLine() const
    {
        for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it)
            if (it->startsWith(u"DUEL "))
                return *it;
        return {};
    }
    QStringList said() const { return m_lines; }

private:
    QProcess m_process;
    QStringList m_lines;
};

using test_support::DuelStayer;

class DuelModeReturn : public ::testing::TestWithParam<const char*> {
protected:
    // A server whose absent sides forfeit after `graceMs`, with matches longer than a test, and
    // two learners on it, one of them with the app's profile.
    void SetUp() override
    {
        if (!LocalServer::available())
            GTEST_SKIP() << "the local server (node and its packages)";
        ASSERT_TRUE(profile.isValid());
    }
    // A rock-paper-scissors round lasts longer than an app's new start, so that a pick made in
    // one is still waiting for its reveal when the app is back.
    void startServer(int graceMs)
    {
        server.setEnv(QStringLiteral("ZIRVEL_DUEL_TIMINGS"),
                      QStringLiteral(R"({"--countdown-ms": 300, "--bot-offer-ms": 60000, "--duration-ms": 100000,
                                        "--grace-ms": %1, "--rps-round-ms": 100000, "--rps-pick-ms": 90000})")
                          .arg(graceMs));
        ASSERT_TRUE(server.start()) << server.errorText().toStdString();
        anu = server.registerLearner(QString::fromUtf8("Ану"));
        bat = server.registerLearner(QString::fromUtf8("Бат"));
        ASSERT_FALSE(anu.id.isEmpty());
        ASSERT_FALSE(bat.id.isEmpty());
    }
    // The app queues for the mode and the stayer after it; both in the same match, which the app
    // plays on its play screen.
    void startMatch(LearnerApp& app, DuelStayer& stayer, const std::string& mode, const std::string& subject = "chem")
    {
        ASSERT_TRUE(spinUntil([&] { return app.duelLine().startsWith(u"DUEL searching"); }, 60000))
            << mode << ": the app never looked for a match; it said " << app.said().join(" / ").toStdString();
        ASSERT_TRUE(spinUntil([&] { return stayer.connected(); }, 10000));
        stayer.queue(mode, subject);
        ASSERT_TRUE(spinUntil([&] { return stayer.last("duel:start").has_value(); }, 10000)) << mode;
        duelId = QString::fromStdString(str(*stayer.last("duel:start"), "duelId"));
        ASSERT_TRUE(spinUntil([&] { return app.duelLine().startsWith(u"DUEL playing " + duelId); }, 20000))
            << mode << ": " << app.duelLine().toStdString();
    }

    QTemporaryDir profile;
    LocalServer server;
    LocalServer::Learner anu;
    LocalServer::Learner bat;
    QString duelId;
};

TEST_P(DuelModeReturn, AnAppKilledMidMatchAndStartedAgainIsBackInTheMatch)
{
    const auto [subject, mode] = subjectAndMode(GetParam());
    startServer(120000);
    DuelStayer stayer(server, bat);
    auto first = std::make_unique<LearnerApp>(profile.path(), server, anu, QString::fromStdString(mode),
                                              QString::fromStdString(subject));
    startMatch(*first, stayer, mode, subject);
    if (HasFatalFailure())
        return;
    first->kill();
    ASSERT_TRUE(spinUntil([&] { return stayer.last("duel:opponent_disconnected").has_value(); }, 10000))
        << mode << ": the one who stays is not told";

    // Signed in again on the same profile, with no duel asked for: the server's match, on screen.
    LearnerApp again(profile.path(), server, anu, {});
    EXPECT_TRUE(spinUntil([&] {
        const QString line = again.duelLine();
        return line.startsWith(u"DUEL playing " + duelId) && line.endsWith(u"at=/duel/play");
    }, 60000)) << mode << ": " << again.said().join(" / ").toStdString();
    EXPECT_TRUE(spinUntil([&] { return stayer.last("duel:opponent_reconnected").has_value(); }, 10000)) << mode;
    EXPECT_FALSE(stayer.last("duel:end").has_value()) << mode << ": the match goes on";
    EXPECT_TRUE(again.duelLine().endsWith(u"at=/duel/play")) << mode << ": the start-up took the play screen away; "
                                                             << again.said().join(" / ").toStdString();
}

TEST_P(DuelModeReturn, AnAppThatStaysAwayPastTheGraceTimeForfeitsAndIsShownTheEndAtItsNextStart)
{
    const auto [subject, mode] = subjectAndMode(GetParam());
    startServer(1500);
    DuelStayer stayer(server, bat);
    auto first = std::make_unique<LearnerApp>(profile.path(), server, anu, QString::fromStdString(mode),
                                              QString::fromStdString(subject));
    startMatch(*first, stayer, mode, subject);
    if (HasFatalFailure())
        return;
    first->kill();
    ASSERT_TRUE(spinUntil([&] { return stayer.last("duel:end").has_value(); }, 15000))
        << mode << ": the absent side never forfeited";
    const json::object end = *stayer.last("duel:end");
    EXPECT_EQ(str(end, "result"), "win") << mode;
    EXPECT_EQ(str(end, "endReason"), "forfeit") << mode;
    EXPECT_EQ(end.at("xpGained").to_number<int>(), 0) << mode << ": no experience for a forfeit";
    EXPECT_TRUE(stayer.last("duel:opponent_disconnected").has_value()) << mode << ": the one who stays is told";

    LearnerApp again(profile.path(), server, anu, {});
    EXPECT_TRUE(spinUntil([&] {
        const QString line = again.duelLine();
        return line.startsWith(u"DUEL ended " + duelId) && line.contains(u"at=/duel/play")
               && line.endsWith(u"result=loss reason=left xp=0");
    }, 60000)) << mode << ": " << again.said().join(" / ").toStdString();
}

// The modes of the lobby, in its order.
INSTANTIATE_TEST_SUITE_P(EveryLobbyMode, DuelModeReturn,
                         ::testing::Values("element_name", "quiz_blitz", "compare", "riddle", "numbers", "tug",
                                           "periodic", "hotcold", "xo", "guess_who", "sort", "bubbles", "rps",
                                           "puzzle", "memory", "cards", "measure", "eesh"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The modes a biology lobby offers, in its order: played on biology content, killed and started
// again as a chemistry match is.
INSTANTIATE_TEST_SUITE_P(EveryBiologyMode, DuelModeReturn,
                         ::testing::Values("bio:quiz_blitz", "bio:compare", "bio:riddle", "bio:tug", "bio:guess_who",
                                           "bio:sort", "bio:puzzle", "bio:memory"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(4);
                         });

// Rock-paper-scissors, whose pick in a round stays hidden from the other side until the round's
// reveal: the app picks, is killed and started again, and shows its pick as made while the round
// waits for the reveal, so the learner is not asked for a pick the server would refuse.
class DuelPickReturn : public DuelModeReturn {};

TEST_P(DuelPickReturn, AnAppKilledAfterItsPickShowsThePickMadeWhenStartedAgain)
{
    ASSERT_EQ(std::string(GetParam()), "rps");
    startServer(120000);
    DuelStayer stayer(server, bat);
    auto first = std::make_unique<LearnerApp>(profile.path(), server, anu, QStringLiteral("rps"),
                                              QStringLiteral("chem"), QStringLiteral("scissors"));
    startMatch(*first, stayer, "rps");
    if (HasFatalFailure())
        return;
    const QString made = QStringLiteral("duel-rps-prompt=Түгжигдлээ! Илчлэхийг хүлээж байна… rps-pick=scissors");
    const auto shows = [](const LearnerApp& app, const QString& marks) {
        return app.said().contains(QStringLiteral("SHOWS ") + marks);
    };
    ASSERT_TRUE(spinUntil([&] { return first->said().contains(QStringLiteral("PICKED scissors")); }, 30000))
        << first->said().join(" / ").toStdString();
    first->kill();
    ASSERT_TRUE(spinUntil([&] { return stayer.last("duel:opponent_disconnected").has_value(); }, 10000));

    LearnerApp again(profile.path(), server, anu, {});
    EXPECT_TRUE(spinUntil([&] { return shows(again, made); }, 60000))
        << "expected SHOWS " << made.toStdString() << "; " << again.said().join(" / ").toStdString();
    EXPECT_FALSE(again.said().contains(QStringLiteral("SHOWS duel-rps-prompt=Сонголтоо хий!")))
        << "a second pick was asked for";
    EXPECT_FALSE(stayer.last("duel:round_result").has_value()) << "the round is still open";
}

INSTANTIATE_TEST_SUITE_P(HiddenPicks, DuelPickReturn, ::testing::Values("rps"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The board games, where a returning learner must find the board as the other side left it.
class DuelBoardReturn : public DuelModeReturn {};

// The one who stays queued first, so it moves first: a mark on the noughts-and-crosses board's
// middle, or the first pair found. The app killed after that and started again shows that mark as
// the other side's (the crosses, the first mover's) and its own ring, or the pair with the other
// side's badge, and whose turn it is.
TEST_P(DuelBoardReturn, AnAppStartedAgainShowsTheBoardAsTheOtherSideLeftIt)
{
    const std::string mode = GetParam();
    startServer(120000);
    DuelStayer stayer(server, bat);
    ASSERT_TRUE(spinUntil([&] { return stayer.connected(); }, 10000));
    stayer.queue(mode);
    auto first = std::make_unique<LearnerApp>(profile.path(), server, anu, QString::fromStdString(mode));
    ASSERT_TRUE(spinUntil([&] { return stayer.last("duel:start").has_value(); }, 60000)) << mode;
    const json::value id = stayer.last("duel:start")->at("duelId");
    duelId = QString::fromStdString(std::string(id.as_string()));
    const auto turnOf = [&](const LocalServer::Learner& who) {
        return spinUntil([&] {
            const auto turn = stayer.last("duel:turn");
            return turn && str(*turn, "turnUserId") == who.id.toStdString();
        }, 20000);
    };
    ASSERT_TRUE(turnOf(bat)) << mode << ": the one who queued first moves first";
    std::string expected;
    if (mode == "xo") {
        stayer.send("duel:xo_move", {{"duelId", id}, {"board", 0}, {"cell", 4}, {"number", 1}});
        ASSERT_TRUE(spinUntil([&] { return stayer.last("duel:xo_result").has_value(); }, 10000));
        ASSERT_TRUE(turnOf(anu));
        expected = "xo-cells=····✕···· xo-legend-mine=○ xo-legend-theirs=✕ xo-turn-mark=○";
    } else {
        stayer.send("duel:flip", {{"duelId", id}, {"index", 0}});
        stayer.send("duel:flip", {{"duelId", id}, {"index", 1}});
        ASSERT_TRUE(spinUntil([&] { return stayer.last("duel:memory_resolve").has_value(); }, 10000));
        ASSERT_TRUE(stayer.last("duel:memory_resolve")->at("match").as_bool());
        expected = "duel-pairs-badge-0=Тэр ✓ duel-pairs-badge-1=Тэр ✓";
    }
    ASSERT_TRUE(spinUntil([&] { return first->duelLine().startsWith(u"DUEL playing " + duelId); }, 20000))
        << mode << ": " << first->said().join(" / ").toStdString();
    first->kill();
    ASSERT_TRUE(spinUntil([&] { return stayer.last("duel:opponent_disconnected").has_value(); }, 10000)) << mode;

    LearnerApp again(profile.path(), server, anu, {});
    const QString shows = QStringLiteral("SHOWS ") + QString::fromStdString(expected);
    EXPECT_TRUE(spinUntil([&] { return again.said().contains(shows); }, 30000))
        << mode << ": expected " << shows.toStdString() << "; " << again.said().join(" / ").toStdString();
    EXPECT_TRUE(again.duelLine().startsWith(u"DUEL playing " + duelId + (mode == "xo" ? u" 0:0" : u" 0:1")))
        << again.duelLine().toStdString();
}

INSTANTIATE_TEST_SUITE_P(BoardGames, DuelBoardReturn, ::testing::Values("xo", "memory"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
#endif

}  // namespace
