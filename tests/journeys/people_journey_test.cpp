// A signed-in learner opens the friends page from home against the local server: a friend's
// profile and back, the assistant from its row with a suggestion answered live, the small and the
// wide window, and the way back home by Escape and by the back button.
#include "journeys/journey_app.h"

#include "app/state/catalogue/subject_pick_gate.h"
#include "support/server/local_server.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

using test_support::LocalServer;

TEST(JourneyPeople, FriendsProfileAndAssistantFromHomeAndBack)
{
    if (!LocalServer::available())
        GTEST_SKIP() << "node or the server's packages are missing (scripts/setup.sh)";
    LocalServer server;
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    const LocalServer::Learner me = server.registerLearner(QString::fromUtf8("Бат"));
    const LocalServer::Learner saraa = server.registerLearner(QString::fromUtf8("Сараа"));
    ASSERT_FALSE(me.id.isEmpty());
    ASSERT_FALSE(saraa.id.isEmpty());
    ASSERT_TRUE(server.befriend(me, saraa));
    const QString friendRow = QStringLiteral("friend-row-") + saraa.id;
    JourneyApp app(signedInOptions(server.url().toString(),
                                   {.token = me.token, .id = me.id, .name = me.name, .email = me.email}));
    ASSERT_TRUE(app.firstRunToHome());
    // What the server answers comes in wall time, whatever the app's clock does.
    WallClock clock(app);
    const auto arrives = [&](const QString& key) { return clock.untilShown(key) && app.waitFor(key); };
    // The server offers both subjects, so home asks which one to start with once it knows: chemistry.
    ASSERT_TRUE(clock.until([&] {
        if (app.reachable("subject-pick-chem"))
            app.click("subject-pick-chem");
        return SubjectPickGate::asked() && !app.reachable("subject-pick-chem") && app.reachable("home");
    })) << app.visibleTexts().join(" | ").toStdString();
    // Whatever else the signed-in start asks of a new account, put off.
    for (int i = 0; i < 6; ++i) {
        clock.wait(600);
        bool asked = false;
        for (const QString& key : {QStringLiteral("heard-from-skip"), QStringLiteral("birth-year-later"),
                                   QStringLiteral("exam-prompt-skip")})
            if (app.reachable(key)) {
                app.waitFor(key);
                app.click(key);
                asked = true;
            }
        if (!asked)
            break;
    }
    ASSERT_TRUE(app.waitFor("home-tile/friends")) << app.visibleTexts().join(" | ").toStdString();
    app.click("home-tile/friends");
    ASSERT_TRUE(arrives(friendRow)) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app.reachable("friends-assistant"));
    for (const QSize size : {QSize(854, 480), QSize(1280, 720)}) {
        app.resizeView(size);
        app.run(300);
        EXPECT_TRUE(app.shown("friends-back")) << size.width() << ": " << app.visibleTexts().join(" | ").toStdString();
        EXPECT_TRUE(app.shown("friends-requests")) << size.width();
    }

    // A friend's profile, and back by its button.
    app.click(friendRow);
    ASSERT_TRUE(app.waitFor("user-profile"));
    EXPECT_TRUE(clock.untilText(QString::fromUtf8("Сараа")))
        << app.visibleTexts().join(" | ").toStdString();
    app.click("profile-back");
    ASSERT_TRUE(app.waitFor("friends-assistant"));

    // The assistant from its row: a suggestion is asked and answered through the realtime update.
    app.click("friends-assistant");
    ASSERT_TRUE(app.waitFor("assistant"));
    const QString chip = QString::fromUtf8("assistant-suggest-Моль гэж юу вэ?");
    ASSERT_TRUE(arrives(chip)) << app.visibleTexts().join(" | ").toStdString();
    app.click(chip);
    ASSERT_TRUE(clock.until([&] {
        for (const QString& text : app.visibleTexts())
            if (text.contains(QString::fromUtf8("Авогадрын тоо")))
                return true;
        return false;
    })) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.shown("assistant-typing"));
    EXPECT_TRUE(app.shown("assistant-input"));

    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("friends-back"));
    app.click("friends-back");
    EXPECT_TRUE(app.waitFor("home"));
}

}  // namespace
}  // namespace zirvel::journey
