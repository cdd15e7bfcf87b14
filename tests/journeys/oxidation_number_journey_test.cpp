#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "journeys/sim_visit.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// The last one is a compact window, where the prompt stands above the controls.
const auto kPlaces = ::testing::Values(SimVisit{"mn", {1280, 720}}, SimVisit{"mn", {854, 480}},
                                       SimVisit{"en", {1280, 720}}, SimVisit{"en", {854, 480}},
                                       SimVisit{"mn", {680, 480}});

class JourneyOxidationNumber : public ::testing::TestWithParam<SimVisit> {};

// A learner opens the oxidation numbers from the list, tries a wrong number on potassium
// permanganate, finds +7, sees the tick on its tile from the next task and leaves both ways.
TEST_P(JourneyOxidationNumber, SolvesPermanganate)
{
    const SimVisit& place = GetParam();
    const bool en = inEnglish(place);
    JourneyApp app;
    ASSERT_TRUE(openSimulatorAt(app, place, QStringLiteral("sim-oxidation-number"),
                                QStringLiteral("oxidation-number"), QStringLiteral("reaction")));
    EXPECT_EQ(shownText(app, "ox-count"),
              en ? QStringLiteral("0 / 20 found") : QString::fromUtf8("0 / 20 оллоо"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("opened"), true));

    ASSERT_TRUE(app.click("ox-task-4"));
    ASSERT_TRUE(
        app.runUntil([&] { return shownText(app, "ox-formula") == QString::fromUtf8("KMnO₄"); }));
    EXPECT_EQ(shownText(app, "ox-name"), en ? QStringLiteral("potassium permanganate")
                                            : QString::fromUtf8("калийн перманганат"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("permanganate")));

    ASSERT_TRUE(app.click("ox-check"));
    ASSERT_TRUE(app.runUntil([&] {
        return shownText(app, "ox-feedback-text")
            .startsWith(en ? QStringLiteral("Not quite.") : QString::fromUtf8("Буруу байна."));
    }));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("wrong check")));

    for (int i = 1; i <= 7; ++i) {
        ASSERT_TRUE(app.click("ox-plus"));
        ASSERT_TRUE(app.runUntil([&] {
            return shownText(app, "ox-guess") == QStringLiteral("+%1").arg(i);
        })) << i;
    }
    ASSERT_TRUE(app.click("ox-check"));
    const QString working = QString::fromUtf8("(+1) + x + (−2)×4 = 0  →  x = +7");
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "ox-feedback-text").endsWith(working); }));
    EXPECT_EQ(shownText(app, "ox-count"),
              en ? QStringLiteral("1 / 20 found") : QString::fromUtf8("1 / 20 оллоо"));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("solved")));

    ASSERT_TRUE(app.click("ox-task-5"));
    ASSERT_TRUE(
        app.runUntil([&] { return shownText(app, "ox-formula") == QString::fromUtf8("K₂Cr₂O₇"); }));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("next task"), true));
    ASSERT_TRUE(
        app.leavesSimulatorBothWays("sim-oxidation-number", "oxidation-number", "reaction"));
}

INSTANTIATE_TEST_SUITE_P(, JourneyOxidationNumber, kPlaces, simVisitName);

}  // namespace
}  // namespace zirvel::journey
