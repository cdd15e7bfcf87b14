// The Release-style program itself, in a real X window under a virtual X server, driven by the
// window system's own input (xdotool): a click on a home tile, Escape, typing into a field. Where
// the controls are comes from the same app started in-process at the same window size.
#include "journeys/journey_app.h"

#include "platform/storage/preferences.h"
#include "support/run_task.h"

#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// A returning user: language chosen, introduction seen, no snow moving over the pictures.
void seedReturningUser(platform::storage::Preferences& prefs)
{
    zirvel::test::runTask(prefs.setString(QStringLiteral("app_locale_v1"), QStringLiteral("mn")));
    zirvel::test::runTask(prefs.setBool(QStringLiteral("onboarding_seen_v1"), true));
    zirvel::test::runTask(prefs.setBool(QStringLiteral("remote_winter_theme"), false));
}

struct Places {
    QPoint tile, login, field;
};

Places placesInProcess()
{
    JourneyOptions options;
    options.seed = [] { seedReturningUser(platform::storage::preferences()); };
    JourneyApp app(options);
    Places places;
    if (!app.waitFor("home-tile/periodic"))
        return places;
    places.tile = app.rectInView("home-tile/periodic").center().toPoint();
    places.login = app.rectInView("home-login").center().toPoint();
    app.click("home-login");
    if (app.waitFor("auth-field-email"))
        places.field = app.rectInView("auth-field-email").center().toPoint();
    return places;
}

class RealWindow {
public:
    explicit RealWindow(QString display)
        : m_display(std::move(display))
    {
    }

    QProcessEnvironment env() const
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.remove("ZIRVEL_TEST_HARNESS");
        return env;
    }
    QByteArray run(const QString& program, const QStringList& args, int limitMs = 10000) const
    {
        QProcess p;
        p.setProcessEnvironment(env());
        p.start(program, args);
        p.waitForFinished(limitMs);
        return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
    }
    QImage shot(const QString& window) const
    {
        QImage image;
        image.loadFromData(run("/usr/bin/import", {"-window", window, "png:-"}), "PNG");
        return image;
    }

private:
    QString m_display;
};

// Share of pixels that differ clearly between two pictures of one size (1 when sizes differ).
double difference(const QImage& a, const QImage& b)
{
    if (a.isNull() || a.size() != b.size())
        return 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (std::abs(qGray(p[col]) - qGray(q[col])) > 24)
                ++differing;
    }
    return double(differing) / (x.width() * x.height());
}

TEST(JourneyRealWindow, ClickEscapeAndTypeInTheProgram)
{
    const QStringList tools = {"Xvfb", "xdotool", "xwininfo"};
    for (const QString& tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            if (qEnvironmentVariableIsSet("CI"))
                FAIL() << tool.toStdString() << " is missing (scripts/setup.sh installs it)";
            GTEST_SKIP() << tool.toStdString() << " is not installed";
        }
    }
    const Places places = placesInProcess();
    ASSERT_FALSE(places.tile.isNull());
    ASSERT_FALSE(places.field.isNull());

    // A display number of our own: other test programs may run a server at the same time.
    const QString display =
        QStringLiteral(":%1").arg(2000 + QCoreApplication::applicationPid() % 30000);
    QProcess server;
    server.start(QStandardPaths::findExecutable("Xvfb"),
                 {display, "-screen", "0", "1920x1040x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(5000));
    RealWindow x(display);
    bool up = false;
    for (int i = 0; i < 100 && !up; ++i) {
        up = !x.run(QStandardPaths::findExecutable("xwininfo"), {"-root"}).isEmpty();
        if (!up)
            QTest::qWait(100);
    }
    ASSERT_TRUE(up && server.state() == QProcess::Running) << "the X server did not start";

    QTemporaryDir home;
    {
        platform::storage::FilePreferences prefs(home.path() + "/app/preferences.json");
        seedReturningUser(prefs);
    }
    QProcess app;
    auto env = x.env();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    env.insert("XDG_DATA_HOME", home.path() + "/.local/share");
    env.insert("XDG_CACHE_HOME", home.path() + "/.cache");
    env.insert("ZIRVEL_APP_SUPPORT_DIR", home.path() + "/app");
    env.insert("ZIRVEL_ASSETS_DIR", ZIRVEL_SOURCE_DIR "/assets");
    for (const char* name : {"ZIRVEL_BACKEND_URL", "ZIRVEL_GEO_URL", "ZIRVEL_CONTENT_CDN"})
        env.insert(name, "http://127.0.0.1:9");
    for (const char* name : {"http_proxy", "https_proxy", "all_proxy"})
        env.remove(name);
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral(ZIRVEL_APP_PATH), {});
    ASSERT_TRUE(app.waitForStarted(5000));
    const auto stop = qScopeGuard([&] {
        app.terminate();
        if (!app.waitForFinished(5000))
            app.kill();
        server.terminate();
        server.waitForFinished(5000);
    });

    const QString window = QString::fromUtf8(
        x.run("/usr/bin/xdotool", {"search", "--sync", "--onlyvisible", "--name", "Zirvel chem"},
              60000)
            .split('\n')
            .value(0));
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";

    // Waits until the window shows a still picture that `accept` takes.
    const auto settled = [&](const std::function<bool(const QImage&)>& accept) {
        QImage last;
        for (int i = 0; i < 300; ++i) {
            const QImage now = x.shot(window);
            if (!now.isNull() && difference(now, last) < 0.002 && accept(now))
                return now;
            last = now;
            QTest::qWait(100);
        }
        return QImage();
    };
    const QImage home0 = settled([](const QImage& i) { return i.size() == QSize(1280, 720); });
    ASSERT_FALSE(home0.isNull()) << "the window never settled at 1280 x 720";

    const auto click = [&](QPoint at) {
        x.run("/usr/bin/xdotool", {"mousemove", "--window", window, QString::number(at.x()),
                                   QString::number(at.y()), "click", "1"});
    };
    click(places.tile);
    const QImage page = settled([&](const QImage& i) { return difference(i, home0) > 0.2; });
    ASSERT_FALSE(page.isNull()) << "the tile opened nothing";

    // Real key presses (XTEST) go to the window that has the focus.
    x.run("/usr/bin/xdotool", {"windowfocus", "--sync", window});
    x.run("/usr/bin/xdotool", {"key", "Escape"});
    const QImage back = settled([&](const QImage& i) { return difference(i, home0) < 0.02; });
    EXPECT_FALSE(back.isNull()) << "Escape did not lead home";

    click(places.login);
    const QImage signIn = settled([&](const QImage& i) { return difference(i, home0) > 0.2; });
    ASSERT_FALSE(signIn.isNull()) << "the sign-in page did not open";
    click(places.field);
    x.run("/usr/bin/xdotool", {"windowfocus", "--sync", window});
    x.run("/usr/bin/xdotool", {"type", "--delay", "30", "hello"});
    const QRect fieldArea(places.field - QPoint(120, 20), QSize(240, 40));
    const QImage typed = settled([&](const QImage& i) {
        return difference(i.copy(fieldArea), signIn.copy(fieldArea)) > 0.02;
    });
    EXPECT_FALSE(typed.isNull()) << "nothing typed showed in the field";
}

}  // namespace
}  // namespace zirvel::journey
