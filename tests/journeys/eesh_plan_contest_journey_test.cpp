#include "journeys/journey_app.h"

#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"
#include "support/http/test_http_server.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A learner with a plan (no target yet), this week's open contest with its board and last week's
// top rows, progress with a short series, and playground tasks.
class PlanServer {
public:
    PlanServer()
    {
        m_server.server().setMissingHandler(
            [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                const QString path = request.url().path(QUrl::FullyEncoded);
                QByteArray reply = "{}";
                int status = 200;
                if (path == "/api/me") {
                    reply = R"({"user":{"_id":"u1","email":"a@b.mn","name":"Bat","hasPassword":true,
                        "linkedProviders":[],"birthYear":2008}})";
                } else if (path == "/api/me/progress") {
                    reply = R"({"starsTotal":0,"topicTests":[],"streakDays":5})";
                } else if (path == "/api/me/exams") {
                    reply = R"({"classes":[],"exams":[]})";
                } else if (path == "/api/eesh/plan") {
                    ++planLoads;
                    reply = R"({"examDate":"2027-06-14T23:00:00Z","daysLeft":177,
                        "current":{"scaled":560},
                        "week":{"start":"2026-12-13T16:00:00Z","end":"2026-12-20T16:00:00Z",
                          "items":[{"key":"mini","done":1,"of":2},{"key":"mistakes","done":3,"of":3},
                                   {"key":"weak","done":4,"of":10,"chapter":"g-acid"},
                                   {"key":"contest","done":0,"of":1}]}})";
                } else if (path == "/api/eesh/target") {
                    const QByteArray body = request.body();
                    targets << QString::fromUtf8(body);
                    reply = body;
                } else if (path == "/api/eesh/contests/current" && !contestTaken) {
                    reply = R"({"contest":{"id":"c 12","no":12,"endsAt":"2099-01-04T14:00:00Z","taskCount":9}})";
                } else if (path == "/api/eesh/attempts" && request.method() == QHttpServerRequest::Method::Post) {
                    started = request.body();
                    reply = R"({"attempt":)" + attempt(started.contains("\"mini\"") ? "mini" : "contest") +
                            R"(,"resumed":false})";
                } else if (path == "/api/eesh/attempts/ct1") {
                    reply = attempt(started.contains("\"mini\"") ? "mini" : "contest");
                } else if (path == "/api/eesh/contests/current") {
                    reply = R"({"contest":{"id":"c 12","no":12,"startsAt":"2026-12-13T16:00:00Z",
                        "endsAt":"2026-12-20T14:00:00Z","taskCount":9,"maxScore":22.5,"participants":41},
                        "myAttempt":{"id":"a7","status":"finished","score":18.5,"durationSec":905,"rank":3},
                        "previous":{"no":11,"id":"c 11","participants":58,"top":[
                          {"rank":1,"name":"Болд","score":22.5,"durationSec":611},
                          {"rank":1,"name":"Сараа","score":22.5,"durationSec":611},
                          {"rank":3,"name":"Тэмүүлэн","score":20,"durationSec":700}]}})";
                } else if (path == "/api/eesh/contests/c%2012/leaderboard") {
                    const QString scope = QUrlQuery(request.url()).queryItemValue("scope");
                    scopes << scope;
                    reply = scope == "class"
                                ? R"({"rows":[{"rank":1,"name":"Болд","score":22.5,"durationSec":611}],"total":1})"
                                : R"({"rows":[{"rank":1,"name":"Болд","score":22.5,"durationSec":611},
                                   {"rank":1,"name":"Сараа","score":22.5,"durationSec":640},
                                   {"rank":2,"name":"Тэмүүлэн","score":20,"durationSec":700}],
                                   "me":{"rank":3,"score":18.5,"durationSec":905,"attemptId":"a7"},
                                   "total":41,"hasClass":true,"className":"10А"})";
                } else if (path == "/api/eesh/progress") {
                    reply = R"({"series":[{"label":"10/05","percent":41},{"label":"11/02","percent":55},
                        {"label":"12/01","percent":63,"scaled":590}],
                        "chapters":[{"chapter":"grp-atom","percent":82,"answered":11},
                                    {"chapter":"grp-matter","percent":48,"answered":9},
                                    {"chapter":"grp-reaction","percent":66,"answered":6}],
                        "counts":{"full":3,"mini":5,"playground":41}})";
                } else if (path == "/api/eesh/playground/next") {
                    queries << request.url().query();
                    reply = R"({"task":{"id":"chem-2022-B-7","no":"7","kind":"mc","points":1,"year":2022,"variant":"B",
                        "text":{"blocks":[{"t":"p","s":"Аль нь исэл вэ?"}],
                        "options":[{"k":"A","s":"CaO"},{"k":"B","s":"NaCl"},{"k":"C","s":"HCl"},
                                   {"k":"D","s":"KOH"},{"k":"E","s":"H_{2}O"}]}},"today":4})";
                } else {
                    status = 404;
                }
                responder.write(reply, "application/json", QHttpServerResponder::StatusCode(status));
            });
    }
    QString baseUrl() const { return m_server.baseUrl(); }
    bool contestTaken = true;
    int planLoads = 0;
    QByteArray started;
    QStringList targets;
    QStringList scopes;
    QStringList queries;

