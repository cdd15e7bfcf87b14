#include "journeys/journey_app.h"

#include "support/http/test_http_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A signed-in learner's server: the user, progress holding the topic tests sent so far, and
// one teacher exam of an activity part and a quiz part.
class LearnerServer {
public:
    LearnerServer()
    {
        m_server.server().setMissingHandler(
            [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                const QString path = request.url().path(QUrl::FullyEncoded);
                const bool post = request.method() == QHttpServerRequest::Method::Post;
                QByteArray reply = "{}";
                int status = 200;
                if (path == "/api/me") {
                    reply = R"({"user":{"_id":"u1","email":"a@b.mn","name":"Bat","hasPassword":true,
                        "linkedProviders":[]}})";
                } else if (path == "/api/me/progress" && !post) {
                    reply = QByteArray(R"({"starsTotal":0,"topicTests":[)") + m_tests + "]}";
                } else if (path.startsWith("/api/me/progress/topic-test/") && post) {
                    const QJsonObject b = QJsonDocument::fromJson(request.body()).object();
                    topicTestBodies << b;
                    m_tests = QStringLiteral(R"({"topicId":"top-types","pre":{"score":%1,"total":%2}})")
                                  .arg(b["score"].toInt())
                                  .arg(b["total"].toInt())
                                  .toUtf8();
                } else if (path == "/api/me/exams" && !post) {
                    reply = "{\"classes\":[],\"exams\":[" + exam() + "]}";
                } else if (path.startsWith("/api/me/exams/") && !post) {
                    reply = exam();
                } else if (path.startsWith("/api/me/exams/") && post) {
                    examPosts << path;
                    if (path.contains("/items/p1/"))
                        m_done << "p1";
                    if (path.contains("/items/p2/"))
                        m_done << "p2";
                    reply = R"({"score":2,"total":2})";
                } else {
                    status = 404;
                }
                responder.write(reply, "application/json",
                                QHttpServerResponder::StatusCode(status));
            });
    }
    QString baseUrl() const { return m_server.baseUrl(); }
    QByteArray exam() const
    {
        const auto status = [&](const char* id) { return m_done.contains(id) ? "done" : "todo"; };
        return QStringLiteral(
                   R"({"_id":"ex/1","title":"Урвал","open":true,"doneCount":%1,"totalCount":2,
                       "items":[{"_id":"p1","kind":"activity","activityId":"act-types-quiz","status":"%2"},
                                {"_id":"p2","kind":"quiz","title":"Дулаан","status":"%3","questions":[
                                  {"q":"Шаталт дулаан ялгаруулдаг уу?","options":["Тийм","Үгүй"]}]}]})")
            .arg(m_done.size())
            .arg(status("p1"), status("p2"))
            .toUtf8();
    }

    QList<QJsonObject> topicTestBodies;
    QStringList examPosts;

private:
    test_support::http::TestHttpServer m_server;
    QByteArray m_tests;
    QSet<QString> m_done;
};

// Every question of the quiz on screen answered with its first option, then handed in.
void answerAll(JourneyApp& app, int count)
{
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(app.waitFor(QStringLiteral("quiz-option/%1/0").arg(i))) << i;
        app.click(QStringLiteral("quiz-option/%1/0").arg(i));
        app.run(300);
        if (i + 1 < count) {
            app.click("quiz-next");
            app.run(500);
        }
    }
    app.click("quiz-done");
    app.run(500);
}

// A signed-in learner opens a fresh topic, is sent to its first test, takes it and reads the
// wrong answers; Escape leads back to the card and then to the topic.
TEST(JourneyTopicTest, AFreshTopicsFirstTestToItsReview)
{
    LearnerServer server;
    JourneyOptions options = tokenSignedInOptions(server.baseUrl());
    options.window = QSize(854, 480);  // the smallest window
    JourneyApp app(options);
    ASSERT_TRUE(app.signedInFirstRunToHome());
    app.click("home-tile/groups");
    ASSERT_TRUE(app.waitFor("group-row:urval"));
    app.click("group-row:urval");
    ASSERT_TRUE(app.waitFor("topic-row:urvalyn-turluud"));
    app.click("topic-row:urvalyn-turluud");
    ASSERT_TRUE(app.waitFor("topic-test-start")) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app.visibleTexts().join(' ').contains(QString::fromUtf8("8 асуулт")));
    app.click("topic-test-start");
    answerAll(app, 8);
    ASSERT_TRUE(app.waitFor("topic-test-result"));
    ASSERT_TRUE(app.runUntil([&] { return !server.topicTestBodies.empty(); }));
    EXPECT_EQ(server.topicTestBodies.front()["phase"].toString(), "pre");
    EXPECT_EQ(server.topicTestBodies.front()["total"].toInt(), 8);
    app.click("topic-test-review");
    ASSERT_TRUE(app.waitFor("topic-test-review-view"));
    EXPECT_TRUE(app.shown("topic-review-header"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("topic-test-result"));
    app.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(app.waitFor("topic-row:urvalyn-turluud") || app.waitFor("activity-tile:act-types-quiz"));
}

// From the daily page a learner opens the teacher exam; its parts open one after another, and
// the finished card leads back.
TEST(JourneyTopicTest, DailyToATeacherExamThroughItsParts)
{
    LearnerServer server;
    JourneyApp app(tokenSignedInOptions(server.baseUrl()));
    ASSERT_TRUE(app.signedInFirstRunToHome());
    app.click("home-tile/daily");
    ASSERT_TRUE(app.waitFor("daily-hero"));
    ASSERT_TRUE(app.waitFor("daily-exam-row"));
    app.click("daily-exam-row");
    // The activity part opens by itself, at an encoded location.
    ASSERT_TRUE(app.waitFor("quiz-game")) << app.visibleTexts().join(" | ").toStdString();
    answerAll(app, 2);
    ASSERT_TRUE(app.runUntil([&] { return server.examPosts.size() == 1; }));
    EXPECT_TRUE(server.examPosts.front().startsWith("/api/me/exams/ex%2F1/items/p1/"));
    // Then the quiz part.
    ASSERT_TRUE(app.waitFor("exam-quiz-game"));
    app.run(4500);  // the part's "sent" note goes away from over the done control
    answerAll(app, 1);
    ASSERT_TRUE(app.waitFor("exam-finished"));
    EXPECT_TRUE(app.visibleTexts().contains(QString::fromUtf8("Бүх хэсгийг дуусгасан 🎉")));
    app.click("exam-finished-back");
    EXPECT_TRUE(app.waitFor("daily-hero"));
}

}  // namespace
}  // namespace zirvel::journey
