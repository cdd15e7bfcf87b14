#include "activity_screen_fixture.h"

#include "app/core/widgets/fit_text.h"
#include "app/features/activities/activity_list_screen.h"
#include "app/features/activities/content/intro_video.h"
#include "app/state/topic_providers.h"
#include "platform/storage/app_files.h"
#include "platform/ui/motion/item_motion.h"
#include "support/http/test_http_server.h"

#include <QHttpServerResponse>
#include <QTemporaryDir>

namespace {

using namespace activity_test;

// The topic page over home, with the activity and topic-test pages as plain stand-ins.
class TopicScreenTest : public ActivityScreenTest {
protected:
    void openTopic(QSize size = {1000, 600})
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
            {"topic",
             "/topic/:topicSlug",
             [this, container](const platform::router::RouteMatch& m) {
                 return makeActivityListScreen(*container, router.get(), *m.param("topicSlug"));
             },
             {},
             {}},
            {"test", "/topic/:topicSlug/test", plain, {}, {}},
            {"activity", "/activity/:activityId", plain, {}, {}},
            {"login", "/login", plain, {}, {}},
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
        (void)router->push(QStringLiteral("/topic/a"));
        until([&] {
            return find(QStringLiteral("activity-tile:act-label"))
                   || find(QStringLiteral("topic-journal-empty"));
        });
        settle();
    }
    QString textOf(const QString& key) const
    {
        auto* t = qobject_cast<FitText*>(find(key));
        return t ? t->text() : QStringLiteral("<none>");
    }
    QString location() const { return router->currentLocation().format(); }
    int routeCount() const { return int(router->pages().size()); }
};

TEST_F(TopicScreenTest, SignedInLearnerOnAFreshTopicIsSentToTheFirstTestOnce)
{
    signIn();
    openTopic();
    EXPECT_TRUE(until([&] { return location() == "/topic/a/test?phase=pre"; }))
        << location().toStdString();
    // Back without taking it (the test page records the skip): no second push.
    c().setState(topicTestSkipsProvider, QSet<QString>{QStringLiteral("a")});
    router->pop();
    settle();
    settle();
    EXPECT_EQ(location(), QStringLiteral("/topic/a"));
    EXPECT_EQ(routeCount(), 2);
}

TEST_F(TopicScreenTest, AGuestSeesTheFirstTestCardButIsNeverSent)
{
    openTopic();
    settle();
    settle();
    EXPECT_EQ(location(), QStringLiteral("/topic/a"));
    EXPECT_TRUE(find(QStringLiteral("topic-test-cta")));
    EXPECT_EQ(textOf(QStringLiteral("topic-test-line")),
              QStringLiteral("1 асуулт · эхлээд шалгая"));
    EXPECT_EQ(textOf(QStringLiteral("topic-number")), QStringLiteral("СЭДЭВ 01"));
    EXPECT_EQ(textOf(QStringLiteral("topic-progress-count")), QStringLiteral("0 / 3"));
    EXPECT_EQ(textOf(QStringLiteral("topic-activity-count")), QStringLiteral("3 нийт"));
    EXPECT_TRUE(find(QStringLiteral("topic-tape-start")));

    // The test keeps its result with an account: the card says so here instead of sending the
    // guest to a sign-in page without a word, and signs in only when asked to.
    tap(QStringLiteral("topic-test-cta"));
    settle();
    ASSERT_TRUE(find(QStringLiteral("account-needed")));
    EXPECT_EQ(location(), QStringLiteral("/topic/a"));
    tap(QStringLiteral("account-needed-no"));
    settle();
    EXPECT_FALSE(find(QStringLiteral("account-needed")));
    EXPECT_EQ(location(), QStringLiteral("/topic/a"));
    tap(QStringLiteral("topic-test-cta"));
    settle();
    tap(QStringLiteral("account-needed-yes"));
    settle();
    EXPECT_EQ(location(), QStringLiteral("/login"));
    router->pop();
    settle();

    // With no connection to the server the dialog says that signing in needs one.
    service(remoteConfigProvider).unreachable.setValue(true);
    tap(QStringLiteral("topic-test-cta"));
    settle();
    ASSERT_TRUE(find(QStringLiteral("account-offline")));
    tap(QStringLiteral("account-offline-no"));
    settle();
    EXPECT_EQ(location(), QStringLiteral("/topic/a"));
    service(remoteConfigProvider).unreachable.setValue(false);

    tap(QStringLiteral("activity-tile:act-label"));
    settle();
    EXPECT_EQ(location(), QStringLiteral("/activity/act-label"));
    router->pop();
    settle();
    tap(QStringLiteral("topic-back"));
    settle();
    EXPECT_EQ(location(), QStringLiteral("/"));
}

TEST_F(TopicScreenTest, DoneActivitiesMarkTilesAndTurnTheCard)
{
    progressJson = R"({"starsTotal":1,"activitiesCompleted":1,"streakDays":0,
        "completedActivities":[{"activityId":"act-sim","completedAt":"2026-01-01T00:00:00Z"}]})";
    signIn();
    openTopic();
    until([&] { return textOf(QStringLiteral("topic-progress-count")) == "1 / 3"; });
    settle();
    // One done: the first test is no longer offered, and nothing is pushed.
    EXPECT_EQ(location(), QStringLiteral("/topic/a"));
    EXPECT_FALSE(find(QStringLiteral("topic-test-cta")));
    EXPECT_EQ(textOf(QStringLiteral("topic-test-line")), QStringLiteral("Сэдвээ дуусгаад өгнө"));
}

