#pragma once
// The activity routes over a screen host under an overlay host (snack bars and sheets), with a
// catalogue held in memory, the app's state and a scripted API server on loopback.
#include "../../data/catalogue/catalogue_fixture.h"
#include "../../state/state_fixture.h"

#include "app/core/services/analytics.h"
#include "app/core/services/click_sound.h"
#include "app/core/services/remote_config.h"
#include "app/features/activities/activity_detail_screen.h"
#include "app/features/activities/content/quiz/paged_cards_game.h"
#include "app/features/activities/content/quiz/quiz_game.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/ui/engine.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include <QGraphicsView>
#include <QTest>

namespace activity_test {

using namespace zirvel;

inline const char* kActivities = R"([
  {"_id":"act-quiz","title":"Сорил","topic":{"_ref":"top-a"},"type":"quiz","order":1},
  {"_id":"act-notes","title":"Тэмдэглэл","topic":{"_ref":"top-a"},"type":"practice","order":2,"playable":false},
  {"_id":"act-read","title":"Унших","topic":{"_ref":"top-a"},"type":"onol","order":3,"playable":false},
  {"_id":"act-sim","title":"Сим","topic":{"_ref":"top-a"},"type":"game","order":4},
  {"_id":"act-label","title":"Шошго","topic":{"_ref":"top-a"},"type":"game","order":5},
  {"_id":"act-duel","title":"Тулаан","topic":{"_ref":"top-b"},"type":"game","order":1},
  {"_id":"act-lamp","title":"Дэнлүү","topic":{"_ref":"top-c"},"type":"game","order":1},
  {"_id":"act-lens","title":"Линз","topic":{"_ref":"top-c"},"type":"game","order":2},
  {"_id":"act-calc","title":"Бодлого","topic":{"_ref":"top-c"},"type":"practice","order":3},
  {"_id":"act-lesson","title":"Хичээл","topic":{"_ref":"top-c"},"type":"onol","order":4}])";

inline const char* kContent = R"({
  "act-quiz":{"kind":"quiz","title":"Сорил","questions":[{"q":"Q","options":["a"],"correct":0}]},
  "act-sim":{"kind":"simulator","sim":"build_an_atom"},
  "act-label":{"kind":"label","targets":[]},
  "act-duel":{"kind":"duel","title":"Тулаан","mode":"rps"},
  "act-lamp":{"kind":"simulator","sim":"build_an_atom"},
  "act-lens":{"kind":"simulator","sim":"build_an_atom"},
  "act-calc":{"kind":"calc","problems":[{"q":"Масс?","answer":58.5,"unit":"г"},{"q":"Моль?","answer":2}]},
  "act-lesson":{"kind":"lesson","cards":[{"emoji":"📘","heading":"Нэг","body":"А"},{"emoji":"📗","heading":"Хоёр","body":"Б"}]}})";

// A game played to the press that ends it and starts its success pause; `before` runs just
// before that press.
struct LastPress {
    const char* activity;
    std::function<void(ActivityGame*, const std::function<void()>& before)> play;
    void lastPress(ActivityGame* game, const std::function<void()>& before = [] {}) const
    {
        play(game, before);
    }
};

