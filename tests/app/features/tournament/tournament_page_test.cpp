// A tournament's page: the chat's width rules, the body for each state, where PLAY leads, the
// strips above the body, the failure faces, and the stage table and featured matches of a big
// tournament.
#include "../catalogue_screen_fixture.h"
#include "platform/ui/layout/scrollable.h"

#include "app/core/services/desktop_zoom.h"
#include "app/features/tournament/tour_page_rules.h"
#include "app/features/tournament/tournament_screen.h"
#include "app/shell/routes.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/duel/duel_state.h"
#include "app/state/race/race_state.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "app/state/chat/room_chat_controller.h"
#include "app/state/social/rooms_controller.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/layout/text_input.h"
#include "platform/time/clock.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

TourPlayer player(const char* id, const char* name)
{
    return TourPlayer{QString::fromUtf8(id), QString::fromUtf8(name)};
}

// A duel tournament with `matches` first-round matches (the user in match 0 when `mine`).
Tournament duelCup(int matches, TourStatus status = TourStatus::running)
{
    Tournament t;
    t.id = QStringLiteral("cup");
    t.name = QStringLiteral("Winter cup");
    t.status = status;
    t.modeWire = QStringLiteral("quiz_blitz");
    t.maxPlayers = 2 * matches;
    for (int i = 0; i < matches; ++i) {
        TourMatch m;
        m.idx = i;
        m.pos = i;
        m.label = QStringLiteral("Тоглолт");
        m.status = TourMatchStatus::pending;
        m.players = {player("a", "A"), player("b", "B")};
        t.matches.push_back(m);
    }
    return t;
}

TEST(TourPageRules, BodyTable)
{
    Tournament reg = duelCup(0, TourStatus::registration);
    reg.maxPlayers = 16;
    EXPECT_EQ(tourPageBody(reg), TourPageBody::registration);
    reg.checkInMin = 10;
    EXPECT_EQ(tourPageBody(reg), TourPageBody::bigRegistration);
    EXPECT_EQ(tourPageBody(duelCup(0)), TourPageBody::empty);
    EXPECT_EQ(tourEmptyBodyText(duelCup(0)), QString::fromUtf8("Оролцогч хүрэлцээгүй."));
    EXPECT_EQ(tourEmptyBodyText(duelCup(0, TourStatus::cancelled)), QString::fromUtf8("Тэмцээн цуцлагдсан."));
    EXPECT_EQ(tourPageBody(duelCup(63)), TourPageBody::duelBracket);
    EXPECT_EQ(tourPageBody(duelCup(64)), TourPageBody::bigRunning);
    EXPECT_EQ(tourPageBody(duelCup(64, TourStatus::finished)), TourPageBody::bigRunning);
    Tournament race = duelCup(3);
    race.kind = TourKind::race;
    EXPECT_EQ(tourPageBody(race), TourPageBody::raceBracket);
    // Before the draw the places decide: 65 are big, 64 are not.
    Tournament places = duelCup(0);
    places.maxPlayers = 65;
    EXPECT_TRUE(places.isBig());
    places.maxPlayers = 64;
    EXPECT_FALSE(places.isBig());
}

TEST(TourPageRules, ChatWidthAndVisibility)
{
    const Tournament big = duelCup(64);
    const Tournament small = duelCup(4);
    EXPECT_TRUE(tourPageWide(800, &small));
    EXPECT_FALSE(tourPageWide(600, &small));
    EXPECT_FALSE(tourPageWide(900, &big));
    EXPECT_TRUE(tourPageWide(1100, &big));
    EXPECT_TRUE(tourPageWide(720, nullptr));
    EXPECT_DOUBLE_EQ(tourChatWidth(800), 240);
    EXPECT_DOUBLE_EQ(tourChatWidth(1200), 300);
    EXPECT_DOUBLE_EQ(tourChatWidth(700), 230);
    EXPECT_TRUE(tourChatShown(std::nullopt, true));
    EXPECT_FALSE(tourChatShown(std::nullopt, false));
    EXPECT_TRUE(tourChatShown(true, false));
    EXPECT_FALSE(tourChatShown(false, true));
}

