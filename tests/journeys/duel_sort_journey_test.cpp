#include "journeys/journey_app.h"

#include "support/outside_peer.h"
#include "support/socketio/socketio_test_server.h"

#include <QThread>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A signed-in learner plays a sorting duel against the duel referee's bot: from the lobby's
// tile, through the bot offer, into the sorting area, where a bin tap is judged and the next
// item comes; the leave dialog and the smallest window on the way.
TEST(JourneyDuelSort, FromTheLobbyABinTapIsJudgedAndTheNextItemComes)
{
    ZIRVEL_REQUIRE_PEER(test_support::SocketIoTestServer::nodeAvailable(), "node");
    test_support::SocketIoTestServer referee;
    referee.setScript(QStringLiteral("duel_referee.js"));
    ASSERT_TRUE(referee.start(0, {QStringLiteral("--bot-offer-ms"), QStringLiteral("200"),
                                  QStringLiteral("--countdown-ms"), QStringLiteral("200"),
                                  QStringLiteral("--bot-answer-ms"), QStringLiteral("60000")}))
        << referee.errorText().toStdString();
    JourneyApp app(signedInOptions(referee.url().toString()));
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.waitFor("home-tile/duel"));
    app.click("home-tile/duel");
    ASSERT_TRUE(app.waitFor("duel-lobby"));
    app.click("lobby-cat-1");
    ASSERT_TRUE(app.waitFor("lobby-mode-sort"));
    app.click("lobby-mode-sort");
    app.run(300);
    app.click("lobby-random");
    // The referee works in real time: let it offer the bot.
    const auto realWait = [&](const QString& key) {
        return app.runUntil(
            [&] {
                QThread::msleep(5);
                return app.shown(key);
            },
            20000);
    };
    ASSERT_TRUE(realWait("duel-wait-bot")) << app.visibleTexts().join(" | ").toStdString();
    app.click("duel-wait-bot");
    ASSERT_TRUE(realWait("duel-sort-area")) << app.visibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(realWait("duel-sort-bin-0"));
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("1/10")));
    QThread::msleep(300);  // past the referee's start
    app.click("duel-sort-bin-0");
    ASSERT_TRUE(app.runUntil(
        [&] {
            QThread::msleep(5);
            return app.visibleTexts().contains(QStringLiteral("2/10"));
        },
        20000))
        << app.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app.shown("duel-sort-badge")) << "the judged answer flashes";

    app.resizeView(QSize(854, 480));
    // The score chip that floats over a badge for 800 ms reaches above a low window's top edge
    // with its empty upper margin; the layout is checked once it has gone.
    app.run(1000);
    EXPECT_TRUE(app.keyedItemsOutsideView().isEmpty())
        << app.keyedItemsOutsideView().join(", ").toStdString();

    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("duel-leave"));
    app.click("duel-leave-keep");
    app.run(400);
    EXPECT_TRUE(app.shown("duel-sort-area"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("duel-leave"));
    app.click("duel-leave-confirm");
    // The left duel is lost: its result says so, and the lobby is a tap away.
    ASSERT_TRUE(app.waitFor("duel-result-other")) << app.visibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(app.visibleTexts().contains(QString::fromUtf8("Та дуэлээс гарсан тул хожигдлоо")))
        << app.visibleTexts().join(" | ").toStdString();
    app.click("duel-result-other");
    EXPECT_TRUE(app.waitFor("duel-lobby")) << app.visibleTexts().join(" | ").toStdString();
}

}  // namespace
}  // namespace zirvel::journey
