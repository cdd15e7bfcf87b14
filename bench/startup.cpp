// Start-up: from the entry point to the first painted frame of the splash, and to the first
// frame of the home route with the splash's minimum wait removed. Each iteration builds a new
// engine and runs the whole start-up sequence on the real services (offline, built-in content)
// with a profile of its own that has chosen its language and seen the introduction, so start-up
// lands on home. The first iteration of the splash benchmark also reports the time from process
// start. At the end the start-up steps are listed with their mean time over the home runs.
#include "app/shell/startup.h"
#include "app/shell/app.h"
#include "app/shell/splash_screen.h"
#include "app_run.h"
#include "frame_times.h"
#include "platform/ui/engine.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/cache_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QElapsedTimer g_processClock;
bool g_firstRun = true;

bool splashShown(platform::ui::Engine& engine)
{
    return platform::ui::findByKey(engine.scene(), QStringLiteral("splash")) != nullptr;
}

// Start-up steps of the home runs: total milliseconds and runs, in the order first seen.
std::vector<std::pair<QString, std::pair<double, int>>> g_steps;

void addStepTimes()
{
    for (const auto& step : zirvel::lastStartupTimes()) {
        auto it = std::find_if(g_steps.begin(), g_steps.end(),
                               [&](const auto& s) { return s.first == step.name; });
        if (it == g_steps.end())
            it = g_steps.insert(g_steps.end(), {step.name, {0.0, 0}});
        it->second.first += step.ms;
        ++it->second.second;
    }
}

// Runs start-up until a frame is painted while `ready` holds; the seconds it took, or a negative
// number after 20 s.
double timeUntilPainted(const std::function<bool(platform::ui::Engine&)>& ready)
{
    platform::ui::Engine engine;
    engine.view()->resize(1280, 720);
    engine.view()->show();
    QElapsedTimer clock;
    clock.start();
    bool started = false;
    const bool painted = bench::waitForFrame(
        engine, [&] { return ready(engine); }, [&] { started = zirvel::appMain({}) == 0; });
    const double seconds = started && painted ? clock.nsecsElapsed() / 1e9 : -1;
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
            // The CPU time the process had used by then, which waiting for a core on a loaded
            // machine does not add to.
            state.counters["from_process_start_cpu_ms"] = bench::processCpuMs();
        }
        state.SetIterationTime(seconds);
    }
}

double g_homeTotalMs = 0;
BENCHMARK(BM_FirstSplashFrame)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_HomeReady(benchmark::State& state)
{
    zirvel::SplashScreen::setMinimumWaitForTest(0);
    for (auto _ : state) {
        const double seconds = timeUntilPainted(bench::homeShown);
        if (seconds < 0) {
            state.SkipWithError("home was never painted");
            break;
        }
        if (g_firstRun) {
            // Run alone (--benchmark_filter=BM_HomeReady), this is the cold start.
            g_firstRun = false;
            state.counters["from_process_start_ms"] = g_processClock.elapsed();
            state.counters["from_process_start_cpu_ms"] = bench::processCpuMs();
        }
        addStepTimes();
        g_homeTotalMs += seconds * 1000;
        state.SetIterationTime(seconds);
    }
    zirvel::SplashScreen::setMinimumWaitForTest(std::nullopt);
}
BENCHMARK(BM_HomeReady)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    g_processClock.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir profile;
    if (!bench::useFirstRunDoneProfile(profile))
        return 1;
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!g_steps.empty()) {
        std::printf("\nstart-up steps before the home frame (mean ms over %d runs):\n",
                    g_steps.front().second.second);
        const int runs = g_steps.front().second.second;
        double steps = 0;
        for (const auto& [name, total] : g_steps) {
            std::printf("  %-26s %8.2f\n", qPrintable(name), total.first / total.second);
            steps += total.first / total.second;
        }
        std::printf("  %-26s %8.2f\n", "(home built and painted)", g_homeTotalMs / runs - steps);
    }
    platform::ui::CacheRegistry::clearAll();
    return 0;
}
