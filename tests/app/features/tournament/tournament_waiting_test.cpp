// The waiting room of a tournament match: how the wait starts against the duel and race
// controllers, the one replace that hands over to play, what leaving releases, and the ring,
// chips and texts it shows.
#include "../catalogue_screen_fixture.h"

#include "app/features/tournament/tour_live_mini_card.h"
#include "app/features/tournament/tour_wait_clock.h"
#include "app/features/tournament/tour_waiting_rules.h"
#include "app/features/tournament/tournament_waiting_screen.h"
#include "app/shell/routes.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/race/race_controller.h"
#include "app/state/tournament/tour_match_controller.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/time/clock.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;
using namespace std::chrono_literals;

TourPlayer player(const char* id, const char* name, std::optional<int> score = std::nullopt)
{
    TourPlayer p{QString::fromUtf8(id), QString::fromUtf8(name)};
    p.score = score;
    return p;
}

// A duel tournament of four: semi-finals 0 and 1 feed the final 2.
Tournament cup(TourMatchStatus mine = TourMatchStatus::ready, const char* mode = "quiz_blitz")
{
    Tournament t;
    t.id = QStringLiteral("cup");
    t.name = QStringLiteral("Winter cup");
    t.status = TourStatus::running;
    t.modeWire = QString::fromUtf8(mode);
    t.rounds = {{0, QStringLiteral("Хагас шигшээ"), QString::fromUtf8(mode)},
                {1, QStringLiteral("Шигшээ"), QString::fromUtf8(mode)}};
    TourMatch a;
    a.idx = 0;
    a.round = 0;
    a.pos = 0;
    a.label = QStringLiteral("Хагас шигшээ 1");
    a.status = mine;
    a.players = {player("me", "Bat"), player("bo", "Bold")};
    TourMatch b;
    b.idx = 1;
    b.round = 0;
    b.pos = 1;
    b.label = QStringLiteral("Хагас шигшээ 2");
    b.status = TourMatchStatus::ready;
    b.players = {player("cy", "Tsetseg"), player("du", "Dulmaa")};
    TourMatch f;
    f.idx = 2;
    f.round = 1;
    f.pos = 0;
    f.label = QStringLiteral("Шигшээ");
    f.feeders = {0, 1};
    f.players = {std::nullopt, std::nullopt};
    t.matches = {a, b, f};
    return t;
}

TournamentTag tagOf(int idx, const char* id = "cup")
{
    return TournamentTag{QString::fromUtf8(id), idx, {}, {}};
}

// ---- The rules ----

