#include "../catalogue_screen_fixture.h"

#include "app/core/decorations/decorations.h"
#include "app/core/services/socket_service.h"
#include "app/core/services/token_storage.h"
#include "app/features/auth/auth_screen.h"
#include "app/features/race/race_lobby_screen.h"
#include "app/features/race/race_play_screen.h"
#include "app/state/race/race_controller.h"
#include "app/state/tournament/tournament_view_controller.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

RacePlayer person(const QString& id, int pos = 1)
{
    RacePlayer p;
    p.id = id;
    p.name = id.toUpper();
    p.pos = pos;
    return p;
}

class RaceScreensTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        plainRoutes << "/home-stub" << "/tournament/:id";
        screensUnderTest = {
            {"/race", [this](const platform::router::RouteMatch&) { return makeRaceLobbyScreen(c(), *router); }},
            {"/race/play", [this](const platform::router::RouteMatch&) { return makeRacePlayScreen(c(), *router); }},
        };
    }
    void signIn(const QString& id)
    {
        boost::json::object json;
        json["_id"] = id.toStdString();
        json["email"] = "a@b.mn";
        json["name"] = "Bat";
        AuthState s;
        s.user = AppUser::fromJson(json);
        controller()->publish(s);
    }
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        if (call.path == QLatin1String("/api/me/friends") && !friendsBody.empty())
            return {200, friendsBody};
        return {404, "{}"};
    }
    std::string friendsBody;  // empty: the friend list cannot be loaded
    std::shared_ptr<RaceController> race() { return c().notifier(raceControllerProvider); }
    void setRace(const RaceChanges& changes)
    {
        race()->setState(race()->state().copyWith(changes));
        if (screens)
            settle();
    }
    int pagesAt(const QString& path) const
    {
        int n = 0;
        for (const auto& page : router->pages())
            n += page.location().path() == path;
        return n;
    }
};

TEST_F(RaceScreensTest, LobbyShowsSetUpThenRoomControlsAndHandsOverOnceOnStart)
{
    signIn(QStringLiteral("me"));
    open(QStringLiteral("/race"), QStringLiteral("race-lobby"));
    EXPECT_TRUE(find(QStringLiteral("race-goal-50")));
    EXPECT_TRUE(find(QStringLiteral("race-theme-lab")));
    EXPECT_TRUE(find(QStringLiteral("race-create")));

    // The host alone: the inert start button and both add cards.
    setRace({.phase = RacePhase::lobby, .hostId = QStringLiteral("me"), .players = QList<RacePlayer>{person("me")}});
    ASSERT_TRUE(find(QStringLiteral("race-start")));
    EXPECT_EQ(textsIn(QStringLiteral("race-start")).join(""), QString::fromUtf8("Дор хаяж 2 тоглогч хэрэгтэй"));
    EXPECT_TRUE(find(QStringLiteral("race-invite")));
    EXPECT_TRUE(find(QStringLiteral("race-add-bot")));
    tap(QStringLiteral("race-start"));  // inert: nothing happens
    EXPECT_EQ(location(), QStringLiteral("/race"));

    // Five players: no more invitations or bots.
    setRace({.players = QList<RacePlayer>{person("me"), person("a"), person("b"), person("c"), person("d")}});
    EXPECT_FALSE(find(QStringLiteral("race-invite")));
    EXPECT_FALSE(find(QStringLiteral("race-add-bot")));
    EXPECT_EQ(textsIn(QStringLiteral("race-start")).join(""), QString::fromUtf8("ЭХЛҮҮЛЭХ 🚦"));

    // A sheet is open when the race starts: it closes and the play screen opens, once.
    (void)router->showDialog([](const platform::router::RouteMatch&) {
        auto* w = new QGraphicsWidget;
        w->setObjectName(QStringLiteral("some-sheet"));
        return w;
    });
    settle();
    ASSERT_TRUE(router->top()->dialog);
    setRace({.phase = RacePhase::countdown, .playStartsLocal = platform::time::now().addMSecs(2100)});
    EXPECT_EQ(location(), QStringLiteral("/race/play"));
    EXPECT_FALSE(router->top()->dialog);
    EXPECT_FALSE(std::any_of(router->pages().begin(), router->pages().end(),
                             [](const auto& page) { return page.dialog; }));
    setRace({.phase = RacePhase::playing});
    EXPECT_EQ(pagesAt(QStringLiteral("/race/play")), 1);
}