private:
    static QByteArray attempt(const char* mode)
    {
        const QString deadline = QDateTime::currentDateTimeUtc().addSecs(1200).toString(Qt::ISODateWithMs);
        return R"({"id":"ct1","mode":")" + QByteArray(mode) + R"(","timeLimitSec":1200,"status":"active",
            "deadlineAt":")" + deadline.toUtf8() + R"(","answers":{},"flagged":[],"timeSpent":{},
            "tasks":[{"id":"chem-2021-B-1","no":"1","kind":"mc","points":1,
              "text":{"blocks":[{"t":"p","s":"Аль нь хүчил вэ?"}],
              "options":[{"k":"A","s":"NaOH"},{"k":"B","s":"HCl"},{"k":"C","s":"NaCl"},
                         {"k":"D","s":"KOH"},{"k":"E","s":"H_{2}O"}]}}]})";
    }

    test_support::http::TestHttpServer m_server;
};

// Both window sizes of a page, for looking at.
void shots(JourneyApp& app, const char* name)
{
    app.resizeView(QSize(854, 480));
    app.run(400);
    app.saveShot((std::string(name) + "-854").c_str());
    app.resizeView(QSize(1280, 720));
    app.run(400);
    app.saveShot((std::string(name) + "-1280").c_str());
}

// The plan: two quick steps up from no target show 570 at once; leaving with Escape before the
// save's timer ran still sends that value.
TEST(JourneyEeshPlan, StepsShowAtOnceAndLeavingSendsTheWaitingStep)
{
    PlanServer server;
    JourneyApp app(tokenSignedInOptions(server.baseUrl()));
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    auto location = [&] { return root->router().currentLocation().format(); };
    const QString before = location();
    (void)root->router().push(QStringLiteral("/eesh/plan"));
    ASSERT_TRUE(app.waitFor("eesh-plan-item-weak")) << app.visibleTexts().join(" | ").toStdString();
    QString texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("ЭЕШ · 2027.06.15"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("25 долоо хоног үлдлээ"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Энэ 7 хоног · 12/14–12/20"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("1/4 биелсэн"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Одоо ≈560 · сүүлийн 3 шалгалтаар"))) << texts.toStdString();
    shots(app, "plan");

    app.run(600);
    app.click("eesh-target-plus");
    app.click("eesh-target-plus");
    app.run(100);
    texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QStringLiteral("580"))) << texts.toStdString();  // 560 + 2 steps
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Зорилго хүртэл 20 оноо"))) << texts.toStdString();
    app.saveShot("plan-stepped-1280");
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return location() == before; })) << location().toStdString();
    ASSERT_TRUE(app.runUntil([&] { return !server.targets.isEmpty(); }, 3000));
    EXPECT_EQ(server.targets, QStringList{QStringLiteral("{\"target\":580}")});
}

// The plan's mini item starts a mini paper; coming back from it refreshes the plan.
TEST(JourneyEeshPlan, MiniItemStartsAMiniPaperAndTheReturnRefreshesThePlan)
{
    PlanServer server;
    JourneyApp app(tokenSignedInOptions(server.baseUrl()));
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    auto location = [&] { return root->router().currentLocation().format(); };
    (void)root->router().push(QStringLiteral("/eesh/plan"));
    ASSERT_TRUE(app.waitFor("eesh-plan-go-mini")) << app.visibleTexts().join(" | ").toStdString();
    app.run(600);  // the groups and the plan settle; a rebuild between press and release would drop the tap
    const int plansBefore = server.planLoads;
    app.click("eesh-plan-go-mini");
    ASSERT_TRUE(app.runUntil([&] { return location() == QStringLiteral("/eesh/attempt/ct1"); })) << location().toStdString() << " started=" << server.started.toStdString() << " | " << app.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(server.started.contains("\"mode\":\"mini\"")) << server.started.toStdString();
    app.run(800);
    (void)root->router().pop();
    ASSERT_TRUE(app.runUntil([&] { return location() == QStringLiteral("/eesh/plan"); })) << location().toStdString();
    ASSERT_TRUE(app.runUntil([&] { return server.planLoads > plansBefore; }));
    EXPECT_TRUE(app.waitFor("eesh-plan-go-mini"));  // the busy flag is off again
}