TEST(TourWaitingRules, LongDurations)
{
    const std::vector<std::pair<int, const char*>> cases = {
        {60, "60 секунд"}, {99, "99 секунд"}, {100, "1.7 минут"}, {120, "2 минут"}, {150, "2.5 минут"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(tourDurationLong(seconds), QString::fromUtf8(shown)) << seconds;
}

TEST(TourWaitingRules, RingOnTheWindow)
{
    struct Case {
        qint64 leftMs;
        qint64 windowMs;
        bool done;
        bool starting;
        double fraction;
        bool red;
        const char* centre;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {450000, 900000, false, false, 0.5, false, "7:30", "ҮЛДСЭН"},
        {180000, 900000, false, false, 0.2, false, "3:00", "ҮЛДСЭН"},   // a fifth is still orange
        {179000, 900000, false, false, 179.0 / 900, true, "2:59", "ҮЛДСЭН"},
        {2000000, 900000, false, false, 1, false, "33:20", "ҮЛДСЭН"},  // clamped
        {5000, 0, false, false, 0, true, "0:05", "ҮЛДСЭН"},            // no window
        {1000, 900000, false, true, 1, false, "…", "ЭХЭЛЖ БАЙНА"},
        {0, 900000, true, true, 0, true, "✓", "ДУУССАН"},              // done beats starting
    };
    for (const Case& c : cases) {
        const TourRingFace f = tourWaitRing(std::chrono::milliseconds(c.leftMs), c.windowMs, c.done, c.starting);
        EXPECT_NEAR(f.fraction, c.fraction, 1e-9) << c.leftMs;
        EXPECT_EQ(f.red, c.red) << c.leftMs;
        EXPECT_EQ(f.centre, QString::fromUtf8(c.centre)) << c.leftMs;
        EXPECT_EQ(f.caption, QString::fromUtf8(c.caption)) << c.leftMs;
    }
}

TEST(TourWaitingRules, PlanTable)
{
    using Kind = TourWaitPlan::Kind;
    const std::optional<QString> me = QStringLiteral("me");
    EXPECT_EQ(tourWaitPlan(std::nullopt, 0, me).kind, Kind::notLoaded);
    EXPECT_EQ(tourWaitPlan(cup(), 0, me).kind, Kind::expectDuel);
    EXPECT_EQ(*tourWaitPlan(cup(), 0, me).mode, DuelMode::quizBlitz);
    EXPECT_TRUE(tourWaitPlan(cup(), 0, me).tag->same(tagOf(0)));
    EXPECT_EQ(tourWaitPlan(cup(), 1, me).kind, Kind::notInMatch);
    EXPECT_EQ(tourWaitPlan(cup(), -1, me).kind, Kind::notInMatch);
    EXPECT_EQ(tourWaitPlan(cup(), 0, std::nullopt).kind, Kind::notInMatch);
    for (TourMatchStatus s : {TourMatchStatus::done, TourMatchStatus::walkover, TourMatchStatus::voided,
                              TourMatchStatus::bye})
        EXPECT_EQ(tourWaitPlan(cup(s), 0, me).kind, Kind::finished);
    EXPECT_EQ(tourWaitPlan(cup(TourMatchStatus::ready, "chess"), 0, me).kind, Kind::unknownGame);
    Tournament race = cup();
    race.kind = TourKind::race;
    EXPECT_EQ(tourWaitPlan(race, 0, me).kind, Kind::expectRace);

    // After asking the controller: the same match under way goes to play, another one is a notice.
    using E = TourWaitExpect::Kind;
    EXPECT_EQ(tourWaitAfterExpect(true, true, tagOf(0), std::nullopt).kind, E::join);
    EXPECT_EQ(tourWaitAfterExpect(true, false, tagOf(0), tagOf(0)).kind, E::toPlay);
    EXPECT_EQ(tourWaitAfterExpect(true, false, tagOf(0), tagOf(1)).kind, E::busyElsewhere);
    EXPECT_EQ(tourWaitAfterExpect(true, false, tagOf(0), std::nullopt).notice,
              QString::fromUtf8("Та өөр дуэлд тоглож байна. Дуусгаад дахин ороорой."));
    EXPECT_EQ(tourWaitAfterExpect(false, false, tagOf(0), tagOf(0, "other")).notice,
              QString::fromUtf8("Та өөр уралдаанд тоглож байна. Дуусгаад дахин ороорой."));
}

TEST(TourWaitingRules, ChipsResultsAndHeadlines)
{
    TourWaitingPlayer p{QStringLiteral("bo"), QStringLiteral("Bold")};
    EXPECT_EQ(tourOpponentChip(nullptr).text, QString::fromUtf8("ТОДРООГҮЙ"));
    EXPECT_EQ(tourOpponentChip(&p).text, QString::fromUtf8("ХАРААХАН ОРООГҮЙ"));
    p.joined = true;
    EXPECT_EQ(tourOpponentChip(&p).text, QString::fromUtf8("ОРООД ГАРСАН"));
    p.present = true;
    EXPECT_EQ(tourOpponentChip(&p).text, QString::fromUtf8("ӨРӨӨНД БАЙНА"));
    EXPECT_TRUE(tourOpponentChip(&p).check);

    const std::optional<QString> me = QStringLiteral("me");
    TourMatch m = cup().matches[0];
    m.status = TourMatchStatus::voided;
    EXPECT_EQ(tourWaitResultText(m, me, "Bat"), QString::fromUtf8("Хэн ч ирээгүй тул хоёулаа хасагдлаа."));
    m.status = TourMatchStatus::walkover;
    m.endReason = QStringLiteral("no_show");
    m.winnerId = QStringLiteral("me");
    EXPECT_EQ(tourWaitResultText(m, me, "Bat"), QString::fromUtf8("Bat (та) ялсан — өрсөлдөгч ирээгүй."));
    EXPECT_EQ(tourNextWonHeadline(m, me), QString::fromUtf8("Яллаа!"));
    m.status = TourMatchStatus::done;
    m.endReason.reset();
    m.winnerId = QStringLiteral("bo");
    EXPECT_EQ(tourWaitResultText(m, me, "Bat"), QString::fromUtf8("Тоглолт дууслаа · Ялагч: Bold"));
    m.players = {player("bo", "Bold", 3), player("me", "Bat", 5)};
    EXPECT_EQ(tourNextWonHeadline(m, me), QString::fromUtf8("Яллаа! 5 : 3"));
    m.players = {player("bo", "Bold"), player("me", "Bat", 5)};
    EXPECT_EQ(tourNextWonHeadline(m, me), QString::fromUtf8("Яллаа!"));
    m.winnerId.reset();
    EXPECT_EQ(tourWaitResultText(m, me, "Bat"), QString::fromUtf8("Тоглолт дууслаа."));

    // All in needs the user joined and every opponent present, and never once done.
    TourWaitState wait;
    wait.joined = true;
    EXPECT_TRUE(tourWaitAllIn(wait, {p}, false));
    EXPECT_FALSE(tourWaitAllIn(wait, {p}, true));
    EXPECT_FALSE(tourWaitAllIn(wait, {}, false));
    wait.joined = false;
    EXPECT_FALSE(tourWaitAllIn(wait, {p}, false));
}

TEST(TourWaitingRules, InfoBarOrder)
{
    const Tournament t = cup();
    TourInfoInputs in;
    in.tournament = &t;
    EXPECT_TRUE(tourWaitInfo(in).text.startsWith(QString::fromUtf8("Өрсөлдөгчөө хүлээж байна.")));
    in.starting = true;
    EXPECT_EQ(tourWaitInfo(in).text, QString::fromUtf8("Бүгд орлоо — тоглолт эхэлж байна…"));
    in.waitError = QStringLiteral("Server says no");
    EXPECT_EQ(tourWaitInfo(in).text, QStringLiteral("Server says no"));
    EXPECT_TRUE(tourWaitInfo(in).red);
    in.notice = QStringLiteral("notice");
    EXPECT_EQ(tourWaitInfo(in).text, QStringLiteral("notice"));
    EXPECT_TRUE(tourWaitInfo(in).red);
    in.advanced = true;
    EXPECT_EQ(tourWaitInfo(in).text,
              QString::fromUtf8("Тоглолт бэлэн болоход мэдэгдэл ирнэ. Тэр хүртэл аппаас гарч болно — 15 минутын "
                                "дотор буцаж ороорой."));
    EXPECT_FALSE(tourWaitInfo(in).red);
}

TEST(TourWaitingRules, MiniCardScoreNeedsBothPlayers)
{
    const TourMatch m = cup().matches[0];
    TourLiveSnap snap;
    snap.players = {TourSnapPlayer{QStringLiteral("bo"), QStringLiteral("Bold"), 3}};
    EXPECT_EQ(tourMiniScore(m, &snap), QString());
    snap.players.push_back(TourSnapPlayer{QStringLiteral("me"), QStringLiteral("Bat"), 5});
    EXPECT_EQ(tourMiniScore(m, &snap), QStringLiteral("5 : 3"));
    EXPECT_EQ(tourMiniScore(m, nullptr), QString());
}

// ---- The screen ----

class CountReplaces : public platform::router::NavigationObserver {
public:
    void didReplace(const platform::router::Page&, const platform::router::Page&) override { ++replaces; }
    int replaces = 0;
};

class TournamentWaitingTest : public CatalogueScreenTest {
public:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        withOverlay = true;
        plainRoutes << "/tournament/:id" << "/tournament/:id/live/:idx" << "/duel/play" << "/race/play";
        screensUnderTest = {
            {"/tournament/:id/match/:idx",
             [this](const platform::router::RouteMatch& m) {
                 return makeTournamentWaitingScreen(c(), *router, route_args::routeId(m, QStringLiteral("id")),
                                                    route_args::matchIndex(m));
             }},
        };
        signIn();
    }
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        restPaths << call.path;
        return {404, "{}"};
    }
    void signIn()
    {
        boost::json::object json;
        json["_id"] = "me";
        json["email"] = "a@b.mn";
        json["name"] = "Bat";
        AuthState s;
        s.user = AppUser::fromJson(json);
        controller()->publish(s);
    }
    void setTournament(const Tournament& t)
    {
        auto view = c().notifier(tournamentViewProvider(QStringLiteral("cup")));
        view->setState(view->state().copyWith({.tournament = t, .loading = false}));
        settle();
    }
    // Opens the room with the record already held by a watcher.
    void openWith(const Tournament& t, const QString& path = QStringLiteral("/tournament/cup/match/0"))
    {
        m_hold = c().listen(tournamentViewProvider(QStringLiteral("cup")), [](const TourViewState&) {});
        auto view = c().notifier(tournamentViewProvider(QStringLiteral("cup")));
        view->setState(view->state().copyWith({.tournament = t, .loading = false}));
        open(QStringLiteral("/"), QStringLiteral("page:/"));
        router->addObserver(&observer);
        (void)router->push(path);
        settle();
        settle();
    }
    QString info() { return textsIn(QStringLiteral("tour-wait-info")).join(QString()); }
    // A replace leaves no waiting room of match 0 on the stack.
    bool roomStacked() const
    {
        for (const platform::router::Page& p : router->pages())
            if (p.location().format().endsWith(QStringLiteral("/match/0")))
                return true;
        return false;
    }
    std::shared_ptr<DuelController> duel() { return c().notifier(duelControllerProvider); }
    std::shared_ptr<RaceController> race() { return c().notifier(raceControllerProvider); }
    void duelIn(DuelPhase phase, std::optional<TournamentTag> tag)
    {
        DuelState s;
        s.phase = phase;
        s.tournament = std::move(tag);
        duel()->setState(s);
    }
    void raceIn(RacePhase phase, std::optional<TournamentTag> tag)
    {
        RaceState s;
        s.phase = phase;
        s.tournament = std::move(tag);
        race()->setState(s);
    }
    void TearDown() override
    {
        if (router)
            router->removeObserver(&observer);
        m_hold.close();
        CatalogueScreenTest::TearDown();
    }

    CountReplaces observer;
    QStringList restPaths;
    platform::state::Subscription m_hold;
};

