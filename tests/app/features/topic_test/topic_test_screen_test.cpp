#include "../activities/activity_screen_fixture.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"

#include "app/features/activities/content/quiz/quiz_game.h"
#include "app/features/topic_test/topic_test_review.h"
#include "app/features/topic_test/topic_test_screen.h"
#include "app/state/topic_providers.h"

namespace {

using namespace activity_test;
namespace json = boost::json;

// Two quizzes of five questions on the topic "acids"; every right answer is the option "ok".
QString quizOf(const char* prefix)
{
    QStringList qs;
    for (int i = 1; i <= 5; ++i)
        qs << QString(R"({"q":"%1%2","options":["ok","no","nah"],"correct":0})").arg(prefix).arg(i);
    return QString(R"({"kind":"quiz","questions":[%1]})").arg(qs.join(','));
}

class TopicTestScreenTest : public ActivityScreenTest {
protected:
    void SetUp() override
    {
        ActivityScreenTest::SetUp();
        catalogue.put("topics.json",
                      R"([{"_id":"top-acid","title":"Хүчил","slug":"acids","group":{"_ref":"g"},"order":1}])");
        catalogue.put("activities.json",
                      R"([{"_id":"qa","title":"A","topic":{"_ref":"top-acid"},"type":"quiz","order":1},
                          {"_id":"qb","title":"B","topic":{"_ref":"top-acid"},"type":"quiz","order":2}])");
        catalogue.put("activity_content.json",
                      QString(R"({"qa":%1,"qb":%2})").arg(quizOf("A"), quizOf("B")));
    }
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        if (call.path == "/api/me/progress" && call.method == "GET")
            return {200, progressJson};
        if (call.path.startsWith("/api/me/progress/topic-test"))
            return testReply;
        return ActivityScreenTest::reply(call);
    }
    // The test page pushed over home, or opened alone when `alone`.
    void openTest(const QString& query, bool alone = false, QSize size = {1000, 600})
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
            {"topic", "/topic/:topicSlug", plain, {}, {}},
            {"test", "/topic/:topicSlug/test",
             [this, container](const platform::router::RouteMatch& m) {
                 return makeTopicTestScreen(*container, router.get(), *m.param("topicSlug"),
                                            m.query("phase"));
             },
             {}, {}},
        };
        const QString location = QStringLiteral("/topic/acids/test") + query;
        config.initialLocation = alone ? location : QStringLiteral("/");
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
        if (!alone)
            (void)router->push(location);
        settle();
        ASSERT_TRUE(until([&] { return find(QStringLiteral("topic-test-start")) != nullptr; }));
        settle();
    }
    TopicTestScreen* page() const
    {
        for (QGraphicsWidget* item : router->pageItems())
            if (auto* s = qobject_cast<TopicTestScreen*>(item))
                return s;
        return nullptr;
    }
    QuizGame* quiz() const
    {
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* g = qobject_cast<QuizGame*>(item->toGraphicsObject()))
                return g;
        return nullptr;
    }
    QString location() const { return router->currentLocation().format(); }
    QString text(const QString& key) const
    {
        auto* t = qobject_cast<FitText*>(find(key));
        return t ? t->shownText() : QStringLiteral("<none>");
    }
    // Starts, answers the first `right` questions right and the rest wrong, `ms` after the
    // start, and waits for the result card.
    void take(int right, qint64 ms)
    {
        tap(QStringLiteral("topic-test-start"));
        const platform::time::Micros started = platform::time::monotonicUs();
        settle();
        ASSERT_TRUE(until([&] { return quiz() != nullptr; }));
        QuizGame* game = quiz();
        for (int i = 0; i < int(game->questions().size()); ++i) {
            const auto& q = game->questions()[std::size_t(i)];
            const int ok = int(q.options.indexOf(QStringLiteral("ok")));
            game->select(i, i < right ? ok : (ok + 1) % 3);
        }
        // `ms` after the start button, whatever the settling took.
        time->advanceMs(ms - (platform::time::monotonicUs() - started) / 1000);
        game->pressDone();
        settle();
        ASSERT_TRUE(until([&] { return find(QStringLiteral("topic-test-result")) != nullptr; }));
        settle();
    }
    json::object lastEvent(const std::string& name) const
    {
        json::object found;
        for (const auto& r : service(analyticsProvider).queuedRecords())
            if (r.at("event").as_string() == name)
                found = r;
        return found;
    }
    QSet<QString> skips() { return c().read(topicTestSkipsProvider); }

    zirvel::test::ApiReply testReply{200, "{}"};
};

TEST_F(TopicTestScreenTest, AnyPhaseButPostIsTheFirstTestAndDecliningRecordsItOnce)
{
    signIn();
    openTest(QStringLiteral("?phase=abc"));
    EXPECT_EQ(page()->phase(), "pre");
    tap(QStringLiteral("topic-test-skip"));
    settle();
    EXPECT_EQ(location(), "/");
    EXPECT_EQ(skips(), QSet<QString>{"acids"});

    openTest(QStringLiteral("?phase=post"));
    EXPECT_EQ(page()->phase(), "post");
    tap(QStringLiteral("topic-test-back"));
    settle();
    EXPECT_EQ(skips(), (QSet<QString>{"acids", "post:acids"}));
    openTest(QStringLiteral("?phase=post"));
    tap(QStringLiteral("topic-test-skip"));
    settle();
    EXPECT_EQ(skips().size(), 2);
}

