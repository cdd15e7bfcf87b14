#pragma once
// The tournament referee of tests/peers (tour_referee.js) on loopback, with the realtime referee
// fixture: the app's real socket service talking to it as the signed-in "user-tok" (named Bat),
// and a second plain Socket.IO client in the test's hands: the other player of a match, or the
// test's lever on the referee.
#include "../realtime_referee_fixture.h"

namespace tour_referee_test {

using namespace realtime_referee_test;

// A second client of the referee.
using Peer = test_support::SocketIoPeer;

class TourRefereeTest : public RealtimeRefereeTest {
protected:
    // Starts the referee with these options and signs the app's user in.
    void startReferee(const QStringList& options = {})
    {
        RealtimeRefereeTest::startReferee(QStringLiteral("tour_referee.js"), options);
        boost::json::object user{{"_id", "user-tok"}, {"email", "a@b.mn"}, {"name", "Bat"}};
        restored();
        AuthState s;
        s.user = AppUser::fromJson(user);
        controller()->publish(s);
    }
};

}  // namespace tour_referee_test
