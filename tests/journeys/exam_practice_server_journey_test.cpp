// Exam practice as a new learner meets it on the app's local server (server/main.js on
// loopback): a full paper finished with three of its ten points leaves the hub's readiness at
// what the paper showed and the week's goal counting what was done; the playground's today chip
// counts an answer at once; the weekly contest's task grid numbers its tasks by their place.
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"
#include "support/outside_peer.h"
#include "support/server/local_server.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using test_support::LocalServer;

std::string textsOf(const JourneyApp& app)
{
    return app.visibleTexts().join(" | ").toStdString();
}

// Every text the item with this key and its children draw, joined by spaces.
QString textUnder(const QGraphicsItem* item)
{
    if (!item || !item->isVisible())
        return {};
    QStringList parts{drawnText(item)};
    for (const QGraphicsItem* child : item->childItems())
        parts << textUnder(child);
    parts.removeAll(QString());
    return parts.join(u' ');
}
QString textUnder(const JourneyApp& app, const QString& key)
{
    return textUnder(app.find(key));
}

// The week's goal on the hub's plan card: "7 хоног {done}/{goals}".
QString weekGoal(const JourneyApp& app)
{
    static const QRegularExpression goal(QString::fromUtf8("7 хоног \\d+/\\d+"));
    return goal.match(textUnder(app, QStringLiteral("eesh-plan-card"))).captured(0);
}

// Shown within `ms` of wall time (the server answers in real time) and settled.
bool arrives(WallClock& clock, JourneyApp& app, const QString& key, int ms = 20000)
{
    return clock.untilShown(key, ms) && app.waitFor(key);
}

