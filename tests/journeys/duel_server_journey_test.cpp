// Duels of the app against another learner on the app's local server (server/main.js on
// loopback): the lobby's wins, losses and draws after each match, and a friend's invitation that
// comes while the last match's result is on screen.
#include "journeys/duel_stayer.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/core/services/socket_service.h"
#include "app/shell/zirvel_app.h"
#include "app/state/duel/duel_providers.h"
#include "platform/ui/motion/guarded_task.h"
#include "support/outside_peer.h"
#include "support/server/local_server.h"

#include <QGraphicsItem>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using test_support::DuelStayer;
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

class JourneyDuelServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!LocalServer::available())
            GTEST_SKIP() << "the local server (node and its packages)";
        // Matches that end by their clock in a few seconds, unless one side leaves first.
        server.setEnv(QStringLiteral("ZIRVEL_DUEL_TIMINGS"),
                      QStringLiteral(R"({"--countdown-ms": 300, "--bot-offer-ms": 60000, "--duration-ms": 2500})"));
        ASSERT_TRUE(server.start()) << server.errorText().toStdString();
        me = server.registerLearner(QString::fromUtf8("Бат"));
        friendOf = server.registerLearner(QString::fromUtf8("Номин"));
        ASSERT_FALSE(me.id.isEmpty());
        ASSERT_FALSE(friendOf.id.isEmpty());
        app = std::make_unique<JourneyApp>(signedInOptions(
            server.url().toString(), {.token = me.token, .id = me.id, .name = me.name, .email = me.email}));
        ASSERT_TRUE(app->firstRunToHome());
        clock = std::make_unique<WallClock>(*app);
        other = std::make_unique<DuelStayer>(server, friendOf);
        ASSERT_TRUE(clock->until([&] { return other->connected(); }, 10000));
    }

    DuelController& duel() { return *app->root()->container().notifier(duelControllerProvider); }
    const DuelState& state() { return duel().state(); }

    // The app looks for a quiz match and plays it on its play screen; the other learner joins.
    void startMatch()
    {
        platform::ui::launch([this] { return duel().joinQueue(DuelMode::quizBlitz, QStringLiteral("chem"), false); });
        ASSERT_TRUE(clock->until([&] { return state().phase == DuelPhase::searching; }, 10000));
        ASSERT_TRUE(app->openRoute(QStringLiteral("/duel/play")));
        const std::size_t starts = countOf("duel:start");
        other->queue("quiz_blitz");
        ASSERT_TRUE(clock->until([&] { return countOf("duel:start") > starts; }, 10000));
        ASSERT_TRUE(clock->until([&] {
            return state().duelId == QString::fromStdString(other->duelId())
                   && state().phase == DuelPhase::playing;
        }, 10000)) << textsOf(*app);
    }
    std::size_t countOf(const std::string& name) const
    {
        std::size_t n = 0;
        for (const auto& [heard, data] : other->heard)
            n += heard == name;
        return n;
    }
    // From the result back to the lobby it was opened from, which stayed open under it.
    void backToTheLobby()
    {
        for (int i = 0; i < 3 && !app->reachable(QStringLiteral("lobby-stat-handshake")); ++i) {
            app->pressKey(Qt::Key_Escape);
            clock->until([&] { return app->reachable(QStringLiteral("lobby-stat-handshake")); }, 3000);
        }
        ASSERT_TRUE(app->reachable(QStringLiteral("lobby-stat-handshake"))) << textsOf(*app);
    }
    // The number the lobby's chip with this key shows.
    QString chip(const char* key) const { return textUnder(app->find(QString::fromLatin1(key))).trimmed(); }

    LocalServer server;
    LocalServer::Learner me;
    LocalServer::Learner friendOf;
    std::unique_ptr<JourneyApp> app;
    std::unique_ptr<WallClock> clock;
    std::unique_ptr<DuelStayer> other;
};