// A goal or a theme chosen in the set-up view rebuilds the page from the chip's own tap: the old
// chip leaves the scene at once but is deleted only after the tap's event, never inside it, and
// the new page shows the choice.
TEST_F(RaceScreensTest, AChoiceInTheSetUpViewRetiresTheTappedChipAfterItsTap)
{
    signIn(QStringLiteral("me"));
    open(QStringLiteral("/race"), QStringLiteral("race-lobby"));
    for (const char* key : {"race-goal-25", "race-theme-space", "race-goal-100", "race-theme-lab"}) {
        SCOPED_TRACE(key);
        QPointer<QGraphicsWidget> old = find(QString::fromLatin1(key));
        ASSERT_TRUE(old);
        const QPoint at = engine->view()->mapFromScene(old->mapToScene(old->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(old) << "deleted inside its own tap";
        EXPECT_FALSE(old->scene());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(old);
        settle();
        ASSERT_TRUE(find(QString::fromLatin1(key)));
    }
}

// The lobby's page lies between a soft orange blob out of its top right corner and a purple one
// out of its bottom left, in the set-up view and in the room alike.
TEST_F(RaceScreensTest, TheLobbyPageHasAnOrangeBlobTopRightAndAPurpleOneBottomLeft)
{
    signIn(QStringLiteral("me"));
    open(QStringLiteral("/race"), QStringLiteral("race-lobby"));
    for (const char* view : {"set-up", "room"}) {
        if (QLatin1String(view) == QLatin1String("room"))
            setRace({.phase = RacePhase::lobby, .hostId = QStringLiteral("me"), .players = QList<RacePlayer>{person("me")}});
        QGraphicsWidget* page = find(QStringLiteral("race-lobby"));
        auto* top = qobject_cast<Blob*>(find(QStringLiteral("race-lobby-blob-top")));
        auto* bottom = qobject_cast<Blob*>(find(QStringLiteral("race-lobby-blob-bottom")));
        ASSERT_TRUE(page && top && bottom) << view;
        const QRectF box = page->sceneBoundingRect();
        const QPointF t = top->sceneBoundingRect().center(), b = bottom->sceneBoundingRect().center();
        EXPECT_GT(t.x(), box.center().x()) << view;
        EXPECT_LT(t.y(), box.center().y()) << view;
        EXPECT_LT(b.x(), box.center().x()) << view;
        EXPECT_GT(b.y(), box.center().y()) << view;
        EXPECT_TRUE(box.intersects(top->sceneBoundingRect()) && box.intersects(bottom->sceneBoundingRect())) << view;
    }
}

TEST_F(RaceScreensTest, InviteOffersTheFriendsOutsideTheRoomOrSaysThereIsNobody)
{
    withOverlay = true;
    signIn(QStringLiteral("me"));
    open(QStringLiteral("/race"), QStringLiteral("race-lobby"));
    setRace({.phase = RacePhase::lobby, .hostId = QStringLiteral("me"),
             .players = QList<RacePlayer>{person("me"), person("a")}});
    const QString nobody = QString::fromUtf8("Урих найз алга. Эхлээд найз нэмээрэй! 🤝");

    // The friend list cannot be loaded: nobody to invite, no sheet.
    tap(QStringLiteral("race-invite"));
    EXPECT_TRUE(waitUntil([&] { return snack() == nobody; }, 3000)) << snack().toStdString();
    EXPECT_FALSE(find(QStringLiteral("race-invite-sheet")));

    // Friends a (in the room), f1 (online) and f2 (offline): the sheet lists f1 and f2 in order.
    friendsBody = R"({"friends":[{"id":"a","name":"A","online":true},
        {"id":"f1","name":"F1","online":true},{"id":"f2","name":"F2","online":false}],
        "pendingIncoming":[],"pendingOutgoing":[]})";
    overlay->messenger()->clearAll();
    EXPECT_TRUE(overlaysGone());
    tap(QStringLiteral("race-invite"));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("race-invite-sheet")) != nullptr; }, 3000));
    EXPECT_FALSE(find(QStringLiteral("race-invite-a")));
    ASSERT_TRUE(find(QStringLiteral("race-invite-f1")));
    ASSERT_TRUE(find(QStringLiteral("race-invite-f2")));
    EXPECT_LT(find(QStringLiteral("race-invite-f1"))->scenePos().y(), find(QStringLiteral("race-invite-f2"))->scenePos().y());
    EXPECT_DOUBLE_EQ(find(QStringLiteral("race-invite-f2"))->opacity(), 0.45);
    tap(QStringLiteral("race-invite-f2"));  // offline: cannot be tapped
    EXPECT_TRUE(find(QStringLiteral("race-invite-sheet")));
    tap(QStringLiteral("race-invite-f1"));
    EXPECT_TRUE(overlaysGone());
    EXPECT_FALSE(find(QStringLiteral("race-invite-sheet")));
    EXPECT_EQ(location(), QStringLiteral("/race"));

    // Once every friend is in the room, nobody is left to invite.
    setRace({.players = QList<RacePlayer>{person("me"), person("a"), person("f1"), person("f2")}});
    ASSERT_TRUE(find(QStringLiteral("race-invite")));
    overlay->messenger()->clearAll();
    EXPECT_TRUE(overlaysGone());
    ASSERT_TRUE(snack().isEmpty());
    tap(QStringLiteral("race-invite"));
    EXPECT_TRUE(waitUntil([&] { return snack() == nobody && !find(QStringLiteral("race-invite-sheet")); }, 3000));
}

