// Start-up: from the entry point to the first painted frame of the splash, and to the first
// frame of the home route with the splash's minimum wait removed. Each iteration builds a new
// engine and runs the whole start-up sequence on the real services (offline, built-in content).
// The first iteration of the splash benchmark also reports the time from process start.
#include "app/app.h"
#include "app/features/frame/splash_screen.h"
#include "app/zirvel_app.h"
#include "platform/router/router.h"
#include "platform/ui/engine.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/cache_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <benchmark/benchmark.h>

namespace {

QElapsedTimer g_processClock;
bool g_firstRun = true;

bool splashShown(platform::ui::Engine& engine)
{
    return platform::ui::findByKey(engine.scene(), QStringLiteral("splash")) != nullptr;
}

bool homeShown(platform::ui::Engine& engine)
{
    auto* frame = dynamic_cast<zirvel::AppFrame*>(engine.root());
    return frame && frame->app() && frame->app()->router().currentPath() == QLatin1String("/")
           && platform::ui::findByKey(engine.scene(), QStringLiteral("not-built-HomeScreen"));
}

// Runs start-up until a frame is painted while `ready` holds; the seconds it took, or a negative
// number after 20 s.
double timeUntilPainted(const std::function<bool(platform::ui::Engine&)>& ready)
{
    platform::ui::Engine engine;
    engine.view()->resize(1280, 720);
    engine.view()->show();
    bool done = false;
    QObject::connect(&engine, &platform::ui::Engine::frameDrawn, &engine, [&] {
        if (ready(engine))
            done = true;
    });
    QElapsedTimer clock;
    clock.start();
    if (zirvel::appMain({}) != 0)
        return -1;
    while (!done && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = done ? clock.nsecsElapsed() / 1e9 : -1;
    engine.setRoot(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seconds;
}

void BM_FirstSplashFrame(benchmark::State& state)
{
    zirvel::SplashScreen::setMinimumWaitForTest(std::nullopt);
    for (auto _ : state) {
        const double seconds = timeUntilPainted(splashShown);
        if (seconds < 0) {
            state.SkipWithError("the splash was never painted");
            break;
        }
        if (g_firstRun) {
            g_firstRun = false;
            state.counters["from_process_start_ms"] = g_processClock.elapsed();
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_FirstSplashFrame)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_HomeReady(benchmark::State& state)
{
    zirvel::SplashScreen::setMinimumWaitForTest(0);
    for (auto _ : state) {
        const double seconds = timeUntilPainted(homeShown);
        if (seconds < 0) {
            state.SkipWithError("home was never painted");
            break;
        }
        state.SetIterationTime(seconds);
    }
    zirvel::SplashScreen::setMinimumWaitForTest(std::nullopt);
}
BENCHMARK(BM_HomeReady)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    g_processClock.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::ui::CacheRegistry::clearAll();
    return 0;
}