// Whatever a signed-in home asks, put off (the subject it asks for: chemistry).
void putOffQuestions(WallClock& clock, JourneyApp& app)
{
    for (int i = 0; i < 8; ++i) {
        clock.wait(600);
        bool asked = false;
        // One question at a time: an answer brings the next page, and a notice leaving may move
        // the page's controls, so each is pressed only once it has settled where it shows.
        for (const QString& key : {"heard-from-skip", "birth-year-later", "exam-prompt-skip", "subject-pick-chem"})
            if (app.reachable(key) && app.waitFor(key) && app.reachable(key)) {
                app.click(key);
                asked = true;
                break;
            }
        if (!asked)
            break;
    }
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

// A new learner on the server, signed in on an earlier start, at home.
struct NewLearner {
    explicit NewLearner(const LocalServer& server)
        : account(server.registerLearner(QString::fromUtf8("Сараа")))
        , app([&] {
            SignedInLearner me;
            me.token = account.token;
            me.id = account.id;
            me.name = account.name;
            me.email = account.email;
            return signedInOptions(server.url().toString(), me);
        }())
    {
    }
    bool atHome()
    {
        if (account.id.isEmpty() || !app.firstRunToHome())
            return false;
        clock.emplace(app);
        putOffQuestions(*clock, app);
        return app.waitFor("home-tile/eesh");
    }
    LocalServer::Learner account;
    JourneyApp app;
    std::optional<WallClock> clock;
};

TEST(JourneyExamPracticeServer, AThirtyPercentPaperLeavesReadinessAndTheWeeksGoalTrue)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    NewLearner me(server);
    ASSERT_TRUE(me.atHome()) << textsOf(me.app);
    JourneyApp& app = me.app;
    WallClock& clock = *me.clock;
    ZirvelApp* root = app.root();
    ASSERT_TRUE(root);

    // The hub before anything is done.
    app.click("home-tile/eesh");
    ASSERT_TRUE(arrives(clock, app, "eesh-readiness-value")) << textsOf(app);
    ASSERT_TRUE(arrives(clock, app, "eesh-plan-card")) << textsOf(app);
    const QString goalBefore = weekGoal(app);
    EXPECT_EQ(goalBefore, QString::fromUtf8("7 хоног 0/4")) << textUnder(app, "eesh-plan-card").toStdString();
    EXPECT_EQ(textUnder(app, "eesh-readiness-value"), QString::fromUtf8("—"));
    // The full-paper card counts the tasks of the server's own papers.
    EXPECT_TRUE(clock.untilText(QString::fromUtf8("Он, хувилбараа сонгоно · 6–7 даалгавар · 100 мин")))
        << textUnder(app, "eesh-mode-full").toStdString();

    // The newest chemistry paper: its first three tasks right (one point each), the rest left.
    app.click("eesh-mode-full");
    ASSERT_TRUE(arrives(clock, app, "eesh-pick-start")) << textsOf(app);
    ASSERT_TRUE(clock.untilText(QString::fromUtf8("2025 · A"))) << textsOf(app);
    app.click("eesh-pick-start");
    ASSERT_TRUE(arrives(clock, app, "eesh-confirm-ok"));
    app.click("eesh-confirm-ok");
    ASSERT_TRUE(arrives(clock, app, "eesh-choice-B")) << textsOf(app);
    const QString answers[] = {"B", "C", "A"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(app.waitFor(QStringLiteral("eesh-task-chem-2025-A-%1").arg(i + 1))) << textsOf(app);
        choose(app, answers[i]);
        if (HasFatalFailure())
            return;
        app.click("eesh-next");
        app.run(300);
    }
    for (int i = 3; i < 7 && !app.shown("eesh-finish"); ++i) {
        ASSERT_TRUE(app.waitFor("eesh-next"));
        app.click("eesh-next");
        app.run(300);
    }
    ASSERT_TRUE(app.waitFor("eesh-finish")) << textsOf(app);
    app.click("eesh-finish");
    ASSERT_TRUE(app.waitFor("eesh-confirm-ok"));
    app.click("eesh-confirm-ok");
    ASSERT_TRUE(arrives(clock, app, "eesh-result-percent")) << textsOf(app);
    EXPECT_EQ(textUnder(app, "eesh-result-percent").remove(u'%').trimmed(), QStringLiteral("30")) << textsOf(app);

    // The hub again: readiness is the share of the paper's tasks answered right (three of seven,
    // the two open tasks missed with the rest), not a full bar, and the week's goal counts the same
    // goals as before, none of them done by a full paper.
    ASSERT_TRUE(clock.escapeToHome()) << textsOf(app);
    putOffQuestions(clock, app);
    ASSERT_TRUE(clock.until([&] { return app.reachable("home-tile/eesh"); }, 5000)) << textsOf(app);
    app.waitFor("home-tile/eesh");
    app.click("home-tile/eesh");
    ASSERT_TRUE(arrives(clock, app, "eesh-readiness-value")) << textsOf(app);
    EXPECT_TRUE(clock.until([&] { return textUnder(app, "eesh-readiness-value") == QStringLiteral("43%"); }, 5000))
        << textUnder(app, "eesh-readiness-value").toStdString() << "\n" << textsOf(app);
    ASSERT_TRUE(arrives(clock, app, "eesh-plan-card")) << textsOf(app);
    EXPECT_EQ(weekGoal(app), goalBefore) << textUnder(app, "eesh-plan-card").toStdString();
    expectReadable(app, QStringLiteral("exam hub after a paper"));

    // The playground: one answer, and its today chip counts it where it stands.
    app.click("eesh-mode-playground");
    ASSERT_TRUE(arrives(clock, app, "eesh-playground-today")) << textsOf(app);
    EXPECT_EQ(textUnder(app, "eesh-playground-today"), QString::fromUtf8("Өнөөдөр 0 даалгавар"));
    // The served task is any of the papers': a choice is answered by its letter A, an open task
    // by 1 in each of its boxes and the check button.
    ASSERT_TRUE(clock.until([&] { return app.reachable("eesh-choice-A") || app.reachable("eesh-digit-1"); }))
        << textsOf(app);
    if (app.reachable("eesh-choice-A")) {
        choose(app, "A");
    } else {
        // Each digit fills the box in turn; those past the last box change nothing.
        for (int i = 0; i < 8; ++i) {
            app.click("eesh-digit-1");
            app.run(200);
        }
        ASSERT_TRUE(arrives(clock, app, "eesh-solve-check")) << textsOf(app);
        app.click("eesh-solve-check");
    }
    EXPECT_TRUE(clock.until([&] {
        return textUnder(app, "eesh-playground-today") == QString::fromUtf8("Өнөөдөр 1 даалгавар");
    }, 5000)) << textUnder(app, "eesh-playground-today").toStdString() << ": " << textsOf(app);
    expectReadable(app, QStringLiteral("playground after an answer"));
}