TEST_F(TournamentWaitingTest, StartSituations)
{
    struct Case {
        const char* name;
        std::function<void(TournamentWaitingTest&)> before;
        Tournament t;
        QString path;
        QString location;      // where the user ends up
        const char* infoText;  // a part of the bar's text
        bool waitsForMatch;    // the duel controller now waits for match 0
    };
    const QString room = QStringLiteral("/tournament/cup/match/0");
    const auto idle = [](TournamentWaitingTest&) {};
    const std::vector<Case> cases = {
        // No server answers here, so the join's failure shows in the bar.
        {"in the match", idle, cup(), room, room, "Холболт тасарсан. Дахин холбогдож байна…", true},
        {"already counting down",
         [](TournamentWaitingTest& f) { f.duelIn(DuelPhase::countdown, tagOf(0)); }, cup(), room,
         QStringLiteral("/duel/play"), nullptr, false},
        {"already playing", [](TournamentWaitingTest& f) { f.duelIn(DuelPhase::playing, tagOf(0)); }, cup(), room,
         QStringLiteral("/duel/play"), nullptr, false},
        {"another duel", [](TournamentWaitingTest& f) { f.duelIn(DuelPhase::playing, std::nullopt); }, cup(), room,
         room, "Та өөр дуэлд тоглож байна. Дуусгаад дахин ороорой.", false},
        {"unknown game", idle, cup(TourMatchStatus::ready, "chess"), room, room,
         "Энэ тоглоомыг тань апп дэмжихгүй байна. Аппаа шинэчилнэ үү.", false},
        {"finished", idle, cup(TourMatchStatus::walkover), room, room, "Энэ тоглолт дууссан.", false},
        {"not a player", idle, cup(), QStringLiteral("/tournament/cup/match/1"),
         QStringLiteral("/tournament/cup/match/1"), "Та энэ тоглолтод байхгүй.", false},
        {"index not a number", idle, cup(), QStringLiteral("/tournament/cup/match/x"),
         QStringLiteral("/tournament/cup/match/x"), "Та энэ тоглолтод байхгүй.", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        duelIn(DuelPhase::idle, std::nullopt);
        k.before(*this);
        observer.replaces = 0;
        openWith(k.t, k.path);
        EXPECT_EQ(location(), k.location);
        if (k.location == QStringLiteral("/duel/play")) {
            // One replace: the room is not left under the play screen.
            EXPECT_EQ(observer.replaces, 1);
            EXPECT_FALSE(roomStacked());
        }
        if (k.infoText)
            EXPECT_TRUE(info().contains(QString::fromUtf8(k.infoText))) << info().toStdString();
        const DuelState s = duel()->state();
        EXPECT_EQ(s.phase == DuelPhase::waitingStart && tagOf(0).same(s.tournament), k.waitsForMatch);
        close();
        m_hold.close();
        zirvel::test::StateTest::settle(50);
    }
}

TEST_F(TournamentWaitingTest, TheSoftNoticeGoesWhenTheUserAppears)
{
    Tournament t = cup();
    t.matches[0].players = {player("bo", "Bold"), player("zz", "Zaya")};
    openWith(t);
    EXPECT_TRUE(info().contains(QString::fromUtf8("Та энэ тоглолтод байхгүй.")));
    EXPECT_TRUE(find(QStringLiteral("tour-wait-info"))->property("red").toBool());
    setTournament(cup());
    EXPECT_FALSE(info().contains(QString::fromUtf8("Та энэ тоглолтод байхгүй.")));
    EXPECT_TRUE(tagOf(0).same(duel()->state().tournament));
    EXPECT_EQ(duel()->state().phase, DuelPhase::waitingStart);
}

TEST_F(TournamentWaitingTest, TheServerStartReplacesTheRoomOnceAndKeepsTheWait)
{
    openWith(cup());
    ASSERT_EQ(duel()->state().phase, DuelPhase::waitingStart);
    const std::weak_ptr<TourMatchController> room = c().notifier(tourMatchProvider({QStringLiteral("cup"), 0}));
    ASSERT_FALSE(room.expired());
    // The countdown and, before the route has changed, the playing phase and a new record.
    duelIn(DuelPhase::countdown, tagOf(0));
    duelIn(DuelPhase::playing, tagOf(0));
    setTournament(cup());
    settle();
    EXPECT_EQ(location(), QStringLiteral("/duel/play"));
    EXPECT_EQ(observer.replaces, 1);
    EXPECT_FALSE(roomStacked());
    // Leaving through play keeps the duel's tournament; the room's controller is gone.
    EXPECT_TRUE(tagOf(0).same(duel()->state().tournament));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    EXPECT_TRUE(room.expired());
}

TEST_F(TournamentWaitingTest, LeavingBeforeTheStartCancelsTheWait)
{
    openWith(cup());
    ASSERT_EQ(duel()->state().phase, DuelPhase::waitingStart);
    const std::weak_ptr<TourMatchController> room = c().notifier(tourMatchProvider({QStringLiteral("cup"), 0}));
    router->pop();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    EXPECT_FALSE(tagOf(0).same(duel()->state().tournament));
    EXPECT_TRUE(room.expired());
}

TEST_F(TournamentWaitingTest, ARaceGroupHandsOverToTheRaceScreen)
{
    Tournament t = cup();
    t.kind = TourKind::race;
    t.matches[0].players = {player("me", "Bat"), player("bo", "Bold"), player("cy", "Tsetseg")};
    openWith(t);
    EXPECT_TRUE(find(QStringLiteral("tour-wait-group")));
    EXPECT_FALSE(find(QStringLiteral("tour-wait-game")));
    EXPECT_TRUE(tagOf(0).same(race()->awaitedMatch()));
    raceIn(RacePhase::countdown, tagOf(0));
    settle();
    EXPECT_EQ(location(), QStringLiteral("/race/play"));
    EXPECT_EQ(observer.replaces, 1);
}

TEST_F(TournamentWaitingTest, AnUnsafeIdNeverReachesTheServer)
{
    open(QStringLiteral("/"), QStringLiteral("page:/"));
    (void)router->push(QStringLiteral("/tournament/a%2Fb/match/0"));
    settle();
    ASSERT_TRUE(find(QStringLiteral("tour-wait-screen"))) << location().toStdString();
    EXPECT_TRUE(info().contains(QString::fromUtf8("Та энэ тоглолтод байхгүй.")));
    for (const QString& p : restPaths)
        EXPECT_FALSE(p.startsWith(QStringLiteral("/api/tournaments"))) << p.toStdString();
    EXPECT_EQ(duel()->state().phase, DuelPhase::idle);
}

TEST_F(TournamentWaitingTest, RingFollowsTheServerClock)
{
    Tournament t = cup();
    t.matches[0].deadline = platform::time::now().addMSecs(450000);
    openWith(t);
    auto* ring = dynamic_cast<TourWaitRing*>(find(QStringLiteral("tour-wait-ring")));
    ASSERT_TRUE(ring);
    EXPECT_NEAR(ring->face().fraction, 0.5, 0.01);
    EXPECT_TRUE(textsIn(QStringLiteral("tour-wait-ring")).join('|').startsWith(QStringLiteral("7:2")));
    time->advanceMs(450000 - 170000);
    settle();
    ring = dynamic_cast<TourWaitRing*>(find(QStringLiteral("tour-wait-ring")));
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->face().red);
    EXPECT_EQ(ring->face().caption, QString::fromUtf8("ҮЛДСЭН"));
    // Both in: the ring says the match is starting.
    auto room = c().notifier(tourMatchProvider({QStringLiteral("cup"), 0}));
    TourWaitState s = room->state();
    s.joined = true;
    s.error.reset();  // no server here: the join itself failed
    s.errorCode.reset();
    s.players = {TourWaitingPlayer{QStringLiteral("me"), QStringLiteral("Bat"), true, true},
                 TourWaitingPlayer{QStringLiteral("bo"), QStringLiteral("Bold"), true, true}};
    room->setState(s);
    settle();
    ring = dynamic_cast<TourWaitRing*>(find(QStringLiteral("tour-wait-ring")));
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->face().centre, QString::fromUtf8("…"));
    EXPECT_EQ(ring->face().caption, QString::fromUtf8("ЭХЭЛЖ БАЙНА"));
    EXPECT_TRUE(info().contains(QString::fromUtf8("Бүгд орлоо — тоглолт эхэлж байна…")));
    EXPECT_TRUE(textsIn(QStringLiteral("tour-wait-opp")).contains(QString::fromUtf8("ӨРӨӨНД БАЙНА")));
    EXPECT_TRUE(textsIn(QStringLiteral("tour-wait-me")).contains(QString::fromUtf8("ОРСОН")));
}

