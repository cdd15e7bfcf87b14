// The app against its own local server (server/main.js, started on a free loopback port with a
// fresh data folder): the sample learner signs in, takes an exam-practice paper to its end and
// reviews it, and asks the assistant, whose answer leads to its topic. And the server killed in
// the middle of an attempt: the attempt says it is offline and keeps every answer, which reaches
// the restarted server, where the account and the saved answers are still there.
#include "journeys/journey_app.h"

#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"
#include "support/outside_peer.h"
#include "support/server/local_server.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <boost/json/object.hpp>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using test_support::LocalServer;

const QString kEmail = QStringLiteral("learner@zirvel.test");
const QString kPassword = QStringLiteral("learner123");

std::string textsOf(const JourneyApp& app)
{
    return app.visibleTexts().join(" | ").toStdString();
}

ZirvelApp* appRoot(const JourneyApp& app)
{
    for (QGraphicsItem* item : app.view()->scene()->items())
        if (auto* root = qobject_cast<ZirvelApp*>(item->toGraphicsObject()))
            return root;
    return nullptr;
}

// With ZIRVEL_JOURNEY_SHOTS set to a folder, the view is saved there under `name` (for looking at).
void shot(const JourneyApp& app, const char* name)
{
    const QByteArray dir = qgetenv("ZIRVEL_JOURNEY_SHOTS");
    if (!dir.isEmpty())
        app.view()->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QLatin1String(name) + ".png");
}

// Shown within `ms` of wall time (the server answers in real time) and settled.
bool arrives(WallClock& clock, JourneyApp& app, const QString& key, int ms = 20000)
{
    return clock.untilShown(key, ms) && app.waitFor(key);
}

// Home's sign-in with the e-mail and the password, and the questions asked of an account put off.
void signIn(WallClock& clock, JourneyApp& app)
{
    ASSERT_TRUE(app.waitFor("home-login"));
    app.click("home-login");
    ASSERT_TRUE(app.waitFor("auth-field-email"));
    app.click("auth-field-email");
    app.typeText(kEmail);
    app.pressKey(Qt::Key_Return);
    ASSERT_TRUE(arrives(clock, app, "auth-field-password")) << textsOf(app);
    app.click("auth-field-password");
    app.typeText(kPassword);
    app.pressKey(Qt::Key_Return);
    const QStringList later = {"heard-from-skip", "birth-year-later", "exam-prompt-skip"};
    ASSERT_TRUE(clock.until([&] { return app.reachable("home") && !app.shown("auth-screen"); }))
        << textsOf(app);
    // Whatever the signed-in start asks, put off.
    for (int i = 0; i < 6; ++i) {
        clock.wait(600);
        bool asked = false;
        for (const QString& key : later)
            if (app.reachable(key)) {
                app.waitFor(key);
                app.click(key);
                asked = true;
            }
        if (!asked)
            break;
    }
    ASSERT_TRUE(app.reachable("home")) << textsOf(app);
    ASSERT_TRUE(app.waitFor("home-tile/eesh"));
}

// The letter half of a choice key chooses it (the other half strikes the letter out).
void choose(JourneyApp& app, const QString& letter)
{
    const QString key = QStringLiteral("eesh-choice-") + letter;
    ASSERT_TRUE(app.waitFor(key));
    const QRectF rect = app.rectInView(key);
    app.clickAt(QPoint(int(rect.left() + rect.width() / 5), int(rect.center().y())));
    app.run(300);
}

// From home through the hub and the picker into a timed attempt of the newest chemistry paper;
// the attempt's id.
QString startNewestPaper(WallClock& clock, JourneyApp& app, ZirvelApp* root)
{
    app.click("home-tile/eesh");
    if (!arrives(clock, app, "eesh-mode-full"))
        return {};
    app.click("eesh-mode-full");
    if (!arrives(clock, app, "eesh-pick-start") || !clock.untilText(QString::fromUtf8("2025 · A")))
        return {};
    app.click("eesh-pick-start");
    if (!arrives(clock, app, "eesh-confirm-ok"))
        return {};
    app.click("eesh-confirm-ok");
    QString id;
    clock.until([&] {
        const QString at = root->router().currentLocation().format();
        if (at.startsWith("/eesh/attempt/"))
            id = at.mid(QStringLiteral("/eesh/attempt/").size());
        return !id.isEmpty();
    });
    if (id.isEmpty() || !arrives(clock, app, "eesh-choice-B"))
        return {};
    return id;
}

// The answers the server holds for the attempt, asked with a sign-in of its own.
boost::json::object answersOnServer(const LocalServer& server, const QString& attemptId)
{
    const QString token = server.signIn(kEmail, kPassword);
    const LocalServer::Reply reply =
        server.request("GET", QStringLiteral("/api/eesh/attempts/") + attemptId, nullptr, token);
    if (reply.status != 200 || !reply.json.is_object())
        return {};
    const auto* answers = reply.json.as_object().if_contains("answers");
    return answers && answers->is_object() ? answers->as_object() : boost::json::object();
}