TEST_F(RaceScreensTest, LobbyBackLeavesTheRoomInsteadOfClosing)
{
    signIn(QStringLiteral("me"));
    open(QStringLiteral("/race"), QStringLiteral("race-lobby"));
    setRace({.phase = RacePhase::lobby, .hostId = QStringLiteral("me"), .players = QList<RacePlayer>{person("me")}});
    router->requestBack();
    settle();
    EXPECT_EQ(location(), QStringLiteral("/race"));
    EXPECT_EQ(race()->state().phase, RacePhase::idle);
    EXPECT_TRUE(find(QStringLiteral("race-create")));
}

TEST_F(RaceScreensTest, PlayShowsCountdownCoverAndEndWithoutCover)
{
    signIn(QStringLiteral("me"));
    setRace({.phase = RacePhase::countdown, .players = QList<RacePlayer>{person("me"), person("bo")},
             .tiles = QList<RaceTile>(25), .playStartsLocal = platform::time::now().addMSecs(2100)});
    open(QStringLiteral("/race/play"), QStringLiteral("race-play"));
    EXPECT_TRUE(find(QStringLiteral("race-countdown")));
    EXPECT_TRUE(find(QStringLiteral("countdown-3")));
    // The realtime channel is not connected in this test: the cover shows while running.
    EXPECT_TRUE(find(QStringLiteral("race-offline")));
    EXPECT_FALSE(find(QStringLiteral("race-roll")));

    RaceRankEntry first;
    first.id = QStringLiteral("me");
    first.place = 1;
    first.pos = 25;
    RaceRankEntry fourth;
    fourth.id = QStringLiteral("bo");
    fourth.name = QStringLiteral("BO");
    fourth.place = 4;
    TournamentTag tag;
    tag.id = QStringLiteral("cup");
    setRace({.phase = RacePhase::ended, .ranking = QList<RaceRankEntry>{first, fourth}, .tournament = tag});
    EXPECT_FALSE(find(QStringLiteral("race-offline")));
    EXPECT_EQ(textsIn(QStringLiteral("race-end-title")).join(""), QString::fromUtf8("ТА ТҮРҮҮЛЛЭЭ!"));
    EXPECT_TRUE(textsIn(QStringLiteral("race-rank-bo")).contains(QStringLiteral("4.")));
    EXPECT_TRUE(find(QStringLiteral("race-result-tournament-line")));
    tap(QStringLiteral("race-result-tournament"));
    EXPECT_EQ(location(), QStringLiteral("/tournament/cup"));
}

