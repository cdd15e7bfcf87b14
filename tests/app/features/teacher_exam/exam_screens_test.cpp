#include "../activities/activity_screen_fixture.h"

#include "app/core/widgets/fit_text.h"

#include "app/features/activities/content/quiz/quiz_game.h"
#include "app/features/teacher_exam/exam_quiz_screen.h"
#include "app/features/teacher_exam/exam_screen.h"
#include "../zone_scope.h"
#include "app/data/eesh/eesh_image_cache.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/eesh_providers.h"

#include <QProcess>

namespace {

using namespace activity_test;
namespace json = boost::json;

// The exam pages over "/daily" on a scripted server; a part's own page is a stand-in here unless
// the quiz page is under test.
class ExamScreensTest : public ActivityScreenTest {
protected:
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        if (call.path.startsWith("/api/me/exams/") && call.method == "GET") {
            gets += 1;
            if (!examJsons.empty()) {
                examJson = examJsons.front();
                if (examJsons.size() > 1)
                    examJsons.erase(examJsons.begin());
            }
            return {examStatus, examJson};
        }
        if (call.path.startsWith("/api/me/exams/") && call.method == "POST")
            return answerReply;
        return ActivityScreenTest::reply(call);
    }
    void openPage(const QString& location, bool realQuiz = false, const QString& below = "/daily",
                  QSize size = {1000, 600})
    {
        closeWindow();
        platform::router::RouterConfig config;
        const auto plain = [](const platform::router::RouteMatch& m) {
            auto* w = new QGraphicsWidget;
            w->setObjectName(QStringLiteral("page:") + m.location.format());
            return w;
        };
        auto* container = &c();
        config.routes = {
            {"daily", "/daily", plain, {}, {}},
            {"exam", "/exam/:examId",
             [this, container](const platform::router::RouteMatch& m) {
                 return makeExamScreen(*container, router.get(), *m.param("examId"));
             },
             {}, {}},
            {"activityPart", "/exam/:examId/item/:itemId/activity/:activityId", plain, {}, {}},
        };
        if (realQuiz)
            config.routes.append({"quizPart", "/exam/:examId/quiz/:itemId",
                                  [this, container](const platform::router::RouteMatch& m) {
                                      return makeExamQuizScreen(*container, router.get(),
                                                                *m.param("examId"),
                                                                *m.param("itemId"));
                                  },
                                  {}, {}});
        else
            config.routes.append({"quizPart", "/exam/:examId/quiz/:itemId", plain, {}, {}});
        config.initialLocation = below.isEmpty() ? location : below;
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
        result.reset();
        if (!below.isEmpty())
            platform::ui::launch([this, location]() -> QCoro::Task<void> {
                const QVariant value = co_await router->push(location);
                result = value;
            });
        settle();
    }
    QString location() const { return router->currentLocation().format(); }
    QString text(const QString& key) const
    {
        auto* t = qobject_cast<FitText*>(find(key));
        return t ? t->shownText() : QStringLiteral("<none>");
    }
    // The top page answers the push as a part's page would.
    void partReturns(std::optional<bool> value)
    {
        if (value)
            router->pop(QVariant(*value));
        else
            router->pop();
        settle();
    }
    QuizGame* quiz() const
    {
        for (QGraphicsItem* item : engine->scene()->items())
            if (auto* g = qobject_cast<QuizGame*>(item->toGraphicsObject()))
                return g;
        return nullptr;
    }

    std::vector<std::string> examJsons;
    int examStatus = 200;
    int gets = 0;
    zirvel::test::ApiReply answerReply{200, R"({"score":3,"total":5})"};
};

const char* kThreeParts = R"({"_id":"e1","title":"Хүчил","open":true,"doneCount":1,"totalCount":3,
    "items":[{"_id":"A","kind":"quiz","status":"done","questions":[]},
             {"_id":"B/1","kind":"activity","activityId":"act-quiz","status":"todo"},
             {"_id":"C","kind":"quiz","status":"todo",
              "questions":[{"q":"Q","options":["a","b"],"image":{"url":"https://cdn.example/q.png"}}]}]})";

