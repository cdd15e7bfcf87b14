#include "../catalogue_screen_fixture.h"

#include "app/data/data_analytics.h"
#include "app/features/tournament/tour_actions.h"
#include "app/features/tournament/tour_bracket_views.h"
#include "app/features/tournament/tour_checkin_card.h"
#include "support/test_env.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/tournament/tour_views.h"
#include "app/features/tournament/tour_wait_clock.h"
#include "app/features/tournament/tournament_list_screen.h"
#include "app/features/tournament/tournament_round_screen.h"
#include "app/state/tournament/tournament_view_controller.h"

#include "platform/ui/a11y/semantics.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/paint/path_measure.h"
#include "platform/time/fake_time.h"
#include "platform/time/shared_tick.h"
#include "support/ui/underlined_link.h"

#include <QGraphicsScene>
#include <QPicture>
#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

const char* kList = R"({"items":[
  {"id":"t1","name":"Winter cup","kind":"duel","mode":"quiz_blitz","status":"registration",
   "maxPlayers":8,"participantCount":3,"startAt":"2030-03-03T09:05:00Z"},
  {"id":"t2","name":"Dice cup","kind":"race","status":"registration","maxPlayers":8,
   "participantCount":12,"startAt":"2030-03-03T09:05:00Z"}]})";

class TournamentScreensTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        plainRoutes << "/login" << "/tournament/:id" << "/tournament/:id/match/:idx"
                    << "/tournament/:id/live/:idx";
        screensUnderTest = {
            {"/tournaments", [this](const platform::router::RouteMatch&) { return makeTournamentListScreen(c(), *router); }},
            {"/tournament/:id/round/:r",
             [this](const platform::router::RouteMatch& m) {
                 return makeTournamentRoundScreen(c(), *router, m.param("id").value_or(QString()),
                                                  m.param("r").value_or("0").toInt());
             }},
        };
        setDataEventHook([this](const QString& name, const boost::json::object&) { events << name; });
    }
    void TearDown() override
    {
        setDataEventHook({});
        CatalogueScreenTest::TearDown();
    }
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        if (call.path == QLatin1String("/api/tournaments"))
            return {listStatus, listBody};
        if (call.path.endsWith(QLatin1String("/register")))
            return {200, R"({"ok":true})"};
        return {404, "{}"};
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
    std::string listBody = kList;
    int listStatus = 200;
    QStringList events;
};