TEST_F(JourneyDuelServer, TheLobbysWinsLossesAndDrawsFollowEachEndedMatch)
{
    // The lobby stays open under each match's play screen, as when a learner plays from it.
    ASSERT_TRUE(app->openRoute(QStringLiteral("/duel")));
    ASSERT_TRUE(clock->until([&] { return chip("lobby-stat-handshake") == u"0"; }, 20000)) << textsOf(*app);
    EXPECT_EQ(chip("lobby-stat-muscle"), u"0");

    // A match that runs out of time without a point is a draw.
    startMatch();
    ASSERT_TRUE(clock->until([&] { return state().phase == DuelPhase::ended; }, 15000)) << textsOf(*app);
    ASSERT_EQ(state().result, u"draw");
    backToTheLobby();
    EXPECT_TRUE(clock->until([&] { return chip("lobby-stat-handshake") == u"1"; }, 10000))
        << "draws: " << chip("lobby-stat-handshake").toStdString();

    // One the learner leaves is a loss.
    startMatch();
    ASSERT_TRUE(duel().leaveRunning());
    ASSERT_TRUE(clock->until([&] { return state().phase == DuelPhase::ended; }, 10000)) << textsOf(*app);
    ASSERT_EQ(state().result, u"loss");
    backToTheLobby();
    EXPECT_TRUE(clock->until([&] { return chip("lobby-stat-muscle") == u"1"; }, 10000))
        << "losses: " << chip("lobby-stat-muscle").toStdString();
    EXPECT_EQ(chip("lobby-stat-handshake"), u"1");
}

TEST_F(JourneyDuelServer, AFriendsInvitationOverTheResultIsShownAndTheResultSaysNoOneLeft)
{
    ASSERT_TRUE(server.befriend(me, friendOf));
    startMatch();
    ASSERT_TRUE(clock->until([&] { return state().phase == DuelPhase::ended; }, 15000)) << textsOf(*app);
    ASSERT_EQ(state().endReason, u"time");

    // The friend goes on from the result: the match ended as it should, and nobody left it.
    other->send("duel:rematch_decline", json::object{{"duelId", other->duelId()}});
    ASSERT_TRUE(clock->until([&] { return state().rematchDead; }, 10000));
    EXPECT_FALSE(app->visibleTexts().contains(QString::fromUtf8("Өрсөлдөгч гарлаа"))) << textsOf(*app);

    // The friend's invitation comes while the result is still on screen: it is shown to the
    // learner, who takes it, and the friend's new match starts.
    const std::size_t starts = countOf("duel:start");
    other->send("duel:invite", json::object{{"toUserId", me.id.toStdString()}, {"mode", "quiz_blitz"}});
    ASSERT_TRUE(clock->until([&] { return app->reachable(QStringLiteral("duel-invite")); }, 10000))
        << textsOf(*app) << (countOf("duel:invite_result") ? " (answered for the learner)" : "");
    EXPECT_EQ(countOf("duel:invite_result"), 0u);
    EXPECT_TRUE(textUnder(app->find(QStringLiteral("duel-invite"))).contains(QString::fromUtf8("Номин")));
    ASSERT_TRUE(app->waitFor(QStringLiteral("duel-invite-accept")));
    app->click(QStringLiteral("duel-invite-accept"));
    EXPECT_TRUE(clock->until([&] { return countOf("duel:start") > starts; }, 10000)) << textsOf(*app);
    EXPECT_TRUE(clock->until([&] {
        return state().duelId == QString::fromStdString(other->duelId()) && state().phase == DuelPhase::playing;
    }, 10000)) << textsOf(*app);
}

TEST_F(JourneyDuelServer, AMatchThatEndsWhileTheConnectionIsGoneShowsItsEndOnceItIsBack)
{
    startMatch();
    const QString duelId = *state().duelId;
    SocketService& socket = service(socketServiceProvider);
    socket.disconnect();
    // The match runs out of time meanwhile.
    ASSERT_TRUE(clock->until([&] { return other->last("duel:end").has_value(); }, 15000));
    ASSERT_EQ(state().phase, DuelPhase::playing);
    platform::ui::launch([&socket]() -> QCoro::Task<void> { co_await socket.connect(); });
    EXPECT_TRUE(clock->until([&] { return state().phase == DuelPhase::ended; }, 15000)) << textsOf(*app);
    EXPECT_EQ(state().duelId, duelId);
    EXPECT_EQ(state().endReason, u"time");
    EXPECT_EQ(app->root()->currentLocation(), u"/duel/play");
}

}  // namespace
}  // namespace zirvel::journey