TEST(TourPageRules, PlayGoesToTheRunningGameOrTheRoom)
{
    Tournament t = duelCup(2);
    const TourMatch m = t.matches[1];
    DuelState duel;
    RaceState race;
    EXPECT_EQ(tourPlayTarget(t, m, duel, race), QStringLiteral("/tournament/cup/match/1"));
    duel.tournament = TournamentTag{QStringLiteral("cup"), 1, {}, {}};
    duel.phase = DuelPhase::waitingStart;
    EXPECT_EQ(tourPlayTarget(t, m, duel, race), QStringLiteral("/tournament/cup/match/1"));
    duel.phase = DuelPhase::countdown;
    EXPECT_EQ(tourPlayTarget(t, m, duel, race), QStringLiteral("/duel/play"));
    duel.tournament->idx = 0;
    EXPECT_EQ(tourPlayTarget(t, m, duel, race), QStringLiteral("/tournament/cup/match/1"));
    t.kind = TourKind::race;
    race.tournament = TournamentTag{QStringLiteral("cup"), 1, {}, {}};
    race.phase = RacePhase::lobby;
    EXPECT_EQ(tourPlayTarget(t, m, duel, race), QStringLiteral("/race/play"));
    race.phase = RacePhase::ended;
    EXPECT_EQ(tourPlayTarget(t, m, duel, race), QStringLiteral("/tournament/cup/match/1"));
}

TEST(TourPageRules, StagesAndFeaturedMatches)
{
    TourRoundStats s;
    EXPECT_EQ(tourStageProgressText(s), QString::fromUtf8("эхлээгүй"));
    s.byes = 4;
    EXPECT_EQ(tourStageProgressText(s), QString::fromUtf8("дууссан"));
    s = {.total = 8, .finished = 3, .live = 2};
    EXPECT_EQ(tourStageProgressText(s), QStringLiteral("3/8 · 2 LIVE"));
    s.live = 0;
    s.ready = 5;
    EXPECT_EQ(tourStageProgressText(s), QStringLiteral("3/8"));

    Tournament t = duelCup(0);
    const auto add = [&](int idx, int round, int pos) {
        TourMatch m;
        m.idx = idx;
        m.round = round;
        m.pos = pos;
        m.status = TourMatchStatus::live;
        t.matches.push_back(m);
    };
    add(0, 0, 3);
    add(1, 0, 1);
    add(2, 1, 5);
    add(3, 0, 0);
    add(4, 1, 2);
    QMap<int, TourLiveSnap> live;
    live.insert(0, TourLiveSnap{});
    std::vector<int> order;
    for (const TourMatch& m : tourFeaturedLive(t, live))
        order.push_back(m.idx);
    EXPECT_EQ(order, (std::vector<int>{0, 4, 2, 3, 1}));
    EXPECT_EQ(tourFeaturedRoom(79), 0);
    EXPECT_EQ(tourFeaturedRoom(80), 1);
    EXPECT_EQ(tourFeaturedRoom(208), 3);

    // The user's line: a walkover win and a voided match.
    Tournament mine = duelCup(2);
    mine.matches[0].players = {player("me", "Bat"), player("b", "B")};
    mine.matches[0].status = TourMatchStatus::walkover;
    mine.matches[0].winnerId = QStringLiteral("me");
    EXPECT_EQ(tourStageMe(mine, 0, QStringLiteral("me")).text, QString::fromUtf8("ХОЖСОН"));
    mine.matches[0].status = TourMatchStatus::voided;
    mine.matches[0].winnerId.reset();
    EXPECT_EQ(tourStageMe(mine, 0, QStringLiteral("me")).text, QString::fromUtf8("ХАСАГДСАН"));
    EXPECT_EQ(tourStageMe(mine, 0, std::nullopt).text, QString());
}

class TournamentPageTest : public CatalogueScreenTest {
public:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        plainRoutes << "/login" << "/tournaments" << "/tournament/:id/match/:idx" << "/tournament/:id/live/:idx"
                    << "/tournament/:id/round/:r" << "/duel/play" << "/race/play" << "/chats";
        screensUnderTest = {
            {"/tournament/:id",
             [this](const platform::router::RouteMatch& m) {
                 return makeTournamentScreen(c(), *router, route_args::routeId(m, QStringLiteral("id")));
             }},
        };
    }
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        restPaths << call.path;
        if (call.path == QLatin1String("/api/tournaments/cup"))
            return {status, body};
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
    void show(const Tournament& t, QSize size = {1000, 700})
    {
        hold = c().listen(tournamentViewProvider(QStringLiteral("cup")), [](const TourViewState&) {});
        auto view = c().notifier(tournamentViewProvider(QStringLiteral("cup")));
        view->setState(view->state().copyWith({.tournament = t, .loading = false}));
        open(QStringLiteral("/tournament/cup"), QStringLiteral("tour-page"), size);
        view->setState(view->state().copyWith({.tournament = t, .loading = false}));
        settle();
    }
    void TearDown() override
    {
        hold.close();
        CatalogueScreenTest::TearDown();
    }
    int status = 200;
    std::string body = R"({"tournament":{"id":"cup","name":"Cup","status":"registration"}})";
    QStringList restPaths;
    platform::state::Subscription hold;
};