// The contest: a finished attempt shows its result and leads to the board, whose class tab
// appears with the first board; the board's back returns to the contest.
TEST(JourneyEeshContest, FinishedAttemptLeadsToTheBoardAndBack)
{
    PlanServer server;
    JourneyApp app(tokenSignedInOptions(server.baseUrl()));
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    auto location = [&] { return root->router().currentLocation().format(); };
    (void)root->router().push(QStringLiteral("/eesh/contest"));
    ASSERT_TRUE(app.waitFor("eesh-contest-start")) << app.visibleTexts().join(" | ").toStdString();
    QString texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Таны дүн: 18.5 / 22.5 · 15:05 · 3-р байр"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("9 даалгавар (22.5 оноо), 20 минут, нэг л удаа"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Өнгөрсөн 7 хоног · №11"))) << texts.toStdString();
    shots(app, "contest");

    app.click("eesh-contest-start");  // "Дүн харах"
    ASSERT_TRUE(app.runUntil([&] { return location() == QStringLiteral("/eesh/contest/c%2012/board"); }))
        << location().toStdString();
    ASSERT_TRUE(app.waitFor("eesh-board-row-3-me")) << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("eesh-board-tab-class"));
    texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QStringLiteral(" / 41"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("10А анги"))) << texts.toStdString();
    EXPECT_TRUE(app.reachable("eesh-board-gap"));
    shots(app, "board");

    app.click("eesh-board-tab-class");
    ASSERT_TRUE(app.runUntil([&] { return server.scopes.contains(QStringLiteral("class")); }));
    ASSERT_TRUE(app.waitFor("eesh-board-row-1"));
    texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QStringLiteral(" / 41"))) << texts.toStdString();  // still the overall rank
    app.saveShot("board-class-1280");

    app.click("eesh-back");
    ASSERT_TRUE(app.runUntil([&] { return location() == QStringLiteral("/eesh/contest"); })) << location().toStdString();
}

// An open contest not yet taken: start asks first, then starts a contest attempt and opens it.
TEST(JourneyEeshContest, StartAsksAndOpensTheContestAttempt)
{
    PlanServer server;
    server.contestTaken = false;
    JourneyApp app(tokenSignedInOptions(server.baseUrl()));
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    auto location = [&] { return root->router().currentLocation().format(); };
    (void)root->router().push(QStringLiteral("/eesh/contest"));
    ASSERT_TRUE(app.waitFor("eesh-contest-start")) << app.visibleTexts().join(" | ").toStdString();
    QString texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("9 даалгавар, 20 минут, нэг л удаа"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Дуусахад"))) << texts.toStdString();
    app.click("eesh-contest-start");  // "Эхлэх"
    ASSERT_TRUE(app.waitFor("eesh-confirm-ok")) << app.visibleTexts().join(" | ").toStdString();
    texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Сорил эхлэх үү?"))) << texts.toStdString();
    app.saveShot("contest-confirm-1280");
    app.click("eesh-confirm-cancel");  // a dismissed confirmation starts nothing
    app.run(500);
    EXPECT_TRUE(server.started.isEmpty());
    app.click("eesh-contest-start");
    ASSERT_TRUE(app.waitFor("eesh-confirm-ok"));
    app.click("eesh-confirm-ok");
    ASSERT_TRUE(app.runUntil([&] { return location() == QStringLiteral("/eesh/attempt/ct1"); })) << location().toStdString();
    EXPECT_TRUE(server.started.contains("\"mode\":\"contest\"")) << server.started.toStdString();
}

// Progress: the chart of three first tries, the counters and the map of the sample catalogue's
// three chapter groups, coloured by their percents.
TEST(JourneyEeshProgress, ChartCountersAndChapterMap)
{
    PlanServer server;
    JourneyApp app(tokenSignedInOptions(server.baseUrl()));
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    (void)root->router().push(QStringLiteral("/eesh/progress"));
    ASSERT_TRUE(app.waitFor("eesh-progress-chart")) << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("eesh-chapter-grp-atom")) << app.visibleTexts().join(" | ").toStdString();
    const QString texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Сүүлд: 63 / 100 · ≈590"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("82%"))) << texts.toStdString();
    shots(app, "progress");
}

// The playground's year dialog: a year chosen there reaches the next fetch.
TEST(JourneyEeshPlaygroundFilters, TheYearDialogNarrowsTheNextTask)
{
    PlanServer server;
    JourneyApp app(tokenSignedInOptions(server.baseUrl()));
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    (void)root->router().push(QStringLiteral("/eesh/playground"));
    ASSERT_TRUE(app.waitFor("eesh-playground-solve-1")) << app.visibleTexts().join(" | ").toStdString();
    app.click("eesh-filter-year");
    ASSERT_TRUE(app.waitFor("eesh-filter-2023")) << app.visibleTexts().join(" | ").toStdString();
    shots(app, "playground-year-dialog");
    app.click("eesh-filter-2023");
    ASSERT_TRUE(app.waitFor("eesh-playground-solve-2"));
    EXPECT_EQ(QUrlQuery(server.queries.back()).queryItemValue("year"), QStringLiteral("2023"));
    const QString texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Он: 2023"))) << texts.toStdString();
    app.click("eesh-filter-chapter");
    ASSERT_TRUE(app.waitFor("eesh-filter-close"));
    app.saveShot("playground-chapter-dialog-1280");
    app.click("eesh-filter-close");
    app.run(400);
    EXPECT_FALSE(app.reachable("eesh-filter-close"));
    EXPECT_EQ(server.queries.size(), 2);  // closing gives no choice and fetches nothing
}

}  // namespace
}  // namespace zirvel::journey
