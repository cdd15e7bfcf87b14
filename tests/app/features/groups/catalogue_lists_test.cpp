#include "../../data/catalogue/catalogue_fixture.h"
#include "../../state/state_fixture.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/remote_config.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/groups/group_list_screen.h"
#include "app/features/groups/topic_list_screen.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/repository_providers.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "platform/ui/engine.h"
#include "platform/ui/scene/screen_host.h"

#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

// Three chapters: two without a number (shown by their place), the last without topics.
const char* kGroups = R"([
  {"_id":"g1","title":"Бодис","slug":"bodis","order":0,"accent":"#3D84C6"},
  {"_id":"g2","title":"Атом","slug":"atom","order":0,"accent":"not a colour"},
  {"_id":"g3","title":"Урвал","slug":"urval","order":12}])";
const char* kTopics = R"([
  {"_id":"t1","title":"Төлөв","slug":"tuluv","group":{"_ref":"g1"},"order":1,"grades":[9,7]},
  {"_id":"t2","title":"Хольц","slug":"holits","group":{"_ref":"g1"},"order":2,"grades":[8,9],
   "description":"Ялгах аргууд"},
  {"_id":"t3","title":"Бөөм","slug":"buum","group":{"_ref":"g2"},"order":1,"grades":[8]}])";
const char* kActivities = R"([
  {"_id":"a1","title":"A","topic":{"_ref":"t1"},"type":"quiz","order":1},
  {"_id":"a2","title":"B","topic":{"_ref":"t1"},"type":"quiz","order":2},
  {"_id":"a3","title":"C","topic":{"_ref":"t3"},"type":"quiz","order":1}])";

class CatalogueListsTest : public zirvel::test::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        service(remoteConfigProvider).subjects.setValue({QStringLiteral("chem")});
        catalogue.put("groups.json", kGroups);
        catalogue.put("topics.json", kTopics);
        catalogue.put("activities.json", kActivities);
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
        api.handler = [](const zirvel::test::ApiCall&) {
            return zirvel::test::ApiReply{404, "{}"};
        };
    }
    void TearDown() override
    {
        routerView.reset();
        router.reset();
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StateTest::TearDown();
    }

    void open(const QString& location, const QString& waitKey)
    {
        platform::router::RouterConfig config;
        const auto plain = [](const platform::router::RouteMatch& m) {
            auto* w = new QGraphicsWidget;
            w->setObjectName(QStringLiteral("page:") + m.location.format());
            return w;
        };
        auto* container = &c();
        config.routes = {
            {"home", "/", plain, {}, {}},
            {"groups",
             "/groups",
             [this, container](const platform::router::RouteMatch&) {
                 return makeGroupListScreen(*container, router.get());
             },
             {},
             {}},
            {"group",
             "/group/:groupSlug",
             [this, container](const platform::router::RouteMatch& m) {
                 return makeTopicListScreen(*container, router.get(), *m.param("groupSlug"));
             },
             {},
             {}},
            {"topic", "/topic/:topicSlug", plain, {}, {}},
            {"search", "/search", plain, {}, {}},
        };
        engine = std::make_unique<platform::ui::Engine>();
        screens = new platform::ui::ScreenHost;
        engine->setRoot(screens);
        engine->view()->resize(1000, 700);
        engine->view()->show();
        (void)QTest::qWaitForWindowExposed(engine->view());
        router = std::make_unique<platform::router::Router>(config);
        routerView = std::make_unique<platform::router::RouterView>(router.get(), screens);
        router->start();
        (void)router->push(location);
        EXPECT_TRUE(waitUntil([&] { return find(waitKey) != nullptr; }, 4000))
            << waitKey.toStdString();
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 8; ++i) {
            StateTest::settle(15);
            time->advanceMs(200);
        }
        screens->finishTransition();
    }
    QGraphicsWidget* find(const QString& key) const
    {
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* o = item->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
                return qobject_cast<QGraphicsWidget*>(o);
        return nullptr;
    }
    // The texts of the FitTexts inside the item with this key, in tree order.
    QStringList textsIn(const QString& key) const
    {
        QStringList out;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
                out << t->shownText();
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        if (QGraphicsWidget* root = find(key))
            walk(root);
        return out;
    }
    void tap(const QString& key)
    {
        QGraphicsWidget* item = find(key);
        ASSERT_TRUE(item) << key.toStdString();
        const QPoint at = engine->view()->mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(engine->view()->viewport(), Qt::LeftButton, {}, at);
        settle();
    }
    QString location() const { return router->currentLocation().format(); }

    catalogue_test::Catalogue catalogue;
    std::unique_ptr<platform::ui::Engine> engine;
    platform::ui::ScreenHost* screens = nullptr;
    std::unique_ptr<platform::router::Router> router;
    std::unique_ptr<platform::router::RouterView> routerView;
};

TEST_F(CatalogueListsTest, GroupRowsNumberTheChaptersCountTheTopicsAndOpenTheGroup)
{
    open(QStringLiteral("/groups"), QStringLiteral("group-row:urval"));
    struct Row {
        const char* key;
        QStringList texts;
    };
    // Grades 7 and 9 read as a span; a group without topics has no grade chip and no count.
    const Row rows[] = {
        {"group-row:bodis", {"БҮЛЭГ 01", "7–9-р анги", "Бодис", "2 сэдэв"}},
        {"group-row:atom", {"БҮЛЭГ 02", "8-р анги", "Атом", "1 сэдэв"}},
        {"group-row:urval", {"БҮЛЭГ 12", "Урвал", "..."}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(textsIn(QString::fromLatin1(r.key)), r.texts) << r.key;

    tap(QStringLiteral("search-pill"));
    EXPECT_EQ(location(), QStringLiteral("/search?scope=group"));
    router->pop();
    settle();
    tap(QStringLiteral("group-row:atom"));
    EXPECT_EQ(location(), QStringLiteral("/group/atom"));
}

TEST_F(CatalogueListsTest, TopicRowsCarryTheirNumberGradesAndActivityCount)
{
    open(QStringLiteral("/group/bodis"), QStringLiteral("topic-row:holits"));
    EXPECT_EQ(textsIn(QStringLiteral("topic-row:tuluv")),
              (QStringList{"СЭДЭВ 01", "7, 9-р анги", "Төлөв", "2 даалгавар"}));
    EXPECT_EQ(textsIn(QStringLiteral("topic-row:holits")),
              (QStringList{"СЭДЭВ 02", "8–9-р анги", "Хольц", "Ялгах аргууд", "0 даалгавар"}));
    EXPECT_TRUE(textsIn(QStringLiteral("catalogue-title")).contains("Бодис"));

    tap(QStringLiteral("search-pill"));
    EXPECT_EQ(location(), QStringLiteral("/search?scope=topic"));
    router->pop();
    settle();
    tap(QStringLiteral("topic-row:tuluv"));
    EXPECT_EQ(location(), QStringLiteral("/topic/tuluv"));
}

TEST_F(CatalogueListsTest, AnUnknownGroupSaysItHasNoTopicsAndBackGoesToTheGroups)
{
    open(QStringLiteral("/group/none"), QStringLiteral("topic-list-empty"));
    EXPECT_EQ(textsIn(QStringLiteral("catalogue-title")), QStringList{"Сэдвүүд"});
    tap(QStringLiteral("page-back"));
    EXPECT_EQ(location(), QStringLiteral("/"));  // popped to what lay below
}

}  // namespace