TEST(JourneyLocalServer, TheSampleLearnerFinishesAndReviewsAPaperAndTheAssistantLeadsToATopic)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    JourneyOptions options;
    options.backend = server.url().toString();
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome());
    ZirvelApp* root = appRoot(app);
    ASSERT_TRUE(root);
    auto location = [&] { return root->router().currentLocation().format(); };
    WallClock clock(app);
    signIn(clock, app);
    if (HasFatalFailure())
        return;

    // The newest chemistry paper: the first task answered right, the second wrong, the rest left.
    const QString id = startNewestPaper(clock, app, root);
    ASSERT_FALSE(id.isEmpty()) << location().toStdString() << ": " << textsOf(app);
    EXPECT_TRUE(app.shown("eesh-task-chem-2025-A-1")) << textsOf(app);
    choose(app, "B");
    shot(app, "attempt");
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-task-chem-2025-A-2"));
    choose(app, "A");
    ASSERT_TRUE(clock.until([&] { return answersOnServer(server, id).size() == 2; })) << textsOf(app);
    for (int i = 2; i < 7; ++i) {
        ASSERT_TRUE(app.waitFor("eesh-next"));
        app.click("eesh-next");
        app.run(300);
    }
    ASSERT_TRUE(app.waitFor("eesh-finish")) << textsOf(app);
    app.click("eesh-finish");
    ASSERT_TRUE(app.waitFor("eesh-confirm-ok"));
    app.click("eesh-confirm-ok");
    ASSERT_TRUE(clock.until([&] { return location() == "/eesh/result/" + id; })) << location().toStdString();
    ASSERT_TRUE(arrives(clock, app, "eesh-result-percent")) << textsOf(app);
    // One point of ten.
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("10"))) << textsOf(app);
    shot(app, "result");

    // The review of the missed task shows the right answer and why the chosen one is wrong.
    ASSERT_TRUE(arrives(clock, app, "eesh-grid-chem-2025-A-2"));
    app.click("eesh-grid-chem-2025-A-2");
    ASSERT_TRUE(arrives(clock, app, "eesh-review-chem-2025-A-2")) << location().toStdString();
    const QString review = app.visibleTexts().join(u' ');
    EXPECT_TRUE(review.contains(QString::fromUtf8("Зөв хариу: C"))) << review.toStdString();
    EXPECT_TRUE(review.contains(QString::fromUtf8("Нэрмэл ус"))) << review.toStdString();
    ASSERT_TRUE(arrives(clock, app, "eesh-link-topic-tsever-bodis-holits")) << textsOf(app);
    shot(app, "review");

    // The assistant answers a suggested question; its topic button opens the topic.
    (void)root->router().push(QStringLiteral("/assistant"));
    const QString chip = QString::fromUtf8("assistant-suggest-Урвалын тэгшитгэлийг яаж тэнцүүлэх вэ?");
    ASSERT_TRUE(arrives(clock, app, chip)) << textsOf(app);
    app.click(chip);
    const QString topic = QStringLiteral("assistant-topic-urvalyn-tegshitgel");
    ASSERT_TRUE(clock.until([&] {
        const QGraphicsObject* button = app.find(topic);
        return button && button->boundingRect().height() > 0;
    })) << textsOf(app);
    ASSERT_TRUE(app.waitFor(topic));
    EXPECT_TRUE(app.visibleTexts().join(u' ').contains(QString::fromUtf8("СЭДЭВ ҮЗЭХ: Урвалын тэгшитгэл")))
        << textsOf(app);
    shot(app, "assistant");
    app.click(topic);
    ASSERT_TRUE(clock.until([&] { return location() == "/topic/urvalyn-tegshitgel"; })) << location().toStdString();
    app.run(600);
    shot(app, "topic");
}

TEST(JourneyLocalServer, AServerKilledInTheMiddleOfAnAttemptLosesNoAnswer)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    JourneyOptions options;
    options.backend = server.url().toString();
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome());
    ZirvelApp* root = appRoot(app);
    ASSERT_TRUE(root);
    WallClock clock(app);
    signIn(clock, app);
    if (HasFatalFailure())
        return;
    const QString id = startNewestPaper(clock, app, root);
    ASSERT_FALSE(id.isEmpty()) << textsOf(app);

    choose(app, "B");
    ASSERT_TRUE(clock.until([&] { return answersOnServer(server, id).size() == 1; }));
    ASSERT_TRUE(arrives(clock, app, "eesh-save-saved")) << textsOf(app);

    // The server dies; the next answers are kept on this side and the attempt says it is offline.
    server.kill();
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-task-chem-2025-A-2"));
    choose(app, "C");
    ASSERT_TRUE(arrives(clock, app, "eesh-save-offline")) << textsOf(app);
    shot(app, "attempt-offline");
    EXPECT_TRUE(app.visibleTexts().contains(QString::fromUtf8("Сүлжээгүй"))) << textsOf(app);
    app.click("eesh-next");
    ASSERT_TRUE(app.waitFor("eesh-task-chem-2025-A-3"));
    choose(app, "A");
    EXPECT_TRUE(app.shown("eesh-save-offline"));

    // Back again on the same port and data: the account signs in, the answer saved before the
    // kill is there, and the app's retry brings the two given while it was down.
    ASSERT_TRUE(server.restart()) << server.errorText().toStdString();
    EXPECT_FALSE(server.signIn(kEmail, kPassword).isEmpty());
    ASSERT_TRUE(clock.until([&] { return answersOnServer(server, id).size() == 3; }, 40000))
        << textsOf(app);
    const boost::json::object answers = answersOnServer(server, id);
    EXPECT_EQ(answers.at("chem-2025-A-1"), "B");
    EXPECT_EQ(answers.at("chem-2025-A-2"), "C");
    EXPECT_EQ(answers.at("chem-2025-A-3"), "A");
    EXPECT_TRUE(arrives(clock, app, "eesh-save-saved")) << textsOf(app);
}

}  // namespace
}  // namespace zirvel::journey
