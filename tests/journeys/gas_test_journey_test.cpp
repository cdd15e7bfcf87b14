#include "app/features/simulators/sims/gas_test/view/gt_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A learner opens the gas test lab from the simulator list, runs lime water on carbon dioxide and
// reads that it turns milky, answers one quiz sample, and leaves by the back button; opened again,
// Escape leaves too. Every text reads whole, at both window sizes and in both languages.
void walkTheLab(const QString& language, QSize window)
{
    SCOPED_TRACE(language.toStdString() + " " + std::to_string(window.width()));
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    app.resizeView(window);
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-gas-test", "gas-test", "reaction"));
    ASSERT_TRUE(app.waitFor("gt-test-limewater"));
    expectReadable(app, QStringLiteral("the lab at start"), true);

    ASSERT_TRUE(app.click("gt-sample-co2"));
    ASSERT_TRUE(app.click("gt-test-limewater"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("gt-mark-limewater"); }, 3000));
    auto* screen = qobject_cast<gt::GasTestSimulator*>(app.find("gas-test"));
    ASSERT_TRUE(screen);
    ASSERT_TRUE(app.runUntil([&] { return screen->lab().observed(); }, 4000));
    app.run(800);
    const QString milky = language == u"en" ? QStringLiteral("The lime water turned milky!")
                                            : QStringLiteral("Шохойн ус сүү шиг булингартлаа!");
    EXPECT_TRUE(app.visibleTexts().contains(milky)) << app.visibleTexts().join(" | ").toStdString();
    expectReadable(app, QStringLiteral("lime water on carbon dioxide"), true);

    ASSERT_TRUE(app.click("gt-quiz"));
    ASSERT_TRUE(app.waitFor("gt-score"));
    const QString sample = screen->lab().sample().id;
    ASSERT_TRUE(app.click("gt-test-burningSplint"));
    ASSERT_TRUE(app.runUntil([&] { return screen->lab().observed(); }, 4000));
    ASSERT_TRUE(app.click("gt-sample-" + sample));
    ASSERT_TRUE(app.waitFor("gt-next"));
    EXPECT_EQ(screen->lab().score(), 1);
    expectReadable(app, QStringLiteral("a quiz sample answered"), true);

    EXPECT_TRUE(app.leavesSimulatorBothWays("sim-gas-test", "gas-test", "reaction"));
}

TEST(JourneyGasTest, LimeWaterAndAQuizSampleInMongolianAndEnglishAtBothSizes)
{
    for (const QString& language : {QStringLiteral("mn"), QStringLiteral("en")})
        for (const QSize window : {QSize(1280, 720), QSize(854, 480)})
            walkTheLab(language, window);
}

}  // namespace
}  // namespace zirvel::journey
