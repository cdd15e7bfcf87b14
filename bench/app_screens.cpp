// The running app, as a learner meets it: one app started once on home (offline, built-in
// content, a 1280 × 720 view), then
// - a route opened from home: from the router's change to the first frame drawn at the new
//   route; home is opened again between iterations, untimed;
// - the first paint at a new size: the window made a pixel narrower and lower (or back) and the
//   time to the frame drawn at that size, on home and in the simulator shell (the virtual lab
//   running), since a resize lays out and paints everything again.
// Times come from the event loop's own frame signal (manual time): the work runs in the app's
// event handlers, not in the benchmark's loop.
#include "app/shell/splash_screen.h"
#include "app_run.h"
#include "frame_times.h"
#include "platform/ui/paint/cache_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<platform::ui::Engine> g_engine;

platform::ui::Engine& engine()
{
    return *g_engine;
}

// Opens `path` and waits for its first frame; the seconds it took, or a negative number.
double open(const QString& path, const char* screen)
{
    QElapsedTimer clock;
    clock.start();
    const bool shown = bench::waitForFrame(
        engine(), [&] { return bench::screenShown(engine(), path, screen); },
        [&] { bench::appRouter(engine())->go(path); });
    return shown ? clock.nsecsElapsed() / 1e9 : -1;
}

bool backHome()
{
    return bench::homeShown(engine())
           || bench::waitForFrame(
               engine(), [] { return bench::homeShown(engine()); },
               [] { bench::appRouter(engine())->go(QStringLiteral("/")); });
}

void BM_RouteOpen(benchmark::State& state, QString path, const char* screen)
{
    const bench::ProcessCpu cpu;
    for (auto _ : state) {
        if (!backHome()) {
            state.SkipWithError("home did not come back");
            return;
        }
        const double seconds = open(path, screen);
        if (seconds < 0) {
            state.SkipWithError("the screen was never drawn");
            return;
        }
        state.SetIterationTime(seconds);
    }
    cpu.report(state);
}

// Resizes the window by a pixel each way on every iteration and times the frame at the new size.
void BM_FirstPaintAtNewSize(benchmark::State& state, QString path, const char* screen)
{
    if (!bench::screenShown(engine(), path, screen)
        && (path == QLatin1String("/") ? !backHome() : open(path, screen) < 0)) {
        state.SkipWithError("the screen was never drawn");
        return;
    }
    QGraphicsView* view = engine().view();
    bool smaller = view->width() == 1280;
    const bench::ProcessCpu cpu;
    for (auto _ : state) {
        const QSize size = smaller ? QSize(1279, 719) : QSize(1280, 720);
        smaller = !smaller;
        QElapsedTimer clock;
        clock.start();
        if (!bench::waitForFrame(
                engine(), [&] { return view->size() == size; }, [&] { view->resize(size); })) {
            state.SkipWithError("no frame at the new size");
            return;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    cpu.report(state);
    view->resize(1280, 720);
}

struct Route {
    const char* path;
    const char* screen;  // the class that shows it, where the route is drawn by one of its own
};

// The screens whose opening costs most, and lighter ones for comparison.
const Route kRoutes[] = {
    {"/periodic", nullptr},
    {"/glossary", nullptr},
    {"/search", "SearchScreen"},
    {"/simulators", nullptr},
    {"/simulator/sim-virtual-lab/run", nullptr},
    {"/labs", nullptr},
    {"/labs/cabbage", nullptr},
    {"/groups", nullptr},
    {"/progress", nullptr},
    {"/daily", nullptr},
};

void registerAll()
{
    for (const Route& r : kRoutes)
        benchmark::RegisterBenchmark((std::string("route ") + r.path).c_str(), BM_RouteOpen,
                                     QString::fromLatin1(r.path), r.screen)
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    const std::pair<const char*, Route> sized[] = {
        {"home", {"/", "HomeScreen"}},
        {"simulator shell", {"/simulator/sim-virtual-lab/run", nullptr}}};
    for (const auto& [name, r] : sized)
        benchmark::RegisterBenchmark((std::string("new size, ") + name).c_str(),
                                     BM_FirstPaintAtNewSize, QString::fromLatin1(r.path), r.screen)
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir profile;
    if (!bench::useFirstRunDoneProfile(profile))
        return 1;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_engine = std::make_unique<platform::ui::Engine>();
    zirvel::SplashScreen::setMinimumWaitForTest(0);
    if (!bench::waitForFrame(
            engine(), [] { return bench::homeShown(engine()); },
            [] { bench::startApp(engine()); })) {
        std::fprintf(stderr, "app_screens: the app did not reach home\n");
        return 1;
    }
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_engine->setRoot(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_engine.reset();
    platform::ui::CacheRegistry::clearAll();
    return 0;
}