TEST_F(TournamentPageTest, ChatBesideTheBracketByWidth)
{
    struct Case {
        QSize size;
        int matches;
        bool shown;
    };
    for (const Case& k : std::vector<Case>{{{800, 600}, 4, true}, {{600, 600}, 4, false}, {{900, 600}, 64, false}}) {
        SCOPED_TRACE(k.size.width());
        show(duelCup(k.matches), k.size);
        QGraphicsWidget* chat = find(QStringLiteral("tour-chat"));
        EXPECT_EQ(chat != nullptr, k.shown);
        if (chat) {
            EXPECT_NEAR(chat->size().width(), tourChatWidth(k.size.width()), 0.5);
            EXPECT_FALSE(find(QStringLiteral("tour-chat-close")));
            EXPECT_FALSE(find(QStringLiteral("tour-chat-open")));
        } else {
            tap(QStringLiteral("tour-chat-open"));
            EXPECT_TRUE(find(QStringLiteral("tour-chat")));
            ASSERT_TRUE(find(QStringLiteral("tour-chat-close")));
            tap(QStringLiteral("tour-chat-close"));
            EXPECT_FALSE(find(QStringLiteral("tour-chat")));
        }
        // A guest is asked to sign in.
        if (chat)
            EXPECT_TRUE(find(QStringLiteral("tour-chat-login")));
        hold.close();
    }
    EXPECT_TRUE(find(QStringLiteral("tour-big-view")));
}

// The page and its chat rebuild from their own buttons: opening the chat on a narrow page, and
// a send that marks the room as sending. The tapped button outlives its tap in both.
TEST_F(TournamentPageTest, ButtonsThatRebuildThePageOrTheChatRetireThemselvesAfterTheTap)
{
    signIn();
    show(duelCup(4), {600, 600});
    ASSERT_FALSE(find(QStringLiteral("tour-chat")));
    tapRetiring(QStringLiteral("tour-chat-open"));
    ASSERT_TRUE(find(QStringLiteral("tour-chat")));
    auto* input = dynamic_cast<platform::ui::LineInput*>(find(QStringLiteral("tour-chat-input")));
    ASSERT_TRUE(input);
    input->setText(QStringLiteral("good luck"));
    tapRetiring(QStringLiteral("tour-chat-send"));
    EXPECT_TRUE(find(QStringLiteral("tour-chat-send")));
}

TEST_F(TournamentPageTest, ReadyBannerBeatsTheNextOpponentStripAndGuestsSeeNeither)
{
    // Won match 0, the final 2 pending; and match 3 of another branch ready with the user.
    Tournament t = duelCup(4);
    t.matches[0].players = {player("me", "Bat"), player("b", "B")};
    t.matches[0].status = TourMatchStatus::done;
    t.matches[0].winnerId = QStringLiteral("me");
    TourMatch final;
    final.idx = 4;
    final.round = 1;
    final.feeders = {0, 1};
    final.label = QStringLiteral("Шигшээ");
    t.matches.push_back(final);
    show(t);
    EXPECT_FALSE(find(QStringLiteral("tour-my-match")));
    EXPECT_FALSE(find(QStringLiteral("tour-next-strip")));

    signIn();
    settle();
    ASSERT_TRUE(find(QStringLiteral("tour-next-strip")));
    EXPECT_TRUE(textsIn(QStringLiteral("tour-next-strip"))
                    .contains(QString::fromUtf8("Яллаа! Дараагийн өрсөлдөгчөө хүлээж байна.")));
    tap(QStringLiteral("tour-next-open"));
    EXPECT_EQ(location(), QStringLiteral("/tournament/cup/match/0"));
    router->pop();
    settle();

    t.matches[3].players = {player("me", "Bat"), player("c", "Chimeg")};
    t.matches[3].status = TourMatchStatus::ready;
    c().notifier(tournamentViewProvider(QStringLiteral("cup")))->setState(
        c().read(tournamentViewProvider(QStringLiteral("cup"))).copyWith({.tournament = t}));
    settle();
    EXPECT_TRUE(find(QStringLiteral("tour-my-match")));
    EXPECT_FALSE(find(QStringLiteral("tour-next-strip")));
    EXPECT_TRUE(textsIn(QStringLiteral("tour-my-match-sub")).join(QString()).contains(QString::fromUtf8("Өрсөлдөгч: Chimeg")));
    // The same match already counting down: PLAY goes straight to the duel.
    DuelState d;
    d.phase = DuelPhase::countdown;
    d.tournament = TournamentTag{QStringLiteral("cup"), 3, {}, {}};
    c().notifier(duelControllerProvider)->setState(d);
    tap(QStringLiteral("tour-play"));
    EXPECT_EQ(location(), QStringLiteral("/duel/play"));
}

