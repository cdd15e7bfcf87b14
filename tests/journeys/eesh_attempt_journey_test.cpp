#include "journeys/journey_app.h"

#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"
#include "support/http/test_http_server.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A learner's server holding one timed chemistry attempt of two tasks: a choice task with a
// figure and an open task of two answer boxes. It keeps what the app saves, and grades on finish.
class AttemptServer {
public:
    // `moreTasks`: a JSON array of tasks put after the two.
    explicit AttemptServer(QByteArray moreTasks = "[]")
        : m_moreTasks(QJsonDocument::fromJson(moreTasks).array())
    {
        m_server.server().setMissingHandler(
            [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                const QString path = request.url().path(QUrl::FullyEncoded);
                const auto method = request.method();
                QByteArray reply = "{}";
                QByteArray type = "application/json";
                int status = 200;
                if (path == "/api/me") {
                    reply = R"({"user":{"_id":"u1","email":"a@b.mn","name":"Bat","hasPassword":true,
                        "linkedProviders":[],"birthYear":2008}})";
                } else if (path == "/api/me/progress") {
                    reply = R"({"starsTotal":0,"topicTests":[]})";
                } else if (path == "/api/me/exams") {
                    reply = R"({"classes":[{"name":"11а"}],"exams":[]})";
                } else if (path == "/api/eesh/assignments") {
                    reply = request.value("x-eesh-subject").isEmpty() ? assignments() : "[]";
                } else if (path == "/api/eesh/attempts" && method == QHttpServerRequest::Method::Post) {
                    starts << QJsonDocument::fromJson(request.body()).object();
                    reply = "{\"resumed\":false,\"attempt\":" + attempt(false) + "}";
                } else if (path == "/api/eesh/attempts/at1" && method == QHttpServerRequest::Method::Get) {
                    reply = attempt(false);
                } else if (path == "/api/eesh/attempts/at1/answers"
                           && method == QHttpServerRequest::Method::Put) {
                    saves << QJsonDocument::fromJson(request.body()).object();
                    // A save carries the answers changed since the last one.
                    const QJsonObject changed = saves.back()["answers"].toObject();
                    for (auto it = changed.begin(); it != changed.end(); ++it)
                        m_answers[it.key()] = it.value();
                    m_flagged = saves.back()["flagged"].toArray();
                } else if (path == "/api/eesh/attempts/at1/finish"
                           && method == QHttpServerRequest::Method::Post) {
                    ++finishes;
                    reply = attempt(true);
                } else if (path == "/eesh-img/fig1.png" || path == "/eesh-img/fig2.png") {
                    reply = figure(path.endsWith("2.png") ? QSize(300, 300) : QSize(400, 200));
                    type = "image/png";
                } else {
                    status = 404;
                }
                responder.write(reply, type, QHttpServerResponder::StatusCode(status));
            });
    }
    QString baseUrl() const { return m_server.baseUrl(); }

    QList<QJsonObject> starts;
    QList<QJsonObject> saves;
    int finishes = 0;

private:
    // One open assignment of the class (in the journey's fake March), begun once started.
    QByteArray assignments() const
    {
        QByteArray mine = starts.isEmpty() ? "" : R"(,"myAttempt":{"id":"at1","status":"active"})";
        return R"({"assignments":[{"id":"as1","kind":"full","year":2021,"variant":"A",
            "teacherName":"Сараа","startsAt":"2026-03-01T00:00:00Z","endsAt":"2026-03-30T00:00:00Z",
            "status":"open","taskCount":2,"timeLimitSec":6000)" + mine + "}]}";
    }
    QByteArray attempt(bool finished) const
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QJsonObject a = QJsonDocument::fromJson(R"({"id":"at1","mode":"full","year":2021,"variant":"A",
            "timeLimitSec":6000,"tasks":[
              {"id":"chem-2021-A-1","no":"1","kind":"mc","points":1,"text":{"blocks":[
                 {"t":"p","s":"**Аль нь** хүчил вэ? H_{2}SO_{4} ба NaOH"},
                 {"t":"fig","src":"fig1.png","w":400,"h":200}],
               "options":[{"k":"A","s":"NaOH"},{"k":"B","s":"H_{2}SO_{4}"},{"k":"C","s":"NaCl"},
                          {"k":"D","s":"KOH"},{"k":"E","s":"H_{2}O"}]}},
              {"id":"chem-2021-A-2","no":"2.1","kind":"open","points":2,
               "slots":[{"key":"a"},{"key":"b"}],
               "text":{"blocks":[{"t":"p","s":"Нүүрстөрөгчийн атомын дугаар [[a]][[b]] байна."}]}}]})")
                            .object();
        QJsonArray tasks = a["tasks"].toArray();
        for (const QJsonValue& task : m_moreTasks)
            tasks.append(task);
        a["tasks"] = tasks;
        a["status"] = finished ? "finished" : "active";
        a["serverNow"] = now.toString(Qt::ISODateWithMs);
        a["deadlineAt"] = now.addSecs(3000).toString(Qt::ISODateWithMs);
        a["answers"] = m_answers;
        a["flagged"] = m_flagged;
        if (finished)
            a["finishedAt"] = now.toString(Qt::ISODateWithMs);
        return QJsonDocument(a).toJson(QJsonDocument::Compact);
    }
    static QByteArray figure(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 6));
        p.drawEllipse(QRect(40, 40, 120, 120));
        p.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    test_support::http::TestHttpServer m_server;
    QJsonArray m_moreTasks;
    QJsonObject m_answers;
    QJsonArray m_flagged;
};