TEST_F(ExamScreensTest, PartsOpenInTurnAfterEachRefreshUntilAllAreDone)
{
    signIn();
    examJsons = {kThreeParts, kThreeParts,
                 R"({"_id":"e1","title":"Хүчил","open":true,"doneCount":3,"totalCount":3,
                     "items":[{"_id":"A","kind":"quiz","title":"Нэгдүгээр","status":"done","score":2,"total":3},
                              {"_id":"B/1","kind":"activity","activityId":"act-quiz","status":"done"},
                              {"_id":"C","kind":"quiz","title":"Гуравдугаар","status":"done","score":3,"total":5}]})"};
    openPage("/exam/e1");
    ASSERT_TRUE(until([&] { return location() == "/exam/e1/item/B%2F1/activity/act-quiz"; }))
        << location().toStdString();
    EXPECT_EQ(analyticsCount("exam_open"), 1);
    partReturns(true);
    ASSERT_TRUE(until([&] { return location() == "/exam/e1/quiz/C"; })) << location().toStdString();
    EXPECT_GE(gets, 2);  // refreshed before the next part opened
    partReturns(true);
    ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-finished")) != nullptr; }));
    EXPECT_EQ(text(QStringLiteral("exam-finished-message")),
              QString::fromUtf8("Бүх хэсгийг дуусгасан 🎉"));
    EXPECT_FALSE(find(QStringLiteral("exam-finished-line")));
    // The two scored parts, each with its right and wrong answers, and the score of both.
    QStringList rows;
    for (QGraphicsItem* item : engine->scene()->items()) {
        QGraphicsObject* o = item->toGraphicsObject();
        if (!o || o->objectName() != QLatin1String("exam-finished-part"))
            continue;
        QStringList texts;
        for (QGraphicsItem* child : item->childItems())
            if (auto* t = qobject_cast<FitText*>(child->toGraphicsObject()))
                texts << t->shownText();
        rows << texts.join(QLatin1Char('|'));
    }
    rows.sort();
    EXPECT_EQ(rows, QStringList({QString::fromUtf8("Гуравдугаар|Зөв: 3 · Буруу: 2"),
                                 QString::fromUtf8("Нэгдүгээр|Зөв: 2 · Буруу: 1")}));
    EXPECT_EQ(text(QStringLiteral("exam-finished-total")), QString::fromUtf8("Нийт оноо: 5/8"));
}

TEST_F(ExamScreensTest, LeavingAPartPausesWithTheCountsAndContinueReopensIt)
{
    signIn();
    examJson = kThreeParts;
    openPage("/exam/e1");
    ASSERT_TRUE(until([&] { return location().startsWith("/exam/e1/item/"); }));
    partReturns(std::nullopt);
    ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-paused")) != nullptr; }));
    settle();
    EXPECT_EQ(text(QStringLiteral("exam-paused-title")), QString::fromUtf8("1/3 хэсэг хийсэн"));
    EXPECT_EQ(text(QStringLiteral("exam-paused-line")),
              QString::fromUtf8("Дахиад 2 хэсэг үлдлээ. Дараа нь орвол эндээс үргэлжилнэ."));
    tap(QStringLiteral("exam-paused-continue"));
    settle();
    EXPECT_TRUE(until([&] { return location() == "/exam/e1/item/B%2F1/activity/act-quiz"; }));
}

