#include "host/window_rules.h"

#include <gtest/gtest.h>

using namespace zirvel::host;

TEST(WindowRules, InitialPlacement)
{
    struct Case {
        std::optional<MonitorInfo> monitor;
        QPoint origin;
        QSize size;
        QRect physical;
    };
    const Case cases[] = {
        {MonitorInfo{QRect(0, 0, 1920, 1040), 96}, {320, 160}, {1280, 720}, {320, 160, 1280, 720}},
        {MonitorInfo{QRect(0, 0, 1366, 728), 96}, {132, 54}, {1100, 618}, {132, 54, 1100, 618}},
        {MonitorInfo{QRect(0, 0, 2560, 1400), 144}, {213, 106}, {1280, 720}, {319, 159, 1920, 1080}},
        // A work area that does not start at the origin (a taskbar on the left).
        {MonitorInfo{QRect(100, 0, 1920, 1040), 96}, {420, 160}, {1280, 720}, {420, 160, 1280, 720}},
        {std::nullopt, {10, 10}, {1280, 720}, {10, 10, 1280, 720}},
    };
    for (const Case& c : cases) {
        const WindowPlacement placement = initialPlacement(c.monitor);
        EXPECT_EQ(placement.origin, c.origin);
        EXPECT_EQ(placement.size, c.size);
        EXPECT_EQ(physicalRect(placement, c.monitor ? c.monitor->dpi : 96), c.physical);
    }
}

TEST(WindowRules, NeverNegativeOnATinyWorkArea)
{
    const WindowPlacement placement = initialPlacement(MonitorInfo{QRect(-50, -50, 200, 100), 96});
    EXPECT_GE(placement.origin.x(), 0);
    EXPECT_GE(placement.origin.y(), 0);
}

TEST(WindowRules, MinimumTrackSize)
{
    EXPECT_EQ(minimumTrackSize(96), QSize(854, 480));
    EXPECT_EQ(minimumTrackSize(144), QSize(1281, 720));
}

TEST(WindowRules, HeightCap)
{
    // Window 1000x700 at (100,100) with an 8 px frame on each side and a 30 px title bar.
    const QRect window(100, 100, 1016, 738);
    const QSize client(1000, 700);
    const int frameH = 38;
    struct Case {
        const char* name;
        PositionChange change;
        bool minimized, maximized;
        bool altered;
        int expectY, expectHeight;
    };
    const Case cases[] = {
        // Bottom edge dragged to an 800 high client: cut to 750.
        {"bottom", {100, 100, 1016, 800 + frameH}, false, false, true, 100, 750 + frameH},
        // Top edge dragged up the same amount: the bottom stays at 838.
        {"top", {100, 0, 1016, 800 + frameH}, false, false, true, 838 - 750 - frameH, 750 + frameH},
        // Within the cap: untouched.
        {"within", {100, 100, 1016, 740 + frameH}, false, false, false, 100, 740 + frameH},
        {"minimized", {100, 100, 1016, 800 + frameH}, true, false, false, 100, 800 + frameH},
        {"maximized", {100, 100, 1016, 800 + frameH}, false, true, false, 100, 800 + frameH},
        {"no size", {100, 100, 1016, 800 + frameH, true}, false, false, false, 100, 800 + frameH},
    };
    for (const Case& c : cases) {
        PositionChange change = c.change;
        const bool altered = capClientHeight({window, client, c.minimized, c.maximized}, change);
        EXPECT_EQ(altered, c.altered) << c.name;
        EXPECT_EQ(change.y, c.expectY) << c.name;
        EXPECT_EQ(change.height, c.expectHeight) << c.name;
    }
}