TEST_F(TournamentPageTest, ChampionIsTheUserAndTheBodyFollowsTheState)
{
    signIn();
    Tournament t = duelCup(2, TourStatus::finished);
    t.champion = TourPerson{QStringLiteral("me"), QStringLiteral("Bat")};
    show(t);
    EXPECT_TRUE(textsIn(QStringLiteral("tour-champion")).join(QString()).contains(QString::fromUtf8("Аварга: Bat (та)")));
    EXPECT_TRUE(find(QStringLiteral("tour-bracket")));
    show(duelCup(0, TourStatus::cancelled));
    EXPECT_EQ(textsIn(QStringLiteral("tour-empty")).join(QString()), QString::fromUtf8("Тэмцээн цуцлагдсан."));
    EXPECT_FALSE(find(QStringLiteral("tour-champion")));
}

// A registered learner who did not confirm attendance stands in no match: the note says why, with
// the information mark beside it; one who is in the bracket sees no note.
TEST_F(TournamentPageTest, AMissedCheckInIsANoteWithItsInformationMark)
{
    signIn();
    Tournament t = duelCup(2);
    t.checkInMin = 10;
    t.registered = true;
    show(t);
    ASSERT_TRUE(find(QStringLiteral("tour-not-checked-in")));
    EXPECT_EQ(textsIn(QStringLiteral("tour-not-checked-in")).join(QString()),
              QString::fromUtf8("«Би бэлэн» товчоо дараагүй тул энэ тэмцээнд ороогүй."));
    QGraphicsWidget* mark = find(QStringLiteral("tour-not-checked-in-icon"));
    ASSERT_TRUE(mark);
    EXPECT_TRUE(find(QStringLiteral("tour-not-checked-in"))->sceneBoundingRect().contains(mark->sceneBoundingRect()));
    t.matches[0].players[0] = player("me", "Bat");
    show(t);
    EXPECT_FALSE(find(QStringLiteral("tour-not-checked-in")));
}

// A first round taller than the page scrolls down inside the sideways scroller, so its last match
// can be brought into view; a short one shows it at once and does not scroll at all.
TEST_F(TournamentPageTest, ATallFirstRoundScrollsDownToItsLastMatch)
{
    struct Case {
        int matches;
        bool tall;
    };
    for (const Case k : {Case{32, true}, Case{2, false}}) {
        SCOPED_TRACE(k.matches);
        show(duelCup(k.matches));
        auto* down = qobject_cast<platform::ui::Scrollable*>(find(QStringLiteral("tour-bracket-v")));
        ASSERT_TRUE(down);
        ASSERT_TRUE(find(QStringLiteral("tour-bracket-h")));
        QGraphicsWidget* body = find(QStringLiteral("tour-body"));
        QGraphicsWidget* last = find(QStringLiteral("tour-match-%1").arg(k.matches - 1));
        ASSERT_TRUE(body && last);
        const auto inView = [&] {
            return body->mapRectToScene(body->rect()).contains(last->mapRectToScene(last->rect()));
        };
        EXPECT_EQ(inView(), !k.tall) << "before scrolling";
        if (!k.tall)
            EXPECT_EQ(down->maxOffset(), 0) << "a bracket that fits has nothing to scroll";
        down->jumpTo(down->maxOffset());
        settle();
        EXPECT_TRUE(inView()) << "the last match lies inside the body once scrolled down";
    }
}