TEST_F(ExamScreensTest, ANotStartedRefusalShowsItsStartInLocalTime)
{
    zirvel::test::ZoneScope zone("Asia/Ulaanbaatar");
    signIn();
    examStatus = 403;
    examJson = R"({"error":"not yet","code":"EXAM_NOT_STARTED","startsAt":"2026-03-15T01:05:00Z"})";
    openPage("/exam/e1");
    ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-notice")) != nullptr; }));
    settle();
    EXPECT_EQ(text(QStringLiteral("exam-notice")),
              QString::fromUtf8("Шалгалт хараахан эхлээгүй байна"));
    EXPECT_EQ(text(QStringLiteral("exam-notice-detail")),
              QString::fromUtf8("Эхлэх: 3-р сарын 15 09:05"));
    // GNU date reads the same instant in the same zone.
    QProcess date;
    date.setProcessEnvironment([] {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("TZ", "Asia/Ulaanbaatar");
        return env;
    }());
    date.start("date", {"-d", "2026-03-15T01:05:00Z", "+%-m %-d %H:%M"});
    ASSERT_TRUE(date.waitForFinished(5000));
    EXPECT_EQ(QString::fromUtf8(date.readAllStandardOutput()).trimmed(), "3 15 09:05");

    examJson = R"({"error":"not yet","code":"EXAM_NOT_STARTED"})";
    c().invalidate(examByIdProvider(QStringLiteral("e1")));
    openPage("/exam/e1");
    ASSERT_TRUE(until([&] { return text(QStringLiteral("exam-notice")) == QString::fromUtf8("Шалгалт олдсонгүй"); }));
    EXPECT_FALSE(find(QStringLiteral("exam-notice-detail")));
}

TEST_F(ExamScreensTest, ClosedOrPassedOverPartsSayWhatIsLeftAndDirectBackGoesToDaily)
{
    signIn();
    struct Case {
        const char* name;
        const char* exam;
        const char* kicker;
        const char* message;
        const char* line;
    };
    const Case cases[] = {
        {"closed with a part left",
         R"({"_id":"e1","title":"T","open":false,"doneCount":2,"totalCount":3,"items":[
             {"_id":"A","kind":"quiz","status":"done"},{"_id":"B","kind":"quiz","status":"done"},
             {"_id":"C","kind":"quiz","status":"todo"}]})",
         "ХААГДСАН ШАЛГАЛТ", "Шалгалтын хугацаа дууссан", nullptr},
        {"the only part left has no activity",
         R"({"_id":"e1","title":"T","open":true,"doneCount":2,"totalCount":3,"items":[
             {"_id":"A","kind":"quiz","status":"done"},{"_id":"B","kind":"quiz","status":"done"},
             {"_id":"C","kind":"activity","status":"todo"}]})",
         "БАГШИЙН ШАЛГАЛТ", "2/3 хэсэг хийсэн", "Үлдсэн 1 хэсгийг нээх боломжгүй байна."},
    };
    for (const Case& k : cases) {
        examJson = k.exam;
        c().invalidate(examByIdProvider(QStringLiteral("e1")));
        openPage("/exam/e1", false, {});
        ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-finished")) != nullptr; })) << k.name;
        settle();
        EXPECT_EQ(text(QStringLiteral("exam-kicker")), QString::fromUtf8(k.kicker)) << k.name;
        EXPECT_EQ(text(QStringLiteral("exam-finished-message")), QString::fromUtf8(k.message))
            << k.name;
        EXPECT_EQ(text(QStringLiteral("exam-finished-line")),
                  k.line ? QString::fromUtf8(k.line) : QStringLiteral("<none>"))
            << k.name;
        tap(QStringLiteral("exam-finished-back"));
        settle();
        EXPECT_EQ(location(), "/daily") << k.name;
    }
}

TEST_F(ExamScreensTest, ATryOutCountsOnlyWhatWasSentHere)
{
    signIn();
    examJson = R"({"_id":"e1","title":"T","open":false,"preview":true,"doneCount":2,"totalCount":2,
        "items":[{"_id":"A","kind":"quiz","status":"todo"},{"_id":"B","kind":"quiz","status":"todo"}]})";
    openPage("/exam/e1");
    ASSERT_TRUE(until([&] { return location() == "/exam/e1/quiz/A"; }));
    partReturns(std::nullopt);
    ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-paused")) != nullptr; }));
    settle();
    EXPECT_EQ(text(QStringLiteral("exam-paused-title")), QString::fromUtf8("0/2 хэсэг хийсэн"));
}