// A learner starts the teacher's assignment from the daily page, answers a choice task and an
// open task, flags the first, asks to leave and stays, finishes from the last task, and is handed
// over to the attempt's result.
TEST(JourneyEeshAttempt, AnswerFlagAndFinishHandOverToTheResult)
{
    AttemptServer server;
    JourneyOptions options = tokenSignedInOptions(server.baseUrl());
    JourneyApp app(options);
    ASSERT_TRUE(app.signedInFirstRunToHome());
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);
    // The teacher's assignment on the daily page starts the attempt.
    app.click("home-tile/daily");
    ASSERT_TRUE(app.waitFor("daily-eesh-as1")) << app.visibleTexts().join(" | ").toStdString();
    app.click("daily-eesh-as1");
    ASSERT_TRUE(app.runUntil([&] { return server.starts.size() == 1; }));
    EXPECT_EQ(server.starts.front()["assignmentId"].toString(), "as1");
    EXPECT_EQ(server.starts.front()["mode"].toString(), "assignment");
    ASSERT_TRUE(app.waitFor("eesh-choice-B")) << app.visibleTexts().join(" | ").toStdString();
    const QString texts = app.visibleTexts().join(u' ');
    EXPECT_TRUE(texts.contains(QString::fromUtf8("1-р даалгавар"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("1 / 2"))) << texts.toStdString();
    EXPECT_TRUE(app.shown("eesh-timer"));
    EXPECT_TRUE(app.keyedItemsOutsideView().isEmpty()) << app.keyedItemsOutsideView().join(' ').toStdString();

    // The letter half of the key chooses (the other half strikes the letter out).
    ASSERT_TRUE(app.reachable("eesh-choice-B"));
    const QRectF letter = app.rectInView("eesh-choice-B");
    app.clickAt(QPoint(int(letter.left() + letter.width() / 5), int(letter.center().y())));
    app.run(300);
    ASSERT_TRUE(app.click("eesh-flag"));
    ASSERT_TRUE(app.runUntil([&] {
        return !server.saves.empty()
               && server.saves.back()["answers"].toObject().contains("chem-2021-A-1")
               && server.saves.back()["flagged"].toArray().contains("chem-2021-A-1");
    })) << server.saves.size() << " saves; "
        << (server.saves.isEmpty() ? "" : QJsonDocument(server.saves.back()).toJson().toStdString());

    // Back asks; staying keeps the page and its answer.
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("eesh-confirm-cancel"));
    app.click("eesh-confirm-cancel");
    app.run(500);
    ASSERT_TRUE(app.reachable("eesh-choice-B"));

    // The open task: two digits into the two boxes.
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-open-pad"));
    app.click("eesh-digit-0");
    app.click("eesh-digit-6");
    ASSERT_TRUE(app.runUntil([&] {
        return !server.saves.empty()
               && server.saves.back()["answers"].toObject().contains("chem-2021-A-2");
    }));
    const QJsonObject open = server.saves.back()["answers"].toObject()["chem-2021-A-2"].toObject();
    EXPECT_FALSE(open.isEmpty()) << QJsonDocument(server.saves.back()).toJson().toStdString();

    // The navigator tells both tasks apart.
    app.click("eesh-nav");
    ASSERT_TRUE(app.waitFor("eesh-nav-cell-0"));
    EXPECT_TRUE(app.shown("eesh-nav-cell-1"));
    app.click("eesh-nav-close");
    app.run(500);

    // Finishing from the last task hands over to the result page.
    ASSERT_TRUE(app.waitFor("eesh-finish"));
    app.click("eesh-finish");
    ASSERT_TRUE(app.waitFor("eesh-confirm-ok"));
    app.click("eesh-confirm-ok");
    ASSERT_TRUE(app.runUntil([&] { return server.finishes == 1; }));
    ASSERT_TRUE(app.runUntil(
        [&] { return root->router().currentLocation().format() == "/eesh/result/at1"; }))
        << root->router().currentLocation().format().toStdString();
    EXPECT_TRUE(app.waitFor("eesh-result-screen"));
}