TEST_F(TournamentScreensTest, AGuestRegisteringIsSentToSignIn)
{
    withOverlay = true;  // the message bar shows over the screens
    open(QStringLiteral("/tournaments"), QStringLiteral("tour-card-t1"));
    EXPECT_EQ(textsIn(QStringLiteral("tour-card-register-t1")).join(""), QString::fromUtf8("БҮРТГҮҮЛЭХ"));
    EXPECT_EQ(textsIn(QStringLiteral("tour-card-open-t2")).join(""), QString::fromUtf8("ДҮҮРСЭН · ҮЗЭХ"));
    tap(QStringLiteral("tour-card-register-t1"));
    EXPECT_EQ(location(), QStringLiteral("/login"));
    EXPECT_EQ(snack(), QString::fromUtf8("Тэмцээнд бүртгүүлэхийн тулд нэвтэрнэ үү."));
    EXPECT_EQ(calls(QStringLiteral("/api/tournaments/t1/register")), 0);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(TournamentScreensTest, RegisteringFromTheListLogsOnceAndFetchesTheListAgain)
{
    signIn(QStringLiteral("u1"));
    open(QStringLiteral("/tournaments"), QStringLiteral("tour-card-t1"));
    const int before = calls(QStringLiteral("/api/tournaments"));
    tap(QStringLiteral("tour-card-register-t1"));
    EXPECT_TRUE(waitUntil([&] { return calls(QStringLiteral("/api/tournaments/t1/register")) == 1; }));
    settle();
    EXPECT_EQ(events.count(QStringLiteral("tournament_register")), 1);
    EXPECT_GT(calls(QStringLiteral("/api/tournaments")), before);
    EXPECT_EQ(location(), QStringLiteral("/tournaments"));
}

// Another learner registers while the list is shown: the card's count follows within the
// list's refresh, with no tap here.
TEST_F(TournamentScreensTest, TheListsRegistrationCountsFollowOtherLearnersRegistrations)
{
    signIn(QStringLiteral("u1"));
    open(QStringLiteral("/tournaments"), QStringLiteral("tour-card-t1"));
    const auto shows = [&](const char* count) {
        return textsIn(QStringLiteral("tour-card-t1")).join(u'|').contains(QString::fromUtf8(count));
    };
    ASSERT_TRUE(shows("3 / 8")) << textsIn(QStringLiteral("tour-card-t1")).join(u'|').toStdString();
    const std::string before = listBody;
    listBody.replace(listBody.find(R"("participantCount":3)"), 20, R"("participantCount":4)");
    ASSERT_NE(listBody, before);
    EXPECT_TRUE(waitUntil([&] {
        time->advanceMs(1000);
        settle();
        return shows("4 / 8");
    })) << textsIn(QStringLiteral("tour-card-t1")).join(u'|').toStdString();
}

TEST_F(TournamentScreensTest, AnUnexpectedRegistrationFailureReachesTheErrorHookAndTheListLivesOn)
{
    // Not a refusal of the tournament server: a fault on the way (here a request step that
    // throws). It must not become a message bar, nor be lost, nor end the process.
    std::vector<std::exception_ptr> escaped;
    platform::ui::setCoroutineErrorHook([&](std::exception_ptr e) { escaped.push_back(e); });
    struct HookReset {
        ~HookReset() { platform::ui::setCoroutineErrorHook({}); }
    } hookReset;
    http().addRequestInterceptor([](platform::http::HttpRequest& request) -> QCoro::Task<void> {
        if (request.path.endsWith(QLatin1String("/register")))
            throw std::logic_error("request step broke");
        co_return;
    });
    signIn(QStringLiteral("u1"));
    open(QStringLiteral("/tournaments"), QStringLiteral("tour-card-t1"));
    for (int press = 1; press <= 2; ++press) {
        tap(QStringLiteral("tour-card-register-t1"));
        ASSERT_TRUE(waitUntil([&] { return int(escaped.size()) == press; })) << press;
        settle();
    }
    try {
        std::rethrow_exception(escaped.front());
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "request step broke");
    } catch (...) {
        ADD_FAILURE() << "another error reached the hook";
    }
    EXPECT_FALSE(find(QStringLiteral("tour-snack")));
    EXPECT_FALSE(find(QStringLiteral("tour-snack-bad")));
    EXPECT_EQ(events.count(QStringLiteral("tournament_register")), 0);
    EXPECT_EQ(location(), QStringLiteral("/tournaments"));
}

// A retry after a failed load rebuilds the list from the retry's own tap.
TEST_F(TournamentScreensTest, ARetryRetiresTheTappedButtonAfterItsTapAndBringsTheList)
{
    listStatus = 500;
    open(QStringLiteral("/tournaments"), QStringLiteral("tour-list-retry"));
    listStatus = 200;
    tapRetiring(QStringLiteral("tour-list-retry"));
    EXPECT_TRUE(waitUntil([&] { return find(QStringLiteral("tour-card-t1")) != nullptr; }, 4000));
}

TEST_F(TournamentScreensTest, AnEmptyListSaysSo)
{
    listBody = R"({"items":[]})";
    open(QStringLiteral("/tournaments"), QStringLiteral("tour-list-message"));
    EXPECT_EQ(textsIn(QStringLiteral("tour-list-message")).join(""),
              QString::fromUtf8("Одоогоор тэмцээн зарлагдаагүй байна. Удахгүй!"));
}

