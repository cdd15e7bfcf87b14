#pragma once
// Two players of a realtime game against a referee of tests/peers on loopback: the app's own
// client (the real socket service, its controllers and screens), signed in with the token "tok",
// and a second plain Socket.IO client in the test's hands (`test_support::SocketIoPeer`). The
// duel and tournament fixtures build on it.
//
// The referee plays in real time, and the app reads its rounds, deadlines, locks and its socket's
// ping watchdog off its own clock; so here the app's clock follows real time and never runs ahead
// of it. Fixed steps per wait (the catalogue fixture's 200 ms per settle step, a jump to a queue's
// bot offer) put the app's clock ahead, by tens of seconds at the end of a slow run: its duel
// time ran out before the referee's, and the watchdog gave the connection up between two of the
// referee's pings, losing what came meanwhile. Behind is safe: a test may hold the app's clock
// for a while (`holdClock`), and the next step catches it up.
#include "catalogue_screen_fixture.h"

#include "app/core/services/app_config.h"
#include "app/core/services/socket_service.h"
#include "platform/time/clock.h"
#include "support/outside_peer.h"
#include "support/run_task.h"
#include "support/socketio/socketio_peer.h"
#include "support/socketio/socketio_test_server.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace realtime_referee_test {

using namespace catalogue_screen_test;
using namespace std::chrono_literals;
using test_support::SocketIoPeer;
namespace json = boost::json;

class RealtimeRefereeTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        m_appStartMs = platform::time::nowMs();
        m_real.start();
    }
    void TearDown() override
    {
        CatalogueScreenTest::TearDown();
        AppConfig::reset();
    }

    // Starts the referee script with these options, points the app's server address at it and
    // stores the app's token (the referees name the app's player "user-tok").
    void startReferee(const QString& script, const QStringList& options)
    {
        referee.setScript(script);
        ASSERT_TRUE(referee.start(0, options)) << referee.errorText().toStdString();
        AppConfig::setBackendBaseUrl(referee.url().toString());
        storeToken();
    }
    // The app's socket connected to the referee.
    void connectApp()
    {
        ASSERT_TRUE(
            zirvel::test::runTask(service(socketServiceProvider).ensureConnected(5s), 6000));
    }

    // Lets real time pass until `done` holds (at most `limitMs`, else `untilLimitMs`), the app's
    // clock following, then settles. A state that never comes fails the test, naming `what` and
    // the fixture's `waitState`.
    void until(const std::function<bool()>& done, const char* what, int limitMs = 0)
    {
        if (limitMs <= 0)
            limitMs = untilLimitMs;
        ASSERT_TRUE(waitUntil(
            [&] {
                follow();
                return done();
            },
            limitMs))
            << what << waitState();
        settle();
    }
    // What a failed wait prints after its name.
    virtual std::string waitState() { return " location " + location().toStdString(); }
    // A settle step (and so every tap) moves the app's clock with real time only.
    void stepClock() override { follow(); }

    // Moves the app's clock up to where real time has got (after `keepToTheReferee`, to where
    // the referee's game clock has got), never past it; while the clock is held, leaves it.
    // Following real time alone leaves the app's game clock and the referee's apart by however
    // late the app handled the start (on a busy machine, most of a timed round's window).
    void follow()
    {
        if (m_held)
            return;
        const qint64 behind = clockTarget() - platform::time::nowMs();
        if (behind > 0)
            time->advanceMs(behind);
    }
    // Holds the app's clock where it is (waits and taps included) until `releaseClock`: for what
    // must happen within one moment of the app's own time on a busy machine, such as a second
    // press inside a lock that the first one started, or taps on things that move with its clock.
    // Real time goes on, so the release lets the clock catch up in one step.
    void holdClock() { m_held = true; }
    void releaseClock()
    {
        m_held = false;
        follow();
    }
    // Moves the app's clock on by exactly `ms` in one step (a button held that long), once real
    // time has got that far ahead of it, so that the step does not carry it past the referee's.
    void passExactly(qint64 ms)
    {
        const bool held = std::exchange(m_held, true);
        const bool ahead = waitUntil([&] { return clockTarget() - platform::time::nowMs() >= ms; },
                                     int(ms) + untilLimitMs);
        m_held = held;
        ASSERT_TRUE(ahead) << "real time does not get " << ms << " ms ahead of the app's clock";
        time->advanceMs(ms);
    }
    // From a game's start: the referee's start time (its wall clock) and the app's (its own
    // clock) for the same moment.
    void keepToTheReferee(qint64 refereeStartAt, qint64 appStartAt)
    {
        m_gameClock = GameClock{refereeStartAt, appStartAt};
    }
    // The game's time since its start on the referee's clock: the machine's wall clock, which
    // the referee reads with Date.now().
    qint64 refereeElapsedMs() const
    {
        return QDateTime::currentMSecsSinceEpoch() - m_gameClock->refereeStartAt;
    }
    // Real time since the test began.
    qint64 realMs() const { return m_real.elapsed(); }

    test_support::SocketIoTestServer referee;
    int untilLimitMs = 15000;

private:
    qint64 clockTarget() const
    {
        return m_gameClock ? m_gameClock->appStartAt + refereeElapsedMs()
                           : m_appStartMs + m_real.elapsed();
    }

    // Where the game started on each side's clock.
    struct GameClock {
        qint64 refereeStartAt;
        qint64 appStartAt;
    };
    std::optional<GameClock> m_gameClock;
    // The app's clock when real time began to be counted.
    qint64 m_appStartMs = 0;
    QElapsedTimer m_real;
    bool m_held = false;
};

}  // namespace realtime_referee_test
