#include "app/features/simulators/sims/organic_mechanism/view/om_screen.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A learner opens the organic mechanism simulator from the simulator list, plays the first
// reaction, switches the drawing style, answers the whole quiz to its end card and leaves by the
// back button; opened again, Escape leaves too. Every text reads whole after each step, at both
// window sizes and in both languages.
void walkTheMechanisms(const QString& language, QSize window)
{
    SCOPED_TRACE(language.toStdString() + " " + std::to_string(window.width()));
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(language));
    app.resizeView(window);
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-organic-mechanism", "organic-mechanism", "reaction"));
    ASSERT_TRUE(app.waitFor("om-stage"));
    auto* screen = qobject_cast<om::OrganicMechanismSimulator*>(app.find("organic-mechanism"));
    ASSERT_TRUE(screen);
    expectReadable(app, QStringLiteral("the first reaction"), true);

    ASSERT_TRUE(app.click("om-play"));
    ASSERT_TRUE(app.runUntil([&] { return screen->frameIndex() == 1; }, 4000));
    expectReadable(app, QStringLiteral("a mechanism step"), true);
    ASSERT_TRUE(app.click("om-repr"));
    ASSERT_TRUE(app.runUntil([&] { return screen->drawMode() == org::OrgDrawMode::condensed; }, 3000));
    expectReadable(app, QStringLiteral("condensed formulas"), true);

    ASSERT_TRUE(app.click("om-mode-quiz"));
    ASSERT_TRUE(app.waitFor("om-opt-0"));
    expectReadable(app, QStringLiteral("the first question"), true);
    for (int i = 0; i < int(screen->questions().size()); ++i) {
        ASSERT_TRUE(app.waitFor("om-opt-0"));
        ASSERT_TRUE(app.click(QStringLiteral("om-opt-%1").arg(screen->questions()[size_t(i)].correct)));
        ASSERT_TRUE(app.runUntil([&] { return screen->questionIndex() == i + 1; }, 4000));
    }
    ASSERT_TRUE(app.waitFor("om-quiz-done"));
    EXPECT_EQ(screen->score(), 10);
    expectReadable(app, QStringLiteral("the end card"), true);

    EXPECT_TRUE(app.leavesSimulatorBothWays("sim-organic-mechanism", "organic-mechanism", "reaction"));
}

TEST(JourneyOrganicMechanism, PlayDrawAndTheQuizInMongolianAndEnglishAtBothSizes)
{
    for (const QString& language : {QStringLiteral("mn"), QStringLiteral("en")})
        for (const QSize window : {QSize(1280, 720), QSize(854, 480)})
            walkTheMechanisms(language, window);
}

}  // namespace
}  // namespace zirvel::journey
