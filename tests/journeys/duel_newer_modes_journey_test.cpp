#include "journeys/journey_app.h"

#include "app/features/duel/areas/balloon_sky_geometry.h"
#include "app/features/duel/areas/bubbles_area.h"
#include "platform/time/clock.h"
#include "support/outside_peer.h"
#include "support/socketio/socketio_test_server.h"

#include <QGraphicsView>
#include <QThread>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A signed-in learner on the smallest window opens a duel mode from the lobby and plays it
// against the duel referee's bot, which plays one scripted round of each mode.
class JourneyDuelNewerModes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
        referee.setScript(QStringLiteral("duel_referee.js"));
        // One round of the modes that deal several: each case plays a duel to its end.
        ASSERT_TRUE(referee.start(0, {QStringLiteral("--bot-offer-ms"), QStringLiteral("200"),
                                      QStringLiteral("--countdown-ms"), QStringLiteral("200"),
                                      QStringLiteral("--scripted-rounds"), QStringLiteral("1")}))
            << referee.errorText().toStdString();
        JourneyOptions options = signedInOptions(referee.url().toString());
        options.window = QSize(854, 480);
        app = std::make_unique<JourneyApp>(options);
    }
    // The referee works in real time.
    bool realWait(const std::function<bool()>& done, int limitMs = 20000)
    {
        return app->runUntil(
            [&] {
                QThread::msleep(5);
                return done();
            },
            limitMs);
    }
    bool realWait(const QString& key) { return realWait([&] { return app->shown(key); }); }
    std::string texts() const { return app->visibleTexts().join(" | ").toStdString(); }
    // From home through the lobby's category and mode tiles and the bot offer into the area.
    void openAgainstTheBot(const char* category, const char* mode, const QString& area)
    {
        ASSERT_TRUE(app->firstRunToHome());
        ASSERT_TRUE(app->waitFor("home-tile/duel"));
        app->click("home-tile/duel");
        ASSERT_TRUE(app->waitFor("duel-lobby"));
        app->click(QLatin1String(category));
        ASSERT_TRUE(app->waitFor(QStringLiteral("lobby-mode-") + QLatin1String(mode)));
        app->click(QStringLiteral("lobby-mode-") + QLatin1String(mode));
        app->run(300);
        app->click("lobby-random");
        ASSERT_TRUE(realWait("duel-wait-bot")) << texts();
        app->click("duel-wait-bot");
        ASSERT_TRUE(realWait(area)) << texts();
    }

    test_support::SocketIoTestServer referee;
    std::unique_ptr<JourneyApp> app;
};

// The number duel: the question's equation and keypad fit the small window; the right
// coefficient typed on the keypad wins before the bot's right answer comes, and the result
// page follows.
TEST_F(JourneyDuelNewerModes, ANumberDuelIsWonOnTheKeypadOnTheSmallestWindow)
{
    openAgainstTheBot("lobby-cat-0", "numbers", QStringLiteral("duel-numbers-area"));
    ASSERT_TRUE(realWait("num-equation")) << texts();
    EXPECT_TRUE(app->keyedItemsOutsideView().isEmpty()) << app->keyedItemsOutsideView().join(", ").toStdString();
    QThread::msleep(300);  // past the referee's start
    app->click("num-key-2");
    EXPECT_TRUE(app->visibleTexts().contains(QStringLiteral("2"))) << texts();
    app->click("num-key-submit");
    ASSERT_TRUE(realWait("duel-result")) << texts();
    // The result's title and score come in after its intro, later on a busy machine.
    EXPECT_TRUE(realWait([&] { return app->visibleTexts().contains(QStringLiteral("Та хожлоо!")); })) << texts();
    EXPECT_TRUE(realWait([&] { return app->visibleTexts().contains(QStringLiteral("1 : 0")); })) << texts();
}

// The balloon duel: a press on a rising sodium balloon (the rule is "metal") pops it for the
// player; the bot pops the iron one and the phase ends on the result page, one all.
TEST_F(JourneyDuelNewerModes, ABalloonIsPoppedWhereItRisesOnTheSmallestWindow)
{
    openAgainstTheBot("lobby-cat-1", "bubbles", QStringLiteral("duel-bubbles-area"));
    BalloonSky* sky = nullptr;
    ASSERT_TRUE(realWait([&] {
        sky = dynamic_cast<BalloonSky*>(app->find(QStringLiteral("bubbles-sky")));
        return sky && sky->shown() && !sky->shown()->balloons.isEmpty();
    })) << texts();
    EXPECT_TRUE(app->keyedItemsOutsideView().isEmpty()) << app->keyedItemsOutsideView().join(", ").toStdString();
    const Balloon sodium = sky->shown()->balloons.at(0);
    ASSERT_EQ(sodium.label, QStringLiteral("Na"));
    const QSizeF size = sky->size();
    const BalloonGeom g =
        balloonGeom(sodium.label.size(), sodium.x, balloonBaseSize(size.height()), size.width(), size.height());
    const QPointF at = sky->mapToScene(g.center(sodium.progressAt(platform::time::nowMs())));
    app->clickAt(app->view()->mapFromScene(at));
    ASSERT_TRUE(realWait([&] {
        const BubblesExt* shown = sky->shown();
        return shown && shown->popped.contains(sodium.id);
    })) << texts();
    EXPECT_EQ(sky->shown()->popped.value(sodium.id).by, QStringLiteral("you"));
    EXPECT_TRUE(sky->shown()->popped.value(sodium.id).good);
    ASSERT_TRUE(realWait("duel-result")) << texts();
    // The scores count up after the result's intro.
    EXPECT_TRUE(realWait([&] { return app->visibleTexts().contains(QStringLiteral("1 : 1")); })) << texts();
}

}  // namespace
}  // namespace zirvel::journey