// The two activities without content, which the catalogue marks unplayable, can never be
// finished: they are not listed, and the topic
// is done once the three others are, here and in the chapter's tally.
TEST_F(TopicScreenTest, ActivitiesWithNothingToPlayDoNotHoldTheTopicBack)
{
    progressJson = R"({"starsTotal":3,"activitiesCompleted":3,"streakDays":1,
        "completedActivities":[{"activityId":"act-quiz","completedAt":"2026-01-01T00:00:00Z"},
        {"activityId":"act-sim","completedAt":"2026-01-01T00:00:00Z"},
        {"activityId":"act-label","completedAt":"2026-01-01T00:00:00Z"}]})";
    signIn();
    // The final test is not what this is about: no prompt takes the page away.
    c().setState(topicTestSkipsProvider, QSet<QString>{QStringLiteral("a"), QStringLiteral("post:a")});
    openTopic();
    ASSERT_TRUE(until([&] { return textOf(QStringLiteral("topic-progress-count")) == "3 / 3"; }));
    settle();
    EXPECT_TRUE(find(QStringLiteral("topic-tape-done")));
    EXPECT_FALSE(find(QStringLiteral("activity-tile:act-notes")));
    EXPECT_FALSE(find(QStringLiteral("activity-tile:act-read")));
    EXPECT_TRUE(find(QStringLiteral("activity-tile:act-label")));
    // The header's total is the card's, so "3 / 3" is all there is.
    EXPECT_EQ(textOf(QStringLiteral("topic-activity-count")), QStringLiteral("3 нийт"));

    const zirvel::CompletedTopicsAndGroups completed =
        zirvel::test::runTask(c().future(zirvel::completedTopicsAndGroupsProvider));
    EXPECT_TRUE(completed.topics.contains(QStringLiteral("top-a")));
    EXPECT_EQ(completed.topicTally.value(QStringLiteral("top-a")).total, 3);
}

TEST_F(TopicScreenTest, TheVideosOfItsActivitiesAreFetchedAheadOnce)
{
    QTemporaryDir root;
    platform::storage::setAppFilesRoot(root.path());
    test_support::http::TestHttpServer videos;
    QStringList served;
    videos.server().route("/<arg>", [&](const QString& name, const QHttpServerRequest&) {
        served << name;
        return QHttpServerResponse("video/mp4", QByteArray(64, 'v'));
    });
    const QString one = videos.url("/one.mp4");
    const QString two = videos.url("/two.mp4");
    catalogue.put("intro_videos.json",
                  QStringLiteral(R"({"act-quiz": ["%1", "%2"], "elsewhere": ["%3"]})")
                      .arg(one, two, videos.url("/other.mp4")));
    openTopic();
    until([&] { return served.size() >= 2; });
    settle();
    served.sort();
    EXPECT_EQ(served, (QStringList{"one.mp4", "two.mp4"}));
    for (const QString& url : {one, two})
        EXPECT_TRUE(QFile::exists(zirvel::IntroVideoCache::folder() + u'/'
                                  + zirvel::IntroVideoCache::fileNameFor(url)));
}

TEST_F(TopicScreenTest, UnknownTopicShowsAnEmptyJournalAndNeverPrompts)
{
    signIn();
    catalogue.put("topics.json", R"([])");
    closeWindow();
    openTopic();
    until([&] { return find(QStringLiteral("topic-journal-empty")) != nullptr; });
    settle();
    EXPECT_EQ(textOf(QStringLiteral("topic-number")), QStringLiteral("СЭДЭВ"));
    EXPECT_EQ(textOf(QStringLiteral("topic-progress-count")), QStringLiteral("0 / 0"));
    EXPECT_FALSE(find(QStringLiteral("topic-test-card")));
    EXPECT_EQ(location(), QStringLiteral("/topic/a"));
}

TEST(TopicScreenLayout, SidebarIsAShareOfTheWidthWithinBounds)
{
    const std::vector<std::pair<double, double>> cases = {
        {400, 216}, {640, 640 * 0.38}, {1280, 300}};
    for (const auto& [width, expected] : cases)
        EXPECT_DOUBLE_EQ(ActivityListScreen::sidebarWidth(width), expected) << width;
}

}  // namespace

// Each finished activity builds the journal again; only the first one of a visit comes in.
TEST_F(TopicScreenTest, TilesComeInOncePerVisitNotOnEveryJournal)
{
    signIn();
    c().setState(topicTestSkipsProvider, QSet<QString>{QStringLiteral("a")});
    openTopic();
    QGraphicsItem* first = find(QStringLiteral("activity-tile:act-quiz"));
    ASSERT_TRUE(first);
    EXPECT_LT(first->opacity(), 1) << "the first journal of the visit comes in";
    for (int i = 0; i < 4; ++i)
        settle();
    EXPECT_DOUBLE_EQ(first->opacity(), 1) << "the entrance has played";

    progressJson = R"({"starsTotal":1,"activitiesCompleted":1,"streakDays":0,
        "completedActivities":[{"activityId":"act-sim","completedAt":"2026-01-01T00:00:00Z"}]})";
    c().invalidate(userProgressProvider);
    ASSERT_TRUE(until([&] { return textOf(QStringLiteral("topic-progress-count")) == "1 / 3"; }));
    // Fake time stands still: a tile replaying its entrance would still be faded out.
    for (const char* id : {"act-quiz", "act-sim", "act-label"}) {
        QGraphicsWidget* tile = find(QStringLiteral("activity-tile:") + QString::fromLatin1(id));
        ASSERT_TRUE(tile) << id;
        EXPECT_DOUBLE_EQ(tile->opacity(), 1) << id;
        EXPECT_EQ(platform::ui::motionOf(tile).offset, QPointF()) << id << ": no slide from the right";
    }
}