// The room lists only who has come; the opponent the bracket names is shown before they come.
TEST_F(TournamentWaitingTest, TheOpponentIsNamedBeforeTheyCome)
{
    openWith(cup());
    auto room = c().notifier(tourMatchProvider({QStringLiteral("cup"), 0}));
    TourWaitState s = room->state();
    s.joined = true;
    s.error.reset();
    s.errorCode.reset();
    s.players = {TourWaitingPlayer{QStringLiteral("me"), QStringLiteral("Bat"), true, true}};
    room->setState(s);
    settle();
    const QStringList opp = textsIn(QStringLiteral("tour-wait-opp"));
    EXPECT_TRUE(opp.contains(QString::fromUtf8("ХАРААХАН ОРООГҮЙ"))) << opp.join('|').toStdString();
    EXPECT_FALSE(textsIn(QStringLiteral("tour-wait-screen")).contains(QString::fromUtf8("ТОДРООГҮЙ")));
}

TEST_F(TournamentWaitingTest, AfterAWinTheSiblingIsWatchedLiveAndReleasedOnLeaving)
{
    Tournament t = cup();
    t.matches[0].status = TourMatchStatus::done;
    t.matches[0].winnerId = QStringLiteral("me");
    t.matches[0].players = {player("me", "Bat", 5), player("bo", "Bold", 3)};
    t.matches[1].status = TourMatchStatus::live;
    openWith(t);
    ASSERT_TRUE(find(QStringLiteral("tour-next-wait")));
    EXPECT_EQ(textsIn(QStringLiteral("tour-next-won")).join(QString()), QString::fromUtf8("Яллаа! 5 : 3"));
    EXPECT_TRUE(find(QStringLiteral("tour-live-mini-1")));
    ASSERT_TRUE(find(QStringLiteral("tour-next-live")));
    auto view = c().notifier(tournamentViewProvider(QStringLiteral("cup")));
    EXPECT_EQ(view->liveViewCount(), 1);
    EXPECT_EQ(view->focusedMatch(), std::optional<int>(1));
    EXPECT_TRUE(info().contains(QString::fromUtf8("15 минутын дотор")));
    tap(QStringLiteral("tour-next-live"));
    EXPECT_EQ(location(), QStringLiteral("/tournament/cup/live/1"));
    router->pop();
    settle();
    router->pop();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    EXPECT_EQ(view->liveViewCount(), 0);
    EXPECT_EQ(view->focusedMatch(), std::nullopt);
}

TEST_F(TournamentWaitingTest, TheNextReadyMatchMovesOnWithTheResult)
{
    openWith(cup());
    Tournament t = cup();
    t.matches[0].status = TourMatchStatus::done;
    t.matches[0].winnerId = QStringLiteral("me");
    t.matches[2].status = TourMatchStatus::ready;
    t.matches[2].players = {player("me", "Bat"), player("cy", "Tsetseg")};
    setTournament(t);
    settle();
    EXPECT_EQ(location(), QStringLiteral("/tournament/cup/match/2"));
    EXPECT_EQ(snack(), QString::fromUtf8("Тоглолт дууслаа · Ялагч: Bat (та)"));
    EXPECT_FALSE(roomStacked());
    EXPECT_EQ(observer.replaces, 1);
}

}  // namespace
