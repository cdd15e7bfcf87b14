#include "journeys/biology_pack_seed.h"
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

// A learner with a catalogue of two years (one variant done), two tasks due today, and a server
// that starts any paper as the attempt "at1" and from then on names it in the catalogue.
class HubServer {
public:
    HubServer()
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
                    reply = R"({"starsTotal":0,"topicTests":[]})";
                } else if (path == "/api/me/exams") {
                    reply = R"({"classes":[],"exams":[]})";
                } else if (path == "/api/eesh/catalog") {
                    ++catalogLoads;
                    reply = QByteArray(R"({"years":[
                        {"year":2021,"variants":[{"variant":"A","taskCount":44,"attempts":1,"bestPercent":40},
                                                 {"variant":"B","taskCount":44}]},
                        {"year":2020,"variants":[{"variant":"A","taskCount":44}]}])")
                            + (started.isEmpty() ? "}" : R"(,"activeAttemptId":"at1"})");
                } else if (path == "/api/eesh/assignments") {
                    reply = R"({"assignments":[]})";
                } else if (path == "/api/eesh/progress") {
                    reply = R"({"series":[],"chapters":[{"chapter":"grp-atom","percent":40,"answered":5}]})";
                } else if (path == "/api/eesh/contests/current") {
                    reply = R"({"contest":{"id":"c1","no":3,"participants":12}})";
                } else if (path == "/api/eesh/plan") {
                    status = 404;
                } else if (path == "/api/eesh/mistakes") {
                    const QString bucket = QUrlQuery(request.url()).queryItemValue("bucket");
                    reply = bucket == "today" ? today() : R"({"items":[],"counts":{"today":2,"soon":0,"learned":0}})";
                } else if (path == "/api/eesh/attempts" && request.method() == QHttpServerRequest::Method::Post) {
                    started = request.body();
                    reply = R"({"attempt":)" + attempt() + R"(,"resumed":false})";
                } else if (path == "/api/eesh/attempts/at1") {
                    reply = attempt();
                } else if (path == "/api/config") {
                    reply = R"({"subjects":["chem","bio"],"eeshSubjects":["chem","bio"]})";
                } else if (path.startsWith("/api/eesh/topic/")) {
                    reply = R"({"total":6,"correct":3,"byYear":[{"year":2016,"count":4},{"year":2020,"count":2}]})";
                } else if (path == "/api/eesh/playground/next") {
                    playgroundSubject = QString::fromUtf8(request.value("x-eesh-subject"));
                    playgroundQuery = request.url().query();
                    reply = R"({"task":{"id":"bio-2021-A-5","no":"5","kind":"mc","points":1,
                        "text":{"blocks":[{"t":"p","s":"Ургамлын аль эрхтэн фотосинтез явуулдаг вэ?"}],
                        "options":[{"k":"A","s":"Үндэс"},{"k":"B","s":"Навч"}]}},"today":1})";
                } else {
                    status = 404;
                }
                // Replies for another subject name it, as the server does.
                const QByteArray subject = request.value("x-eesh-subject");
                if (!subject.isEmpty() && reply.startsWith('{') && reply != "{}")
                    reply.insert(1, "\"subject\":\"" + subject + "\",");
                responder.write(reply, "application/json", QHttpServerResponder::StatusCode(status));
            });
    }
    QString baseUrl() const { return m_server.baseUrl(); }
    QByteArray started;
    int catalogLoads = 0;
    QString playgroundSubject;
    QString playgroundQuery;

private:
    static QByteArray attempt()
    {
        const QString deadline = QDateTime::currentDateTimeUtc().addSecs(3000).toString(Qt::ISODateWithMs);
        return R"({"id":"at1","mode":"full","year":2021,"variant":"B","timeLimitSec":6000,"status":"active",
            "deadlineAt":")" + deadline.toUtf8() + R"(","answers":{},"flagged":[],"timeSpent":{},
            "tasks":[{"id":"chem-2021-B-1","no":"1","kind":"mc","points":1,
              "text":{"blocks":[{"t":"p","s":"Аль нь хүчил вэ?"}],
              "options":[{"k":"A","s":"NaOH"},{"k":"B","s":"HCl"},{"k":"C","s":"NaCl"},
                         {"k":"D","s":"KOH"},{"k":"E","s":"H_{2}O"}]}}]})";
    }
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
            "counts":{"today":2,"soon":0,"learned":0}})";
    }

    test_support::http::TestHttpServer m_server;
};

