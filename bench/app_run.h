#pragma once
// The whole app inside a benchmark: a profile of the benchmark's own that has been through the
// first run (language chosen, introduction seen), so start-up lands on home, and the app started
// in an engine whose view is 1280 × 720, offline on the built-in content, as the host starts it.
#include "app/shell/app.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"
#include "platform/ui/engine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace bench {

// Writes a profile that has chosen Mongolian and seen the introduction into `profile` and points
// the app at it. Call before the application object is made.
inline bool useFirstRunDoneProfile(const QTemporaryDir& profile)
{
    QFile prefs(profile.filePath(QStringLiteral("preferences.json")));
    if (!prefs.open(QIODevice::WriteOnly)
        || prefs.write(R"({"app_locale_v1":"mn","onboarding_seen_v1":true})") < 0)
        return false;
    qputenv("ZIRVEL_APP_SUPPORT_DIR", profile.path().toLocal8Bit());
    return true;
}

// Runs `start` (say, a route change) and then the event loop until the engine has drawn a frame
// after which `ready` holds; false when none has within `limitMs`. A frame `start` draws itself
// counts.
inline bool waitForFrame(platform::ui::Engine& engine, const std::function<bool()>& ready,
                         const std::function<void()>& start = {}, int limitMs = 20000)
{
    QEventLoop loop;
    bool done = false;
    const auto connection =
        QObject::connect(&engine, &platform::ui::Engine::frameDrawn, &loop, [&] {
            if (!done && ready()) {
                done = true;
                loop.quit();
            }
        });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(limitMs);
    if (start)
        start();
    if (!done)
        loop.exec();
    QObject::disconnect(connection);
    return done;
}

// The running app's router, or nullptr before the app runs.
inline platform::router::Router* appRouter(platform::ui::Engine& engine)
{
    auto* frame = dynamic_cast<zirvel::AppFrame*>(engine.root());
    return frame && frame->app() ? &frame->app()->router() : nullptr;
}

// Whether the router is at `path` and, given a class name (as moc names it, without the
// namespace), a visible item of the scene is of that class.
inline bool screenShown(platform::ui::Engine& engine, const QString& path,
                        const char* className = nullptr)
{
    platform::router::Router* router = appRouter(engine);
    if (!router || router->currentPath() != path)
        return false;
    if (!className)
        return true;
    const QByteArray wanted = QByteArray("zirvel::") + className;
    for (QGraphicsItem* item : engine.scene()->items()) {
        QGraphicsObject* object = item->toGraphicsObject();
        if (object && item->isVisible() && wanted == object->metaObject()->className())
            return true;
    }
    return false;
}

inline bool homeShown(platform::ui::Engine& engine)
{
    return screenShown(engine, QStringLiteral("/"), "HomeScreen");
}

// Shows the engine's view at 1280 × 720 and starts the app in it; false when it did not start.
inline bool startApp(platform::ui::Engine& engine)
{
    engine.view()->resize(1280, 720);
    engine.view()->show();
    return zirvel::appMain({}) == 0;
}

}  // namespace bench
