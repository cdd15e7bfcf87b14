// The attempt page in a real scene over a controller whose server replies the test completes.
#include "../../state/state_fixture.h"
#include "eesh_fake_server.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/eesh/attempt/eesh_attempt_screen.h"
#include "app/features/eesh/task/eesh_answer_controls.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/engine.h"
#include "platform/ui/paint/render_image.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <boost/json/parse.hpp>

namespace zirvel::test {
namespace {

QGraphicsWidget* findShown(QGraphicsScene* scene, const QString& key)
{
    for (QGraphicsItem* item : scene->items())
        if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
            if (w->objectName() == key && w->isVisible())
                return w;
    return nullptr;
}

// 44 tasks, the last one open, a deadline 300.5 s after the fake clock's start.
boost::json::object paper(const char* extra = "")
{
    std::string tasks;
    for (int i = 1; i <= 44; ++i) {
        if (i > 1)
            tasks += ",";
        tasks += i < 44 ? R"({"id":"chem-2021-A-)" + std::to_string(i) + R"(","no":")" +
                              std::to_string(i) + R"(","kind":"mc"})"
                        : R"({"id":"chem-2021-A-44","no":"44.1","kind":"open","slots":[{"key":"a"},{"key":"b"}]})";
    }
    std::string text = R"({"id":"at1","status":"active","mode":"full","year":2021,"variant":"A",)"
                       R"("deadlineAt":"2026-01-01T12:05:00.500Z","serverNow":"2026-01-01T12:00:00Z",)"
                       R"("tasks":[)" + tasks + "]" + extra + "}";
    return boost::json::parse(text).as_object();
}

class EeshAttemptScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
        engine = std::make_unique<platform::ui::Engine>();
        engine->view()->resize(1280, 720);
        engine->view()->show();
        root = new platform::ui::OverlayHost;
        screens = new platform::ui::ScreenHost;
        root->setContent(screens);
        engine->setRoot(root);
        auto route = [](const QString& pattern, platform::router::PageBuilder builder) {
            platform::router::RouteDef def;
            def.pattern = pattern;
            def.builder = std::move(builder);
            def.transition = {platform::router::TransitionKind::None, 0};
            return def;
        };
        auto page = [](const QString& key) {
            return [key](const platform::router::RouteMatch&) {
                auto* w = new QGraphicsWidget;
                w->setObjectName(key);
                return w;
            };
        };
        platform::router::RouterConfig config;
        config.initialLocation = QStringLiteral("/eesh");
        config.routes = {
            route(QStringLiteral("/eesh"), page(QStringLiteral("hub-page"))),
            route(QStringLiteral("/eesh/result/:id"), page(QStringLiteral("result-page"))),
            route(QStringLiteral("/periodic"), page(QStringLiteral("periodic-page"))),
            route(QStringLiteral("/eesh/attempt/:id"),
                  [this](const platform::router::RouteMatch&) {
                      controller = EeshExamController::create("at1", server, store);
                      return new EeshAttemptScreen("at1", c(), router.get(), controller);
                  }),
        };
        router = std::make_unique<platform::router::Router>(config);
        view = std::make_unique<platform::router::RouterView>(router.get(), screens, root);
        router->start();
        ui();
    }
    void TearDown() override
    {
        view.reset();
        router.reset();
        engine.reset();
        // The closed page's last save and anything still waiting end here.
        for (int i = 0; i < 3; ++i) {
            server->release();
            QCoreApplication::processEvents();
        }
        controller.reset();
        StateTest::TearDown();
    }
    void ui(int ms = 40)
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            time.advanceMs(ms / 4);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::processEvents();
    }
    EeshAttemptScreen* open(const boost::json::object& record = paper())
    {
        (void)router->push(QStringLiteral("/eesh/attempt/at1"));
        ui();
        server->fetches.at(0).complete(EeshAttempt::fromJson(record));
        ui();
        return screen();
    }
    EeshAttemptScreen* screen() const
    {
        return qobject_cast<EeshAttemptScreen*>(router->top() ? router->top()->item.data() : nullptr);
    }
    QGraphicsWidget* key(const QString& k) const { return findShown(engine->scene(), k); }
    void tap(const QString& k)
    {
        QGraphicsWidget* item = key(k);
        ASSERT_TRUE(item) << k.toStdString();
        const QPoint at = engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        ui();
    }
    QString labelIn(const QString& k) const
    {
        QList<QGraphicsItem*> todo{key(k)};
        while (!todo.isEmpty()) {
            QGraphicsItem* next = todo.takeFirst();
            if (!next)
                continue;
            if (auto* fit = qobject_cast<FitText*>(next->toGraphicsObject()))
                return fit->shownText();
            todo.append(next->childItems());
        }
        return {};
    }
    QStringList textsIn(const QString& k) const
    {
        QStringList out;
        QList<QGraphicsItem*> todo{key(k)};
        while (!todo.isEmpty()) {
            QGraphicsItem* next = todo.takeFirst();
            if (!next)
                continue;
            if (auto* fit = qobject_cast<FitText*>(next->toGraphicsObject()))
                out << fit->shownText();
            todo.append(next->childItems());
        }
        return out;
    }
    // Saves the scene when ZIRVEL_EESH_SHOTS names a folder.
    void shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_EESH_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            engine->view()->resize(size);
            ui();
            platform::ui::saveScenePng(engine->scene(), QRectF(QPointF(0, 0), QSizeF(size)),
                                       dir + u'/' + name + u'-' + QString::number(size.width())
                                           + QStringLiteral(".png"),
                                       1.0);
        }
        engine->view()->resize(1280, 720);
        ui();
    }

    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::OverlayHost* root = nullptr;
    platform::ui::ScreenHost* screens = nullptr;
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::router::RouterView> view;
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
    std::shared_ptr<EeshLocalStore> store = std::make_shared<EeshLocalStore>();
    std::shared_ptr<EeshExamController> controller;
};