// A learner back after the app closed, on a computer without a keyring, reads «cannot store your
// sign-in» over a race that ended meanwhile: what shows of the result lies clear of it (the page
// makes room, and the result scrolls in what is left).
TEST_F(RaceScreensTest, TheSessionNoticeLeavesTheRaceResultInSight)
{
    signIn(QStringLiteral("me"));
    withOverlay = true;
    QList<RaceRankEntry> ranking;
    QStringList keys = {QStringLiteral("race-end-title"), QStringLiteral("race-result-exit")};
    for (const char* id : {"me", "a", "b", "c"}) {
        RaceRankEntry e;
        e.id = QString::fromLatin1(id);
        e.name = e.id.toUpper();
        e.place = int(ranking.size()) + 1;
        e.pos = 25 - 4 * e.place;
        ranking.append(e);
        keys << QStringLiteral("race-rank-") + e.id;
    }
    setRace({.phase = RacePhase::playing, .players = QList<RacePlayer>{person("me"), person("a")},
             .tiles = QList<RaceTile>(25), .turnUserId = QStringLiteral("a")});
    open(QStringLiteral("/race/play"), QStringLiteral("race-play"), QSize(800, 450));
    setRace({.phase = RacePhase::ended, .ranking = ranking});
    settle();
    ASSERT_TRUE(find(QStringLiteral("race-end")));
    secure->setFailing(true);
    storeToken();
    ASSERT_TRUE(service(tokenStorageProvider).tokenKeptForThisRunOnly());
    noteSessionNotKept(find(QStringLiteral("race-play")));
    settle();
    const platform::ui::SnackBar* bar = overlay->messenger()->current();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->objectName(), QStringLiteral("auth-session-not-kept"));
    const QRectF barRect = bar->sceneBoundingRect();
    for (const QString& key : keys) {
        QGraphicsWidget* row = find(key);
        ASSERT_TRUE(row) << key.toStdString();
        // What shows of it: the result scrolls where the page makes room for the notice.
        QRectF rect = row->mapRectToScene(row->rect());
        for (const QGraphicsItem* up = row->parentItem(); up; up = up->parentItem())
            if (up->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                rect &= up->sceneBoundingRect();
        EXPECT_FALSE(barRect.intersects(rect)) << key.toStdString() << " " << rect.top() << ".."
                                              << rect.bottom() << ", bar " << barRect.top()
                                              << ".." << barRect.bottom();
    }
}

// While the connection is lost (a server restart) the words that say so stand in a band of their
// own at the top: the question asked and its options lie clear of them.
TEST_F(RaceScreensTest, TheReconnectLineHasItsOwnPlaceAboveTheQuestion)
{
    signIn(QStringLiteral("me"));
    RaceQuestion q;
    q.userId = QStringLiteral("me");
    q.q = QString::fromUtf8("Аль нь үелэх системийн 1-р бүлгийн элемент вэ?");
    q.options = {QStringLiteral("Na"), QStringLiteral("Cl"), QStringLiteral("Fe"), QStringLiteral("Ne")};
    q.deadline = platform::time::now().addSecs(20);
    const auto rectOf = [&](const QString& key) {
        QGraphicsWidget* item = find(key);
        return item ? item->mapRectToScene(item->rect()) : QRectF();
    };
    for (const QSize window : {QSize(800, 450), QSize(1000, 700)}) {
        SCOPED_TRACE(window.width() * 10000 + window.height());
        setRace({.phase = RacePhase::playing, .players = QList<RacePlayer>{person("me"), person("a")},
                 .tiles = QList<RaceTile>(25), .turnUserId = QStringLiteral("me"),
                 .pendingQuestion = q});
        // The realtime channel is not connected in this test: the cover shows while running.
        open(QStringLiteral("/race/play"), QStringLiteral("race-question"), window);
        ASSERT_TRUE(find(QStringLiteral("race-offline")));
        const QRectF line = rectOf(QStringLiteral("race-offline-text"));
        ASSERT_FALSE(line.isEmpty());
        for (const QString& key : {QStringLiteral("race-question-text"), QStringLiteral("race-option-0"),
                                   QStringLiteral("race-option-1")}) {
            const QRectF rect = rectOf(key);
            ASSERT_FALSE(rect.isEmpty()) << key.toStdString();
            EXPECT_FALSE(line.intersects(rect))
                << key.toStdString() << " " << rect.top() << ".." << rect.bottom() << ", line "
                << line.top() << ".." << line.bottom();
        }
    }
}