TEST_F(TournamentScreensTest, DecliningTheUnregisterDialogSendsNothing)
{
    signIn(QStringLiteral("u1"));
    open(QStringLiteral("/tournaments"), QStringLiteral("tour-card-t1"));
    Tournament t;
    t.id = QStringLiteral("t1");
    // "Үгүй", a tap outside (a dismissal) and back all close it without an answer of yes.
    for (int way = 0; way < 3; ++way) {
        TourActionContext ctx{&c(), router.get(), find(QStringLiteral("tour-list-screen"))};
        platform::ui::launch([ctx, t] { return tourUnregister(ctx, t); });
        settle();
        ASSERT_TRUE(router->top()->dialog) << way;
        if (way == 0)
            router->pop(false);
        else if (way == 1)
            router->closeDialogs();
        else
            router->requestBack();
        settle();
        EXPECT_FALSE(router->top()->dialog) << way;
    }
    EXPECT_EQ(calls(QStringLiteral("/api/tournaments/t1/unregister")), 0);
}

TEST_F(TournamentScreensTest, RoundRowsOpenTheWaitingRoomOrTheLiveScreen)
{
    signIn(QStringLiteral("me"));
    open(QStringLiteral("/tournament/cup/round/0"), QStringLiteral("tour-round-screen"));
    Tournament t;
    t.id = QStringLiteral("cup");
    t.rounds = {{0, {}, {}}};
    TourPlayer me{QStringLiteral("me"), QStringLiteral("Me")};
    TourPlayer bo{QStringLiteral("bo"), QStringLiteral("Bo")};
    TourMatch ready;
    ready.idx = 4;
    ready.pos = 1;
    ready.status = TourMatchStatus::ready;
    ready.players = {me, bo};
    TourMatch done;
    done.idx = 2;
    done.pos = 0;
    done.status = TourMatchStatus::done;
    done.players = {bo, TourPlayer{QStringLiteral("cy"), QStringLiteral("Cy")}};
    t.matches = {ready, done};
    auto view = c().notifier(tournamentViewProvider(QStringLiteral("cup")));
    view->setState(view->state().copyWith({.tournament = t, .loading = false}));
    settle();
    ASSERT_TRUE(find(QStringLiteral("tour-round-match-4")));
    tap(QStringLiteral("tour-round-match-4"));
    EXPECT_EQ(location(), QStringLiteral("/tournament/cup/match/4"));
    router->pop();
    settle();
    tap(QStringLiteral("tour-round-match-2"));
    EXPECT_EQ(location(), QStringLiteral("/tournament/cup/live/2"));
    router->pop();
    settle();
    tap(QStringLiteral("tour-round-chip-live"));
    EXPECT_TRUE(find(QStringLiteral("tour-round-empty")));
}

TEST(TourViews, ACard249HighIsCompactAnd250IsNot)
{
    Tournament t;
    t.id = QStringLiteral("x");
    auto* compact = makeTournamentCard(t, 249, std::nullopt, {}, {});
    auto* full = makeTournamentCard(t, 250, std::nullopt, {}, {});
    EXPECT_TRUE(compact->property("compact").toBool());
    EXPECT_FALSE(full->property("compact").toBool());
    const auto hasIcon = [](QGraphicsItem* root) {
        std::function<bool(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (auto* o = item->toGraphicsObject(); o && o->objectName() == QStringLiteral("tour-card-icon-x"))
                return true;
            for (QGraphicsItem* child : item->childItems())
                if (walk(child))
                    return true;
            return false;
        };
        return walk(root);
    };
    EXPECT_FALSE(hasIcon(compact));
    EXPECT_TRUE(hasIcon(full));
    delete compact;
    delete full;
}

TEST(TourViews, DashedOutlineOfAPerimeterOf25)
{
    // A 5 × 7.5 box with a stroke of 0 and no rounding has a perimeter of 25.
    const QPainterPath dashes = tourDashedOutline(QSizeF(5, 7.5), 0, 0);
    const platform::ui::PathMeasure pieces(dashes);
    ASSERT_EQ(pieces.contours().size(), 3u);
    EXPECT_NEAR(pieces.contours()[0].length(), 6, 1e-6);
    EXPECT_NEAR(pieces.contours()[1].length(), 6, 1e-6);
    EXPECT_NEAR(pieces.contours()[2].length(), 5, 1e-6);
}

}  // namespace

namespace {

QGraphicsObject* keyed(QGraphicsItem* root, const QString& key)
{
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == key)
        return o;
    for (QGraphicsItem* child : root->childItems())
        if (auto* found = keyed(child, key))
            return found;
    return nullptr;
}

}  // namespace

