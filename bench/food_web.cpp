// The steppe food-web screen at 1280×720 as the app paints it.
// - An idle frame: the run has ended at year 60 (600 snapshots), and each 60 Hz frame still
//   renews the web stage (arrows, faces, names and presence bars in one picture) and the
//   selected species' chart with its peak marks, and checks the task.
// - A running frame: the wolf removed and the years running at 1.5 a second; each frame the
//   model advances, the stage and chart are painted anew, and five times a second the panel's
//   figures are renewed in place. The run starts again, untimed, when it reaches year 60.
#include "app/features/simulators/sims/food_web/view/fw_screen.h"
#include "app_setup.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace zirvel;
using foodweb::FwController;

constexpr std::chrono::microseconds kFrame{16667};

void BM_FwWebIdleFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    auto* screen = new BioFoodWebSimulator(Simulator{}, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    FwController& c = screen->controller();
    c.select(QStringLiteral("wolf"));
    c.removeOrAdd();
    c.toggleRun();
    while (c.running()) {
        time->advance(kFrame);
        c.frame(0.1);
    }
    view.paintChanged();
    bench::FrameTimes frames;
    const int builds = screen->buildCount();
    for (auto _ : state) {
        frames.time([&] {
            time->advance(kFrame);
            view.paintChanged();
        });
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
}
BENCHMARK(BM_FwWebIdleFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

void BM_FwWebRunFrame(benchmark::State& state)
{
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    auto* screen = new BioFoodWebSimulator(Simulator{}, [](LabSound) {});
    scene.addItem(screen);
    screen->setGeometry(QRectF(0, 0, 1280, 720));
    bench::AppView view(scene, QSize(1280, 720));
    FwController& c = screen->controller();
    c.select(QStringLiteral("wolf"));
    c.removeOrAdd();
    c.toggleRun();
    view.paintChanged();
    time->advance(kFrame);
    view.paintChanged();
    bench::FrameTimes frames;
    const int builds = screen->buildCount();
    const int refreshes = screen->refreshCount();
    for (auto _ : state) {
        frames.time([&] {
            time->advance(kFrame);
            view.paintChanged();
        });
        if (!c.running()) {
            state.PauseTiming();
            c.toggleRun();
            view.paintChanged();
            state.ResumeTiming();
        }
    }
    frames.report(state);
    state.counters["builds"] = double(screen->buildCount() - builds);
    state.counters["refreshes"] = double(screen->refreshCount() - refreshes);
}
BENCHMARK(BM_FwWebRunFrame)->Iterations(bench::kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runPaintBenchmarks(argc, argv, true);
}
