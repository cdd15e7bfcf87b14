#include "journeys/journey_app.h"

#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"
#include "support/http/test_http_server.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A learner's server with one graded chemistry paper of three tasks (right, wrong with a linked
// topic, open at 1 of 2) and one task that can be opened on its own.
class ReviewServer {
public:
    ReviewServer()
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
                } else if (path == "/api/eesh/attempts/at1") {
                    reply = attempt();
                } else if (path == "/api/eesh/tasks/chem-2021-A%2F9") {
                    reply = R"({"task":{"id":"chem-2021-A/9","no":"9","kind":"mc","points":1,
                        "text":{"blocks":[{"t":"p","s":"Аль нь суурь вэ?"}],
                        "options":[{"k":"A","s":"HCl"},{"k":"B","s":"NaOH"},{"k":"C","s":"NaCl"},
                                   {"k":"D","s":"H_{2}O"},{"k":"E","s":"CO_{2}"}]},
                        "answer":"B","solution":"NaOH усанд OH⁻ өгнө."}})";
                } else {
                    status = 404;
                }
                responder.write(reply, "application/json", QHttpServerResponder::StatusCode(status));
            });
    }
    QString baseUrl() const { return m_server.baseUrl(); }
    QStringList paths;

private:
    static QByteArray attempt()
    {
        return R"({"id":"at1","mode":"full","year":2021,"variant":"A","status":"finished",
            "finishedAt":"2026-03-10T04:00:00Z","percent":50,"score":2,"maxScore":4,"durationSec":600,
            "timeSpent":{"chem-2021-A-1":40,"chem-2021-A-2":25,"chem-2021-A-3":200},
            "answers":{"chem-2021-A-1":"A","chem-2021-A-2":"B","chem-2021-A-3":{"a":3,"b":5}},
            "tasks":[
              {"id":"chem-2021-A-1","no":"1","kind":"mc","points":1,
               "text":{"blocks":[{"t":"p","s":"Аль нь хүчил вэ?"}],
               "options":[{"k":"A","s":"HCl"},{"k":"B","s":"NaOH"},{"k":"C","s":"NaCl"},
                          {"k":"D","s":"KOH"},{"k":"E","s":"H_{2}O"}]}},
              {"id":"chem-2021-A-2","no":"2","kind":"mc","points":1,
               "text":{"blocks":[{"t":"p","s":"Аль нь давс вэ?"}],
               "options":[{"k":"A","s":"HCl"},{"k":"B","s":"NaOH"},{"k":"C","s":"KOH"},
                          {"k":"D","s":"NaCl"},{"k":"E","s":"H_{2}O"}]}},
              {"id":"chem-2021-A-3","no":"2.1","kind":"open","points":2,"slots":[{"key":"a"},{"key":"b"}],
               "text":{"blocks":[{"t":"p","s":"Хүчлийн тоо [[a]][[b]]."}]}}],
            "results":[
              {"taskId":"chem-2021-A-1","answered":true,"correct":true,"score":1,"maxScore":1,"answer":"A"},
              {"taskId":"chem-2021-A-2","answered":true,"correct":false,"score":0,"maxScore":1,"answer":"D",
               "solution":"Давс нь металл ба хүчлийн үлдэгдлээс тогтоно.","wrong":{"B":"NaOH бол шүлт."},
               "links":[{"type":"topic","slug":"acids"}]},
              {"taskId":"chem-2021-A-3","answered":true,"correct":false,"score":1,"maxScore":2,
               "answer":{"a":3,"b":4}}]})";
    }

    test_support::http::TestHttpServer m_server;
};

// From a finished paper's result: its grid opens the review at a task, the review narrows to
// the missed tasks and leads to a linked topic and back, and a task opened by its link (an id
// holding "/") is asked for as that one task.
TEST(JourneyEeshReview, ResultGridReviewLinkAndSingleTask)
{
    ReviewServer server;
    JourneyOptions options = tokenSignedInOptions(server.baseUrl());
    JourneyApp app(options);
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    auto location = [&] { return root->router().currentLocation().format(); };

    (void)root->router().push(QStringLiteral("/eesh/result/at1"));
    ASSERT_TRUE(app.waitFor("eesh-result-percent")) << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.waitFor("eesh-grid-chem-2021-A-2"));
    EXPECT_TRUE(app.shown("eesh-result-tab-timing"));
    // The timing tab and back to the summary.
    app.click("eesh-result-tab-timing");
    ASSERT_TRUE(app.waitFor("eesh-timing-chart"));
    app.click("eesh-result-tab-score");
    ASSERT_TRUE(app.waitFor("eesh-grid-chem-2021-A-2"));

    // A grid cell opens the review at its task.
    app.click("eesh-grid-chem-2021-A-2");
    ASSERT_TRUE(app.runUntil([&] { return location().startsWith("/eesh/review/at1"); })) << location().toStdString();
    EXPECT_EQ(location(), "/eesh/review/at1?task=chem-2021-A-2");
    ASSERT_TRUE(app.waitFor("eesh-review-chem-2021-A-2")) << app.visibleTexts().join(" | ").toStdString();
    QString texts = app.visibleTexts().join(u' ');
    // The header gives its title room first: beside a long title the chips take their short texts.
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Чиний хариу: B")) || texts.contains(QString::fromUtf8("Чиний: B")))
        << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Зөв хариу: D"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("2 / 3"))) << texts.toStdString();

    // The missed tasks only: 2 and 3; the current task stays.
    app.click("eesh-review-wrong");
    app.run(400);
    texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("1 / 2"))) << texts.toStdString();
    app.click("eesh-review-next");
    ASSERT_TRUE(app.waitFor("eesh-review-chem-2021-A-3"));
    EXPECT_TRUE(app.shown("eesh-solution-pad"));
    app.click("eesh-review-prev");
    ASSERT_TRUE(app.waitFor("eesh-review-chem-2021-A-2"));

    // The linked topic, then back to the review.
    ASSERT_TRUE(app.waitFor("eesh-link-topic-acids"));
    app.click("eesh-link-topic-acids");
    ASSERT_TRUE(app.runUntil([&] { return location() == "/topic/acids"; })) << location().toStdString();
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return location().startsWith("/eesh/review/at1"); })) << location().toStdString();
    ASSERT_TRUE(app.waitFor("eesh-review-chem-2021-A-2"));
    app.click("eesh-back");
    ASSERT_TRUE(app.runUntil([&] { return location() == "/eesh/result/at1"; })) << location().toStdString();

    // A task by its link: the id's "/" stays inside one path segment of the request.
    (void)root->router().push(QStringLiteral("/eesh/task/chem-2021-A%2F9"));
    ASSERT_TRUE(app.waitFor("eesh-task-correct"))
        << location().toStdString() << " | " << server.paths.join(' ').toStdString() << " | "
        << app.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(server.paths.contains("/api/eesh/tasks/chem-2021-A%2F9")) << server.paths.join(' ').toStdString();
    texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Зөв: B"))) << texts.toStdString();
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return location() == "/eesh/result/at1"; })) << location().toStdString();
}

}  // namespace
}  // namespace zirvel::journey