TEST(TourBracketViews, OnlyLiveCardsTakeTaps)
{
    Tournament t;
    t.rounds = {{0, {}, {}}};
    const TourMatchStatus statuses[] = {TourMatchStatus::pending, TourMatchStatus::ready, TourMatchStatus::live,
                                        TourMatchStatus::done,    TourMatchStatus::walkover, TourMatchStatus::voided,
                                        TourMatchStatus::bye};
    for (int i = 0; i < 7; ++i) {
        TourMatch m;
        m.idx = i;
        m.pos = i;
        m.status = statuses[i];
        m.players = {TourPlayer{QStringLiteral("a%1").arg(i), QStringLiteral("A")}, std::nullopt};
        t.matches.push_back(m);
    }
    // The race draw: the same seven as groups, and a final that is not live.
    Tournament r = t;
    r.kind = TourKind::race;
    r.rounds.push_back({1, {}, {}});
    TourMatch final;
    final.idx = 7;
    final.round = 1;
    final.players = {std::nullopt, std::nullopt};
    r.matches.push_back(final);
    std::unique_ptr<QGraphicsWidget> duel(makeDuelBracketView(t, std::nullopt, {}, 600, {}));
    std::unique_ptr<QGraphicsWidget> race(makeRaceBracketView(r, std::nullopt, 800, {}));
    ASSERT_TRUE(keyed(race.get(), QStringLiteral("tour-match-7")));
    EXPECT_FALSE(qobject_cast<PressableBox*>(keyed(race.get(), QStringLiteral("tour-match-7"))));
    for (QGraphicsWidget* view : {duel.get(), race.get()}) {
        for (int i = 0; i < 7; ++i) {
            QGraphicsObject* card = keyed(view, QStringLiteral("tour-match-%1").arg(i));
            ASSERT_TRUE(card) << i;
            EXPECT_EQ(qobject_cast<PressableBox*>(card) != nullptr, statuses[i] == TourMatchStatus::live) << i;
        }
    }
}