TEST_F(TournamentPageTest, NotFoundHasNoRetryAndARetryKeepsTheErrorFace)
{
    status = 404;
    open(QStringLiteral("/tournament/cup"), QStringLiteral("tour-error"));
    EXPECT_EQ(textsIn(QStringLiteral("tour-error")).join(QString()), QString::fromUtf8("Тэмцээн олдсонгүй."));
    EXPECT_FALSE(find(QStringLiteral("tour-retry")));

    status = 500;
    close();
    zirvel::test::StateTest::settle(50);
    open(QStringLiteral("/tournament/cup"), QStringLiteral("tour-retry"));
    const int before = calls(QStringLiteral("/api/tournaments/cup"));
    tap(QStringLiteral("tour-retry"));
    EXPECT_TRUE(find(QStringLiteral("tour-error")));
    EXPECT_TRUE(find(QStringLiteral("tour-retry")));
    EXPECT_FALSE(find(QStringLiteral("tour-spinner")));
    EXPECT_TRUE(waitUntil([&] { return calls(QStringLiteral("/api/tournaments/cup")) > before; }));
}

TEST_F(TournamentPageTest, AnUnsafeIdIsNotFoundWithoutACall)
{
    open(QStringLiteral("/tournament/a%2Fb"), QStringLiteral("tour-error"));
    EXPECT_EQ(textsIn(QStringLiteral("tour-error")).join(QString()), QString::fromUtf8("Тэмцээн олдсонгүй."));
    for (const QString& p : restPaths)
        EXPECT_FALSE(p.startsWith(QStringLiteral("/api/tournaments"))) << p.toStdString();
}

TEST_F(TournamentPageTest, AGuestOpensNoRoom)
{
    show(duelCup(4), {1000, 600});
    ASSERT_TRUE(find(QStringLiteral("tour-chat-login")));
    EXPECT_FALSE(find(QStringLiteral("tour-chat-input")));
    settle();
    for (const QString& p : restPaths)
        EXPECT_FALSE(p.contains(QStringLiteral("/rooms"))) << p.toStdString();
    tap(QStringLiteral("tour-chat-login"));
    EXPECT_EQ(location(), QStringLiteral("/login"));
}

TEST_F(TournamentPageTest, ChatLinesAndWhatTakesTheComposersPlace)
{
    signIn();
    withOverlay = true;
    show(duelCup(4), {1000, 600});
    auto room = c().notifier(roomChatProvider(QStringLiteral("tour:cup")));
    RoomChatState s;
    s.loading = false;
    RoomMessage mine;
    mine.id = QStringLiteral("m2");
    mine.fromUserId = QStringLiteral("me");
    mine.name = QStringLiteral("Bat");
    mine.text = QStringLiteral("hi");
    RoomMessage other;
    other.id = QStringLiteral("m1");
    other.fromUserId = QStringLiteral("x");
    other.name = QString::fromUtf8("Тэмцээн");  // a name that is also a text of the app
    other.text = QStringLiteral("yo");
    s.messages = {mine, other};
    room->setState(s);
    settle();
    ASSERT_TRUE(find(QStringLiteral("tour-chat-list")));
    EXPECT_TRUE(find(QStringLiteral("tour-chat-line-m2"))->property("mine").toBool());
    EXPECT_FALSE(find(QStringLiteral("tour-chat-line-m1"))->property("mine").toBool());
    const auto lineText = [&](const QString& key) {
        QStringList out;
        for (QGraphicsItem* child : find(key)->childItems())
            if (auto* block = dynamic_cast<platform::ui::TextBlock*>(child))
                out << block->text();
        return out.join(QString());
    };
    EXPECT_EQ(lineText(QStringLiteral("tour-chat-line-m2")), QString::fromUtf8("Та  hi"));
    EXPECT_EQ(lineText(QStringLiteral("tour-chat-line-m1")), QString::fromUtf8("Тэмцээн  yo"));
    EXPECT_TRUE(find(QStringLiteral("tour-chat-input")));

    // A send that gets no answer keeps the text and says so in red; spaces send nothing.
    auto* input = dynamic_cast<platform::ui::LineInput*>(find(QStringLiteral("tour-chat-input")));
    ASSERT_TRUE(input);
    input->setText(QStringLiteral("   "));
    tap(QStringLiteral("tour-chat-send"));
    EXPECT_EQ(snack(), QString());
    input->setText(QStringLiteral("good luck"));
    tap(QStringLiteral("tour-chat-send"));
    EXPECT_TRUE(waitUntil([&] { return !snack().isEmpty(); }, 8000));
    EXPECT_EQ(input->text(), QStringLiteral("good luck"));

    // Sent from the keyboard, the field keeps the keyboard through the send and its failure, so
    // what the learner types next lands in it.
    input->setFocus();
    ASSERT_TRUE(input->hasFocus());
    input->setText(QStringLiteral("again"));
    Q_EMIT input->submitted(input->text());
    settle();
    EXPECT_TRUE(waitUntil([&] { return !room->state().sending; }, 8000));
    settle();
    EXPECT_TRUE(input->isEnabled());
    EXPECT_TRUE(input->hasFocus());

    // Under the age limit: the age banner; a mute beats it.
    boost::json::object json;
    json["_id"] = "me";
    json["email"] = "a@b.mn";
    json["name"] = "Bat";
    json["ageRestricted"] = true;
    AuthState young;
    young.user = AppUser::fromJson(json);
    controller()->publish(young);
    settle();
    EXPECT_TRUE(find(QStringLiteral("tour-chat-age")));
    EXPECT_FALSE(find(QStringLiteral("tour-chat-input")));
    ChatMute mute;
    mute.until = platform::time::now().addSecs(3600);
    RoomsSnapshot rooms;
    rooms.mute = mute;
    c().notifier(roomsProvider)->setState(platform::state::AsyncValue<RoomsSnapshot>::data(rooms));
    settle();
    EXPECT_TRUE(find(QStringLiteral("tour-chat-muted")));
    EXPECT_FALSE(find(QStringLiteral("tour-chat-age")));
}

}  // namespace

