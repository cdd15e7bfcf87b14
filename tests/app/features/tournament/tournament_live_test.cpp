// The live screen of a tournament match: the sides' status lines, the centre's question, the
// scorer strip, the feed's lines and ages, the race lanes, and the live watch it holds.
#include "../catalogue_screen_fixture.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/race/race_rules.h"
#include "app/features/tournament/tour_live_rules.h"
#include "app/features/tournament/tour_wait_clock.h"
#include "app/features/tournament/tournament_live_screen.h"
#include "app/shell/routes.h"
#include "app/state/tournament/tournament_view_controller.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

TourSnapPlayer snapPlayer(const char* id, int score, bool connected = true, int answered = 0)
{
    TourSnapPlayer p;
    p.id = QString::fromUtf8(id);
    p.name = QString::fromUtf8(id).toUpper();
    p.score = score;
    p.connected = connected;
    p.answered = answered;
    return p;
}

TEST(TourLiveRules, SideStatusLines)
{
    const TourSnapPlayer a = snapPlayer("a", 5);
    const TourSnapPlayer b = snapPlayer("b", 3);
    EXPECT_EQ(tourSideStatus(a, &b), QString::fromUtf8("ТЭРГҮҮЛЖ БАЙНА"));
    EXPECT_EQ(tourSideStatus(b, &a), QString::fromUtf8("2 ОНОО ДУТУУ"));
    const TourSnapPlayer c = snapPlayer("c", 5);
    EXPECT_EQ(tourSideStatus(a, &c), QString::fromUtf8("ТЭНЦҮҮ"));
    EXPECT_FALSE(tourSideLeads(a, &c));
    EXPECT_EQ(tourSideStatus(a, nullptr), QString::fromUtf8("ТЭНЦҮҮ"));  // alone
    EXPECT_EQ(tourSideStatus(snapPlayer("d", 9, false), &b), QString::fromUtf8("ХОЛБОЛТ ТАСАРСАН"));
}

// The points behind take the form of their number: "1 POINT BEHIND", "2 POINTS BEHIND".
TEST(TourLiveRules, PointsBehindTakeTheFormOfTheirNumber)
{
    L10n::current().setTable(QStringLiteral("en"),
                             {{QString::fromUtf8("{0} ОНОО ДУТУУ"),
                               QStringLiteral("{0} POINT BEHIND|{0} POINTS BEHIND")}});
    const TourSnapPlayer a = snapPlayer("a", 5);
    EXPECT_EQ(tourSideStatus(snapPlayer("b", 4), &a), QStringLiteral("1 POINT BEHIND"));
    EXPECT_EQ(tourSideStatus(snapPlayer("b", 3), &a), QStringLiteral("2 POINTS BEHIND"));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST(TourLiveRules, QuestionStripFeedAndGoal)
{
    TourLiveSnap snap;
    snap.players = {snapPlayer("a", 0, true, 3), snapPlayer("b", 0, true, 7)};
    EXPECT_EQ(tourCurrentQuestion(snap, 10), 8);
    snap.players[1].answered = 10;
    EXPECT_EQ(tourCurrentQuestion(snap, 10), 10);  // clamped
    snap.players = {};
    EXPECT_EQ(tourCurrentQuestion(snap, 10), 1);

    for (const auto& [width, n] : std::vector<std::pair<double, int>>{{0, 1}, {26, 1}, {58, 2}, {314, 10}, {5000, 40}})
        EXPECT_EQ(tourScorerChipCount(width), n) << width;
    const QStringList scorers{"a", "b", "a", "a", "b"};
    EXPECT_EQ(tourShownScorers(scorers, 2), (QStringList{"a", "b"}));
    EXPECT_EQ(tourShownScorers(scorers, 9), scorers);

    const QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(12, 0, 10), Qt::UTC);
    EXPECT_EQ(tourFeedAge(now.addMSecs(-4999), now), QString::fromUtf8("саяхан"));
    EXPECT_EQ(tourFeedAge(now.addSecs(-5), now), QString::fromUtf8("0:05 өмнө"));
    TourFeedEntry e;
    e.name = QStringLiteral("Bat");
    e.kind = QStringLiteral("score");
    e.count = 1;
    e.detail = 3;
    EXPECT_EQ(tourFeedText(e), QString::fromUtf8("Bat 3-р асуултад зөв хариуллаа"));
    e.kind = QStringLiteral("roll");
    e.count = 6;
    e.detail.reset();
    EXPECT_EQ(tourFeedText(e), QString::fromUtf8("Bat: шоо 6 → 1-р нүд"));
    // A name that looks like a text of the app is still shown as written.
    e.kind = QStringLiteral("offline");
    e.name = QString::fromUtf8("Тэмцээн");
    EXPECT_EQ(tourFeedText(e), QString::fromUtf8("Тэмцээн: холболт тасарлаа"));

    for (const auto& [goal, shown] : std::vector<std::pair<int, int>>{{0, 25}, {1, 25}, {2, 2}, {30, 30}}) {
        snap.goal = goal;
        EXPECT_EQ(tourRaceGoal(snap), shown) << goal;
    }
    // One colour per player in the race screens and the live lanes.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(QColor::fromRgba(tourLaneColor(i)), racePlayerColor(i)) << i;
}