// A live card is the one that opens the match; a reader hears it as a button that says so, the
// duel bracket's card by the match and a race group by its name. Other cards are no buttons.
TEST(TourBracketViews, LiveCardsAreAnnouncedAsButtonsToWatch)
{
    Tournament t;
    t.rounds = {{0, {}, {}}};
    for (int i = 0; i < 2; ++i) {
        TourMatch m;
        m.idx = i;
        m.pos = i;
        m.label = i == 0 ? QStringLiteral("А бүлэг") : QStringLiteral("Б бүлэг");
        m.status = i == 0 ? TourMatchStatus::live : TourMatchStatus::done;
        m.players = {TourPlayer{QStringLiteral("a%1").arg(i), QStringLiteral("A")}, std::nullopt};
        t.matches.push_back(m);
    }
    Tournament r = t;
    r.kind = TourKind::race;
    r.rounds.push_back({1, {}, {}});
    TourMatch final;
    final.idx = 7;
    final.round = 1;
    final.players = {std::nullopt, std::nullopt};
    r.matches.push_back(final);
    std::unique_ptr<QGraphicsWidget> duel(makeDuelBracketView(t, std::nullopt, {}, 600, {}));
    std::unique_ptr<QGraphicsWidget> race(makeRaceBracketView(r, std::nullopt, 800, {}));
    struct Case {
        const char* name;
        QGraphicsWidget* view;
        int idx;
        QString label;
    };
    const Case cases[] = {
        {"live duel match", duel.get(), 0, QString::fromUtf8("Тоглолтыг шууд үзэх")},
        {"finished duel match", duel.get(), 1, QString()},
        {"live race group", race.get(), 0, QString::fromUtf8("А бүлэг-ийг шууд үзэх")},
        {"finished race group", race.get(), 1, QString()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QGraphicsObject* card = keyed(k.view, QStringLiteral("tour-match-%1").arg(k.idx));
        ASSERT_TRUE(card);
        const auto semantics = platform::ui::semanticsOf(card);
        if (k.label.isEmpty()) {
            EXPECT_FALSE(semantics && semantics->role == platform::ui::SemanticsRole::Button);
            continue;
        }
        ASSERT_TRUE(semantics);
        EXPECT_EQ(semantics->role, platform::ui::SemanticsRole::Button);
        EXPECT_EQ(semantics->label, k.label);
    }
}

// The live card's badge stands above the card, clear of the first player's name and score, in a
// short draw (the page of a small window) and a tall one.
TEST(TourBracketViews, TheLiveBadgeLeavesTheFirstRowReadable)
{
    Tournament t;
    t.rounds = {{0, {}, {}}, {1, {}, {}}};
    for (int i = 0; i < 2; ++i) {
        TourMatch m;
        m.idx = i;
        m.pos = i;
        m.status = i == 1 ? TourMatchStatus::live : TourMatchStatus::pending;
        m.players = {TourPlayer{QStringLiteral("p%1").arg(2 * i), QString::fromUtf8("Тэмүүлэн 1")},
                     TourPlayer{QStringLiteral("p%1").arg(2 * i + 1), QString::fromUtf8("Номин 1")}};
        t.matches.push_back(m);
    }
    TourMatch final;
    final.idx = 2;
    final.round = 1;
    final.players = {std::nullopt, std::nullopt};
    t.matches.push_back(final);
    TourLiveSnap snap;
    snap.idx = 1;
    snap.players = {TourSnapPlayer{QStringLiteral("p2"), {}, 12}, TourSnapPlayer{QStringLiteral("p3"), {}, 7}};
    for (const double height : {230.0, 600.0}) {
        SCOPED_TRACE(height);
        QGraphicsScene scene;
        auto* view = makeDuelBracketView(t, std::nullopt, {{1, snap}}, height, {});
        scene.addItem(view);
        QCoreApplication::processEvents();
        auto* card = qobject_cast<QGraphicsWidget*>(keyed(view, QStringLiteral("tour-match-1")));
        auto* badge = qobject_cast<QGraphicsWidget*>(keyed(view, QStringLiteral("tour-match-badge-1")));
        ASSERT_TRUE(card && badge);
        const QRectF b = badge->mapRectToScene(badge->rect());
        const QRectF c = card->mapRectToScene(card->rect());
        EXPECT_NEAR(b.right(), c.right() - 8, 0.5);
        EXPECT_LT(b.top(), c.top());
        int checked = 0;
        QList<QGraphicsItem*> inside;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* i) {
            for (QGraphicsItem* child : i->childItems()) {
                inside << child;
                walk(child);
            }
        };
        walk(card);
        for (QGraphicsItem* item : inside) {
            auto* text = qobject_cast<FitText*>(item->toGraphicsObject());
            if (!text || (text->shownText() != QString::fromUtf8("Тэмүүлэн 1") && text->shownText() != QStringLiteral("12")))
                continue;
            // Where the letters are: a left-aligned name is only as wide as its text.
            const QRectF box = text->mapRectToScene(text->rect());
            QRectF letters = box;
            letters.setWidth(std::min(box.width(), text->effectiveSizeHint(Qt::PreferredSize).width()));
            if (text->shownText() == QStringLiteral("12"))
                letters.moveRight(box.right());
            EXPECT_FALSE(letters.intersects(b)) << text->shownText().toStdString();
            ++checked;
        }
        EXPECT_GE(checked, 2);
    }
}