// From a 720 wide page the atom mascot stands left of the card, 18 apart and centred on its
// height, the two centred together; a narrower page shows the card alone, centred.
TEST_F(TopicTestScreenTest, TheMascotStandsLeftOfTheCardFrom720Wide)
{
    signIn();
    for (const int width : {1280, 720, 719, 560}) {
        SCOPED_TRACE(width);
        openTest(QString(), false, QSize(width, 600));
        QGraphicsWidget* card = find(QStringLiteral("topic-test-intro-card"));
        ASSERT_TRUE(card);
        const QRectF cardBox = card->mapRectToScene(card->rect());
        QGraphicsWidget* mascot = find(QStringLiteral("test-page-mascot"));
        ASSERT_EQ(mascot != nullptr, width >= 720);
        QRectF group = cardBox;
        if (mascot) {
            const QRectF m = mascot->mapRectToScene(mascot->rect());
            EXPECT_DOUBLE_EQ(m.width(), 110);
            EXPECT_DOUBLE_EQ(cardBox.left() - m.right(), 18);
            EXPECT_NEAR(m.center().y(), cardBox.center().y(), 0.5);
            group = group.united(m);
        }
        EXPECT_LE(cardBox.width(), 600);
        EXPECT_GE(group.left(), 24);
        EXPECT_NEAR(group.left(), width - group.right(), 1);
    }
}

TEST_F(TopicTestScreenTest, BackDuringTheQuizSendsNothingAndCountsAsDeclining)
{
    signIn();
    openTest({});
    tap(QStringLiteral("topic-test-start"));
    settle();
    ASSERT_TRUE(until([&] { return quiz() != nullptr; }));
    EXPECT_EQ(analyticsCount("topic_test_start"), 1);
    tap(QStringLiteral("topic-test-back"));
    settle();
    EXPECT_EQ(location(), "/");
    EXPECT_TRUE(posts("/api/me/progress/topic-test").empty());
    EXPECT_EQ(analyticsCount("topic_test_done"), 0);
    EXPECT_EQ(skips(), QSet<QString>{"acids"});
}

TEST_F(TopicTestScreenTest, AScoredTestLogsAndSendsWholeSecondsAndClosingRecordsNoSkip)
{
    signIn();
    openTest(QStringLiteral("?phase=post"));
    take(7, 95900);
    const json::object done = lastEvent("topic_test_done");
    ASSERT_FALSE(done.empty());
    const json::object& props = done.at("props").as_object();
    EXPECT_EQ(props.at("correct").to_number<int>(), 7);
    EXPECT_EQ(props.at("wrong").to_number<int>(), 3);
    EXPECT_EQ(props.at("seconds").to_number<int>(), 95);
    EXPECT_EQ(props.at("type").as_string(), "post");
    ASSERT_TRUE(until([&] { return !posts("/api/me/progress/topic-test").empty(); }));
    const json::object body = posts("/api/me/progress/topic-test").back().body.as_object();
    EXPECT_EQ(body.at("durationSec").to_number<int>(), 95);
    EXPECT_EQ(body.at("score").to_number<int>(), 7);
    EXPECT_EQ(body.at("total").to_number<int>(), 10);
    tap(QStringLiteral("topic-test-done"));
    settle();
    EXPECT_EQ(location(), "/");
    EXPECT_TRUE(skips().isEmpty());
}

TEST_F(TopicTestScreenTest, AFinalTestComparesWithTheFirstHeldAtScoring)
{
    signIn();
    progressJson = R"({"starsTotal":0,"topicTests":[{"topicId":"top-acid","total":10,
        "pre":{"score":5,"total":10}}]})";
    openTest(QStringLiteral("?phase=post"));
    // The refreshed progress already holds the new final result; the card must not use it.
    progressJson = R"({"starsTotal":0,"topicTests":[{"topicId":"top-acid","total":10,
        "pre":{"score":5,"total":10},"post":{"score":8,"total":10}}]})";
    take(8, 1000);
    ASSERT_TRUE(until([&] { return api.callsTo("/api/me/progress").size() >= 2; }));
    settle();
    EXPECT_EQ(text(QStringLiteral("topic-test-message")),
              QString::fromUtf8("Ахиц гарлаа! 🎉 5 → 8 зөв."));
    ASSERT_TRUE(find(QStringLiteral("topic-test-delta")));
    EXPECT_TRUE(find(QStringLiteral("topic-test-bar-pre")));
    // The chip reads the gain; the bars read the first and the final percent.
    QStringList texts;
    std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
        if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
            texts << t->shownText();
        for (QGraphicsItem* child : item->childItems())
            walk(child);
    };
    walk(find(QStringLiteral("topic-test-result")));
    EXPECT_TRUE(texts.contains("+30%")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("50%")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("80%")) << texts.join(" | ").toStdString();
}