// Home's exam tile opens the hub; the full paper leads to the picker, which starts the chosen
// variant as a timed attempt; coming back, the hub loads its data again and offers to continue.
TEST(JourneyEeshHub, ThePickerStartsTheChosenPaperAndTheHubComesBackRefreshed)
{
    HubServer server;
    JourneyApp app(tokenSignedInOptions(server.baseUrl()));
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    auto location = [&] { return root->router().currentLocation().format(); };

    ASSERT_TRUE(app.waitFor("home-tile/eesh"));
    app.click("home-tile/eesh");
    ASSERT_TRUE(app.waitFor("eesh-mode-full")) << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(u' ').contains(QString::fromUtf8("3 хувилбар")); }))
        << app.visibleTexts().join(" | ").toStdString();
    const QString texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("2020–2021 он"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Өнөөдөр 2 даалгавар"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Энэ 7 хоногт нэг удаа"))) << texts.toStdString();
    app.resizeView(QSize(1280, 720));
    app.run(400);
    app.saveShot("hub-1280");
    app.resizeView(QSize(854, 480));
    app.run(400);
    app.saveShot("hub-854");

    app.click("eesh-mode-full");
    ASSERT_TRUE(app.waitFor("eesh-pick-start"));
    EXPECT_EQ(location(), "/eesh/pick");
    // The first variant never tried is chosen.
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().contains(QString::fromUtf8("2021 · B")); }))
        << app.visibleTexts().join(" | ").toStdString();
    app.click("eesh-pick-2020-A");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().contains(QString::fromUtf8("2020 · A")); }));
    app.saveShot("pick-854");
    app.resizeView(QSize(1280, 720));
    app.run(400);
    app.saveShot("pick-1280");

    const int loadsBefore = server.catalogLoads;
    app.click("eesh-pick-start");
    ASSERT_TRUE(app.waitFor("eesh-confirm-ok"));
    app.click("eesh-confirm-ok");
    ASSERT_TRUE(app.runUntil([&] { return location() == "/eesh/attempt/at1"; })) << location().toStdString();
    EXPECT_TRUE(server.started.contains(R"("mode":"full")")) << server.started.toStdString();
    EXPECT_TRUE(server.started.contains(R"("year":2020)")) << server.started.toStdString();
    EXPECT_TRUE(server.started.contains(R"("variant":"A")")) << server.started.toStdString();

    // Back from the attempt: the exam-prep data is loaded again, so the hub offers to continue.
    ASSERT_TRUE(root->router().pop());
    ASSERT_TRUE(app.runUntil([&] { return location() == "/eesh/pick"; })) << location().toStdString();
    ASSERT_TRUE(app.runUntil([&] { return server.catalogLoads > loadsBefore; }));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return location() == "/eesh"; })) << location().toStdString();
    ASSERT_TRUE(app.waitFor("eesh-continue"));
    app.saveShot("hub-continue-1280");
}

// The hub's notebook row opens the notebook; a row starts the review in the solve view, and the
// way back leads to the hub.
TEST(JourneyEeshHub, TheNotebookRowOpensTheReview)
{
    HubServer server;
    JourneyApp app(tokenSignedInOptions(server.baseUrl()));
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    auto location = [&] { return root->router().currentLocation().format(); };

    ASSERT_TRUE(app.waitFor("home-tile/eesh"));
    app.click("home-tile/eesh");
    ASSERT_TRUE(app.waitFor("eesh-mistakes-row"));
    app.click("eesh-mistakes-row");
    ASSERT_TRUE(app.waitFor("eesh-mistake-chem-2021-A-1"));
    EXPECT_EQ(location(), "/eesh/mistakes");
    app.click("eesh-mistake-chem-2021-A-1");
    ASSERT_TRUE(app.waitFor("eesh-mistake-solve-0"));
    ASSERT_TRUE(app.waitFor("eesh-choice-B"));
    const QString texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Давталт · 1/2"))) << texts.toStdString();
    app.saveShot("hub-notebook-review-1280");

    // Escape first ends the review, as the back control does; a second one leaves the notebook.
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("eesh-mistakes-start"));
    EXPECT_EQ(location(), "/eesh/mistakes");
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return location() == "/eesh"; })) << location().toStdString();
    ASSERT_TRUE(app.waitFor("eesh-mode-full"));
}

// From chemistry, a biology topic's exam block makes biology the subject and opens biology's
// playground on the topic's chapter; the chapter pill names the group.
TEST(JourneyEeshHub, ABiologyTopicsExamBlockOpensBiologysPlayground)
{
    HubServer server;
    JourneyOptions options = tokenSignedInOptions(server.baseUrl());
    options.seed = [signIn = options.seed] {
        signIn();
        seedInstalledBiology();
    };
    JourneyApp app(options);
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    auto location = [&] { return root->router().currentLocation().format(); };
    app.resizeView(QSize(1280, 1000));
    app.run(400);

    (void)root->router().push(QStringLiteral("/topic/bio-urgamlyn-usult"));
    ASSERT_TRUE(app.waitFor("eesh-topic-cta")) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app.visibleTexts().contains(QString::fromUtf8("6 даалгавар")))
        << app.visibleTexts().join(" | ").toStdString();
    app.saveShot("topic-bio-1280");
    app.click("eesh-topic-cta");
    ASSERT_TRUE(app.runUntil([&] { return location() == "/eesh/playground?chapter=bio-grp-plants"; }))
        << location().toStdString();
    ASSERT_TRUE(app.waitFor("eesh-playground-solve-1")) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_EQ(server.playgroundSubject, "bio");
    EXPECT_EQ(server.playgroundQuery, "chapter=bio-grp-plants");
    ASSERT_TRUE(app.runUntil([&] {
        return app.visibleTexts().contains(QString::fromUtf8("Сэдэв: Ургамал"));
    })) << app.visibleTexts().join(" | ").toStdString();
    app.resizeView(QSize(854, 480));
    app.run(400);
    app.saveShot("playground-bio-854");
}

}  // namespace
}  // namespace zirvel::journey