TEST_F(RaceScreensTest, TheWinnerOfTheLastRoundIsTheChampion)
{
    signIn(QStringLiteral("me"));
    // The tournament page's record is alive: the tagged match is in the last round.
    platform::state::Subscription keep = c().listen(tournamentViewProvider(QStringLiteral("cup")),
                                                            [](const TourViewState&) {});
    Tournament t;
    t.id = QStringLiteral("cup");
    t.kind = TourKind::race;
    t.rounds = {{0, {}, {}}, {1, {}, {}}};
    TourMatch final;
    final.idx = 3;
    final.round = 1;
    t.matches = {final};
    auto view = c().notifier(tournamentViewProvider(QStringLiteral("cup")));
    view->setState(view->state().copyWith({.tournament = t, .loading = false}));
    RaceRankEntry first;
    first.id = QStringLiteral("me");
    first.place = 1;
    TournamentTag tag;
    tag.id = QStringLiteral("cup");
    tag.idx = 3;
    setRace({.phase = RacePhase::ended, .players = QList<RacePlayer>{person("me")},
             .ranking = QList<RaceRankEntry>{first}, .tournament = tag});
    open(QStringLiteral("/race/play"), QStringLiteral("race-end"));
    EXPECT_EQ(textsIn(QStringLiteral("race-result-tournament-line")).join(""),
              QString::fromUtf8("Баяр хүргэе — та аварга боллоо!"));
}

TEST_F(RaceScreensTest, PlayClosesWhenItComesBackOnTopAfterTheRaceWasGivenUp)
{
    signIn(QStringLiteral("me"));
    (void)0;
    open(QStringLiteral("/home-stub"), QStringLiteral("page:/home-stub"));
    setRace({.phase = RacePhase::playing, .players = QList<RacePlayer>{person("me"), person("bo")},
             .tiles = QList<RaceTile>(25), .turnUserId = QStringLiteral("bo")});
    (void)router->push(QStringLiteral("/race/play"));
    settle();
    ASSERT_EQ(location(), QStringLiteral("/race/play"));
    // The leave dialog is open when the controller gives the race up.
    router->requestBack();
    settle();
    ASSERT_TRUE(router->top()->dialog);
    setRace({.phase = RacePhase::idle});
    EXPECT_TRUE(find(QStringLiteral("race-play")));
    router->pop();  // "Үргэлжлүүлэх"
    settle();
    EXPECT_EQ(location(), QStringLiteral("/home-stub"));
}

// A roll marks the race as waiting for the dice, which rebuilds the play layer from the roll
// button's own tap.
TEST_F(RaceScreensTest, ARollRetiresTheTappedButtonAfterItsTap)
{
    signIn(QStringLiteral("me"));
    setRace({.phase = RacePhase::playing, .players = QList<RacePlayer>{person("me"), person("bo")},
             .tiles = QList<RaceTile>(25), .turnUserId = QStringLiteral("me")});
    auto& socket = service(socketServiceProvider);
    socket.connected.setValue(true);  // no cover over the board
    const auto disconnect = qScopeGuard([&] { socket.connected.setValue(false); });
    open(QStringLiteral("/race/play"), QStringLiteral("race-roll"));
    ASSERT_FALSE(find(QStringLiteral("race-offline")));
    tapRetiring(QStringLiteral("race-roll"));
}

TEST_F(RaceScreensTest, TheChoiceOverlayShowsOnlyForTheChooser)
{
    signIn(QStringLiteral("me"));
    RaceChoice choice;
    choice.byUserId = QStringLiteral("bo");
    choice.options = {{QStringLiteral("me"), QStringLiteral("ME"), 7}};
    choice.deadline = platform::time::now().addSecs(10);
    setRace({.phase = RacePhase::playing, .players = QList<RacePlayer>{person("me"), person("bo")},
             .tiles = QList<RaceTile>(25), .turnUserId = QStringLiteral("bo"), .pendingChoice = choice});
    open(QStringLiteral("/race/play"), QStringLiteral("race-play"));
    EXPECT_FALSE(find(QStringLiteral("race-choice")));
    EXPECT_EQ(textsIn(QStringLiteral("race-waiting")).join(""), QString::fromUtf8("BO хаяна… 0с"));
    choice.byUserId = QStringLiteral("me");
    setRace({.turnUserId = QStringLiteral("me"), .pendingChoice = choice});
    ASSERT_TRUE(find(QStringLiteral("race-choice")));
    EXPECT_TRUE(find(QStringLiteral("race-deadline-bar")));
    EXPECT_FALSE(find(QStringLiteral("race-choose-me"))->property("busy").toBool());
}

}  // namespace