TEST_F(TopicTestScreenTest, TheProgressIsRefreshedEvenWhenThePageClosedFirst)
{
    signIn();
    openTest({});
    auto sub = c().listen(userProgressProvider, [](const auto&) {});
    const std::size_t before = api.callsTo("/api/me/progress").size();
    tap(QStringLiteral("topic-test-start"));
    settle();
    ASSERT_TRUE(until([&] { return quiz() != nullptr; }));
    QuizGame* game = quiz();
    for (int i = 0; i < int(game->questions().size()); ++i)
        game->select(i, 0);
    game->pressDone();
    // Leave at once, before the reply of the submission has come back.
    QCoreApplication::processEvents();
    page()->back();
    settle();
    ASSERT_TRUE(until([&] { return !posts("/api/me/progress/topic-test").empty(); }));
    EXPECT_TRUE(until([&] {
        std::size_t gets = 0;
        for (const auto& call : api.callsTo("/api/me/progress"))
            gets += call.method == "GET" && call.path == "/api/me/progress";
        return gets > before;
    }));
    EXPECT_FALSE(page());
}

TEST_F(TopicTestScreenTest, OnlyARefusedSaveShowsTheNoteAndDeepLinksLeaveToTheTopic)
{
    signIn();
    struct Case {
        const char* name;
        zirvel::test::ApiReply reply;
        bool note;    // the not-saved note shows
        bool queued;  // the result waits in the offline queue
    };
    const Case cases[] = {
        {"refused", {400, R"({"error":"x"})"}, true, false},
        {"server down", {503, R"({"error":"x"})"}, false, true},
        {"connection dropped without a reply", {0, {}, true}, false, true},
    };
    for (const Case& k : cases) {
        testReply = k.reply;
        // A first test waits in the queue once per topic: start each case with it empty.
        setPref(OfflineStore::kTopicTestsKey, QStringLiteral("[]"));
        openTest({}, true);
        take(5, 1000);
        ASSERT_TRUE(until([&] { return !posts("/api/me/progress/topic-test").empty(); })) << k.name;
        const auto queued = [&] { return !queue(OfflineStore::kTopicTestsKey).empty(); };
        if (k.queued) {
            EXPECT_TRUE(until(queued)) << k.name;
        }
        settle();
        EXPECT_EQ(queued(), k.queued) << k.name;
        EXPECT_EQ(page()->saveFailed(), k.note) << k.name;
        EXPECT_EQ(find(QStringLiteral("topic-test-save-failed")) != nullptr, k.note) << k.name;
        tap(QStringLiteral("topic-test-done"));
        settle();
        EXPECT_EQ(location(), "/topic/acids") << k.name;
        api.calls.clear();
    }
}

TEST_F(TopicTestScreenTest, ChipsOpenTheReviewOnTheirQuestionWithTheirFilter)
{
    signIn();
    openTest({});
    tap(QStringLiteral("topic-test-start"));
    settle();
    ASSERT_TRUE(until([&] { return quiz() != nullptr; }));
    QuizGame* game = quiz();
    for (int i = 0; i < int(game->questions().size()); ++i) {
        const int ok = int(game->questions()[std::size_t(i)].options.indexOf("ok"));
        game->select(i, (i == 1 || i == 4) ? (ok + 1) % 3 : ok);  // questions 2 and 5 wrong
    }
    game->pressDone();
    settle();
    ASSERT_TRUE(until([&] { return find(QStringLiteral("topic-test-result")) != nullptr; }));
    settle();
    EXPECT_EQ(text(QStringLiteral("topic-test-score")), "8 / 10");
    // The pills hold one line inside the button's own padding (22 + 2 × 18), nothing more.
    for (const char* key : {"topic-test-done", "topic-test-review"}) {
        QGraphicsWidget* pill = find(QString::fromUtf8(key));
        ASSERT_TRUE(pill) << key;
        EXPECT_LE(pill->size().height(), 58.5) << key;
    }
    // With wrong answers the review comes first and reads so.
    ASSERT_TRUE(find(QStringLiteral("topic-test-review")) && find(QStringLiteral("topic-test-done")));
    EXPECT_LT(find(QStringLiteral("topic-test-review"))->scenePos().x(),
              find(QStringLiteral("topic-test-done"))->scenePos().x());
    struct Case {
        const char* key;
        const char* header;
    };
    for (const Case& k : {Case{"topic-test-chip-3", "Эхний сорил · асуулт 4/10"},
                          Case{"topic-test-chip-4", "Эхний сорил · алдаа 2/2"},
                          Case{"topic-test-review", "Эхний сорил · алдаа 1/2"}}) {
        tap(QString::fromUtf8(k.key));
        settle();
        ASSERT_TRUE(find(QStringLiteral("topic-test-review-view"))) << k.key;
        EXPECT_EQ(text(QStringLiteral("topic-review-header")), QString::fromUtf8(k.header)) << k.key;
        tap(QStringLiteral("topic-test-back"));  // back to the card
        settle();
        ASSERT_TRUE(find(QStringLiteral("topic-test-result"))) << k.key;
    }
}

}  // namespace