TEST_F(EeshAttemptScreenTest, TheTickMovesOnlyTheClock)
{
    EeshAttemptScreen* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(key("eesh-timer"));
    const int builds = s->builds();
    QGraphicsWidget* card = key("eesh-task-chem-2021-A-1");
    ASSERT_TRUE(card);
    const QRectF cardBox = card->geometry();
    time.advanceMs(1000);
    ui(0);
    EXPECT_EQ(s->builds(), builds);
    EXPECT_EQ(key("eesh-task-chem-2021-A-1"), card);
    EXPECT_EQ(card->geometry(), cardBox);
    shot("eesh-attempt");

    // Yellow with 300 s left, red below: 300.5 s at the start, one second gone here.
    const auto* clock = key("eesh-timer");
    EXPECT_EQ(platform::ui::semanticsOf(clock)->label,
              QString::fromUtf8("Үлдсэн хугацаа 04:59"));
}

TEST_F(EeshAttemptScreenTest, BackAsksStayingChangesNothingAndLeavingGivesUpWaitingAfterThreeSeconds)
{
    EeshAttemptScreen* s = open();
    ASSERT_TRUE(s);
    controller->choose("A");
    ui();
    EXPECT_TRUE(router->requestBack());  // held: the question opens
    ui();
    ASSERT_TRUE(key("eesh-confirm"));
    tap("eesh-confirm-cancel");  // "Үлдэх"
    ui(400);
    EXPECT_FALSE(key("eesh-confirm"));
    EXPECT_EQ(screen(), s);
    EXPECT_FALSE(s->done());
    EXPECT_EQ(controller->answers().at("chem-2021-A-1"), EeshAnswer::ofChoice("A"));

    tap("eesh-back");
    ui(400);
    ASSERT_TRUE(key("eesh-confirm"));
    tap("eesh-confirm-ok");  // "Гарах": the save never answers
    ASSERT_FALSE(server->saves.empty());
    EXPECT_EQ(screen(), s);
    time.advanceMs(2900);
    ui(0);
    EXPECT_EQ(screen(), s);
    time.advanceMs(200);
    ui();
    ASSERT_TRUE(router->top());
    EXPECT_EQ(router->top()->item->objectName(), "hub-page");
    // The answer stays on the device for the next visit.
    const auto kept = runTask(store->read("at1"));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->dirty.contains("chem-2021-A-1"));
}