// Records what it is asked to warm up; loads nothing.
class CountingLoader final : public EeshImageLoader {
public:
    QCoro::Task<QByteArray> load(QString) override { co_return QByteArray(); }
    void prefetch(const QStringList& names) override { prefetched.push_back(names); }
    std::vector<QStringList> prefetched;
};

TEST_F(ExamScreensTest, AgeLimitsPassPartsOverAFailedAgeListCanBeRetriedAndImagesWarmOnce)
{
    auto loader = std::make_shared<CountingLoader>();
    bool ageListFails = true;
    MinAgeHidden hidden;
    hidden.groupIds = {"g-adult"};
    hidden.activityIds = {"act-quiz"};
    overrides.push_back(eeshImageLoaderProvider.overrideWithValue(
        std::shared_ptr<EeshImageLoader>(loader)));
    overrides.push_back(
        minAgeViewerProvider.overrideWithValue(std::optional<MinAgeViewer>(MinAgeViewer{})));
    overrides.push_back(minAgeHiddenProvider.overrideWith(
        [&](platform::state::Ref&) -> QCoro::Task<MinAgeHidden> {
            if (ageListFails)
                throw std::runtime_error("age list");
            co_return hidden;
        }));
    signIn();
    // The quiz part is done; the activity part is hidden from this learner.
    examJson = R"({"_id":"e1","title":"T","open":true,"doneCount":2,"totalCount":3,"items":[
        {"_id":"A","kind":"quiz","status":"done","questions":[
          {"q":"Q","options":["a","b"],"image":{"url":"https://cdn.example/a.png"}}]},
        {"_id":"B","kind":"quiz","status":"done","questions":[
          {"q":"Q","options":["a","b"],"image":{"url":"https://cdn.example/b.png"}}]},
        {"_id":"C","kind":"activity","activityId":"act-quiz","status":"todo"}]})";
    openPage("/exam/e1");
    ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-error")) != nullptr; }));
    EXPECT_EQ(text(QStringLiteral("exam-error")), QString::fromUtf8("Алдаа: age list"));
    ageListFails = false;
    tap(QStringLiteral("exam-retry"));
    settle();
    ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-finished")) != nullptr; }));
    settle();
    EXPECT_EQ(text(QStringLiteral("exam-finished-message")), QString::fromUtf8("2/3 хэсэг хийсэн"));
    EXPECT_EQ(text(QStringLiteral("exam-finished-line")),
              QString::fromUtf8("Үлдсэн 1 хэсгийг нээх боломжгүй байна."));
    EXPECT_TRUE(location().startsWith("/exam/e1"));  // nothing was opened
    ASSERT_EQ(loader->prefetched.size(), 1u);
    EXPECT_EQ(loader->prefetched[0],
              (QStringList{"https://cdn.example/a.png", "https://cdn.example/b.png"}));
}

// --- the quiz part ---

const char* kQuizExam = R"({"_id":"e1","title":"T","open":true,"doneCount":0,"totalCount":1,
    "items":[{"_id":"q1","kind":"quiz","title":"","status":"todo","questions":[
      {"q":"1","options":["a","b","c","d"]},{"q":"2","options":["a","b","c","d"]},
      {"q":"3","options":["a","b","c","d"]},{"q":"4","options":["a","b","c","d"]},
      {"q":"5","options":["a","b","c","d"]}]}]})";

