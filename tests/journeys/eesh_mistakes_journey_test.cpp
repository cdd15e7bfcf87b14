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

// A learner with two tasks due today and one learned; every review answer is judged correct.
class NotebookServer {
public:
    NotebookServer()
    {
        m_server.server().setMissingHandler(
            [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                const QString path = request.url().path(QUrl::FullyEncoded);
                paths << path;
                QByteArray reply = "{}";
                int status = 200;
                if (path == "/api/me") {
                    reply = R"({"user":{"_id":"u1","email":"a@b.mn","name":"Bat","hasPassword":true,
                        "linkedProviders":[],"birthYear":2008}})";
                } else if (path == "/api/me/progress") {
                    reply = R"({"starsTotal":0,"topicTests":[]})";
                } else if (path == "/api/me/exams") {
                    reply = R"({"classes":[],"exams":[]})";
                } else if (path == "/api/eesh/mistakes") {
                    const QString bucket = QUrlQuery(request.url()).queryItemValue("bucket");
                    reply = bucket == "learned"
                                ? R"({"items":[{"taskId":"chem-2020-B-4","no":"4","year":2020,"variant":"B"}],
                                     "counts":{"today":2,"soon":0,"learned":1}})"
                                : bucket == "today" ? today() : R"({"items":[],"counts":{"today":2,"soon":0,"learned":1}})";
                } else if (path == "/api/eesh/playground/next") {
                    queries << request.url().query();
                    reply = R"({"task":{"id":"chem-2022-B-7","no":"7","kind":"mc","points":1,"year":2022,"variant":"B",
                        "text":{"blocks":[{"t":"p","s":"Аль нь исэл вэ?"}],
                        "options":[{"k":"A","s":"CaO"},{"k":"B","s":"NaCl"},{"k":"C","s":"HCl"},
                                   {"k":"D","s":"KOH"},{"k":"E","s":"H_{2}O"}]}},"today":4})";
                } else if (path.startsWith("/api/eesh/mistakes/") && path.endsWith("/review")) {
                    reviews << path;
                    reply = R"({"correct":true,"answer":"B"})";
                } else {
                    status = 404;
                }
                responder.write(reply, "application/json", QHttpServerResponder::StatusCode(status));
            });
    }
    QString baseUrl() const { return m_server.baseUrl(); }
    QStringList paths;
    QStringList reviews;
    QStringList queries;

private:
    static QByteArray today()
    {
        return R"({"items":[
            {"taskId":"chem-2021-A-1","no":"1","year":2021,"variant":"A",
             "task":{"id":"chem-2021-A-1","no":"1","kind":"mc","points":1,
               "text":{"blocks":[{"t":"p","s":"Аль нь хүчил вэ?"}],
               "options":[{"k":"A","s":"NaOH"},{"k":"B","s":"HCl"},{"k":"C","s":"NaCl"},
                          {"k":"D","s":"KOH"},{"k":"E","s":"H_{2}O"}]}}},
            {"taskId":"chem-2021-A-3","no":"3","year":2021,"variant":"A",
             "task":{"id":"chem-2021-A-3","no":"3","kind":"mc","points":1,
               "text":{"blocks":[{"t":"p","s":"Аль нь давс вэ?"}],
               "options":[{"k":"A","s":"NaOH"},{"k":"B","s":"NaCl"},{"k":"C","s":"HCl"},
                          {"k":"D","s":"KOH"},{"k":"E","s":"H_{2}O"}]}}}],
            "counts":{"today":2,"soon":0,"learned":1}})";
    }

    test_support::http::TestHttpServer m_server;
};

// The notebook: today's two tasks, a review started from the second row (so it wraps), the
// review left from its back control, the learned tab, and Escape back out of the page.
TEST(JourneyEeshMistakes, TodayReviewWrapsAndBackLeavesTheReview)
{
    NotebookServer server;
    JourneyOptions options = tokenSignedInOptions(server.baseUrl());
    JourneyApp app(options);
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    auto location = [&] { return root->router().currentLocation().format(); };
    const QString before = location();

    (void)root->router().push(QStringLiteral("/eesh/mistakes"));
    ASSERT_TRUE(app.waitFor("eesh-mistake-chem-2021-A-3")) << app.visibleTexts().join(" | ").toStdString();
    QString texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("даалгавар · 3 минут орчим"))) << texts.toStdString();

    app.resizeView(QSize(1280, 720));
    app.run(400);
    app.saveShot("notebook-1280");
    app.resizeView(QSize(854, 480));
    app.run(400);
    app.saveShot("notebook-854");
    ASSERT_TRUE(app.waitFor("eesh-mistake-chem-2021-A-3"));

    app.click("eesh-mistake-chem-2021-A-3");
    ASSERT_TRUE(app.waitFor("eesh-mistake-solve-0"));
    texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Давталт · 1/2"))) << texts.toStdString();
    // The wrapped queue starts at the tapped row: the third task.
    EXPECT_TRUE(texts.contains(QString::fromUtf8("2021 · A · 3-р даалгавар"))) << texts.toStdString();
    app.saveShot("notebook-review-854");
    app.resizeView(QSize(1280, 720));
    app.run(400);
    app.saveShot("notebook-review-1280");

    app.click("eesh-back");
    ASSERT_TRUE(app.waitFor("eesh-mistakes-start"));
    EXPECT_EQ(location(), "/eesh/mistakes");

    app.click("eesh-mistakes-tab-2");
    ASSERT_TRUE(app.waitFor("eesh-mistake-chem-2020-B-4"));
    texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Сурсан (1)"))) << texts.toStdString();
    app.saveShot("notebook-learned-1280");

    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return location() == before; })) << location().toStdString();
}

// The playground: a year that is not a number is no year; the served task is answered in the solve
// view, with today's count beside the filters.
TEST(JourneyEeshPlayground, ServesATaskWithoutAYearFilterAndNarrows)
{
    NotebookServer server;
    JourneyOptions options = tokenSignedInOptions(server.baseUrl());
    JourneyApp app(options);
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    app.resizeView(QSize(1280, 720));
    (void)root->router().push(QStringLiteral("/eesh/playground?year=abc"));
    ASSERT_TRUE(app.waitFor("eesh-playground-solve-1")) << app.visibleTexts().join(" | ").toStdString();
    ASSERT_FALSE(server.queries.isEmpty());
    EXPECT_FALSE(server.queries.front().contains("year")) << server.queries.front().toStdString();
    QString texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Өнөөдөр 4 даалгавар"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("2022 · B · 7-р даалгавар · 1 оноо"))) << texts.toStdString();
    app.saveShot("playground-1280");
    app.resizeView(QSize(854, 480));
    app.run(400);
    app.saveShot("playground-854");
}

}  // namespace
}  // namespace zirvel::journey
