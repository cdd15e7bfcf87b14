// Work that nobody waits for (joining a match's room, watching a match live, loading older chat
// lines): a failure inside it reaches the app's error hook, once, and the app goes on. The
// tournament referee of tests/peers is the server; the faults are a view that throws while an
// answer is applied and a server that fails a request.
#include "tour_referee_fixture.h"

#include "app/features/tournament/tournament_live_screen.h"
#include "app/features/tournament/tournament_screen.h"
#include "app/features/tournament/tournament_waiting_screen.h"
#include "app/shell/routes.h"
#include "app/state/chat/room_chat_controller.h"
#include "app/state/tournament/tour_match_controller.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/http/http_error.h"
#include "platform/ui/motion/guarded_task.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace tour_referee_test;
namespace json = boost::json;

// Stands for a view that fails while it takes a new state.
struct ViewFault : std::runtime_error {
    ViewFault()
        : std::runtime_error("the view broke on the new state")
    {
    }
};

class TourBackgroundWorkTest : public TourRefereeTest {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
        TourRefereeTest::SetUp();
        platform::ui::setCoroutineErrorHook([this](std::exception_ptr e) { escaped.push_back(e); });
        startReferee({QStringLiteral("--countdown-ms"), QStringLiteral("200")});
        withOverlay = true;
        plainRoutes << "/duel/play" << "/login" << "/chats";
        screensUnderTest = {
            {"/tournament/:id",
             [this](const platform::router::RouteMatch& m) {
                 return makeTournamentScreen(c(), *router, route_args::routeId(m, QStringLiteral("id")));
             }},
            {"/tournament/:id/match/:idx",
             [this](const platform::router::RouteMatch& m) {
                 return makeTournamentWaitingScreen(c(), *router, route_args::routeId(m, QStringLiteral("id")),
                                                    route_args::matchIndex(m));
             }},
            {"/tournament/:id/live/:idx",
             [this](const platform::router::RouteMatch& m) {
                 return makeTournamentLiveScreen(c(), *router, route_args::routeId(m, QStringLiteral("id")),
                                                 route_args::matchIndex(m));
             }},
        };
    }
    void TearDown() override
    {
        faults.close();
        hold.close();
        TourRefereeTest::TearDown();
        platform::ui::setCoroutineErrorHook({});
    }
    // The one error that reached the hook is of type E.
    template <typename E> void expectOneEscaped(const char* what)
    {
        ASSERT_EQ(escaped.size(), 1u) << what;
        try {
            std::rethrow_exception(escaped.front());
        } catch (const E&) {
        } catch (...) {
            ADD_FAILURE() << what << ": another error reached the hook";
        }
    }

    std::vector<std::exception_ptr> escaped;
    platform::state::Subscription faults;
    platform::state::Subscription hold;
};

TEST_F(TourBackgroundWorkTest, AFaultWhileTheJoinIsAnsweredReachesTheHookAndTheMatchStillStarts)
{
    connectApp();
    // The app's player and the peer in match 0 of "cup"; the record is held before the room opens.
    Tournament cup;
    cup.id = QStringLiteral("cup");
    cup.name = QStringLiteral("Cup");
    cup.status = TourStatus::running;
    cup.modeWire = QStringLiteral("quiz_blitz");
    TourMatch m;
    m.label = QStringLiteral("Шигшээ");
    m.status = TourMatchStatus::ready;
    m.players = {TourPlayer{QStringLiteral("user-tok"), QStringLiteral("Bat")},
                 TourPlayer{QStringLiteral("user-peer"), QString::fromUtf8("Сараа")}};
    cup.matches = {m};
    hold = c().listen(tournamentViewProvider(QStringLiteral("cup")), [](const TourViewState&) {});
    auto view = c().notifier(tournamentViewProvider(QStringLiteral("cup")));
    view->setState(view->state().copyWith({.tournament = cup, .loading = false}));
    // Every answered join breaks the view once.
    bool asking = false;
    faults = c().listen(tourMatchProvider({QStringLiteral("cup"), 0}), [&](const TourWaitState& s) {
        if (s.joining)
            asking = true;
        else if (std::exchange(asking, false) && s.joined)
            throw ViewFault();
    });

    open(QStringLiteral("/tournament/cup/match/0"), QStringLiteral("tour-wait-screen"));
    until([&] { return !escaped.empty(); }, "the fault of the answered join");
    expectOneEscaped<ViewFault>("join");
    EXPECT_EQ(location(), QStringLiteral("/tournament/cup/match/0"));

    // The connection drops; the room joins again on its own, and that fault reaches the hook too.
    escaped.clear();
    ASSERT_TRUE(referee.restart()) << referee.errorText().toStdString();
    until([&] { return !escaped.empty(); }, "the fault of the join after the reconnection", 20000);
    expectOneEscaped<ViewFault>("join again");
    Peer peer(referee.url());  // on the new referee
    ASSERT_TRUE(waitUntil([&] { return peer.client->isConnected(); }, 5000));

    // The app lives on: the other player comes and the room gives way to the duel.
    ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("tour:join_match"), {{"id", "cup"}, {"idx", 0}})));
    until([&] { return location() == QStringLiteral("/duel/play"); }, "the duel after the faults");
    EXPECT_EQ(escaped.size(), 1u);
}