TEST_F(ExamScreensTest, TheQuizSendsEveryAnswerWithWholeSecondsAndRetriesTheSameBody)
{
    signIn();
    examJson = kQuizExam;
    answerReply = {500, R"({"error":"boom"})"};
    const platform::time::Micros opened = platform::time::monotonicUs();
    openPage("/exam/e1/quiz/q1", true, "/daily");
    ASSERT_TRUE(until([&] { return quiz() != nullptr; }));
    QuizGame* game = quiz();
    const int chosen[] = {2, 0, 1, 3, 0};
    for (int i = 0; i < 5; ++i)
        game->select(i, chosen[i]);
    // 95.9 s after the page was asked for; it was built a moment later.
    time->advanceMs(95900 - (platform::time::monotonicUs() - opened) / 1000);
    game->pressDone();
    settle();
    ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-quiz-retry")) != nullptr; }));
    const auto sent = posts("/api/me/exams/e1/items/q1/answers");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(json::serialize(sent[0].body), R"({"answers":[2,0,1,3,0],"durationSec":95})");
    time->advanceMs(30000);  // the clock is stopped: a retry sends the same body
    answerReply = {200, R"({"score":3,"total":5})"};
    tap(QStringLiteral("exam-quiz-retry"));
    settle();
    ASSERT_TRUE(until([&] { return result.has_value(); }));
    EXPECT_EQ(json::serialize(posts("/api/me/exams/e1/items/q1/answers").back().body),
              json::serialize(sent[0].body));
    EXPECT_TRUE(result->toBool());
    const auto records = service(analyticsProvider).queuedRecords();
    json::object done;
    for (const auto& r : records)
        if (r.at("event").as_string() == "exam_quiz_done")
            done = r.at("props").as_object();
    EXPECT_EQ(done.at("correct").to_number<int>(), 3);
    EXPECT_EQ(done.at("wrong").to_number<int>(), 2);
    EXPECT_EQ(done.at("seconds").to_number<int>(), 95);
}

TEST_F(ExamScreensTest, RefusalsCloseTheQuizOnlyAnAnsweredPartCountsAsSent)
{
    signIn();
    struct Case {
        const char* name;
        const char* reply;
        bool sent;
    };
    for (const Case& k : {Case{"closed", R"({"error":"Хаагдсан","code":"EXAM_CLOSED"})", false},
                          Case{"already answered", R"({"error":"Өгсөн","code":"ANSWERED"})", true}}) {
        examJson = kQuizExam;
        c().invalidate(examByIdProvider(QStringLiteral("e1")));
        answerReply = {409, k.reply};
        openPage("/exam/e1/quiz/q1", true, "/daily");
        ASSERT_TRUE(until([&] { return quiz() != nullptr; })) << k.name;
        for (int i = 0; i < 5; ++i)
            quiz()->select(i, 0);
        quiz()->pressDone();
        settle();
        ASSERT_TRUE(until([&] { return result.has_value(); })) << k.name;
        EXPECT_EQ(result->typeId() == QMetaType::Bool && result->toBool(), k.sent) << k.name;
        EXPECT_EQ(location(), "/daily") << k.name;
    }
}

TEST_F(ExamScreensTest, ARefusedTryOutPartIsNotCountedAsDone)
{
    signIn();
    examJson = R"({"_id":"e1","title":"T","open":false,"preview":true,"doneCount":0,"totalCount":1,
        "items":[{"_id":"q1","kind":"quiz","status":"todo","questions":[
          {"q":"1","options":["a","b"]}]}]})";
    answerReply = {409, R"({"error":"Хаагдсан","code":"EXAM_CLOSED"})"};
    openPage("/exam/e1", true);  // the exam page with the real quiz part
    ASSERT_TRUE(until([&] { return quiz() != nullptr; }));
    quiz()->select(0, 1);
    quiz()->pressDone();
    settle();
    ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-paused")) != nullptr; }));
    settle();
    EXPECT_EQ(text(QStringLiteral("exam-paused-title")), QString::fromUtf8("0/1 хэсэг хийсэн"));
    EXPECT_FALSE(find(QStringLiteral("exam-finished")));
}

