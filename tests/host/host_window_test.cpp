#include "host/host_window.h"
#include "platform/ui/engine.h"
#include "support/outside_peer.h"
#include "support/xvfb_server.h"

#include <QGraphicsView>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zirvel::host;

namespace {

class FakeHostPlatform final : public HostPlatform {
public:
    std::optional<MonitorInfo> monitor = MonitorInfo{QRect(0, 0, 1920, 1040), 96};
    double dpi = 96;
    std::optional<MonitorInfo> primaryMonitor() const override { return monitor; }
    double windowDpi(const QWidget*) const override { return dpi; }
    std::optional<bool> prefersDark() const override { return std::nullopt; }
    bool attachParentConsole() override { return false; }
};

}  // namespace

TEST(HostWindow, OpensHiddenAndShowsOnFirstFrame)
{
    FakeHostPlatform platform;
    platform::ui::Engine engine;
    HostWindow window(platform, engine);
    ASSERT_TRUE(window.open("Zirvel chem", initialPlacement(platform.primaryMonitor())));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Zirvel chem");
    EXPECT_EQ(window.geometry(), QRect(320, 160, 1280, 720));
    EXPECT_EQ(window.minimumSize(), QSize(854, 480));
    engine.forceRedraw();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 2000));
}

TEST(HostWindow, CapsTheClientHeightOnResize)
{
    FakeHostPlatform platform;
    platform::ui::Engine engine;
    HostWindow window(platform, engine);
    ASSERT_TRUE(window.open("Zirvel chem", {{100, 100}, {1000, 700}}));
    window.show();
    window.resize(1000, 800);
    EXPECT_EQ(window.height(), 750);
    window.resize(1000, 740);
    EXPECT_EQ(window.height(), 740);
    // The root view fills the client area at zoom 1.
    EXPECT_EQ(engine.view()->viewport()->size(), QSize(1000, 740));
}

TEST(HostWindow, MinimumSizeFollowsDpi)
{
    FakeHostPlatform platform;
    platform.dpi = 144;
    platform::ui::Engine engine;
    HostWindow window(platform, engine);
    ASSERT_TRUE(window.open("Zirvel chem", {{10, 10}, {1280, 720}}));
    // 1281 x 720 physical pixels at 1.5 device pixels per logical pixel.
    EXPECT_EQ(window.minimumSize(), QSize(854, 480));
}

// The real program under a virtual X server: the window system must see the computed size and
// the minimum size hint.
TEST(HostWindowX11, RealWindowGetsComputedGeometry)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
    ZIRVEL_REQUIRE_PEER(!xvfb.isEmpty() && !xwininfo.isEmpty(), "Xvfb or xwininfo");

    // A server of its own, on a display number it found free.
    test_support::XvfbServer server;
    ASSERT_TRUE(server.isUp()) << server.fault().toStdString();
    auto env = server.environment();

    // A profile of its own: the app lets one instance run per profile, and another test (or a
    // second suite on the same machine) may have one open on the user's.
    QTemporaryDir home;
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    env.insert("XDG_DATA_HOME", home.path() + "/.local/share");
    env.insert("XDG_CACHE_HOME", home.path() + "/.cache");
    env.insert("ZIRVEL_APP_SUPPORT_DIR", home.path() + "/app");
    for (const char* name : {"ZIRVEL_BACKEND_URL", "ZIRVEL_GEO_URL", "ZIRVEL_CONTENT_CDN"})
        env.insert(name, "http://127.0.0.1:9");

    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(ZIRVEL_APP_PATH), {});
    ASSERT_TRUE(app.waitForStarted(5000));

    QString info;
    for (int i = 0; i < 300; ++i) {  // up to 30 s on a busy machine
        QProcess query;
        query.setProcessEnvironment(env);
        query.start(xwininfo, {"-name", "Zirvel chem", "-stats", "-size"});
        query.waitForFinished(3000);
        info = QString::fromUtf8(query.readAllStandardOutput());
        if (query.exitCode() == 0 && info.contains("IsViewable"))
            break;
        QTest::qWait(100);
    }

    app.terminate();
    app.waitForFinished(5000);

    auto number = [&](const QString& pattern) {
        const auto match = QRegularExpression(pattern).match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    EXPECT_EQ(number(R"(Width:\s+(\d+))"), 1280) << info.toStdString();
    EXPECT_EQ(number(R"(Height:\s+(\d+))"), 720) << info.toStdString();
    EXPECT_EQ(number(R"(Absolute upper-left X:\s+(\d+))"), 320) << info.toStdString();
    EXPECT_EQ(number(R"(Absolute upper-left Y:\s+(\d+))"), 160) << info.toStdString();
    EXPECT_EQ(number(R"(minimum size:\s+(\d+) by)"), 854) << info.toStdString();
    EXPECT_EQ(number(R"(minimum size:\s+\d+ by (\d+))"), 480) << info.toStdString();
}

// Test programs run side by side, each with a server of its own: two servers started at once
// take different displays and each answers on its own. (Numbers made from the process id could
// meet, and then a window went to the other program's server.)
TEST(HostWindowX11, ServersStartedSideBySideEachTakeADisplayOfTheirOwn)
{
    const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
    ZIRVEL_REQUIRE_PEER(!QStandardPaths::findExecutable("Xvfb").isEmpty() && !xwininfo.isEmpty(),
                        "Xvfb or xwininfo");
    test_support::XvfbServer first({640, 480});
    test_support::XvfbServer second({800, 600});
    ASSERT_TRUE(first.isUp()) << first.fault().toStdString();
    ASSERT_TRUE(second.isUp()) << second.fault().toStdString();
    EXPECT_NE(first.display(), second.display());
    for (const auto* server : {&first, &second}) {
        QProcess probe;
        probe.setProcessEnvironment(server->environment());
        probe.start(xwininfo, {"-root"});
        ASSERT_TRUE(probe.waitForFinished(10000));
        const QString info = QString::fromUtf8(probe.readAllStandardOutput());
        const QString size = server == &first ? "640" : "800";
        EXPECT_TRUE(info.contains(QRegularExpression("Width: +" + size + "\\b"))) << info.toStdString();
    }
}
