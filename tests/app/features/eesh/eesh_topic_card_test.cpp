// The exam block of a topic page over statistics the test provides.
#include "../../state/state_fixture.h"

#include "app/core/services/remote_config.h"
#include "app/core/theme/app_theme.h"
#include "app/features/eesh/eesh_topic_card.h"
#include "app/state/catalogue/current_subject.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/eesh_providers.h"
#include "app/state/topic_providers.h"
#include "platform/router/router.h"

#include <QGraphicsScene>

namespace zirvel::test {
namespace {

TEST(EeshTopicBars, HeightsFollowThePeakAndOnlyYearsWithTasksAreSpoken)
{
    // 2030 counts towards the peak but has no bar of its own.
    for (const auto& [byYear, h2016, h2020, spoken] :
         std::vector<std::tuple<std::map<int, int>, double, double, const char*>>{
             {{{2016, 4}, {2020, 2}}, 40, 21, "2016: 4, 2020: 2"},
             {{{2020, 2}, {2016, 4}, {2030, 8}}, 21, 11.5, "2016: 4, 2020: 2"},
             {{}, 2, 2, ""}}) {
        const std::vector<EeshTopicYearBar> bars = eeshTopicYearBars(byYear);
        ASSERT_EQ(bars.size(), 11u);
        EXPECT_EQ(bars.front().year, 2015);
        EXPECT_EQ(bars.back().year, 2025);
        EXPECT_DOUBLE_EQ(bars[1].height, h2016);
        EXPECT_DOUBLE_EQ(bars[5].height, h2020);
        for (const EeshTopicYearBar& b : bars) {
            EXPECT_EQ(b.filled, b.count >= 1) << b.year;
            if (b.count == 0)
                EXPECT_DOUBLE_EQ(b.height, 2) << b.year;
        }
        EXPECT_EQ(eeshTopicYearsSpoken(byYear), QString::fromLatin1(spoken));
    }
    EXPECT_TRUE(eeshTopicOddYearsOnly(175.9));
    EXPECT_FALSE(eeshTopicOddYearsOnly(176));
}

class EeshTopicCardTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
    }
    void TearDown() override
    {
        scene.reset();
        StateTest::TearDown();
    }
    EeshTopicCard* open(bool visible, std::optional<EeshTopicStats> stats, QString slug = QStringLiteral("acids"),
                        std::optional<Topic> topic = std::nullopt, platform::router::Router* router = nullptr)
    {
        overrides.push_back(eeshVisibleProvider.overrideWithValue(visible));
        overrides.push_back(eeshTopicStatsProvider(slug)
                                .overrideWith([stats](platform::state::Ref&) -> QCoro::Task<std::optional<EeshTopicStats>> {
                                    co_return stats;
                                }));
        overrides.push_back(topicBySlugProvider(slug).overrideWithValue(topic));
        scene = std::make_unique<QGraphicsScene>();
        auto* card = new EeshTopicCard(slug, &c(), router);
        scene->addItem(card);
        card->resize(260, 300);
        settle(60);
        return card;
    }
    // A router on "/" that can open the playground.
    static std::unique_ptr<platform::router::Router> playgroundRouter()
    {
        using namespace platform::router;
        auto route = [](const QString& pattern) {
            RouteDef def;
            def.pattern = pattern;
            def.builder = [](const RouteMatch&) { return new QGraphicsWidget; };
            return def;
        };
        RouterConfig config;
        config.routes = {route("/"), route("/eesh/playground")};
        config.initialLocation = "/";
        auto router = std::make_unique<Router>(config);
        router->start();
        return router;
    }
    std::unique_ptr<QGraphicsScene> scene;
};

TEST_F(EeshTopicCardTest, ShowsOnlyForTasksInMongolianForASignedInLearner)
{
    EeshTopicStats some;
    some.total = 6;
    some.byYear = {{2016, 4}, {2020, 2}};
    some.correct = 3;
    EeshTopicStats none;
    struct Case {
        const char* name;
        bool visible;
        std::optional<EeshTopicStats> stats;
        bool shown;
    };
    for (const Case& k : {Case{"tasks", true, some, true}, Case{"no tasks", true, none, false},
                          Case{"guest or failed request", true, std::nullopt, false},
                          Case{"another language", false, some, false}}) {
        SCOPED_TRACE(k.name);
        scene.reset();
        container.reset();
        overrides.clear();
        EeshTopicCard* card = open(k.visible, k.stats);
        EXPECT_EQ(card->shown(), k.shown);
        EXPECT_EQ(card->isVisible(), k.shown);
        if (!k.shown)
            EXPECT_EQ(card->effectiveSizeHint(Qt::PreferredSize, QSizeF(260, -1)).height(), 0);
    }
}

TEST_F(EeshTopicCardTest, ThePillOpensThePlaygroundOnTheTopicsChapter)
{
    const auto router = playgroundRouter();
    EeshTopicStats some;
    some.total = 2;
    some.byYear = {{2019, 2}};
    Topic topic;
    topic.slug = QStringLiteral("acids");
    topic.groupId = QStringLiteral("grp/acid base");
    EeshTopicCard* card = open(true, some, QStringLiteral("acids"), topic, router.get());
    ASSERT_TRUE(card->shown());
    card->practise();
    ASSERT_TRUE(waitUntil([&] { return router->pages().size() == 2; }, 3000));
    // The group id is one query component.
    EXPECT_EQ(router->pages().back().location().format(), "/eesh/playground?chapter=grp%2Facid%20base");
    scene.reset();
}

TEST_F(EeshTopicCardTest, ABiologyTopicSwitchesTheSubjectBeforeOpeningThePlayground)
{
    // Biology is offered and has exam prep; whether its content is ready decides the switch.
    service(remoteConfigProvider).subjects.setValue({"chem", "bio"});
    service(remoteConfigProvider).eeshSubjects.setValue(QStringList{"bio"});
    EeshTopicStats some;
    some.total = 3;
    some.byYear = {{2021, 3}};
    Topic topic;
    topic.slug = QStringLiteral("bio-cells");
    topic.groupId = QStringLiteral("bio-cell");
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "biology ready" : "biology not ready");
        scene.reset();
        container.reset();
        overrides.clear();
        overrides.push_back(subjectReadyProvider.overrideWith([ready](platform::state::Ref&) {
            return std::function<bool(const Subject&)>([ready](const Subject& s) { return ready || s.id == "chem"; });
        }));
        const auto router = playgroundRouter();
        EeshTopicCard* card = open(true, some, topic.slug, topic, router.get());
        ASSERT_TRUE(card->shown());
        ASSERT_EQ(c().read(eeshSubjectProvider).id, "chem");
        card->practise();
        if (ready) {
            ASSERT_TRUE(waitUntil([&] { return router->pages().size() == 2; }, 3000));
            EXPECT_EQ(router->pages().back().location().format(), "/eesh/playground?chapter=bio-cell");
            // The playground opens on biology, not on the subject the learner was in.
            EXPECT_EQ(c().read(currentSubjectProvider).id, "bio");
            EXPECT_EQ(c().read(eeshSubjectProvider).id, "bio");
        } else {
            // A refused switch opens nothing rather than chemistry's playground.
            settle(300);
            EXPECT_EQ(router->pages().size(), 1u);
            EXPECT_EQ(c().read(eeshSubjectProvider).id, "chem");
        }
        scene.reset();
    }
}

}  // namespace
}  // namespace zirvel::test