TEST_F(ExamScreensTest, ATryOutShowsTheReturnedScoreWithoutAnEventOrARefresh)
{
    signIn();
    examJson = R"({"_id":"e1","title":"T","open":false,"preview":true,"items":[
        {"_id":"q1","kind":"quiz","title":"Part","status":"done","questions":[
          {"q":"1","options":["a","b"]}]}]})";
    answerReply = {200, R"({"score":3,"total":5})"};
    openPage("/exam/e1/quiz/q1", true, "/daily");
    ASSERT_TRUE(until([&] { return quiz() != nullptr; }));
    const int before = gets;
    quiz()->select(0, 1);
    quiz()->pressDone();
    settle();
    ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-quiz-preview-score")) != nullptr; }));
    settle();
    EXPECT_EQ(text(QStringLiteral("exam-quiz-preview-text")),
              QString::fromUtf8("Туршилтын дүн · 3 / 5 зөв"));
    EXPECT_EQ(analyticsCount("exam_quiz_done"), 0);
    EXPECT_EQ(gets, before);
    tap(QStringLiteral("exam-quiz-preview-next"));
    settle();
    ASSERT_TRUE(until([&] { return result.has_value(); }));
    EXPECT_TRUE(result->toBool());
}

TEST_F(ExamScreensTest, ARepliesMissingFiguresCountTheAnswers)
{
    signIn();
    struct Case {
        const char* name;
        const char* reply;
        const char* shown;
    };
    for (const Case& k : {Case{"no total", R"({"score":1})", "Туршилтын дүн · 1 / 2 зөв"},
                          Case{"not an object", R"([1,2])", "Туршилтын дүн · 0 / 2 зөв"},
                          Case{"empty", "", "Туршилтын дүн · 0 / 2 зөв"}}) {
        examJson = R"({"_id":"e1","title":"T","open":true,"preview":true,"items":[
            {"_id":"q1","kind":"quiz","status":"todo","questions":[
              {"q":"1","options":["a","b"]},{"q":"2","options":["a","b"]}]}]})";
        c().invalidate(examByIdProvider(QStringLiteral("e1")));
        answerReply = {200, k.reply};
        openPage("/exam/e1/quiz/q1", true, "/daily");
        ASSERT_TRUE(until([&] { return quiz() != nullptr; })) << k.name;
        quiz()->select(0, 0);
        quiz()->select(1, 1);
        quiz()->pressDone();
        settle();
        ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-quiz-preview-text")) != nullptr; }))
            << k.name;
        EXPECT_EQ(text(QStringLiteral("exam-quiz-preview-text")), QString::fromUtf8(k.shown))
            << k.name;
    }
}

TEST_F(ExamScreensTest, AQuestionWithOneOptionStopsThePartBeforeAnythingIsSent)
{
    signIn();
    examJson = R"({"_id":"e1","title":"T","open":true,"items":[
        {"_id":"q1","kind":"quiz","status":"todo","questions":[
          {"q":"1","options":["a","b"]},{"q":"2","options":["only"]}]}]})";
    openPage("/exam/e1/quiz/q1", true, {});
    ASSERT_TRUE(until([&] { return find(QStringLiteral("exam-quiz-notice")) != nullptr; }));
    settle();
    EXPECT_EQ(text(QStringLiteral("exam-quiz-notice")), QString::fromUtf8("Асуултууд танигдсангүй"));
    EXPECT_TRUE(posts("/api/me/exams/").empty());
    tap(QStringLiteral("exam-quiz-notice-back"));
    settle();
    // Nothing below: it goes to the exam, which then opens its part anew.
    ASSERT_FALSE(router->pages().empty());
    EXPECT_EQ(router->pages().front().match.location.format(), "/exam/e1");
}

}  // namespace