// The ready match's clock in the knock-out draw and a ready group's "{0}/{1} ирсэн · {2}" line
// count down on the shared tick while the draw is shown, each repainting only its own box.
TEST(TourBracketViews, ReadyCountdownsTickInTheirOwnBoxesWhileShown)
{
    platform::time::FakeTime time;
    const QDateTime deadline = platform::time::now().addSecs(5 * 60);
    TourMatch ready;
    ready.idx = 0;
    ready.status = TourMatchStatus::ready;
    ready.deadline = deadline;
    ready.players = {TourPlayer{QStringLiteral("a"), QStringLiteral("A")},
                     TourPlayer{QStringLiteral("b"), QStringLiteral("B"), std::nullopt, std::nullopt, true}};
    Tournament duel;
    duel.rounds = {{0, {}, {}}};
    duel.matches = {ready};
    Tournament race = duel;
    race.kind = TourKind::race;
    race.rounds.push_back({1, {}, {}});
    race.matches[0].label = QStringLiteral("A бүлэг");
    race.matches[0].players.push_back(TourPlayer{QStringLiteral("c"), QStringLiteral("C")});
    TourMatch final;
    final.idx = 1;
    final.round = 1;
    final.players = {std::nullopt, std::nullopt};
    race.matches.push_back(final);

    QGraphicsScene scene;
    auto* page = new QGraphicsWidget;
    scene.addItem(page);
    auto* duelView = makeDuelBracketView(duel, std::nullopt, {}, 400, {});
    auto* raceView = makeRaceBracketView(race, std::nullopt, 800, {});
    duelView->setParentItem(page);
    raceView->setParentItem(page);
    raceView->resize(raceView->effectiveSizeHint(Qt::PreferredSize).expandedTo({800, 0}));
    QCoreApplication::processEvents();
    auto* clock = dynamic_cast<TourTickText*>(keyed(duelView, QStringLiteral("tour-match-clock-0")));
    auto* line = dynamic_cast<TourTickText*>(keyed(raceView, QStringLiteral("tour-group-line-0")));
    ASSERT_TRUE(clock);
    ASSERT_TRUE(line);
    EXPECT_EQ(clock->shown(), QStringLiteral("5:00"));
    EXPECT_EQ(line->shown(), QStringLiteral("1/3 ирсэн · 5:00"));
    EXPECT_EQ(platform::time::tickSubscribers(std::chrono::seconds(1)), 2);

    const QRectF clockBox = clock->sceneBoundingRect();
    const QRectF lineBox = line->sceneBoundingRect();
    const int clockPaints = clock->repaints();
    QList<QRectF> changed;
    QObject::connect(&scene, &QGraphicsScene::changed, [&](const QList<QRectF>& rects) { changed += rects; });
    QCoreApplication::processEvents();  // the first paint of everything
    changed.clear();
    time.advanceMs(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(clock->shown(), QStringLiteral("4:59"));
    EXPECT_EQ(line->shown(), QStringLiteral("1/3 ирсэн · 4:59"));
    EXPECT_EQ(clock->repaints(), clockPaints + 1);
    // Nothing moved, and what is painted again lies inside the two boxes.
    EXPECT_EQ(clock->sceneBoundingRect(), clockBox);
    EXPECT_EQ(line->sceneBoundingRect(), lineBox);
    ASSERT_FALSE(changed.isEmpty());
    for (const QRectF& r : changed)
        EXPECT_TRUE(clockBox.adjusted(-1, -1, 1, 1).contains(r) || lineBox.adjusted(-1, -1, 1, 1).contains(r))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();

    // Covered (the page hidden): no listener, and the text stands still.
    page->setVisible(false);
    EXPECT_EQ(platform::time::tickSubscribers(std::chrono::seconds(1)), 0);
    time.advanceMs(3000);
    EXPECT_EQ(clock->shown(), QStringLiteral("4:59"));
    // Shown again: the clock catches up at once.
    page->setVisible(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(clock->shown(), QStringLiteral("4:56"));
    EXPECT_EQ(line->shown(), QStringLiteral("1/3 ирсэн · 4:56"));
    EXPECT_EQ(platform::time::tickSubscribers(std::chrono::seconds(1)), 2);
}

// The dashed outline kept as an image looks as the outline drawn directly (here through a
// recording, which always draws it), at a place between pixels and at a zoom.
TEST(TourDashedBox, TheKeptOutlineLooksAsTheDrawnOne)
{
    DashedBox box(nullptr, 12, 2.5, tour_colors::cream);
    box.resize(150, 60);
    for (const QTransform& at : {QTransform::fromTranslate(10.3, 20.6),
                                 QTransform::fromTranslate(7.5, 3.25).scale(1.5, 1.5)}) {
        QImage kept(300, 140, QImage::Format_ARGB32_Premultiplied);
        kept.fill(Qt::white);
        QImage drawn = kept.copy();
        {
            QPainter p(&kept);
            p.setTransform(at);
            box.paint(&p, nullptr, nullptr);
        }
        QPicture picture;
        {
            QPainter p(&picture);
            box.paint(&p, nullptr, nullptr);
        }
        {
            QPainter p(&drawn);
            p.setTransform(at);
            picture.play(&p);
        }
        int worst = 0;
        int ink = 0;
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x) {
                worst = std::max(worst, std::abs(qGray(kept.pixel(x, y)) - qGray(drawn.pixel(x, y))));
                ink += qGray(kept.pixel(x, y)) < 100;
            }
        EXPECT_LE(worst, 24) << at.m11();
        EXPECT_GT(ink, 200) << at.m11();  // the dashes are there, not a blank box
    }
}

TEST(TourCheckInCardView, OpensWithinASecondOfTheOpeningAndClosesAtTheStart)
{
    test_support::TestEnv env;
    auto& time = env.fakeTime();
    Tournament t;
    t.id = QStringLiteral("t");
    t.kind = TourKind::duel;
    t.status = TourStatus::registration;
    t.registered = true;
    t.checkInMin = 10;
    t.startAt = platform::time::now().addSecs(10 * 60 + 5);
    t.checkInOpensAt = *t.startAt - std::chrono::minutes(10);
    int checkIns = 0;
    QGraphicsScene scene;  // on screen: its clock ticks only while it is shown
    auto* shownCard = new TourCheckInCard(t, [&](std::function<void()>) { ++checkIns; }, {});
    scene.addItem(shownCard);
    TourCheckInCard& card = *shownCard;
    card.resize(320, 300);
    const auto text = [&](const QString& key) {
        QGraphicsObject* o = keyed(&card, key);
        auto* fit = o ? qobject_cast<FitText*>(o) : nullptr;
        return fit ? fit->shownText() : QString();
    };
    const auto active = [&] { return keyed(&card, QStringLiteral("tour-checkin"))->property("active").toBool(); };
    EXPECT_EQ(text(QStringLiteral("tour-checkin-caption")), QString::fromUtf8("«БИ БЭЛЭН» НЭЭГДЭХЭД"));
    EXPECT_EQ(text(QStringLiteral("tour-checkin-clock")), QStringLiteral("0:05"));
    EXPECT_FALSE(active());
    // Cancelling is an underlined grey link.
    EXPECT_EQ(test_support::underlinedLinkLabel(&card, QStringLiteral("tour-unregister")),
              QString::fromUtf8("Бүртгэлээ цуцлах"));
    time.advanceMs(5000);  // the opening; the card follows by its next tick
    time.advanceMs(1000);
    EXPECT_EQ(text(QStringLiteral("tour-checkin-caption")), QString::fromUtf8("ЭХЛЭХЭД"));
    EXPECT_TRUE(active());
    EXPECT_FALSE(keyed(&card, QStringLiteral("tour-unregister")));
    time.advanceMs(10 * 60000);
    EXPECT_EQ(text(QStringLiteral("tour-checkin-note")), QString::fromUtf8("«Би бэлэн» товч хаагдсан."));
    EXPECT_EQ(text(QStringLiteral("tour-checkin-clock")), QStringLiteral("0:00"));
    EXPECT_FALSE(active());
    EXPECT_EQ(checkIns, 0);
}

// Signing in fetches the list again: the kit's spinner stands in for it until it is back.
TEST_F(TournamentScreensTest, TheListShowsTheSpinnerWhileItLoads)
{
    open(QStringLiteral("/tournaments"), QStringLiteral("tour-card-t1"));
    signIn(QStringLiteral("u1"));
    // Posted work only: the new list cannot arrive before its socket is read.
    QCoreApplication::sendPostedEvents();
    QGraphicsWidget* loading = find(QStringLiteral("tour-list-loading"));
    ASSERT_TRUE(loading);
    EXPECT_TRUE(qobject_cast<platform::ui::Spinner*>(loading)) << "a spinner, not a text";
    EXPECT_FALSE(find(QStringLiteral("tour-card-t1")));
    EXPECT_TRUE(waitUntil([&] { return find(QStringLiteral("tour-card-t1")) != nullptr; }, 4000));
    EXPECT_FALSE(find(QStringLiteral("tour-list-loading")));
}