// A big cup's current stage line must keep its bar and its count clear of the user's column, with
// the chat open at the sizes a learner's window has.
TEST_F(TournamentPageTest, TheCurrentStageLineKeepsItsBarAndCountBesideTheOpenChat)
{
    signIn();
    Tournament t = duelCup(64);
    t.maxPlayers = 128;
    t.matches[0].players = {player("me", "Bat"), player("b", "B")};
    for (int i = 0; i < 40; ++i) {
        t.matches[i].status = TourMatchStatus::done;
        t.matches[i].winnerId = t.matches[i].players[0]->id;
    }
    for (int i = 40; i < 46; ++i)
        t.matches[i].status = TourMatchStatus::live;
    int idx = 64;
    for (int r = 1, n = 32; n >= 1; ++r, n /= 2)
        for (int p = 0; p < n; ++p) {
            TourMatch m;
            m.idx = idx++;
            m.round = r;
            m.pos = p;
            m.label = QStringLiteral("Тоглолт");
            t.matches.push_back(m);
        }
    struct Case {
        QSize window;
        int level;
    };
    for (const Case& k : std::vector<Case>{{{1280, 720}, 100}, {{854, 480}, 100}, {{1280, 720}, 120}}) {
        SCOPED_TRACE(k.window.width() + k.level);
        // The desktop zoom scales a window up from fewer units, as the app shows it.
        const QSize window = k.window;
        const double zoom = desktopZoomFor(window, k.level);
        const QSize size(qRound(window.width() / zoom), qRound(window.height() / zoom));
        show(t, size);
        if (!find(QStringLiteral("tour-chat")))
            tap(QStringLiteral("tour-chat-open"));
        ASSERT_TRUE(find(QStringLiteral("tour-chat")));
        QGraphicsWidget* bar = find(QStringLiteral("tour-stage-bar-0"));
        QGraphicsWidget* count = find(QStringLiteral("tour-stage-count-0"));
        QGraphicsWidget* me = find(QStringLiteral("tour-stage-me-0"));
        ASSERT_TRUE(bar && count && me);
        const QRectF b = bar->sceneBoundingRect(), c = count->sceneBoundingRect(), m = me->sceneBoundingRect();
        const auto* countText = qobject_cast<FitText*>(count);
        const auto* meText = qobject_cast<FitText*>(me);
        EXPECT_GE(b.width(), 24);
        EXPECT_LE(c.right(), m.left());
        EXPECT_EQ(countText->shownText(), QString::fromUtf8("40/64 · 6 LIVE"));
        EXPECT_EQ(meText->shownText(), QString::fromUtf8("ХОЖСОН"));
        hold.close();
    }
}
