// The Release-style program itself, in a real X window under a virtual X server, driven by the
// window system's own input (xdotool): a click on a home tile, Escape, typing into a field. Where
// the controls are comes from the same app started in-process at the same window size.
#include "journeys/journey_app.h"

#include "platform/storage/preferences.h"
#include "support/run_task.h"

#include "support/outside_peer.h"
#include "support/xvfb_server.h"

#include <QGraphicsView>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::journey {
namespace {

// A new user whose last server answer turned the snow off, so that still pictures can be
// compared.
void seedNoSnow(platform::storage::Preferences& prefs)
{
    zirvel::test::runTask(prefs.setBool(QStringLiteral("remote_winter_theme"), false));
}

// The way through: the language, the introduction's sign-in link, the e-mail field, back home,
// a tile.
struct Places {
    QPoint language, login, field, back, tile;
    QRect fieldBox;       // the e-mail field, in window pixels
    QImage languagePage;  // as the in-process app draws it
};

Places placesInProcess()
{
    JourneyOptions options;
    options.seed = [] { seedNoSnow(platform::storage::preferences()); };
    JourneyApp app(options);
    Places places;
    const auto at = [&](const char* key, QPoint& place) {
        if (!app.waitFor(key))
            return false;
        place = app.rectInView(key).center().toPoint();
        return app.click(key);
    };
    if (app.waitFor("pick-lang-mn")) {
        app.run(1500);  // the splash's fade is over
        places.languagePage = app.grab();
    }
    if (!at("pick-lang-mn", places.language) || !at("onboarding-login", places.login)
        || !at("auth-field-email", places.field))
        return {};
    places.fieldBox = app.rectInView("auth-field-email").toAlignedRect();
    if (!at("auth-back", places.back))
        return {};
    if (app.waitFor("home-tile/periodic"))
        places.tile = app.rectInView("home-tile/periodic").center().toPoint();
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
    for (const QString& tool : tools)
        ZIRVEL_REQUIRE_PEER(!QStandardPaths::findExecutable(tool).isEmpty(), tool.toStdString());
    const Places places = placesInProcess();
    ASSERT_FALSE(places.tile.isNull()) << "the way through does not work in-process";

    // A server of its own, on a display number it found free.
    test_support::XvfbServer server;
    ASSERT_TRUE(server.isUp()) << server.fault().toStdString();
    RealWindow x(server.display());

    QTemporaryDir home;
    {
        platform::storage::FilePreferences prefs(home.path() + "/app/preferences.json");
        seedNoSnow(prefs);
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
            // Still but for the mascots' small idle motion.
            if (!now.isNull() && difference(now, last) < 0.01 && accept(now))
                return now;
            last = now;
            QTest::qWait(100);
        }
        return QImage();
    };
    // The splash leaves by itself: the first page is the one the in-process app drew.
    const QImage first =
        settled([&](const QImage& i) { return difference(i, places.languagePage) < 0.05; });
    if (first.isNull() && !qEnvironmentVariableIsEmpty("ZIRVEL_SHOTS_DIR"))
        places.languagePage.save(qEnvironmentVariable("ZIRVEL_SHOTS_DIR")
                                 + "/inprocess-language.png");
    ASSERT_FALSE(first.isNull()) << "the language page never showed at 1280 x 720: "
                                 << difference(x.shot(window), places.languagePage) << " "
                                 << places.languagePage.width() << "x"
                                 << places.languagePage.height();

    const auto click = [&](QPoint at) {
        x.run("/usr/bin/xdotool", {"mousemove", "--window", window, QString::number(at.x()),
                                   QString::number(at.y()), "click", "1"});
    };
    const auto changedFrom = [&](const QImage& before) {
        return settled([&](const QImage& i) { return difference(i, before) > 0.05; });
    };
    click(places.language);
    const QImage intro = changedFrom(first);
    ASSERT_FALSE(intro.isNull()) << "the language pick led nowhere";
    click(places.login);
    const QImage signIn = changedFrom(intro);
    if (signIn.isNull() && !qEnvironmentVariableIsEmpty("ZIRVEL_SHOTS_DIR")) {
        intro.save(qEnvironmentVariable("ZIRVEL_SHOTS_DIR") + "/real-intro.png");
        x.shot(window).save(qEnvironmentVariable("ZIRVEL_SHOTS_DIR") + "/real-now.png");
        qWarning() << "login at" << places.login;
    }
    ASSERT_FALSE(signIn.isNull()) << "the sign-in page did not open";

    // With no window manager, the window takes the keyboard when it is clicked. The typed
    // letters must show in the field by themselves (nothing else on the page moves), and they
    // reached the form: the address without "@" is refused on Enter with a line under the field.
    const auto still = [&] { return settled([](const QImage&) { return true; }); };
    click(places.field);
    const QImage focused = still();
    x.run("/usr/bin/xdotool", {"type", "--delay", "30", "hello"});
    const QImage letters = still();
    ASSERT_FALSE(focused.isNull() || letters.isNull()) << "the window never stood still";
    EXPECT_GT(difference(focused.copy(places.fieldBox), letters.copy(places.fieldBox)), 0.01)
        << "the typed letters do not show in the field";
    // The refusal shows in the band under the field, where its line keeps its room: the card
    // does not move, so only that band changes.
    const QRect below(places.fieldBox.left(), places.fieldBox.bottom(), places.fieldBox.width(),
                      120);
    x.run("/usr/bin/xdotool", {"key", "Return"});
    const QImage typed = settled(
        [&](const QImage& i) { return difference(i.copy(below), letters.copy(below)) > 0.01; });
    EXPECT_FALSE(typed.isNull()) << "typing and Enter in the field changed nothing";

    click(places.back);
    const QImage home0 = changedFrom(typed.isNull() ? signIn : typed);
    ASSERT_FALSE(home0.isNull()) << "the way back from sign-in led nowhere";
    click(places.tile);
    const QImage page = changedFrom(home0);
    ASSERT_FALSE(page.isNull()) << "the tile opened nothing";
    // Real key presses (XTEST) go to the window that has the focus.
    x.run("/usr/bin/xdotool", {"key", "Escape"});
    const QImage back = settled([&](const QImage& i) { return difference(i, home0) < 0.02; });
    EXPECT_FALSE(back.isNull()) << "Escape did not lead home";
    if (const QString dir = qEnvironmentVariable("ZIRVEL_SHOTS_DIR"); !dir.isEmpty()) {
        letters.save(dir + "/real-letters.png");
        typed.save(dir + "/real-typed.png");
        page.save(dir + "/real-tile.png");
        back.save(dir + "/real-back-home.png");
    }
}

}  // namespace
}  // namespace zirvel::journey