TEST_F(TourBackgroundWorkTest, AFaultWhileTheWatchIsAnsweredReachesTheHookAndTheBoardStillMovesOn)
{
    connectApp();
    Peer peer(referee.url());
    ASSERT_TRUE(waitUntil([&] { return peer.client->isConnected(); }, 5000));
    // The first state that carries the match's snapshot comes with the watch's answer.
    bool armed = true;
    faults = c().listen(tournamentViewProvider(QStringLiteral("spring")), [&](const TourViewState& s) {
        if (s.live.contains(0) && std::exchange(armed, false))
            throw ViewFault();
    });
    open(QStringLiteral("/tournament/spring/live/0"), QStringLiteral("tour-live-screen"));
    until([&] { return !escaped.empty(); }, "the fault of the answered watch");
    expectOneEscaped<ViewFault>("watch");

    ASSERT_TRUE(Peer::ok(peer.ask(QStringLiteral("test:live_step"),
                                  {{"id", "spring"}, {"idx", 0}, {"events", json::array{json::object{{"kind", "right"}, {"user", "user-b"}}}}})));
    until([&] { return textsIn(QStringLiteral("tour-live-score-user-b")).join(QString()) == QStringLiteral("2"); },
          "the update after the fault");
    EXPECT_EQ(escaped.size(), 1u);

    // A dropped connection: the controller watches again on its own, and a fault there also
    // reaches the hook.
    bool dropped = false;
    faults.close();
    faults = c().listen(tournamentViewProvider(QStringLiteral("spring")), [&](const TourViewState& s) {
        if (!s.watching)
            dropped = true;
        else if (std::exchange(dropped, false))
            throw ViewFault();
    });
    escaped.clear();
    ASSERT_TRUE(referee.restart());
    until([&] { return !escaped.empty(); }, "the fault of the second watch", 20000);
    expectOneEscaped<ViewFault>("watch again");
}

TEST_F(TourBackgroundWorkTest, OlderChatLinesThatFailToLoadReachTheHookAndThePanelStays)
{
    connectApp();
    open(QStringLiteral("/tournament/spring"), QStringLiteral("tour-page"));
    until([&] { return find(QStringLiteral("tour-chat")); }, "the page with its chat");
    auto room = c().notifier(roomChatProvider(QStringLiteral("tour:spring")));
    until([&] { return !room->state().loading; }, "the first page of the chat");
    RoomChatState s;
    s.loading = false;
    s.hasMore = true;
    s.nextBefore = QStringLiteral("m1");
    RoomMessage line;
    line.id = QStringLiteral("m1");
    line.fromUserId = QStringLiteral("user-a");
    line.name = QString::fromUtf8("Сараа");
    line.text = QStringLiteral("hi");
    s.messages = {line};
    room->setState(s);
    settle();
    // The server has no older lines to give (it answers 404).
    tap(QStringLiteral("tour-chat-more"));
    until([&] { return !escaped.empty(); }, "the failed page");
    expectOneEscaped<platform::http::HttpError>("loadMore");
    EXPECT_TRUE(find(QStringLiteral("tour-chat-line-m1")));
    EXPECT_EQ(location(), QStringLiteral("/tournament/spring"));
}

}  // namespace