// The task kinds beyond plain text and a figure, each met in the attempt as a learner pages
// through it: options laid out as a table, a text table with a labelled choices grid, a task
// made of two pictures opened in the viewer, and an open biology task whose boxes are grouped.
TEST(JourneyEeshAttempt, TablesGridsPicturesAndGroupedBoxesShowInTheAttempt)
{
    AttemptServer server(R"([
      {"id":"chem-2021-A-3","no":"3","kind":"mc","points":1,"text":{
        "blocks":[{"t":"p","s":"Бодис ба ангиллыг зөв холбосон мөр"}],
        "optHead":["Бодис","Ангилал"],
        "options":[{"k":"A","cells":["NaCl","давс"]},{"k":"B","cells":["H_{2}SO_{4}","хүчил"]},
                   {"k":"C","cells":["NaOH","шүлт"]},{"k":"D","cells":["H_{2}O","исэл"]},
                   {"k":"E","cells":["NH_{3}"]}]}},
      {"id":"chem-2021-A-4","no":"4","kind":"mc","points":1,"text":{"blocks":[
        {"t":"table","head":true,"rows":[["Уусмал","pH"],["HCl","1"],["NaOH","13"]]},
        {"t":"choices","cols":3,"items":[{"n":"1","s":"хүчил"},{"n":"2","s":"шүлт"},
                                         {"n":"3","s":"саармаг"},{"n":"4","s":"исэл"}]}],
        "options":[{"k":"A","s":"1, 2"},{"k":"B","s":"2, 3"},{"k":"C","s":"1, 3"},
                   {"k":"D","s":"3, 4"},{"k":"E","s":"1, 4"}]}},
      {"id":"chem-2021-A-5","no":"5","kind":"mc","points":1,
       "imgs":[{"src":"fig1.png","w":400,"h":200},{"src":"fig2.png","w":300,"h":300}]},
      {"id":"bio-2021-A-6","no":"6.1","kind":"open","points":3,
       "slots":[{"keys":["a","b"]},{"keys":["c","d"]},{"keys":["e","f","g"]}],
       "text":{"blocks":[{"t":"p","s":"Харьцаа [[a,b]], хувь [[c.d]], тоо [[efg]]"}]}}])");
    JourneyOptions options = tokenSignedInOptions(server.baseUrl());
    JourneyApp app(options);
    ASSERT_TRUE(app.signedInFirstRunToHome());
    app.click("home-tile/daily");
    ASSERT_TRUE(app.waitFor("daily-eesh-as1")) << app.visibleTexts().join(" | ").toStdString();
    app.click("daily-eesh-as1");
    ASSERT_TRUE(app.waitFor("eesh-choice-B")) << app.visibleTexts().join(" | ").toStdString();
    const auto saved = [&](const char* task) {
        return app.runUntil([&] {
            return !server.saves.empty() && server.saves.back()["answers"].toObject().contains(task);
        });
    };
    const auto chooseLetter = [&](const QString& key) {
        const QRectF letter = app.rectInView(key);
        app.clickAt(QPoint(int(letter.left() + letter.width() / 5), int(letter.center().y())));
        app.run(300);
    };

    // Past the open task to the options in a table; a letter chosen below is saved.
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-open-pad"));
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-option-table")) << app.visibleTexts().join(" | ").toStdString();
    chooseLetter("eesh-choice-B");
    EXPECT_TRUE(saved("chem-2021-A-3"));

    // A text table and the labelled choices grid.
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-text-table"));
    EXPECT_TRUE(app.shown("eesh-choices-grid"));

    // Two pictures: the first opens the viewer, which counts them; a click on its title, which
    // takes no focus, leaves Escape to close the viewer rather than to ask about leaving.
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-img-/eesh-img/fig1.png"));
    ASSERT_TRUE(app.click("eesh-img-/eesh-img/fig1.png"));
    ASSERT_TRUE(app.waitFor("eesh-viewer-counter"));
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("1 / 2")))
        << app.visibleTexts().join(" | ").toStdString();
    app.click("eesh-viewer-counter");
    app.run(300);
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("eesh-viewer"); }));
    app.run(300);
    EXPECT_FALSE(app.shown("eesh-confirm-cancel"));

    // The grouped boxes of the open biology task, typed into from the pad.
    ASSERT_TRUE(app.reachable("eesh-next"));
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-slot-group-ab")) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app.shown("eesh-slot-group-cd"));
    EXPECT_TRUE(app.shown("eesh-slot-group-efg"));
    app.click("eesh-digit-3");
    app.click("eesh-digit-4");
    EXPECT_TRUE(saved("bio-2021-A-6"));
    EXPECT_TRUE(app.keyedItemsOutsideView().isEmpty()) << app.keyedItemsOutsideView().join(' ').toStdString();
}

}  // namespace
}  // namespace zirvel::journey
