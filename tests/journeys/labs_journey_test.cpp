#include "journeys/journey_app.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

struct Lab {
    const char* name;
    const char* card;    // in the simulator list
    const char* screen;  // the running lab
    const char* control; // something a learner presses first
};

class JourneyLabs : public ::testing::TestWithParam<Lab> {};

// A new learner finds the lab in the simulator list, opens it, presses a control, and leaves
// it by the back button.
TEST_P(JourneyLabs, OpensFromTheListAndLeadsBack)
{
    const Lab lab = GetParam();
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.waitFor("home-tile/simulators"));
    app.click("home-tile/simulators");
    ASSERT_TRUE(app.waitFor(lab.card));
    app.click(lab.card);
    ASSERT_TRUE(app.waitFor("sim-play"));
    app.click("sim-play");
    ASSERT_TRUE(app.waitFor(lab.screen)) << app.visibleTexts().join(" | ").toStdString();
    app.run(300);
    ASSERT_TRUE(app.waitFor(lab.control));
    app.click(lab.control);
    app.run(500);
    EXPECT_EQ(app.keyedItemsOutsideView(), QStringList());
    ASSERT_TRUE(app.waitFor("sim-back"));
    app.click("sim-back");
    ASSERT_TRUE(app.runUntil([&] { return !app.reachable(lab.screen); }, 3000));
}

INSTANTIATE_TEST_SUITE_P(
    , JourneyLabs,
    ::testing::Values(Lab{"Reaction", "sim-reaction-lab", "reaction-lab", "rl-heat"},
                      Lab{"Titration", "sim-titration-lab", "titration-lab", "tl-valve-2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zirvel::journey