TEST_F(EeshAttemptScreenTest, NavigatorAnswersAndFlagsThenTheResultHandsOver)
{
    EeshAttemptScreen* s = open();
    ASSERT_TRUE(s);
    controller->choose("B");
    controller->toggleFlag();
    controller->next();
    controller->choose("C");
    ui();
    tap("eesh-nav");
    ASSERT_TRUE(key("eesh-nav-cell-0"));
    EXPECT_EQ(platform::ui::semanticsOf(key("eesh-nav-cell-0"))->label,
              QString::fromUtf8("1-р даалгавар, хариулсан, тэмдэглэсэн"));
    EXPECT_EQ(platform::ui::semanticsOf(key("eesh-nav-cell-1"))->label,
              QString::fromUtf8("2-р даалгавар, хариулсан"));
    shot("eesh-navigator");
    // The legend shows the cells' own fills: green for answered, yellow for flagged.
    ui(400);
    const struct {
        const char* key;
        QRgb fill;
    } legend[] = {{"eesh-nav-legend-answered", 0xFF12755A}, {"eesh-nav-legend-flagged", 0xFFFFD166}};
    for (const auto& swatch : legend) {
        QGraphicsWidget* item = key(QString::fromUtf8(swatch.key));
        ASSERT_TRUE(item) << swatch.key;
        // A point of the fill clear of the badge and the border.
        const QPointF at = item->mapToScene(QPointF(4.5, item->size().height() - 4.5));
        const QImage drawn = platform::ui::renderSceneArea(engine->scene(), QRectF(at, QSizeF(1, 1)));
        EXPECT_EQ(drawn.pixelColor(0, 0).rgb(), swatch.fill) << swatch.key;
    }
    tap("eesh-nav-cell-43");
    EXPECT_EQ(controller->index(), 43);
    ASSERT_TRUE(key("eesh-open-pad"));

    // The finish from the controller: the overlay shows while it runs.
    time.advanceMs(700);
    controller->finish();
    ui();
    ASSERT_TRUE(key("eesh-finish-overlay"));
    shot("eesh-overlay");
    for (auto& save : server->saves)
        if (!save->reply.isDone())
            save->reply.complete();
    ui();
    ASSERT_EQ(server->finishes.size(), 1u);
    server->finishes[0].complete(EeshAttempt::fromJson(paper(R"(,"status":"finished")")));
    ui();
    ASSERT_TRUE(router->top());
    EXPECT_EQ(router->top()->item->objectName(), "result-page");
}

TEST_F(EeshAttemptScreenTest, AFailedFinishAfterTheTimeShowsTheOfflineForm)
{
    EeshAttemptScreen* s = open();
    ASSERT_TRUE(s);
    time.advanceMs(301000);
    ui();
    ASSERT_TRUE(controller->timeUp());
    ASSERT_TRUE(key("eesh-finish-overlay"));
    for (auto& save : server->saves)
        if (!save->reply.isDone())
            save->reply.complete();
    ui();
    ASSERT_FALSE(server->finishes.empty());
    server->finishes.back().fail(std::make_exception_ptr(std::runtime_error("down")));
    ui();
    EXPECT_TRUE(key("eesh-finish-retry"));  // offline wins over the time being up
    EXPECT_FALSE(key("eesh-nav-finish"));
}

// The reference pill: the paper's own sheets open in the viewer, a chemistry paper without
// them goes to the periodic table, and a biology paper without them has no pill.
TEST_F(EeshAttemptScreenTest, TheReferencePillOpensTheSheetsOrThePeriodicTable)
{
    struct Case {
        const char* extra;
        bool pill;
        const char* label;
        bool viewer;
        const char* page;
    };
    const Case cases[] = {
        {R"(,"sheets":[{"url":"sheet-1.png"},{"url":"sheet-2.png"}])", true, "Томьёо, хүснэгт", true,
         nullptr},
        {R"(,"subject":"bio","sheets":[{"url":"sheet-1.png"}])", true, "Томьёо, хүснэгт", true, nullptr},
        {"", true, "Үелэх хүснэгт", false, "periodic-page"},
        {R"(,"subject":"bio")", false, "", false, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.extra);
        EeshAttemptScreen* s = open(paper(k.extra));
        ASSERT_TRUE(s);
        EXPECT_EQ(bool(key("eesh-sheets")), k.pill);
        if (k.pill) {
            EXPECT_EQ(labelIn("eesh-sheets"), QString::fromUtf8(k.label));
            tap("eesh-sheets");
            ui(400);
            EXPECT_EQ(bool(key("eesh-viewer")), k.viewer);
            if (k.viewer) {
                EXPECT_TRUE(textsIn("eesh-viewer").contains(QString::fromUtf8("Томьёо, үелэх хүснэгт")));
                tap("eesh-viewer-close");
                ui(400);
                EXPECT_FALSE(key("eesh-viewer"));
            }
            ASSERT_TRUE(router->top());
            EXPECT_EQ(router->top()->item->objectName(),
                      k.page ? QString::fromUtf8(k.page) : s->objectName());
        }
        router->go(QStringLiteral("/eesh"));
        ui(400);
        server->fetches.clear();
        for (int i = 0; i < 3; ++i) {
            server->release();
            QCoreApplication::processEvents();
        }
    }
}

}  // namespace
}  // namespace zirvel::test
