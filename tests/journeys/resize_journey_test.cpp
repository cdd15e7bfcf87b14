#include "journeys/journey_app.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

struct Size {
    const char* name;
    QSize window;
};

class JourneyResize : public ::testing::TestWithParam<Size> {};

// Home, sign-in, the simulator list and a page not built yet keep every control inside the
// window at the given size.
TEST_P(JourneyResize, EveryPageKeepsItsControlsInside)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.resizeView(GetParam().window);
    app.run(200);
    ASSERT_EQ(app.view()->viewport()->size(), GetParam().window);
    EXPECT_EQ(app.keyedItemsOutsideView(), QStringList()) << "home";
    for (const char* control : {"home-login", "home-tile/simulators", "home-tile/periodic"}) {
        SCOPED_TRACE(control);
        ASSERT_TRUE(app.waitFor(control));
        app.click(control);
        ASSERT_TRUE(app.runUntil([&] { return !app.reachable("home"); }));
        app.run(800);
        EXPECT_EQ(app.keyedItemsOutsideView(), QStringList());
        app.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(app.waitFor("home"));
    }
}

INSTANTIATE_TEST_SUITE_P(, JourneyResize,
                         ::testing::Values(Size{"OnePixelUnder", {1279, 719}},
                                           Size{"Minimum", {854, 480}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zirvel::journey