// The weekly contest deals tasks of several papers; its task list numbers them 1, 2, 3 … by
// their place, as the grid of its result does.
TEST(JourneyExamPracticeServer, TheContestsTaskListNumbersItsTasksByTheirPlace)
{
    ZIRVEL_REQUIRE_PEER(LocalServer::available(), "the local server (node and its packages)");
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    NewLearner me(server);
    ASSERT_TRUE(me.atHome()) << textsOf(me.app);
    JourneyApp& app = me.app;
    WallClock& clock = *me.clock;

    app.click("home-tile/eesh");
    // Each year's short paper is counted as the server will deal it; closing asks for nothing.
    ASSERT_TRUE(arrives(clock, app, "eesh-mode-mini")) << textsOf(app);
    ASSERT_TRUE(clock.untilText(QString::fromUtf8("Он, хувилбараа сонгоно · 6–7 даалгавар · 100 мин")));
    app.click("eesh-mode-mini");
    ASSERT_TRUE(arrives(clock, app, "eesh-mini-close")) << textsOf(app);
    for (const char* pill : {"Бүх оноос · 9 даалгавар", "2025 · 7 даалгавар", "2024 · 6 даалгавар"})
        EXPECT_TRUE(clock.untilText(QString::fromUtf8(pill))) << pill << textsOf(app);
    app.click("eesh-mini-close");
    ASSERT_TRUE(arrives(clock, app, "eesh-contest-row")) << textsOf(app);
    app.click("eesh-contest-row");
    ASSERT_TRUE(arrives(clock, app, "eesh-contest-start")) << textsOf(app);
    app.click("eesh-contest-start");
    if (clock.until([&] { return app.reachable("eesh-confirm-ok"); }, 3000)) {
        app.waitFor("eesh-confirm-ok");
        app.click("eesh-confirm-ok");
    }
    ASSERT_TRUE(arrives(clock, app, "eesh-nav")) << textsOf(app);
    app.click("eesh-nav");
    ASSERT_TRUE(arrives(clock, app, "eesh-nav-cell-0")) << textsOf(app);
    QStringList numbers;
    QStringList expected;
    for (int i = 0; app.shown(QStringLiteral("eesh-nav-cell-%1").arg(i)); ++i) {
        numbers << textUnder(app, QStringLiteral("eesh-nav-cell-%1").arg(i));
        expected << QString::number(i + 1);
    }
    EXPECT_GE(numbers.size(), 3) << numbers.join(", ").toStdString();
    EXPECT_EQ(numbers, expected) << numbers.join(", ").toStdString();
    expectReadable(app, QStringLiteral("contest task list"));

    // Out of the attempt (its clock keeps running on the server) and home again, where what home
    // asks on a first visit waits for it to be in view.
    for (const char* key : {"eesh-nav-close", "eesh-back", "eesh-confirm-ok"})
        if (clock.until([&] { return app.reachable(key); }, 2000)) {
            app.waitFor(key);
            app.click(key);
        }
    clock.escapeToHome();
    putOffQuestions(clock, app);
    EXPECT_TRUE(clock.until([&] { return app.reachable("home"); }, 5000)) << textsOf(app);
}

}  // namespace
}  // namespace zirvel::journey
