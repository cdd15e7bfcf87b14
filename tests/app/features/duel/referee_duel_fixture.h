#pragma once
// Two players against the duel referee of tests/peers (the realtime referee fixture): the app's
// own client with the duel controller, the lobby and the play screens, and a second plain
// Socket.IO client in the test's hands.
#include "../realtime_referee_fixture.h"

#include "app/features/duel/duel_lobby_screen.h"
#include "app/features/duel/duel_play_screen.h"
#include "app/state/duel/duel_providers.h"

namespace referee_duel_test {

using namespace realtime_referee_test;

// The referee names each player "user-<token>"; the app's client signs in with "tok".
inline const QString kAppUser = QStringLiteral("user-tok");

class RefereeDuelTest : public RealtimeRefereeTest {
protected:
    // The referee's options; its countdown is short so that real time reaches the start before
    // the answers.
    virtual QStringList refereeArgs() const
    {
        return {QStringLiteral("--countdown-ms"), QStringLiteral("200")};
    }
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
        RealtimeRefereeTest::SetUp();
        // The app's player as the referee knows it, so that the app tells its own moves and
        // turns from the other side's.
        overrides.push_back(duelUserIdProvider.overrideWith(
            [](platform::state::Ref&) { return std::optional<QString>(kAppUser); }));
        startReferee(QStringLiteral("duel_referee.js"), refereeArgs());
        screensUnderTest = {
            {"/duel",
             [this](const platform::router::RouteMatch& m) {
                 return makeDuelLobbyScreen(c(), *router, m.location.query("friend"),
                                            m.location.query("mode"));
             }},
            {"/duel/play",
             [this](const platform::router::RouteMatch&) {
                 return makeDuelPlayScreen(c(), *router);
             }},
        };
    }
    std::shared_ptr<DuelController> duel() { return c().notifier(duelControllerProvider); }
    const DuelState& state() { return duel()->state(); }

    std::string waitState() override
    {
        return " phase " + std::to_string(int(state().phase)) + " index "
               + std::to_string(state().index) + " awaiting " + std::to_string(state().awaitingAck)
               + " remaining " + std::to_string(state().remaining.count()) + " notice "
               + state().notice.value_or(QString()).toStdString();
    }
    // From the running duel's start as the peer heard it on.
    void keepToTheReferee(const json::object& start)
    {
        RealtimeRefereeTest::keepToTheReferee(start.at("startAt").as_int64(),
                                              *state().startAtLocal);
    }
};

}  // namespace referee_duel_test
