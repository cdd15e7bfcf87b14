// The duel referee of tests/peers goes down and comes back on the same port while the app keeps
// running: the socket service reconnects by itself and the next duel starts as before.
#include "duel_fixture.h"

#include <QElapsedTimer>

namespace zirvel::test {
namespace {

using namespace std::chrono_literals;

class DuelReconnectTest : public DuelTest {
protected:
    void SetUp() override
    {
        server.setScript(QStringLiteral("duel_referee.js"));
        DuelTest::SetUp();
    }

    // Lets the fake clock follow real time (the reconnection back-off and the referee's pings
    // live on the two clocks) until `done` holds.
    bool waitFor(const std::function<bool()>& done, int limitMs = 15000)
    {
        if (!m_real.isValid())
            m_real.start();
        return QTest::qWaitFor(
            [&] {
                const qint64 now = m_real.elapsed();
                time.advanceMs(now - m_followed);
                m_followed = now;
                return done();
            },
            limitMs);
    }

    bool duelRunning() const
    {
        const DuelPhase phase = const_cast<DuelReconnectTest*>(this)->state().phase;
        return phase == DuelPhase::countdown || phase == DuelPhase::playing;
    }

    void restartReferee()
    {
        ASSERT_TRUE(server.restart()) << server.errorText().toStdString();
        // The old connection is seen lost first, then the new one comes up.
        ASSERT_TRUE(waitFor([] { return !socket().connected.value(); }, 5000));
        ASSERT_TRUE(waitFor([] { return socket().connected.value(); }))
            << "the socket service did not reconnect";
    }

    QElapsedTimer m_real;
    qint64 m_followed = 0;

    void playBot()
    {
        runTask(duel()->joinQueue(DuelMode::quizBlitz, QStringLiteral("chem"), true), 8000);
        ASSERT_TRUE(waitFor([&] { return duelRunning(); }))
            << "phase " << int(state().phase) << " notice "
            << state().notice.value_or(QString()).toStdString();
    }
};

TEST_F(DuelReconnectTest, ADuelStartsAfterTheRefereeRestarted)
{
    connectNow();
    restartReferee();
    playBot();
    EXPECT_FALSE(state().notice.has_value());
}

TEST_F(DuelReconnectTest, TheNextDuelStartsWhenTheRefereeRestartedDuringADuel)
{
    connectNow();
    playBot();
    restartReferee();
    // The duel the old referee ran is gone; the learner leaves it and asks for a new one. The
    // new referee's ids carry a tag of its own run, so the new duel is never taken for the one
    // just left.
    const std::optional<QString> left = state().duelId;
    duel()->exit();
    playBot();
    const std::optional<QString> fresh = state().duelId;
    ASSERT_TRUE(fresh && left);
    EXPECT_NE(*fresh, *left);
    EXPECT_FALSE(state().notice.has_value());
    // That new duel is the learner's own: its resume after a later drop is taken.
    json::object resume = startMessage("quiz_blitz", fresh->toStdString(), -1000, 60'000,
                                       R"({"rounds":[{"q":"a","options":["x","y"]}],
                                           "you":{"score":100,"cursor":1}})");
    socket().deliverForTest(SocketEvent{QStringLiteral("duel:resume"), resume});
    EXPECT_EQ(state().myScore, 100);
}

}  // namespace
}  // namespace zirvel::test