class TournamentLiveTest : public CatalogueScreenTest {
public:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        plainRoutes << "/tournament/:id";
        screensUnderTest = {
            {"/tournament/:id/live/:idx",
             [this](const platform::router::RouteMatch& m) {
                 return makeTournamentLiveScreen(c(), *router, route_args::routeId(m, QStringLiteral("id")),
                                                 route_args::matchIndex(m));
             }},
        };
    }
    std::shared_ptr<TournamentViewController> view()
    {
        if (!hold.isActive())
            hold = c().listen(tournamentViewProvider(QStringLiteral("cup")), [](const TourViewState&) {});
        return c().notifier(tournamentViewProvider(QStringLiteral("cup")));
    }
    void TearDown() override
    {
        hold.close();
        CatalogueScreenTest::TearDown();
    }
    platform::state::Subscription hold;
};

Tournament liveCup(TourKind kind = TourKind::duel)
{
    Tournament t;
    t.id = QStringLiteral("cup");
    t.name = QStringLiteral("Cup");
    t.kind = kind;
    t.status = TourStatus::running;
    TourMatch m;
    m.idx = 3;
    m.label = QStringLiteral("Шигшээ");
    m.status = TourMatchStatus::live;
    m.players = {TourPlayer{QStringLiteral("a"), QStringLiteral("A")}, TourPlayer{QStringLiteral("b"), QStringLiteral("B")}};
    t.matches = {m};
    return t;
}

TEST_F(TournamentLiveTest, AnIndexNotANumberStillFocusesAndShowsNoMatch)
{
    auto v = view();
    v->setState(v->state().copyWith({.tournament = liveCup(), .loading = false}));
    open(QStringLiteral("/"), QStringLiteral("page:/"));
    (void)router->push(QStringLiteral("/tournament/cup/live/x"));
    settle();
    EXPECT_EQ(textsIn(QStringLiteral("tour-live-message")).join(QString()), QString::fromUtf8("Тоглолт олдсонгүй."));
    EXPECT_EQ(v->focusedMatch(), std::optional<int>(-1));
    EXPECT_EQ(v->liveViewCount(), 1);
    router->pop();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    EXPECT_EQ(v->liveViewCount(), 0);
    EXPECT_EQ(v->focusedMatch(), std::nullopt);
}

// On a narrow page the chat opens from a button of the page the opening rebuilds.
TEST_F(TournamentLiveTest, OpeningTheChatRetiresTheTappedButtonAfterItsTap)
{
    auto v = view();
    v->setState(v->state().copyWith({.tournament = liveCup(), .loading = false}));
    open(QStringLiteral("/"), QStringLiteral("page:/"), {600, 600});
    (void)router->push(QStringLiteral("/tournament/cup/live/3"));
    settle();
    ASSERT_FALSE(find(QStringLiteral("tour-chat")));
    tapRetiring(QStringLiteral("tour-chat-open"));
    EXPECT_TRUE(find(QStringLiteral("tour-chat")));
}

TEST_F(TournamentLiveTest, DuelBoardAndRaceLanes)
{
    auto v = view();
    TourLiveSnap snap;
    snap.idx = 3;
    snap.status = QStringLiteral("active");
    snap.rounds = 10;
    snap.players = {snapPlayer("a", 5, true, 6), snapPlayer("b", 3, true, 5)};
    TourFeedEntry e;
    e.at = platform::time::now();
    e.name = QStringLiteral("A");
    e.kind = QStringLiteral("score");
    e.count = 1;
    v->setState(v->state().copyWith({.tournament = liveCup(), .loading = false, .live = QMap<int, TourLiveSnap>{{3, snap}},
                                     .feed = QMap<int, QList<TourFeedEntry>>{{3, {e}}},
                                     .scorers = QMap<int, QStringList>{{3, {"a", "b", "a"}}}}));
    open(QStringLiteral("/"), QStringLiteral("page:/"));
    (void)router->push(QStringLiteral("/tournament/cup/live/3"));
    settle();
    EXPECT_EQ(textsIn(QStringLiteral("tour-live-status-a")).join(QString()), QString::fromUtf8("ТЭРГҮҮЛЖ БАЙНА"));
    EXPECT_EQ(textsIn(QStringLiteral("tour-live-status-b")).join(QString()), QString::fromUtf8("2 ОНОО ДУТУУ"));
    EXPECT_EQ(textsIn(QStringLiteral("tour-live-progress")).join(QString()), QStringLiteral("7 / 10"));
    EXPECT_EQ(find(QStringLiteral("tour-live-strip"))->property("chips").toInt(), 3);
    const auto age = [&] {
        auto* t = dynamic_cast<TourTickText*>(find(QStringLiteral("tour-live-age-0")));
        return t ? t->shown() : QStringLiteral("none");
    };
    EXPECT_EQ(age(), QString::fromUtf8("саяхан"));
    time->advanceMs(3000);  // with the settles, past 5 s
    settle();
    EXPECT_TRUE(age().endsWith(QString::fromUtf8("өмнө"))) << age().toStdString();

    TourLiveSnap race;
    race.idx = 3;
    race.kind = TourKind::race;
    race.goal = 0;
    race.players = {snapPlayer("a", 0), snapPlayer("b", 0)};
    race.players[1].pos = 30;
    race.turnUserId = QStringLiteral("b");
    v->setState(v->state().copyWith({.tournament = liveCup(TourKind::race), .live = QMap<int, TourLiveSnap>{{3, race}}}));
    settle();
    ASSERT_TRUE(find(QStringLiteral("tour-live-track")));
    EXPECT_TRUE(textsIn(QStringLiteral("tour-lane-b")).contains(QStringLiteral("30/25")));
    EXPECT_EQ(find(QStringLiteral("tour-lane-b"))->property("color").value<quint32>(), kRacePlayerColors[1]);
}

}  // namespace