class ActivityScreenTest : public zirvel::test::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        registerActivityKits();
        service(remoteConfigProvider).subjects.setValue({QStringLiteral("chem")});
        zirvel::test::runTask(service(analyticsProvider).init(QStringLiteral("1.0")), 5000);
        service(clickSoundProvider).init();
        catalogue.put("activities.json", kActivities);
        catalogue.put("activity_content.json", kContent);
        catalogue.put("topics.json",
                      R"([{"_id":"top-a","title":"A","slug":"a","group":{"_ref":"g"},"order":1},
                          {"_id":"top-b","title":"B","slug":"b","group":{"_ref":"g"},"order":2}])");
        catalogue.put("groups.json", R"([{"_id":"g","title":"G","slug":"g","order":1}])");
        catalogue.put("badges.json", badges);
        catalogue.put("stickers.json", stickers);
        overrides = {
            staticDataProvider.overrideWithValue(&catalogue.data),
            contentRevisionProvider.overrideWith([this](platform::state::Ref& ref) {
                return ref.watchNotifier(catalogue.revision);
            }),
            subjectReadyProvider.overrideWith(
                [](platform::state::Ref&) -> std::function<bool(const Subject&)> {
                    return [](const Subject&) { return true; };
                }),
        };
        api.handler = [this](const zirvel::test::ApiCall& call) { return reply(call); };
    }
    void TearDown() override
    {
        closeWindow();
        StateTest::TearDown();
    }

    // What the server answers; tests change the parts they need.
    virtual zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call)
    {
        if (call.path == "/api/me")
            return {200, zirvel::test::userReply()};
        if (call.path == "/api/me/progress")
            return {200, progressJson};
        if (call.path.startsWith("/api/me/progress/complete/"))
            return completeReply;
        if (call.path.startsWith("/api/me/exams/") && call.method == "GET")
            return {200, examJson};
        if (call.path.startsWith("/api/me/exams/"))
            return examReply;
        return {404, "{}"};
    }

    void signIn()
    {
        storeToken();
        storeCachedUser();
        restored();
    }

    void closeWindow()
    {
        routerView.reset();
        router.reset();
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Home below, then the activity pushed over it (so closing pops back).
    void open(const QString& location, QSize size = {1000, 600}, const QString& below = {})
    {
        closeWindow();
        platform::router::RouterConfig config;
        const auto plain = [](const platform::router::RouteMatch& m) {
            auto* w = new QGraphicsWidget;
            w->setObjectName(QStringLiteral("page:") + m.location.path());
            return w;
        };
        auto* container = &c();
        config.routes = {
            {"home", "/", plain, {}, {}},
            {"register", "/register", plain, {}, {}},
            {"login", "/login", plain, {}, {}},
            {"duelPlay", "/duel/play", plain, {}, {}},
            {"exam", "/exam/:examId", plain, {}, {}},
            {"activity",
             "/activity/:activityId",
             [this, container](const platform::router::RouteMatch& m) {
                 return makeActivityDetailScreen(*container, router.get(), *m.param("activityId"));
             },
             {},
             {}},
            {"examActivity",
             "/exam/:examId/item/:itemId/activity/:activityId",
             [this, container](const platform::router::RouteMatch& m) {
                 return makeActivityDetailScreen(*container, router.get(), *m.param("activityId"),
                                                 m.param("examId"), m.param("itemId"));
             },
             {},
             {}},
        };
        config.initialLocation = "/";
        engine = std::make_unique<platform::ui::Engine>();
        overlays = new platform::ui::OverlayHost;
        screens = new platform::ui::ScreenHost;
        overlays->setContent(screens);
        engine->setRoot(overlays);
        engine->view()->resize(size);
        engine->view()->show();
        (void)QTest::qWaitForWindowExposed(engine->view());
        router = std::make_unique<platform::router::Router>(config);
        routerView = std::make_unique<platform::router::RouterView>(router.get(), screens);
        router->start();
        if (!below.isEmpty())
            (void)router->push(below);
        result.reset();
        platform::ui::launch([this, location]() -> QCoro::Task<void> {
            const QVariant value = co_await router->push(location);
            result = value;
        });
        settle();
        waitUntil([&] { return screen() && screen()->game(); }, 3000);
        settle();
    }

    // Lets replies land, runs fake time and finishes transitions.
    void settle(int ms = 300)
    {
        for (int i = 0; i < 6; ++i) {
            StateTest::settle(15);
            time->advanceMs(ms / 6);
        }
        screens->finishTransition();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Waits (real time for the server, fake time standing still) until the condition holds.
    bool until(const std::function<bool()>& done) { return waitUntil(done, 4000); }

    ActivityDetailScreen* screen() const
    {
        for (QGraphicsWidget* item : router->pageItems())
            if (auto* s = qobject_cast<ActivityDetailScreen*>(item))
                return s;
        return nullptr;
    }
    QGraphicsWidget* find(const QString& key) const
    {
        QGraphicsWidget* found = nullptr;
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* o = item->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
                found = qobject_cast<QGraphicsWidget*>(o);
        return found;
    }
    void tap(const QString& key)
    {
        QGraphicsWidget* item = find(key);
        ASSERT_TRUE(item) << key.toStdString();
        const QPoint at = engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
    }
    void tapAt(QPointF scenePos)
    {
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {},
                          engine->view()->mapFromScene(scenePos));
    }
    platform::ui::SnackBar* snack() const
    {
        auto* m = overlays ? overlays->messenger() : nullptr;
        return m ? m->current() : nullptr;
    }
    QString snackText() const { return snack() ? snack()->options().text : QString(); }
    // A card lesson and a quiz, each ended by its last press.
    std::vector<LastPress> lastPresses()
    {
        return {
            {"act-lesson",
             [this](ActivityGame* game, const std::function<void()>& before) {
                 auto* cards = qobject_cast<PagedCardsGame*>(game);
                 ASSERT_TRUE(cards);
                 cards->pressDone();  // early: turns to the last card
                 settle();
                 ASSERT_EQ(cards->highestSeen(), 1);
                 before();
                 cards->pressDone();
             }},
            {"act-quiz",
             [](ActivityGame* game, const std::function<void()>& before) {
                 auto* quiz = qobject_cast<QuizGame*>(game);
                 ASSERT_TRUE(quiz);
                 quiz->select(0, 0);
                 before();
                 quiz->pressDone();
             }},
        };
    }

    std::vector<zirvel::test::ApiCall> posts(const QString& prefix) const
    {
        std::vector<zirvel::test::ApiCall> out;
        for (const auto& call : api.callsTo(prefix))
            if (call.method == "POST")
                out.push_back(call);
        return out;
    }
    int analyticsCount(const std::string& name) const
    {
        int n = 0;
        for (const auto& r : service(analyticsProvider).queuedRecords())
            n += r.at("event").as_string() == name;
        return n;
    }

    QString badges =
        R"([{"_id":"b1","slug":"first-star","title":"A","unlockCriteria":"firstStar","order":1}])";
    QString stickers = R"([{"_id":"s1","slug":"flask","title":"F","unlockAtStars":0,"order":1}])";
    std::string progressJson = R"({"starsTotal":0,"activitiesCompleted":0,"streakDays":0,
        "unlockedBadges":["first-star"],"unlockedStickers":["flask"]})";
    zirvel::test::ApiReply completeReply{200, "{}"};
    std::string examJson = R"({"_id":"ex1","title":"E","items":[
        {"_id":"it1","kind":"activity","status":"done"},{"_id":"it2","kind":"activity"},
        {"_id":"it3","kind":"activity"},{"_id":"it4","kind":"activity"}]})";
    zirvel::test::ApiReply examReply{200, "{}"};

    catalogue_test::Catalogue catalogue;
    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::OverlayHost* overlays = nullptr;
    platform::ui::ScreenHost* screens = nullptr;
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::router::RouterView> routerView;
    std::optional<QVariant> result;
};

}  // namespace activity_test
